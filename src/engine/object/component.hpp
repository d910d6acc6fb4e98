// A component: behaviour attached to an object. The runtime calls the hooks that a component
// overrides, and only those: the set is worked out from its type when it is added, so a component
// without an update costs nothing per frame and one without contact hooks makes no contacts.
#pragma once

#include "engine/core/log.hpp"
#include "engine/object/object.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;
class Transform;
class Collider;
class Collider2D;
struct Collision2D;
class Routine;

// Which hooks a component overrides.
enum Hook : std::uint32_t {
    kHookUpdate = 1u << 0,
    kHookFixedUpdate = 1u << 1,
    kHookLateUpdate = 1u << 2,
    kHookTriggerEnter = 1u << 3,
    kHookTriggerStay = 1u << 4,
    kHookTriggerExit = 1u << 5,
    kHookTriggerEnter2D = 1u << 6,
    kHookTriggerStay2D = 1u << 7,
    kHookTriggerExit2D = 1u << 8,
    kHookCollisionEnter2D = 1u << 9,
    kHookCollisionStay2D = 1u << 10,
    kHookCollisionExit2D = 1u << 11,
    kHooksContact3D = kHookTriggerEnter | kHookTriggerStay | kHookTriggerExit,
    kHooksContact2D = kHookTriggerEnter2D | kHookTriggerStay2D | kHookTriggerExit2D | kHookCollisionEnter2D |
                      kHookCollisionStay2D | kHookCollisionExit2D,
};

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other) : Object(other), enabled_(other.enabled_), hooks_(other.hooks_) {}
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool compareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* getComponent() const;

    // Timers by name. The name is how the timer is cancelled or asked about; fn runs on the main
    // thread after `delay` seconds of game time, as long as this component exists.
    void invoke(const std::string& name, float delay, std::function<void()> fn);
    void invokeRepeating(const std::string& name, float delay, float interval, std::function<void()> fn);
    template <class T>
    void invoke(const std::string& name, float delay, void (T::*method)()) {
        invoke(name, delay, [this, method] { (static_cast<T*>(this)->*method)(); });
    }
    template <class T>
    void invokeRepeating(const std::string& name, float delay, float interval, void (T::*method)()) {
        invokeRepeating(name, delay, interval, [this, method] { (static_cast<T*>(this)->*method)(); });
    }
    void cancelInvoke(const std::string& name);
    void cancelInvoke();
    bool isInvoking(const std::string& name) const;

    // Routines run until their first wait at once, then from the frame's routine pass. They end
    // with the component, or when its object is deactivated.
    int startRoutine(Routine routine);
    void stopRoutine(int id);
    void stopAllRoutines();

    // Hooks.
    virtual void awake() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void onTriggerStay2D(Collider2D& /*other*/) {}
    virtual void onTriggerExit2D(Collider2D& /*other*/) {}
    virtual void onCollisionEnter2D(const Collision2D& /*c*/) {}
    virtual void onCollisionStay2D(const Collision2D& /*c*/) {}
    virtual void onCollisionExit2D(const Collision2D& /*c*/) {}

    virtual std::unique_ptr<Component> clone() const = 0;

    std::uint32_t hooks() const { return hooks_; }
    std::uint64_t order() const { return order_; }
    // The component's own class, noted when it joins an object.
    const std::type_info* type() const { return type_; }
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

private:
    friend class GameObject;
    friend class Runtime;
    friend GameObject& instantiate(const GameObject&, const glm::vec3&, const glm::quat&, GameObject*);
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // onEnable ran and no onDisable since
    std::uint32_t hooks_ = 0;
    std::uint64_t order_ = 0;  // creation order across the app; the runtime calls hooks in it
    const std::type_info* type_ = nullptr;
};

// Works out from the type which hooks T overrides.
template <class T>
constexpr std::uint32_t hooksOf() {
    std::uint32_t h = 0;
    using C = Component;
    if (!std::is_same_v<decltype(&T::update), void (C::*)()>) h |= kHookUpdate;
    if (!std::is_same_v<decltype(&T::fixedUpdate), void (C::*)()>) h |= kHookFixedUpdate;
    if (!std::is_same_v<decltype(&T::lateUpdate), void (C::*)()>) h |= kHookLateUpdate;
    if (!std::is_same_v<decltype(&T::onTriggerEnter), void (C::*)(Collider&)>) h |= kHookTriggerEnter;
    if (!std::is_same_v<decltype(&T::onTriggerStay), void (C::*)(Collider&)>) h |= kHookTriggerStay;
    if (!std::is_same_v<decltype(&T::onTriggerExit), void (C::*)(Collider&)>) h |= kHookTriggerExit;
    if (!std::is_same_v<decltype(&T::onTriggerEnter2D), void (C::*)(Collider2D&)>) h |= kHookTriggerEnter2D;
    if (!std::is_same_v<decltype(&T::onTriggerStay2D), void (C::*)(Collider2D&)>) h |= kHookTriggerStay2D;
    if (!std::is_same_v<decltype(&T::onTriggerExit2D), void (C::*)(Collider2D&)>) h |= kHookTriggerExit2D;
    if (!std::is_same_v<decltype(&T::onCollisionEnter2D), void (C::*)(const Collision2D&)>)
        h |= kHookCollisionEnter2D;
    if (!std::is_same_v<decltype(&T::onCollisionStay2D), void (C::*)(const Collision2D&)>)
        h |= kHookCollisionStay2D;
    if (!std::is_same_v<decltype(&T::onCollisionExit2D), void (C::*)(const Collision2D&)>)
        h |= kHookCollisionExit2D;
    return h;
}

// The base to derive components from: gives them copying for templates and clones.
//   class head : public Behaviour<head> { ... };
//   class YesNoDialog : public Behaviour<YesNoDialog, Dialog> { ... };
template <class Self, class Base = Component>
class Behaviour : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
};

}  // namespace engine
