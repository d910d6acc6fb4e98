// The colliders a world knows, in slots that stay put while colliders come and go. A freed slot
// is taken again by the next collider that comes, with a new generation.
#pragma once

#include "engine/object/game_object.hpp"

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

    // A pass over every slot reads a few fields of each collider and its object, scattered over
    // memory; asking for them some slots ahead of their turn keeps it from waiting on each.
    void prefetchAhead(std::uint32_t slot) const {
        if (slot + 16 < size())
            if (const C* c = at(slot + 16)) __builtin_prefetch(c);
        if (slot + 8 < size())
            if (const C* c = at(slot + 8)) {
                const char* o = reinterpret_cast<const char*>(&c->gameObject());
                for (std::size_t off = 0; off < sizeof(GameObject); off += 64) __builtin_prefetch(o + off);
            }
    }

private:
    struct Slot {
        C* collider = nullptr;
        std::uint32_t generation = 0;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
};

}  // namespace engine
