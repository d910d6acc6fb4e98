/*
 * Runs a state machine and lays the current clip over its targets. Each update advances the time,
 * lets settle take the transitions that are due, then has applyPose combine the tracks into one
 * drive per binding and applySlot write the result. Slots, drives and the definition's bindings
 * share one index, so they must stay the same length and order. Parameter changes go through the
 * same settle and pose steps at once while the animator is live; otherwise they are just stored
 * until it is enabled or advanced.
 */
#include "engine/anim/animator.hpp"

#include "engine/anim/sprite_slot.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/render/tintable.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Chains of zero-length states stop here rather than spin.
constexpr int kMaxTransitionsAtOnce = 8;
// Frame times add up in float; a state whose clip has ended should not wait a frame for rounding.
constexpr double kEndSlack = 1e-6;

// The neutral start for combining tracks: scale and colour multiply from 1, the others start from
// 0. A position, scale, rotation or colour binding without a track in the current state thus gets
// its rest value back.
glm::vec4 identity(Channel ch) {
    switch (ch) {
        case Channel::Scale:
        case Channel::Color: return glm::vec4(1);
        default: return glm::vec4(0);
    }
}
}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorDef> def)
    : def_(def ? std::move(def) : AnimatorBuilder().build()) {
    params_.assign(def_->params.size(), 0);
}

// The slots are left out because their targets and rest values belong to the other object. The
// copy's stale_ starts true, so it binds on its first pose.
Animator::Animator(const Animator& other)
    : Behaviour(other),
      def_(other.def_),
      params_(other.params_),
      state_(other.state_),
      time_(other.time_),
      realTime_(other.realTime_) {}

bool Animator::live() const {
    return awoken() && enabled() && !gameObject().isTemplate() && gameObject().activeInHierarchy();
}

const std::string& Animator::currentState() const {
    return def_->states[static_cast<std::size_t>(state_)].name;
}

float Animator::stateLength(std::string_view name) const {
    const int i = def_->stateIndex(name);
    return i < 0 ? 0.0f : def_->states[static_cast<std::size_t>(i)].clip.length();
}

// Gives -1 with a warning for an unknown name or the wrong kind, so callers can neither fire a
// bool nor set a trigger as a bool.
int Animator::param(std::string_view name, bool trigger) const {
    const int i = def_->paramIndex(name);
    if (i < 0 || def_->params[static_cast<std::size_t>(i)].trigger != trigger) {
        Log::warnf("animator on \"{}\" has no {} \"{}\"", gameObject().name(), trigger ? "trigger" : "bool",
                   name);
        return -1;
    }
    return i;
}

void Animator::play(std::string_view state) {
    const int i = def_->stateIndex(state);
    if (i < 0) {
        Log::warnf("animator on \"{}\" has no state \"{}\"", gameObject().name(), state);
        return;
    }
    // No settle here: the requested state's pose is laid down first, and transitions out of it
    // wait for the next update or parameter change.
    enter(i, 0);
    if (live()) applyPose();
}

void Animator::setTrigger(std::string_view name) {
    const int i = param(name, true);
    if (i < 0) return;
    // The trigger stays set until a transition uses it or resetTrigger clears it, so one fired too
    // early can still act later.
    params_[static_cast<std::size_t>(i)] = 1;
    if (live()) {
        settle();
        applyPose();
    }
}

void Animator::resetTrigger(std::string_view name) {
    const int i = param(name, true);
    if (i >= 0) params_[static_cast<std::size_t>(i)] = 0;
}

void Animator::setBool(std::string_view name, bool value) {
    const int i = param(name, false);
    if (i < 0) return;
    params_[static_cast<std::size_t>(i)] = value ? 1 : 0;
    if (live()) {
        settle();
        applyPose();
    }
}

bool Animator::getBool(std::string_view name) const {
    const int i = def_->paramIndex(name);
    return i >= 0 && params_[static_cast<std::size_t>(i)] != 0;
}

void Animator::onEnable() {
    if (!awoken() || gameObject().isTemplate()) return;
    settle();
    applyPose();
}

