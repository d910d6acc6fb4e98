/*
 * Moves values towards a target over time and provides the functions that launch such tweens. A
 * launch hands the new tween to the Tweener of the object; advance then waits out the delay, calls
 * begin once and calls apply with eased progress until the end. Start values taken from the object
 * are read in begin, so a delayed tween sets off from whatever the object has become by then. A
 * launch that fails returns a shared dummy that is never stepped.
 */
#include "engine/anim/tween.hpp"

#include "engine/anim/path.hpp"
#include "engine/anim/tweener.hpp"
#include "engine/core/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/tintable.hpp"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Frame times are floats added up; an end that is due should not slip a frame for rounding.
constexpr double kEndSlack = 1e-6;
constexpr glm::vec3 kZ{0, 0, 1};
}  // namespace

Tween::Step Tween::advance(GameObject& owner, float dt) {
    if (!alive()) return Step::Gone;
    elapsed_ += dt;
    if (elapsed_ + kEndSlack < delay_) return Step::Running;
    if (!begun_) {
        begun_ = true;
        duration_ = std::max(0.0f, begin(owner));
    }
    // Time past the delay within the same frame counts: a delay of 0.5 reached at 0.51 starts 0.01
    // s in.
    const double t = elapsed_ - delay_;
    // A duration of 0, which is also what a negative one was raised to, ends here on its first
    // step, so the division below never meets it.
    if (t + kEndSlack >= duration_) {
        apply(owner, 1);
        return Step::Done;
    }
    apply(owner, eased(ease_, static_cast<float>(t / duration_)));
    return Step::Running;
}

namespace {

void turnAlong(Transform& tr, Facing facing, const glm::vec3& dir) {
    // A stretch with no extent in x and y has no heading about z, so the object keeps the turn it
    // has.
    if (facing == Facing::None || (dir.x == 0 && dir.y == 0)) return;
    if (facing == Facing::Up) {
        tr.setUp(dir);
    } else {
        tr.setRotation(glm::angleAxis(std::atan2(dir.y, dir.x), kZ));
    }
}

// Through a list of world points from wherever the object is when it begins, at an even pace
// along the whole way.
class MoveTween : public Tween {
public:
    MoveTween(std::vector<glm::vec3> targets, float speed, float seconds)
        : targets_(std::move(targets)), speed_(speed), seconds_(seconds) {}

protected:
    float begin(GameObject& owner) override {
        pts_.assign(1, owner.transform().position());
        // Skips a target equal to the point before it, so neighbours differ and each stretch has a
        // direction.
        for (const glm::vec3& p : targets_)
            if (p != pts_.back()) pts_.push_back(p);
        along_.assign(1, 0.0f);
        for (std::size_t i = 1; i < pts_.size(); ++i)
            along_.push_back(along_.back() + glm::distance(pts_[i - 1], pts_[i]));
        // With a speed, 300 units at 100 per second last 3 seconds. A speed of 0 or less means
        // seconds_ instead, which is how a timed move is asked for.
        return speed_ > 0 ? along_.back() / speed_ : seconds_;
    }

