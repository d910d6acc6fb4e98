// The colliders a world knows, in slots that stay put while colliders come and go. A freed slot
// is taken again by the next collider that comes, with a new generation.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

template <class C>
class ColliderSlots {
  public:
    std::uint32_t add(C& collider) {
        std::uint32_t slot;
        if (!free_.empty()) {
            slot = free_.back();
            free_.pop_back();
        } else {
            slot = static_cast<std::uint32_t>(slots_.size());
            slots_.push_back(Slot{});
        }
        slots_[slot].collider = &collider;
        return slot;
    }
    void remove(std::uint32_t slot) {
        slots_[slot].collider = nullptr;
        ++slots_[slot].generation;
        free_.push_back(slot);
    }
    C* at(std::uint32_t slot) const { return slots_[slot].collider; }
    std::uint32_t generation(std::uint32_t slot) const { return slots_[slot].generation; }
    std::uint32_t size() const { return static_cast<std::uint32_t>(slots_.size()); }
    std::uint32_t count() const { return size() - static_cast<std::uint32_t>(free_.size()); }

  private:
    struct Slot {
        C* collider = nullptr;
        std::uint32_t generation = 0;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
};

}  // namespace engine
