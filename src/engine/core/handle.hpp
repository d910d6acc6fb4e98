// Weak references to objects and components. A Ref reads as empty as soon as its target has been
// destroyed (or its scene unloaded); nobody else holds a raw pointer beyond one call.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Object;

struct Handle {
    std::uint32_t index = 0;  // 0 is never a live slot
    std::uint32_t generation = 0;
    bool operator==(const Handle&) const = default;
};

// Slots for every live engine object. Main thread only.
class HandleTable {
public:
    static Handle add(Object* object);
    static void remove(Handle h);
    static Object* get(Handle h) {
        auto& slots = table().slots_;
        if (h.index == 0 || h.index >= slots.size()) return nullptr;
        const Slot& s = slots[h.index];
        return s.generation == h.generation ? s.object : nullptr;
    }

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
        std::uint32_t nextFree = 0;
    };
    static HandleTable& table();
    std::vector<Slot> slots_{Slot{}};
    std::uint32_t freeHead_ = 0;
};

// While an object is being copied, refs that pointed inside the original are collected here so
// that the copy can point at its own parts instead.
class RefRemapper {
public:
    static void record(Handle* h);
    static bool active();
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle_(target ? handleOf(target) : Handle{}) {}
    Ref(T& target) : handle_(handleOf(&target)) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    Ref(const Ref& other) : handle_(other.handle_) {
        if (RefRemapper::active()) RefRemapper::record(&handle_);
    }
    Ref& operator=(const Ref& other) {
        handle_ = other.handle_;
        return *this;
    }

    T* get() const { return static_cast<T*>(HandleTable::get(handle_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    void reset() { handle_ = {}; }
    Handle handle() const { return handle_; }

private:
    static Handle handleOf(const T* target);
    Handle handle_{};
};

}  // namespace engine
