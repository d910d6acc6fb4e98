/*
 * Hands out numbered slots for objects and reuses them through a free list threaded through the
 * slots themselves. Slot 0 is a placeholder, so a free head of 0 means the list is empty and the
 * table must grow.
 */
#include "engine/core/handle.hpp"

namespace engine {

HandleTable& HandleTable::table() {
    static HandleTable t;
    return t;
}

Handle HandleTable::add(Object* object) {
    auto& t = table();
    std::uint32_t index;
    if (t.freeHead_ != 0) {
        index = t.freeHead_;
        t.freeHead_ = t.slots_[index].nextFree;
    } else {
        index = static_cast<std::uint32_t>(t.slots_.size());
        t.slots_.push_back(Slot{});
    }
    t.slots_[index].object = object;
    return Handle{index, t.slots_[index].generation};
}

void HandleTable::remove(Handle h) {
    auto& t = table();
    if (h.index == 0 || h.index >= t.slots_.size()) return;
    Slot& s = t.slots_[h.index];
    if (s.generation != h.generation) return;
    s.object = nullptr;
    // Old handles stop matching here: after slot 5 at generation 1 is removed, its next user gets
    // {5, 2} and {5, 1} reads as null. A second remove with the old handle does nothing.
    ++s.generation;
    s.nextFree = t.freeHead_;
    t.freeHead_ = h.index;
}

namespace {
thread_local std::vector<Handle*>* remapList = nullptr;
}

void RefRemapper::record(Handle* h) {
    if (remapList) remapList->push_back(h);
}
bool RefRemapper::active() { return remapList != nullptr; }

// Used by Instantiate; declared in object.cpp through this hook.
void setRemapList(std::vector<Handle*>* list) { remapList = list; }

}  // namespace engine