void Animator::lateUpdate() { advance(realTime_ ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void Animator::advance(float dt) {
    // The order matters: settling after the time step lets a clip that has just ended hand over
    // before the pose is drawn.
    time_ += dt;
    settle();
    applyPose();
    // Targets may be made just after the animator, so only one still missing in the frame is news.
    if (missing_ && !warned_) warnMissing();
}

void Animator::warnMissing() {
    // Set first and not cleared again, so an animator lists its missing targets once rather than
    // each frame.
    warned_ = true;
    for (std::size_t b = 0; b < slots_.size(); ++b) {
        const std::string& path = def_->bindings[b].path;
        if (!slots_[b].target)
            Log::warnf("animator on \"{}\" finds no child \"{}\"", gameObject().name(), path);
        else if (def_->bindings[b].channel == Channel::Sprite && !slots_[b].sprite)
            Log::warnf("animator on \"{}\": \"{}\" shows no sprite", gameObject().name(), path);
    }
}

// The carry is time already spent in the new state. Clearing restApplied_ makes even a state
// without tracks write its rest pose once.
void Animator::enter(int state, double carry) {
    state_ = state;
    time_ = carry;
    restApplied_ = false;
    stale_ = true;
}

// Follows transitions until none applies or the limit is reached. Edges are tried in the order
// they were added and the first match wins, so that order is their priority.
void Animator::settle() {
    for (int n = 0; n < kMaxTransitionsAtOnce; ++n) {
        const double length = def_->states[static_cast<std::size_t>(state_)].clip.length();
        const AnimatorDef::Edge* take = nullptr;
        for (const AnimatorDef::Edge& e : def_->edges) {
            // An edge with a negative source leaves any state but its own target; otherwise a bool
            // that stays true would restart that target on each pass.
            if (e.from >= 0 ? e.from != state_ : e.to == state_) continue;
            if (e.trigger >= 0 && !params_[static_cast<std::size_t>(e.trigger)]) continue;
            if (e.boolParam >= 0 && (params_[static_cast<std::size_t>(e.boolParam)] != 0) != e.boolValue)
                continue;
            // The slack lets a 0.5 second clip count as ended at 0.4999995.
            if (e.atEnd && time_ + kEndSlack < length) continue;
            take = &e;
            break;
        }
        if (!take) return;
        // Used up only by the edge that is taken, so one trigger cannot drive two steps of this
        // loop.
        if (take->trigger >= 0) params_[static_cast<std::size_t>(take->trigger)] = 0;
        // Overshoot is carried on: a 0.50 second clip left at 0.52 starts the next state at 0.02.
        // The max is needed because the slack can allow leaving slightly before the end.
        enter(take->to, take->atEnd ? std::max(0.0, time_ - length) : 0.0);
    }
}

void Animator::bind() {
    missing_ = false;
    slots_.resize(def_->bindings.size());
    for (std::size_t b = 0; b < def_->bindings.size(); ++b) {
        const AnimatorDef::Binding& binding = def_->bindings[b];
        Slot& slot = slots_[b];
        GameObject* target = binding.path.empty() ? &gameObject() : gameObject().find(binding.path);
        if (!target) {
            slot.target.reset();
            missing_ = true;
            continue;
        }
        // A slot whose target is unchanged keeps its rest values. Resetting it would take the
        // animated value now on the object for its rest value.
        if (slot.target.get() != target) {
            slot = Slot{};
            slot.target = target;
        }
        if (binding.channel == Channel::Color) {
            // Destroyed paints are dropped, while known ones keep their entry and with it their
            // base colour; only new ones are added.
            std::erase_if(slot.tints, [](const Tinted& t) { return !t.target; });
            for (Tintable* t : target->getComponentsInChildren<Tintable>(true)) {
                auto* c = dynamic_cast<Component*>(t);
                if (!c) continue;
                const bool known = std::any_of(slot.tints.begin(), slot.tints.end(),
                                               [c](const Tinted& x) { return x.target.get() == c; });
                if (!known) slot.tints.push_back(Tinted{Ref<Component>(c)});
            }
        } else if (binding.channel == Channel::Sprite) {
            slot.sprite = dynamic_cast<Component*>(target->getComponent<SpriteSlot>());
            if (!slot.sprite) missing_ = true;
        }
    }
}

void Animator::applyPose() {
    if (stale_) bind();
    // While something is missing, the lookup is repeated before each pose, so a child made later
    // is still picked up.
    stale_ = missing_;
    const AnimatorDef::State& st = def_->states[static_cast<std::size_t>(state_)];
    const std::vector<Track>& tracks = st.clip.tracks();
    // Without tracks a single pass is enough to put the targets back at rest.
    if (tracks.empty() && restApplied_) return;

    const double length = st.clip.length();
    double at = std::min(time_, length);
    // A looping clip of 2 seconds at time 4.5 is sampled at 0.5, while other clips hold their end
    // pose. The length test keeps fmod from dividing by zero.
    if (st.clip.looping() && length > 0) at = std::fmod(time_, length);
    const auto t = static_cast<float>(at);

    drive_.resize(def_->bindings.size());
    for (std::size_t b = 0; b < drive_.size(); ++b) drive_[b] = Drive{identity(def_->bindings[b].channel)};
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const Track& track = tracks[i];
        Drive& d = drive_[static_cast<std::size_t>(st.trackBinding[i])];
        switch (track.channel) {
            case Channel::Position:
            // Tracks that share a binding add up: offsets of 1 and 2 move the target by 3. Scales
            // and colours multiply instead.
            case Channel::Rotation: d.value += track.sample(t); break;
            case Channel::Scale:
            case Channel::Color: d.value *= track.sample(t); break;
            // Alpha shares the colour binding, so it scales the fourth component and leaves the
            // rest to the colour tracks.
            case Channel::Alpha: d.value.a *= track.sample(t).x; break;
            case Channel::Active:
                // Takes the key's value unblended; if several tracks share the binding, the last
                // one decides.
                d.value.x = track.values[track.keyAt(t)].x;
                d.driven = true;
                break;
            case Channel::Sprite: d.sprite = &track.sprites[track.keyAt(t)]; break;
        }
    }
    for (std::size_t b = 0; b < slots_.size(); ++b) applySlot(def_->bindings[b], slots_[b], drive_[b]);
    restApplied_ = tracks.empty();
}

// Each value is compared with what was written last time: if someone else has changed it since,
// theirs is the new rest value. Nothing is written when it would not change, so that untouched
// objects keep their step blending.
void Animator::applySlot(const AnimatorDef::Binding& binding, Slot& s, const Drive& d) {
    GameObject* target = s.target.get();
    if (!target) return;
    Transform& tr = target->transform();
    switch (binding.channel) {
        case Channel::Position: {
            const glm::vec3 cur = tr.localPosition();
            // With a rest x of 5 and an offset of 2, the slot writes 7. If game code then sets 10,
            // that differs from the last value, becomes the rest value, and 12 is written.
            if (!s.written || cur != s.lastV) s.baseV = cur;
            const glm::vec3 want = s.baseV + glm::vec3(d.value);
            if (want != cur) tr.setLocalPosition(want);
            // Read back instead of storing the wanted value, so a transform that returns it
            // slightly changed is not taken for an outside write.
            s.lastV = tr.localPosition();
            break;
        }
        case Channel::Scale: {
            const glm::vec3 cur = tr.localScale();
            if (!s.written || cur != s.lastV) s.baseV = cur;
            const glm::vec3 want = s.baseV * glm::vec3(d.value);
            if (want != cur) tr.setLocalScale(want);
            s.lastV = tr.localScale();
            break;
        }
        case Channel::Rotation: {
            const glm::quat cur = tr.localRotation();
            if (!s.written || cur != s.lastQ) s.baseQ = cur;
            // The drive's x is an angle in degrees about the z axis, applied on top of the rest
            // rotation.
            const glm::quat want = s.baseQ * glm::angleAxis(glm::radians(d.value.x), glm::vec3(0, 0, 1));
            if (want != cur) tr.setLocalRotation(want);
            s.lastQ = tr.localRotation();
            break;
        }
        case Channel::Color:
        case Channel::Alpha:
            // Each paint has its own base, so children of different colours fade together and
            // return to their own colours.
            for (Tinted& e : s.tints) {
                auto* t = dynamic_cast<Tintable*>(e.target.get());
                if (!t) continue;
                const Color cur = t->color();
                if (!e.written || cur != e.last) e.base = cur;
                const Color want = glm::clamp(e.base * d.value, 0.0f, 1.0f);
                if (want != cur) t->setColor(want);
                e.last = t->color();
                e.written = true;
            }
            break;
        case Channel::Active: {
            const bool cur = target->activeSelf();
            if (!s.written || cur != s.lastB) s.baseB = cur;
            // The neutral drive is 0, which would read as hidden, so the driven flag must tell "no
            // track" from "switch off".
            const bool want = d.driven ? d.value.x > 0.5f : s.baseB;
            if (want != cur) target->setActive(want);
            s.lastB = target->activeSelf();
            break;
        }
        case Channel::Sprite: {
            auto* slot = dynamic_cast<SpriteSlot*>(s.sprite.get());
            if (!slot) break;
            const std::string cur = slot->shownSprite();
            if (!s.written || cur != s.lastS) s.baseS = cur;
            const std::string& want = d.sprite ? *d.sprite : s.baseS;
            if (want != cur) slot->showSprite(want);
            s.lastS = slot->shownSprite();
            break;
        }
    }
    // Until this is set, the value found on the target is taken as rest whatever the last value
    // holds.
    s.written = true;
}

}  // namespace engine
