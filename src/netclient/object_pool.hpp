// Idle objects kept for reuse, one pool per kind for the whole process: the client takes a byte
// stream or a bundle for every message it reads or sends, and giving them back spares an
// allocation each time. Any thread may take and give back.
#pragma once

#include "engine/core/class_state.hpp"
#include "netclient/left_behind.hpp"

#include <cstddef>
#include <list>
#include <memory>
#include <mutex>

namespace Net {

template <class T>
class ObjectPool {
public:
    // An idle object, or a new one when none is idle. A thread of a client that was given up makes
    // and frees its own, since the pool may be gone when it comes free.
    static std::unique_ptr<T> createObject() {
        if (LeftBehind::here()) return std::make_unique<T>();
        Idle& idle = pool();
        {
            std::lock_guard guard(idle.lock);
            if (!idle.objects.empty()) {
                std::unique_ptr<T> item = std::move(idle.objects.front());
                idle.objects.pop_front();
                return item;
            }
        }
        return std::make_unique<T>();
    }

    // Makes the object idle again. The caller resets it first; the pool keeps it as it comes.
    static void reclaimObject(std::unique_ptr<T> item) {
        if (!item || LeftBehind::here()) return;
        Idle& idle = pool();
        std::lock_guard guard(idle.lock);
        idle.objects.push_back(std::move(item));
    }

    static std::size_t idleCount() {
        Idle& idle = pool();
        std::lock_guard guard(idle.lock);
        return idle.objects.size();
    }

private:
    struct Idle {
        std::mutex lock;
        std::list<std::unique_ptr<T>> objects;
        Idle() {
            engine::ClassStateRegistry::add([this] {
                std::lock_guard guard(lock);
                objects.clear();
            });
        }
    };
    // Made while the program starts, before any thread of the client runs, so that registering
    // its reset races with nothing.
    static inline Idle _objects;
    static Idle& pool() { return _objects; }
};

}  // namespace Net
