// The animator: a small state machine on an object whose states play clips. Game code fires
// triggers, sets bools or plays a state by name; transitions and clip ends move it on. It rests in
// its first state ("Idle" by habit) and runs after the frame's updates on game time, or on real
// time for the interface while the game is paused.
//
// What the clips drive is laid over the pose the object rests at. Whatever game code itself writes
// to a driven value becomes the new rest pose, so a plane can be dragged or rescaled while it plays.
#pragma once

#include "engine/anim/animator_builder.hpp"
#include "engine/object/game_object.hpp"

#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Animator : public Behaviour<Animator> {
public:
    Animator() : Animator(AnimatorBuilder()) {}
    explicit Animator(const AnimatorBuilder& builder) : Animator(builder.build()) {}
    explicit Animator(std::shared_ptr<const AnimatorDef> def);
    // A copy starts from the same state and parameters and finds its own targets.
    Animator(const Animator& other);

    void lateUpdate() override;
    // An object shown again starts from its state's pose in this very frame.
    void onEnable() override;

    // Starts the state from its beginning, even when it is the current one.
    void play(std::string_view state);
    // Parameters. A change is acted on at once: a transition it allows is taken in the call, so the
    // frame drawn next already shows the new state.
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;

    const std::string& currentState() const;
    bool isInState(std::string_view name) const { return currentState() == name; }
    bool hasState(std::string_view name) const { return def_->stateIndex(name) >= 0; }
    // Seconds since the current state began.
    float stateTime() const { return static_cast<float>(time_); }
    // The length of a state's clip in seconds; 0 for a state that does not exist.
    float stateLength(std::string_view name) const;
    const std::string& restingState() const { return def_->states.front().name; }
    bool restsIn(std::string_view name) const { return restingState() == name; }

    void useRealTime(bool on = true) { realTime_ = on; }
    bool usesRealTime() const { return realTime_; }

    // Runs the animator on by dt seconds now. The frame does this by itself.
    void advance(float dt);
    // Looks up the tracks' targets again, for children made while a state plays.
    void rebind() { stale_ = true; }

private:
    struct Tinted {
        Ref<Component> target;
        Color base{1};
        Color last{1};
        bool written = false;
    };
    // What one binding drives, with the rest value and what was last written there.
    struct Slot {
        Ref<GameObject> target;
        Ref<Component> sprite;
        std::vector<Tinted> tints;
        glm::vec3 baseV{0}, lastV{0};
        glm::quat baseQ{1, 0, 0, 0}, lastQ{1, 0, 0, 0};
        bool baseB = true, lastB = true;
        std::string baseS, lastS;
        bool written = false;
    };
    // What the current state asks of one binding this frame.
    struct Drive {
        glm::vec4 value{0};
        bool driven = false;
        const std::string* sprite = nullptr;
    };

    bool live() const;
    void enter(int state, double carry);
    void settle();
    void applyPose();
    void applySlot(const AnimatorDef::Binding& binding, Slot& slot, const Drive& drive);
    void bind();
    void warnMissing();
    int param(std::string_view name, bool trigger) const;

    std::shared_ptr<const AnimatorDef> def_;
    std::vector<char> params_;
    int state_ = 0;
    double time_ = 0;
    bool realTime_ = false;
    bool restApplied_ = false;  // a state without tracks has laid its rest pose down
    // Targets are looked up again before the pose after this: at first, on entering a state (so
    // that children and paints made since are found), and while some target is still missing.
    bool stale_ = true;
    bool missing_ = false;
    bool warned_ = false;
    std::vector<Slot> slots_;
    std::vector<Drive> drive_;  // kept between frames to spare the allocation
};

}  // namespace engine
