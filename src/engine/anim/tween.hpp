// Tweens: a position, scale, turn, colour or any number moved to a new value over time along an
// easing curve, then a callback. Start one with the functions of engine::tween; each returns the
// tween to be set up in the same statement. It steps in the frame's updates on game time, taking
// its first step in this frame or the next:
//
//   tween::moveAlong(plane, "Road", speed).face(Facing::Up).onComplete([this] { nextLap(); });
//
// A tween lives on the object it moves (see Tweener) and ends with it without calling anything.
// While its object is inactive it waits.
#pragma once

#include "engine/anim/ease.hpp"
#include "engine/core/color.hpp"

#include <glm/glm.hpp>

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Path;
class Tintable;

// Which axis of a moving object is turned to point along its way, turning about z. Our sprites are
// drawn nose up, so Up is the usual choice; Right suits pictures drawn facing right.
enum class Facing { None, Up, Right };

class Tween {
public:
    virtual ~Tween() = default;

    Tween& ease(Ease e) {
        ease_ = e;
        return *this;
    }
    Tween& delay(float seconds) {
        delay_ = seconds;
        return *this;
    }
    // Counts real time, for the interface while the game is paused.
    Tween& realTime(bool on = true) {
        realTime_ = on;
        return *this;
    }
    // Moves only: keeps the object turned along its way.
    Tween& face(Facing f) {
        facing_ = f;
        return *this;
    }
    // Runs once when the tween reaches its end; never when it is killed or its object is destroyed.
    Tween& onComplete(std::function<void()> fn) {
        onComplete_ = std::move(fn);
        return *this;
    }

    // Seconds from start to end, known once the delay is over (a move at a speed measures its way
    // then).
    float duration() const { return duration_; }

protected:
    // Once, when the delay is over: takes the start value and returns the duration.
    virtual float begin(GameObject& owner) = 0;
    // Sets the value for eased progress e: 0 at the start, exactly 1 at the end, perhaps beyond
    // in between.
    virtual void apply(GameObject& owner, float e) = 0;
    // False once what it drives has gone.
    virtual bool alive() const { return true; }

    Facing facing_ = Facing::None;

private:
    friend class Tweener;
    enum class Step { Running, Done, Gone };
    Step advance(GameObject& owner, float dt);

    std::function<void()> onComplete_;
    Ease ease_ = Ease::Linear;
    float delay_ = 0;
    float duration_ = 0;
    double elapsed_ = 0;
    bool realTime_ = false;
    bool begun_ = false;
    bool killed_ = false;
};

namespace tween {

// To a world position in a given time, or at a speed in units per second.
Tween& moveTo(GameObject& object, glm::vec3 to, float seconds);
Tween& moveAtSpeed(GameObject& object, glm::vec3 to, float speed);
// From where the object is through every point of the path (back to the first one when it is
// closed), at a speed in units per second. The path's points are taken now.
Tween& moveAlong(GameObject& object, const Path& path, float speed);
// The path by the name of its object; an unknown name is logged and the tween does nothing.
Tween& moveAlong(GameObject& object, std::string_view pathName, float speed);
// Through world points in order.
Tween& moveAlong(GameObject& object, std::vector<glm::vec3> points, float speed);

// Local scale.
Tween& scaleTo(GameObject& object, glm::vec3 scale, float seconds);
Tween& scaleTo(GameObject& object, float scale, float seconds);
// Local turn about z in degrees: to an angle the short way round, or by an amount (which may be
// several turns).
Tween& rotateTo(GameObject& object, float degrees, float seconds);
Tween& rotateBy(GameObject& object, float degrees, float seconds);

// The colour or only the alpha of a Tintable component.
Tween& colorTo(Tintable& target, Color color, float seconds);
Tween& fadeTo(Tintable& target, float alpha, float seconds);

// Any number: set(value) is called every frame from `from` to `to`; it runs while `owner` lives.
Tween& valueTo(GameObject& owner, float from, float to, float seconds, std::function<void(float)> set);

// Stops every tween of the object where it is, without callbacks.
void kill(GameObject& object);
bool isTweening(const GameObject& object);

}  // namespace tween
}  // namespace engine
