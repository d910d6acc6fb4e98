// The base of everything a scene holds: objects and their components. Each has a slot in the
// handle table so that Refs to it can tell when it is gone.
#pragma once

#include "engine/core/handle.hpp"

namespace engine {

class Object {
public:
    Object() : handle_(HandleTable::add(this)) {}
    // A copy is a new object with a slot of its own.
    Object(const Object&) : handle_(HandleTable::add(this)) {}
    Object& operator=(const Object&) = delete;
    virtual ~Object() { HandleTable::remove(handle_); }

    Handle handle() const { return handle_; }
    // Destroy has been called; the object goes at the end of the frame and takes no more contacts.
    bool destroying() const { return destroying_; }

protected:
    friend class Runtime;
    friend class GameObject;
    Handle handle_;
    bool destroying_ = false;
};

template <class T>
Handle Ref<T>::handleOf(const T* target) {
    return static_cast<const Object*>(target)->handle();
}

}  // namespace engine
