/*
 * Advances an object's tweens once per update and drops those that have ended. Killing only marks
 * a tween; the erase at the end of update() is the one place the list shrinks, so a callback may
 * call kill() or add() without shifting the indexes of the running loop.
 */
#include "engine/anim/tweener.hpp"

#include "engine/core/time.hpp"
#include "engine/scene/runtime.hpp"

#include <algorithm>

namespace engine {

Tween& Tweener::add(std::unique_ptr<Tween> tween) {
    tweens_.push_back(std::move(tween));
    return *tweens_.back();
}

void Tweener::kill() {
    for (auto& t : tweens_) t->killed_ = true;
}

bool Tweener::busy() const {
    return std::any_of(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->killed_; });
}

Tweener& Tweener::of(GameObject& object) {
    if (auto* t = object.getComponent<Tweener>()) return *t;
    return object.addComponent<Tweener>();
}

void Tweener::update() {
    GameObject& owner = gameObject();
    // Tweens started by callbacks below wait for the next frame.
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (owner.destroying()) break;
        // This refers to the tween itself, not its slot, so it stays valid when a callback's add()
        // makes the vector reallocate.
        Tween& t = *tweens_[i];
        if (t.killed_) continue;
        const Tween::Step step =
            t.advance(owner, t.realTime_ ? Time::unscaledDeltaTime() : Time::deltaTime());
        if (step == Tween::Step::Running) continue;
        // Marked before the callback runs, so busy() called from inside it no longer counts this
        // tween.
        t.killed_ = true;
        if (step == Tween::Step::Done && t.onComplete_) {
            const std::function<void()> fn = std::move(t.onComplete_);
            Runtime::guarded("tween onComplete", *this, fn);
        }
    }
    std::erase_if(tweens_, [](const auto& t) { return t->killed_; });
}

}  // namespace engine