    void apply(GameObject& owner, float e) override {
        Transform& tr = owner.transform();
        // Only the start is left when there were no targets or all of them lay where the object
        // stood.
        if (pts_.size() < 2) {
            tr.setPosition(pts_.back());
            return;
        }
        // The stretch the distance falls in; easing that overshoots runs on past either end.
        const float s = e * along_.back();
        // Finds the first point farther along than s and steps back one. With along_ = {0, 3, 10}
        // and s = 5 that is i = 1, so u = 2 / 7 of the second stretch.
        std::size_t i =
            static_cast<std::size_t>(std::upper_bound(along_.begin(), along_.end(), s) - along_.begin());
        i = std::clamp<std::size_t>(i, 1, pts_.size() - 1) - 1;
        const glm::vec3 dir = pts_[i + 1] - pts_[i];
        if (e >= 1) {
            tr.setPosition(pts_.back());
        } else {
            const float u = (s - along_[i]) / (along_[i + 1] - along_[i]);
            tr.setPosition(pts_[i] + dir * u);
        }
        // Also done on the last step, where i is the last stretch, so the object ends facing the
        // way it arrived.
        turnAlong(tr, facing_, dir);
    }

private:
    std::vector<glm::vec3> targets_;
    float speed_;
    float seconds_;
    std::vector<glm::vec3> pts_;
    std::vector<float> along_;  // distance from the start to each point
};

class ScaleTween : public Tween {
public:
    ScaleTween(glm::vec3 to, float seconds) : to_(to), seconds_(seconds) {}

protected:
    float begin(GameObject& owner) override {
        from_ = owner.transform().localScale();
        return seconds_;
    }
    void apply(GameObject& owner, float e) override {
        owner.transform().setLocalScale(e >= 1 ? to_ : glm::mix(from_, to_, e));
    }

private:
    glm::vec3 to_, from_{1};
    float seconds_;
};

class RotateTween : public Tween {
public:
    RotateTween(float degrees, bool relative, float seconds)
        : degrees_(degrees), relative_(relative), seconds_(seconds) {}

protected:
    float begin(GameObject& owner) override {
        from_ = owner.transform().localRotation();
        by_ = degrees_;
        if (!relative_) {
            const float now = glm::degrees(glm::roll(from_));
            // The remainder lies within -180..180, the short way round: from 170 to -170 the
            // difference is -340 and the turn becomes 20.
            by_ = std::remainder(degrees_ - now, 360.0f);
        }
        return seconds_;
    }
    void apply(GameObject& owner, float e) override {
        // Scales the angle rather than blending two quaternions, so a turn of 720 degrees really
        // goes round twice. Starting from from_ each time keeps rounding from adding up.
        owner.transform().setLocalRotation(from_ * glm::angleAxis(glm::radians(by_ * e), kZ));
    }

private:
    float degrees_;
    bool relative_;
    float seconds_;
    float by_ = 0;
    glm::quat from_{1, 0, 0, 0};
};

class TintTween : public Tween {
public:
    TintTween(Component& target, Color to, bool alphaOnly, float seconds)
        : target_(&target), to_(to), alphaOnly_(alphaOnly), seconds_(seconds) {}

protected:
    // Asked at the top of every advance, so begin and apply can use the pointer without testing
    // it.
    bool alive() const override { return tintable() != nullptr; }
    float begin(GameObject&) override {
        from_ = tintable()->color();
        // A fade keeps the red, green and blue found at its start, not the white passed by fadeTo.
        // They are written back every step, undoing other colour changes made meanwhile.
        if (alphaOnly_) to_ = Color(glm::vec3(from_), to_.a);
        return seconds_;
    }
    void apply(GameObject&, float e) override {
        tintable()->setColor(e >= 1 ? to_ : glm::clamp(glm::mix(from_, to_, e), 0.0f, 1.0f));
    }

private:
    Tintable* tintable() const { return dynamic_cast<Tintable*>(target_.get()); }
    Ref<Component> target_;
    Color to_, from_{1};
    bool alphaOnly_;
    float seconds_;
};

class ValueTween : public Tween {
public:
    ValueTween(float from, float to, float seconds, std::function<void(float)> set)
        : from_(from), to_(to), seconds_(seconds), set_(std::move(set)) {}

protected:
    float begin(GameObject&) override { return seconds_; }
    void apply(GameObject&, float e) override {
        if (set_) set_(e >= 1 ? to_ : from_ + (to_ - from_) * e);
    }

private:
    float from_, to_, seconds_;
    std::function<void(float)> set_;
};

// Handed out where a tween cannot start, so that the caller's settings land somewhere harmless.
class NoTween : public Tween {
protected:
    float begin(GameObject&) override { return 0; }
    void apply(GameObject&, float) override {}
};

Tween& nothing() {
    static NoTween none;
    // One object serves every failed call, so this drops the callback the last caller left, along
    // with whatever it captured.
    none.onComplete({});
    return none;
}

template <class T, class... A>
Tween& start(GameObject& object, A&&... args) {
    return Tweener::of(object).add(std::make_unique<T>(std::forward<A>(args)...));
}

}  // namespace

namespace tween {

Tween& moveTo(GameObject& object, glm::vec3 to, float seconds) {
    return start<MoveTween>(object, std::vector<glm::vec3>{to}, 0.0f, seconds);
}

Tween& moveAtSpeed(GameObject& object, glm::vec3 to, float speed) {
    return start<MoveTween>(object, std::vector<glm::vec3>{to}, speed, 0.0f);
}

Tween& moveAlong(GameObject& object, const Path& path, float speed) {
    return moveAlong(object, path.worldPoints(), speed);
}

Tween& moveAlong(GameObject& object, std::string_view pathName, float speed) {
    const Path* path = Path::find(pathName);
    if (!path) {
        Log::errorf("no path named \"{}\" for \"{}\" to move along", pathName, object.name());
        return nothing();
    }
    return moveAlong(object, *path, speed);
}

Tween& moveAlong(GameObject& object, std::vector<glm::vec3> points, float speed) {
    return start<MoveTween>(object, std::move(points), speed, 0.0f);
}

Tween& scaleTo(GameObject& object, glm::vec3 scale, float seconds) {
    return start<ScaleTween>(object, scale, seconds);
}
Tween& scaleTo(GameObject& object, float scale, float seconds) {
    return scaleTo(object, glm::vec3(scale), seconds);
}

Tween& rotateTo(GameObject& object, float degrees, float seconds) {
    return start<RotateTween>(object, degrees, false, seconds);
}
Tween& rotateBy(GameObject& object, float degrees, float seconds) {
    return start<RotateTween>(object, degrees, true, seconds);
}

namespace {
Tween& tint(Tintable& target, Color color, bool alphaOnly, float seconds) {
    // Casts across from Tintable to Component to reach the game object, so the tween lives on the
    // object of its target.
    auto* c = dynamic_cast<Component*>(&target);
    if (!c) {
        Log::error("only a Tintable component can be tweened");
        return nothing();
    }
    return start<TintTween>(c->gameObject(), *c, color, alphaOnly, seconds);
}
}  // namespace

Tween& colorTo(Tintable& target, Color color, float seconds) { return tint(target, color, false, seconds); }
Tween& fadeTo(Tintable& target, float alpha, float seconds) {
    return tint(target, Color(1, 1, 1, alpha), true, seconds);
}

Tween& valueTo(GameObject& owner, float from, float to, float seconds, std::function<void(float)> set) {
    return start<ValueTween>(owner, from, to, seconds, std::move(set));
}

void kill(GameObject& object) {
    if (auto* t = object.getComponent<Tweener>()) t->kill();
}

bool isTweening(const GameObject& object) {
    const auto* t = object.getComponent<Tweener>();
    return t && t->busy();
}

}  // namespace tween
}  // namespace engine
