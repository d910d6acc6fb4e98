/*
 * Collects states and transitions by name, then build resolves the names to indexes in a shared,
 * read-only definition that animators run from. States are resolved before transitions, which need
 * their indexes, and parameters come into being as transitions mention them. Faulty entries are
 * logged and left out, so building still yields a definition with at least one state.
 */
#include "engine/anim/animator_builder.hpp"

#include "engine/core/log.hpp"

namespace engine {

int AnimatorDef::stateIndex(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorDef::paramIndex(std::string_view name) const {
    for (std::size_t i = 0; i < params.size(); ++i)
        if (params[i].name == name) return static_cast<int>(i);
    return -1;
}

AnimatorBuilder& AnimatorBuilder::state(std::string name, Clip clip) {
    states_.emplace_back(std::move(name), std::move(clip));
    return *this;
}

AnimatorBuilder& AnimatorBuilder::trigger(std::string trigger, std::string from, std::string to) {
    Transition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.trigger = std::move(trigger);
    return transition(std::move(t));
}

AnimatorBuilder& AnimatorBuilder::when(std::string boolName, bool value, std::string from, std::string to) {
    Transition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.boolName = std::move(boolName);
    t.boolValue = value;
    return transition(std::move(t));
}

AnimatorBuilder& AnimatorBuilder::after(std::string from, std::string to) {
    Transition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.atEnd = true;
    return transition(std::move(t));
}

// The order of these calls is kept in the edges and decides which transition wins when several
// apply.
AnimatorBuilder& AnimatorBuilder::transition(Transition t) {
    transitions_.push_back(std::move(t));
    return *this;
}

namespace {
// Finds or adds the parameter; its first use fixes its kind, and a later use of the other kind is
// logged but gets the same index.
int addParam(AnimatorDef& def, const std::string& name, bool trigger) {
    const int i = def.paramIndex(name);
    if (i >= 0) {
        if (def.params[static_cast<std::size_t>(i)].trigger != trigger)
            Log::errorf("animator parameter \"{}\" is used both as a trigger and as a bool", name);
        return i;
    }
    def.params.push_back({name, trigger});
    return static_cast<int>(def.params.size()) - 1;
}
}  // namespace

std::shared_ptr<const AnimatorDef> AnimatorBuilder::build() const {
    auto def = std::make_shared<AnimatorDef>();
    for (const auto& [name, clip] : states_) {
        if (def->stateIndex(name) >= 0) {
            Log::errorf("animator state \"{}\" is defined twice; the first one counts", name);
            continue;
        }
        AnimatorDef::State s{name, clip, {}};
        for (const Track& t : clip.tracks()) {
            // Alpha and colour tracks write the same paint colour, so they share a binding. With
            // separate slots, each would see the other's write as a new rest colour.
            const Channel ch = t.channel == Channel::Alpha ? Channel::Color : t.channel;
            int found = -1;
            for (std::size_t b = 0; b < def->bindings.size(); ++b)
                if (def->bindings[b].channel == ch && def->bindings[b].path == t.path)
                    found = static_cast<int>(b);
            // Bindings are shared by all states: if two states move the same child, both use one
            // slot and so one rest position.
            if (found < 0) {
                def->bindings.push_back({ch, t.path});
                found = static_cast<int>(def->bindings.size()) - 1;
            }
            // One entry per track in track order, so entry i tells which binding track i drives.
            s.trackBinding.push_back(found);
        }
        def->states.push_back(std::move(s));
    }
    // The animator starts at index 0 and reads the front state without a test, so the list must
    // not be empty.
    if (def->states.empty()) def->states.push_back({"Idle", Clip{}, {}});

    for (const Transition& t : transitions_) {
        AnimatorDef::Edge e;
        // Here -1 can mean any state or an unknown name, so the check below compares the name as
        // well.
        e.from = t.from == kAnyState ? -1 : def->stateIndex(t.from);
        e.to = def->stateIndex(t.to);
        if ((e.from < 0 && t.from != kAnyState) || e.to < 0) {
            Log::errorf("animator transition \"{}\" -> \"{}\" names a state that does not exist", t.from,
                        t.to);
            continue;
        }
        if (!t.trigger.empty()) e.trigger = addParam(*def, t.trigger, true);
        if (!t.boolName.empty()) e.boolParam = addParam(*def, t.boolName, false);
        e.boolValue = t.boolValue;
        e.atEnd = t.atEnd;
        // An edge without a condition would match on each pass of the animator's loop, so its
        // source state could never last.
        if (e.trigger < 0 && e.boolParam < 0 && !e.atEnd) {
            Log::errorf("animator transition \"{}\" -> \"{}\" has no condition", t.from, t.to);
            continue;
        }
        def->edges.push_back(e);
    }
    return def;
}

}  // namespace engine
