// How an animator is put together: its states, each playing a clip, and the transitions between
// them. The first state is where the animator rests. Built once and shared by every copy.
//
//   AnimatorBuilder()
//       .state("Idle")
//       .state("show", popIn())
//       .state("hide", popOut())
//       .trigger("show", "Idle", "show")
//       .trigger("hide", kAnyState, "hide")
#pragma once

#include "engine/anim/clip.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A transition from this state may start from any state but its own target.
inline constexpr std::string_view kAnyState = "*";

struct Transition {
    std::string from;  // a state, or kAnyState
    std::string to;
    std::string trigger;   // when set: needs this trigger, and uses it up
    std::string boolName;  // when set: needs this bool to be boolValue
    bool boolValue = true;
    bool atEnd = false;  // needs the state to have played to its end (the end of its first loop)
};

// The built form, with names turned into indices.
struct AnimatorDef {
    struct State {
        std::string name;
        Clip clip;
        std::vector<int> trackBinding;  // for each track of the clip, its entry in bindings
    };
    struct Binding {
        Channel channel;  // colour and alpha tracks share one Color binding
        std::string path;
    };
    struct Param {
        std::string name;
        bool trigger;
    };
    struct Edge {
        int from;  // -1: any state
        int to;
        int trigger = -1;  // into params
        int boolParam = -1;
        bool boolValue = true;
        bool atEnd = false;
    };

    std::vector<State> states;
    std::vector<Binding> bindings;
    std::vector<Param> params;
    std::vector<Edge> edges;

    int stateIndex(std::string_view name) const;
    int paramIndex(std::string_view name) const;
};

class AnimatorBuilder {
public:
    AnimatorBuilder& state(std::string name, Clip clip = {});
    // From `from` to `to` when the trigger is set; the trigger is used up.
    AnimatorBuilder& trigger(std::string trigger, std::string from, std::string to);
    // From `from` to `to` while the bool has this value.
    AnimatorBuilder& when(std::string boolName, bool value, std::string from, std::string to);
    // From `from` to `to` once `from` has played to its end.
    AnimatorBuilder& after(std::string from, std::string to);
    // Any mix of conditions; all of them must hold.
    AnimatorBuilder& transition(Transition t);

    // Names that lead nowhere are logged as errors and their transitions left out.
    std::shared_ptr<const AnimatorDef> build() const;

private:
    std::vector<std::pair<std::string, Clip>> states_;
    std::vector<Transition> transitions_;
};

}  // namespace engine
