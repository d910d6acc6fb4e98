// A list of listeners that an event calls in the order they were added: button clicks, toggles,
// joystick moves. A listener may belong to an object; once that object is gone it is dropped
// unheard, so a destroyed component's handler never runs.
//
// Copying a signal (as copying a widget for a new object does) gives an empty one, and so does
// assigning one: listeners are bound at run time to the object they were added on, never to its
// copies.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/object/object.hpp"

#include <algorithm>
#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) {}
    // Assigning, like copying, leaves no listeners.
    Signal& operator=(const Signal&) {
        removeAll();
        return *this;
    }

    // Returns an id for remove().
    int add(Handler handler) { return add(Ref<Object>(), std::move(handler), false); }
    int add(const Object& owner, Handler handler) {
        return add(Ref<Object>(const_cast<Object*>(&owner)), std::move(handler), true);
    }
    void remove(int id) {
        for (auto& e : entries_)
            if (e.id == id) e.removed = true;
        compact();
    }
    // Drops every listener that belongs to owner.
    void removeAll(const Object& owner) {
        for (auto& e : entries_)
            if (e.owned && e.owner.handle() == owner.handle()) e.removed = true;
        compact();
    }
    void removeAll() {
        for (auto& e : entries_) e.removed = true;
        compact();
    }
    // Listeners added while it runs are heard from the next call on; removed ones at once.
    void invoke(Args... args) {
        ++depth_;
        const std::size_t n = entries_.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (entries_[i].removed) continue;
            if (entries_[i].owned && !entries_[i].owner) {
                entries_[i].removed = true;
                continue;
            }
            Handler h = entries_[i].handler;  // the entry may move while it runs
            h(args...);
        }
        --depth_;
        compact();
    }
    void operator()(Args... args) { invoke(args...); }
    // Listeners that would still be called.
    int count() const {
        return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) {
            return !e.removed && (!e.owned || e.owner);
        }));
    }

private:
    struct Entry {
        int id;
        Ref<Object> owner;
        bool owned;
        Handler handler;
        bool removed = false;
    };
    int add(Ref<Object> owner, Handler handler, bool owned) {
        entries_.push_back(Entry{nextId_, owner, owned, std::move(handler)});
        return nextId_++;
    }
    void compact() {
        if (depth_ == 0)
            std::erase_if(entries_, [](const Entry& e) { return e.removed || (e.owned && !e.owner); });
    }

    std::vector<Entry> entries_;
    int nextId_ = 1;
    int depth_ = 0;
};

}  // namespace engine
