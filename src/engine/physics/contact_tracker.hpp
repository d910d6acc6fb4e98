// What each collider that drives the contact pass touched at the last step, so that the next step
// can tell contacts that begin from contacts that go on and contacts that end. Colliders are known
// by their slot in the world and the slot's generation, so a slot that is reused never inherits
// the contacts of the collider that had it before.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class ContactTracker {
public:
    struct Partner {
        std::uint32_t slot;
        std::uint32_t generation;
        std::uint8_t kind;
    };

    void resize(std::size_t slots) {
        if (lists_.size() < slots) {
            lists_.resize(slots);
            mark_.resize(slots, 0);
            pos_.resize(slots, 0);
        }
    }
    bool empty(std::uint32_t slot) const { return lists_[slot].empty(); }
    // Drops what the slot touched, with no exit.
    void forget(std::uint32_t slot) { lists_[slot].clear(); }

    // Starts the driver's pass. Partners for which live(slot, generation) is false are dropped
    // without an exit: they are gone or take no contacts now.
    template <class Live>
    void begin(std::uint32_t slot, Live&& live) {
        current_ = slot;
        stamp_ += 2;
        auto& prev = lists_[slot];
        std::size_t n = 0;
        for (const Partner& p : prev) {
            if (!live(p.slot, p.generation)) continue;
            mark_[p.slot] = stamp_;
            pos_[p.slot] = static_cast<std::uint32_t>(n);
            prev[n++] = p;
        }
        prev.resize(n);
        next_.clear();
    }
    // The driver touches this partner now; returns the kind they touched with at the last step,
    // or -1 when the contact is new.
    int touch(std::uint32_t slot, std::uint32_t generation, std::uint8_t kind) {
        int was = -1;
        if (mark_[slot] == stamp_) {
            was = lists_[current_][pos_[slot]].kind;
            mark_[slot] = stamp_ + 1;
        }
        next_.push_back(Partner{slot, generation, kind});
        return was;
    }
    // Calls ended(partner) for every partner of the last step that was not touched now.
    template <class Ended>
    void end(Ended&& ended) {
        for (const Partner& p : lists_[current_])
            if (mark_[p.slot] == stamp_) ended(p);
        lists_[current_].swap(next_);
    }

private:
    std::vector<std::vector<Partner>> lists_;
    std::vector<std::uint64_t> mark_;
    std::vector<std::uint32_t> pos_;
    std::vector<Partner> next_;
    std::uint32_t current_ = 0;
    std::uint64_t stamp_ = 0;
};

}  // namespace engine
