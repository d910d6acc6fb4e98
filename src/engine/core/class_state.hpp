// Class-wide state that starts afresh with every app. Declare a game's static fields as
// ClassState<T>; App::start puts every one of them back to the value it was declared with, so one
// process can run the game twice and tests can run in any order.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

class ClassStateRegistry {
public:
    static void add(std::function<void()> reset);
    static void resetAll();
};

template <class T>
class ClassState {
public:
    template <class... A>
    explicit ClassState(A&&... args) : initial_(std::forward<A>(args)...), value_(initial_) {
        ClassStateRegistry::add([this] { value_ = initial_; });
    }
    ClassState(const ClassState&) = delete;
    ClassState& operator=(const ClassState&) = delete;

    template <class U>
    ClassState& operator=(U&& v) {
        value_ = std::forward<U>(v);
        return *this;
    }
    operator T&() { return value_; }
    operator const T&() const { return value_; }
    T& get() { return value_; }
    const T& get() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }

private:
    T initial_;
    T value_;
};

}  // namespace engine
