/*
 * Owns the active and persistent scenes and drives their components through creation, frames and
 * destruction. A frame advances the clocks, runs pending starts, fixed steps, updates, late
 * updates, timers and routines, then carries out the destruction and scene loads requested on the
 * way. Callbacks can create, disable or destroy almost anything, so requests are queued, lists
 * hold handles that are looked up again before use, and flags are set before the callback they
 * guard. Component callbacks run through guarded, which logs what they throw.
 */
#include "engine/scene/runtime.hpp"

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace engine {

Runtime* Runtime::current_ = nullptr;

Runtime::Runtime() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
    // Throwing here leaves current_ on the first runtime: the destructor does not run for an
    // object whose constructor threw.
    if (current_) throw std::logic_error("only one runtime at a time");
    current_ = this;
}

Runtime::~Runtime() {
    // Components may look things up while they go, so the runtime stays current until the end.
    if (active_) unloadActive();
    // Roots are gathered before anything is disabled, so no callback runs while the scene's object
    // list is being walked.
    std::vector<GameObject*> roots;
    for (auto& o : persistent_->objects())
        if (!o->parent()) roots.push_back(o.get());
    for (GameObject* r : roots) disableTree(*r);
    for (auto& rr : routines_)
        if (rr.h) rr.h.destroy();  // routines ended by their owners are already gone
    // Suspended routines and timer functions may refer to objects, so both go before the
    // persistent scene frees its own.
    routines_.clear();
    timers_.clear();
    persistent_.reset();
    current_ = nullptr;
}

Runtime& Runtime::current() {
    if (!current_) throw std::logic_error("no runtime");
    return *current_;
}
bool Runtime::exists() { return current_ != nullptr; }

namespace {
std::string typeName(const Component& c) {
    int status = 0;
    // The demangler allocates with malloc, hence free as the deleter. If it fails, the mangled
    // name is used.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(typeid(c).name());
}
}  // namespace

// Whatever fn throws ends here as a log entry naming the callback, component type and object, so
// the caller carries on with the next component.
void Runtime::guarded(const char* what, Component& c, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::exception(
            fmt::format("{} of {} on \"{}\": {}", what, typeName(c), c.gameObject().name(), e.what()));
    } catch (...) {
        Log::exception(fmt::format("{} of {} on \"{}\" threw", what, typeName(c), c.gameObject().name()));
    }
}

void Runtime::guarded(std::string_view what, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::exception(fmt::format("{}: {}", what, e.what()));
    } catch (...) {
        Log::exception(fmt::format("{} threw", what));
    }
}

// Scenes

void Runtime::registerScene(std::string name, SceneBuilder builder) {
    const int index = static_cast<int>(sceneInfos_.size());
    sceneInfos_.push_back(SceneInfo{std::move(name), std::move(builder), index});
}

// Only queues the name. The load happens late in frame(), so the calling code finishes in the old
// scene, and an unknown name is reported only then.
void Runtime::loadScene(const std::string& name) { pendingLoads_.push_back(name); }

void Runtime::loadScene(int index) {
    if (index < 0 || index >= static_cast<int>(sceneInfos_.size())) {
        Log::errorf("no scene with index {}", index);
        return;
    }
    pendingLoads_.push_back(sceneInfos_[static_cast<std::size_t>(index)].name);
}

// Where new objects belong: the scene being built, else the active one, else the persistent one,
// which exists as long as the runtime does.
Scene& Runtime::targetScene() {
    if (building_) return *building_;
    if (active_) return *active_;
    return *persistent_;
}

void Runtime::unloadActive() {
    if (!active_) return;
    // Systems hear of the unloading while the scene's objects are still whole. After that the live
    // trees are disabled before the first onDestroy runs, and the objects are freed last.
    for (System* s : systems_) s->sceneUnloading(*active_);
    std::vector<GameObject*> roots;
    for (auto& o : active_->objects())
        if (!o->parent()) roots.push_back(o.get());
    for (GameObject* r : roots) disableTree(*r);
    for (auto& o : active_->objects())
        for (auto& c : o->components()) {
            if (c->awoken_) guarded("onDestroy", *c, [&] { c->onDestroy(); });
            killRoutines(*c);
        }
    active_.reset();
    // Has to follow the reset: only once the objects are gone do their handles resolve to null and
    // mark these timers as ownerless.
    std::erase_if(timers_, [](const Timer& t) { return HandleTable::get(t.owner) == nullptr; });
}

void Runtime::loadSceneNow(const std::string& name) {
    auto it = std::find_if(sceneInfos_.begin(), sceneInfos_.end(), [&](auto& s) { return s.name == name; });
    if (it == sceneInfos_.end()) {
        Log::errorf("no scene named \"{}\"", name);
        return;
    }
    // Reached only for a known name; an unknown one has returned above and left the current scene
    // running.
    unloadActive();
    active_ = std::make_unique<Scene>(it->name, it->index);
    building_ = active_.get();
    // While building_ is set, targetScene() gives the new scene. A builder that throws is logged,
    // and loading goes on with the objects made so far.
    guarded(fmt::format("building scene \"{}\"", name), [&] { it->builder(*active_); });
    building_ = nullptr;
    // Every creation call of the scene before any first start, in the order the objects were made;
    // those the builder already sent to the persistent scene are part of the scene all the same.
    std::vector<GameObject*> objs;
    for (Scene* s : {active_.get(), persistent_.get()})
        for (auto& o : s->objects())
            if (o->inCreationPass_) objs.push_back(o.get());
    std::sort(objs.begin(), objs.end(), [](auto* a, auto* b) { return a->order_ < b->order_; });
    // Cleared for the whole batch before the first awake, because finishCreation and
    // objectActivated ignore objects that still carry the flag, and an awake may activate a later
    // object.
    for (GameObject* o : objs) o->inCreationPass_ = false;
    for (GameObject* o : objs) {
        if (o->isTemplate() || !o->activeInHierarchy()) continue;
        // Walked by index with the size read again each time, since an awake may add components to
        // its own object.
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            // An earlier awake may have activated this object and so woken its components already.
            if (c.awoken_ || c.destroying()) continue;
            c.awoken_ = true;
            guarded("awake", c, [&] { c.awake(); });
            if (c.enabled_ && !c.enabledCalled_) {
                c.enabledCalled_ = true;
                guarded("onEnable", c, [&] { c.onEnable(); });
            }
        }
    }
    if (onSceneLoaded) onSceneLoaded(*active_);
}

// Components and objects

void Runtime::registerComponent(Component& c) {
    c.order_ = ++componentOrder_;
    // The bits in hooks_ decide which per-frame lists the component joins, so one without hooks
    // costs nothing there. Each component waits for a start, whatever its hooks.
    if (c.hooks_ & kHookUpdate) updates_.push_back(c.handle());
    if (c.hooks_ & kHookFixedUpdate) fixedUpdates_.push_back(c.handle());
    if (c.hooks_ & kHookLateUpdate) lateUpdates_.push_back(c.handle());
    pendingStarts_.push_back(c.handle());
}

// Wakes parents before children. awoken_ lets awake run once in a component's life, while
// enabledCalled_ pairs each onEnable with one onDisable and lets the pair repeat. Both are set
// before the call, so a nested activation does not repeat it.
void Runtime::awakeTree(GameObject& o) {
    // A branch that is switched off stays asleep, and its awake waits until it is activated.
    if (!o.activeSelf_) return;
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (c.destroying()) continue;
        if (!c.awoken_) {
            c.awoken_ = true;
            guarded("awake", c, [&] { c.awake(); });
        }
        if (c.enabled_ && !c.enabledCalled_) {
            c.enabledCalled_ = true;
            guarded("onEnable", c, [&] { c.onEnable(); });
        }
    }
    for (std::size_t i = 0; i < o.children_.size(); ++i) awakeTree(*o.children_[i]);
}

void Runtime::disableTree(GameObject& o) {
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        // Deactivation ends routines for good; activating the object again does not resume them.
        killRoutines(c);
        if (c.enabledCalled_) {
            c.enabledCalled_ = false;
            guarded("onDisable", c, [&] { c.onDisable(); });
        }
    }
    // Children that are themselves switched off were disabled when that happened.
    for (std::size_t i = 0; i < o.children_.size(); ++i)
        if (o.children_[i]->activeSelf_) disableTree(*o.children_[i]);
}

void Runtime::finishCreation(GameObject& root) {
    // Objects made by a scene builder are woken together by loadSceneNow, after the builder
    // returns.
    if (root.inCreationPass_) return;
    if (root.activeInHierarchy()) awakeTree(root);
}

void Runtime::objectActivated(GameObject& o) {
    if (o.inCreationPass_) return;
    awakeTree(o);
}

void Runtime::objectDeactivated(GameObject& o) { disableTree(o); }

void Runtime::componentEnabledChanged(Component& c) {
    // On an inactive object, or before awake, only the enabled_ flag counts; awakeTree reads it
    // when the object wakes.
    if (!c.owner_->activeInHierarchy() || !c.awoken_) return;
    if (c.enabled_ && !c.enabledCalled_) {
        c.enabledCalled_ = true;
        guarded("onEnable", c, [&] { c.onEnable(); });
    } else if (!c.enabled_ && c.enabledCalled_) {
        c.enabledCalled_ = false;
        killRoutines(c);
        guarded("onDisable", c, [&] { c.onDisable(); });
    }
}

void Runtime::markDestroy(GameObject& o) {
    if (o.destroying_) return;
    // The whole tree is flagged at once, so its components stop getting updates in this frame, but
    // only the top object is queued because destroyNow takes the rest with it.
    std::vector<GameObject*> stack{&o};
    while (!stack.empty()) {
        GameObject* x = stack.back();
        stack.pop_back();
        x->destroying_ = true;
        for (GameObject* c : x->children_) stack.push_back(c);
    }
    destroyObjects_.push_back(o.handle());
}

void Runtime::markDestroy(Component& c) {
    if (c.destroying_) return;
    c.destroying_ = true;
    destroyComponents_.push_back(c.handle());
}

// Timers

void Runtime::addTimer(Object& owner, const std::string& name, float delay, float interval, bool repeat,
                       std::function<void()> fn) {
    // The next due time is the last one plus the interval, so without a positive interval it would
    // never move on.
    if (repeat && interval <= 0) {
        Log::errorf("repeating timer \"{}\" needs an interval above 0", name);
        return;
    }
    // A negative delay counts as zero. The function sits behind a shared pointer so that runTimers
    // can hold on to it while timers_ changes.
    timers_.push_back(Timer{owner.handle(), name, timeExactNow() + std::max(0.0f, delay), interval, repeat,
                            std::make_shared<const std::function<void()>>(std::move(fn)), ++timerSeq_});
}

void Runtime::cancelTimer(const Object& owner, const std::string* name) {
    // Only marks the timers; runTimers erases them after its loop, so a timer may cancel itself or
    // others while it runs. A null name matches each timer of the owner.
    for (Timer& t : timers_)
        if (t.owner == owner.handle() && (!name || t.name == *name)) t.cancelled = true;
}

bool Runtime::hasTimer(const Object& owner, const std::string& name) const {
    for (const Timer& t : timers_)
        if (t.owner == owner.handle() && t.name == name && !t.cancelled) return true;
    return false;
}

// Inside a fixed step the step's own clock applies, so a timer set there counts from the step's
// time and not from the frame's.
double Runtime::timeExactNow() const { return inFixedStep_ ? fixedTime_ : frameTime_; }

void Runtime::runTimers() {
    // Due timers in order of due time, then of creation; a timer added now waits for the next pass.
    const std::uint64_t lastSeq = timerSeq_;
    for (;;) {
        Timer* next = nullptr;
        for (Timer& t : timers_) {
            // The sequence limit shuts out timers added during this pass and repeating ones that
            // have just run; the small margin absorbs rounding in the summed times.
            if (t.cancelled || t.seq > lastSeq || t.due > frameTime_ + 1e-9) continue;
            if (!next || t.due < next->due || (t.due == next->due && t.seq < next->seq)) next = &t;
        }
        if (!next) break;
        Object* owner = HandleTable::get(next->owner);
        // The call may add timers and move the vector's storage, so next is not used after it, and
        // this copy keeps the function alive.
        const std::shared_ptr<const std::function<void()>> fn = next->fn;
        if (next->repeat) {
            // Counted from the due time, not from now, so lateness does not add up: due at 10.0
            // with interval 0.5 and run at 10.016, it is next due at 10.5. An interval shorter
            // than a frame still gives one run per pass.
            next->due += next->interval;
            next->seq = ++timerSeq_;  // runs again no earlier than the next pass
        } else {
            next->cancelled = true;
        }
        if (!owner) continue;
        auto* comp = dynamic_cast<Component*>(owner);
        if (comp) {
            guarded("timer", *comp, *fn);
        } else {
            try {
                (*fn)();
            } catch (const std::exception& e) {
                Log::exception(fmt::format("timer: {}", e.what()));
            }
        }
    }
    std::erase_if(timers_,
                  [](const Timer& t) { return t.cancelled || HandleTable::get(t.owner) == nullptr; });
}

// Routines

int Runtime::startRoutine(Component& owner, Routine routine) {
    // From here the runtime owns the coroutine frame, and each way out must destroy it or store it
    // in routines_.
    Routine::Handle h = routine.release();
    if (!h) return 0;
    // Refused only if the object is inactive; a disabled component on an active object may still
    // start one.
    if (!owner.isActiveAndEnabled() && owner.owner_ && !owner.owner_->activeInHierarchy()) {
        h.destroy();
        return 0;
    }
    const int id = nextRoutineId_++;
    h.resume();  // up to its first wait, as a routine does
    // A routine that never had to wait is finished already. Its id is still returned, and stopping
    // it later finds nothing.
    if (h.done()) {
        h.destroy();
        return id;
    }
    routines_.push_back(RunningRoutine{owner.handle(), id, h});
    return id;
}

void Runtime::stopRoutine(const Component& owner, int id) {
    for (auto& r : routines_)
        if (r.owner == owner.handle() && r.id == id && r.h) {
            // The slot is emptied, not erased, so indices stay valid if runRoutines is walking the
            // list; it sweeps empty slots at its end.
            r.h.destroy();
            r.h = {};
        }
}

void Runtime::stopRoutines(const Component& owner) { killRoutines(owner); }

void Runtime::killRoutines(const Component& owner) {
    for (auto& r : routines_)
        if (r.owner == owner.handle() && r.h) {
            r.h.destroy();
            r.h = {};
        }
}

void Runtime::runRoutines() {
    // Routines started during this pass have already run to their first wait, so they are left for
    // the next frame.
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto& r = routines_[i];
        if (!r.h) continue;
        auto* owner = static_cast<Component*>(HandleTable::get(r.owner));
        // Ends the routine if its owner is gone or sits on an inactive object.
        if (!owner || !owner->owner_->activeInHierarchy()) {
            routines_[i].h.destroy();
            routines_[i].h = {};
            continue;
        }
        auto& p = r.h.promise();
        // Keeps a routine from resuming twice in one frame: with p.frame at 12 it can go on from
        // frame 13.
        if (p.frame >= frameCount_) continue;
        bool ready = false;
        switch (p.wait) {
            case Routine::Wait::None:
            case Routine::Wait::Frame: ready = true; break;
            case Routine::Wait::Seconds: ready = frameTime_ + 1e-9 >= p.until; break;
            case Routine::Wait::RealSeconds: ready = realTime_ + 1e-9 >= p.until; break;
            // A missing condition counts as met, so the routine cannot hang on it.
            case Routine::Wait::Until: ready = !p.condition || p.condition(); break;
        }
        if (!ready) continue;
        Routine::Handle h = r.h;
        guarded("routine", *owner, [&] { h.resume(); });
        // The vector may have grown while the routine ran.
        if (routines_[i].h && routines_[i].h.done()) {
            routines_[i].h.destroy();
            routines_[i].h = {};
        }
    }
    std::erase_if(routines_, [](const RunningRoutine& r) { return !r.h; });
}

// The frame

void Runtime::runStarts() {
    // Starts may create components that start in the same pass.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        auto* c = static_cast<Component*>(HandleTable::get(pendingStarts_[i]));
        if (!c) continue;
        if (c->started_ || c->destroying()) {
            pendingStarts_[i] = {};
            continue;
        }
        // The handle stays in the list and is tried again in each later pass.
        if (!c->awoken_ || !c->isActiveAndEnabled()) continue;  // starts when it is first active
        c->started_ = true;
        pendingStarts_[i] = {};
        guarded("start", *c, [&] { c->start(); });
    }
    std::erase_if(pendingStarts_, [](Handle h) { return h == Handle{}; });
}

void Runtime::runHook(std::vector<Handle>& list, std::uint32_t hook) {
    // Components registered by a callback land beyond n and wait for the next pass. Going by index
    // also survives the vector growing.
    const std::size_t n = list.size();
    bool holes = false;
    for (std::size_t i = 0; i < n; ++i) {
        auto* c = static_cast<Component*>(HandleTable::get(list[i]));
        if (!c) {
            holes = true;
            continue;
        }
        // No hook runs before start has, so update may rely on what start set up.
        if (!c->started_ || c->destroying() || !c->isActiveAndEnabled()) continue;
        switch (hook) {
            case kHookUpdate: guarded("update", *c, [c] { c->update(); }); break;
            case kHookFixedUpdate: guarded("fixedUpdate", *c, [c] { c->fixedUpdate(); }); break;
            case kHookLateUpdate: guarded("lateUpdate", *c, [c] { c->lateUpdate(); }); break;
        }
    }
    // Dead handles are swept only after a pass has met one, and only once the walk is over.
    if (holes) std::erase_if(list, [](Handle h) { return HandleTable::get(h) == nullptr; });
}

void Runtime::destroyNow(GameObject& o) {
    // Each onDisable in the tree runs before the first onDestroy.
    disableTree(o);
    std::vector<GameObject*> tree;
    std::vector<GameObject*> stack{&o};
    while (!stack.empty()) {
        GameObject* x = stack.back();
        stack.pop_back();
        tree.push_back(x);
        for (GameObject* c : x->children_) stack.push_back(c);
    }
    for (GameObject* x : tree)
        for (auto& c : x->components_) {
            killRoutines(*c);
            if (c->awoken_) guarded("onDestroy", *c, [&] { c->onDestroy(); });
        }
    // The links are cut only after the callbacks, so an onDestroy can still reach its parent and
    // children.
    if (o.parent_) std::erase(o.parent_->children_, &o);
    o.parent_ = nullptr;
    for (GameObject* x : tree) {
        // Only marked here; runDestruction frees marked objects from the scenes. Clearing the
        // child lists keeps pointers to freed objects from staying behind.
        x->doomed_ = true;
        x->children_.clear();
    }
}

void Runtime::runDestruction() {
    // Destroying may destroy more; go on until nothing is left.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        // Taken out of the member first, so that callbacks can queue more for the next round
        // without touching the list being walked.
        auto comps = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (Handle h : comps) {
            auto* c = static_cast<Component*>(HandleTable::get(h));
            if (!c) continue;
            killRoutines(*c);
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                guarded("onDisable", *c, [&] { c->onDisable(); });
            }
            if (c->awoken_) guarded("onDestroy", *c, [&] { c->onDestroy(); });
            auto& list = c->owner_->components_;
            std::erase_if(list, [c](auto& p) { return p.get() == c; });
        }
        auto objs = std::move(destroyObjects_);
        destroyObjects_.clear();
        bool any = false;
        for (Handle h : objs) {
            auto* o = static_cast<GameObject*>(HandleTable::get(h));
            // An object queued along with its ancestor may already have gone with it in this
            // batch, marked but not yet freed.
            if (!o || o->doomed_) continue;
            destroyNow(*o);
            any = true;
        }
        if (any) {
            for (Scene* s : {persistent_.get(), active_.get()})
                if (s) std::erase_if(s->objects_, [](auto& p) { return p->doomed_; });
        }
    }
}

float Runtime::stepBlend() const {
    // How far the frame lies between two steps: a quarter of a step left over gives 0.25. The
    // tolerance in frame() can leave the accumulator a hair below zero, hence the clamp.
    const double b = accumulator_ / Time::kFixedStep;
    return static_cast<float>(std::clamp(b, 0.0, 1.0));
}

void Runtime::frame() {
    ++frameCount_;
    realTime_ += Time::kFrame;
    const bool stopped = paused_ || appPaused_;
    // Either kind of pause makes the delta zero: fixed steps, timers and waits in game seconds
    // stand still, while update hooks and waits in real seconds go on.
    lastFrameDelta_ = stopped ? 0.0f : static_cast<float>(Time::kFrame * timeScale_);
    frameTime_ += lastFrameDelta_;

    for (System* s : systems_) guarded("before the frame", [s] { s->beforeFrame(); });
    runStarts();

    accumulator_ += lastFrameDelta_;
    int steps = 0;
    // With two and a half steps saved up, two run and the half stays for stepBlend(). The margin
    // keeps a rounding error from putting a due step off by a frame.
    while (accumulator_ + 1e-9 >= Time::kFixedStep && steps < 4) {
        accumulator_ -= Time::kFixedStep;
        fixedTime_ += Time::kFixedStep;
        ++stepCount_;
        ++steps;
        inFixedStep_ = true;
        Transform::beginStep(stepCount_);
        runHook(fixedUpdates_, kHookFixedUpdate);
        for (std::size_t i = 0; i < systems_.size(); ++i)
            guarded("after a physics step", [this, i] { systems_[i]->afterFixedUpdate(); });
        Transform::endStep();
        Transform::lastStep_ = stepCount_;
        inFixedStep_ = false;
        // Components made during this step are started before the next one, so they can take part
        // in it.
        runStarts();
    }
    // Six steps' worth runs four and drops two; four and a half also runs four but keeps the half.
    if (accumulator_ >= Time::kFixedStep) accumulator_ = 0;  // a stall is not caught up further

    runHook(updates_, kHookUpdate);
    runHook(lateUpdates_, kHookLateUpdate);
    runTimers();
    runRoutines();
    // Objects marked during the hooks, timers and routines above live until here, so pointers to
    // them hold through those passes.
    runDestruction();

    // Loads requested while a scene loads are handled in this same loop. The name is copied
    // because the queue can change during the load.
    while (!pendingLoads_.empty()) {
        const std::string name = pendingLoads_.front();
        pendingLoads_.erase(pendingLoads_.begin());
        guarded(fmt::format("loading scene \"{}\"", name), [&] {
            loadSceneNow(name);
            runDestruction();
        });
    }
    for (System* s : systems_) guarded("at the end of the frame", [s] { s->afterFrame(); });
}

void Runtime::setPaused(bool paused) { paused_ = paused; }

void Runtime::applicationPause(bool paused) {
    // Components hear only of real changes, not of a repeated state. This flag is separate from
    // setPaused, and time runs only when both are off.
    if (appPaused_ == paused) return;
    appPaused_ = paused;
    for (Scene* s : {persistent_.get(), active_.get()}) {
        if (!s) continue;
        std::vector<Handle> comps;
        for (auto& o : s->objects())
            if (!o->isTemplate() && o->activeInHierarchy())
                for (auto& c : o->components()) comps.push_back(c->handle());
        for (Handle h : comps)
            if (auto* c = static_cast<Component*>(HandleTable::get(h)))
                guarded("onApplicationPause", *c, [&] { c->onApplicationPause(paused); });
    }
}

void Runtime::quit() { quitRequested_ = true; }

void Runtime::applicationQuit() {
    for (Scene* s : {persistent_.get(), active_.get()}) {
        if (!s) continue;
        std::vector<Handle> comps;
        // Unlike a pause, quitting is also announced to components on inactive objects; only
        // templates are left out.
        for (auto& o : s->objects())
            if (!o->isTemplate())
                for (auto& c : o->components()) comps.push_back(c->handle());
        for (Handle h : comps)
            if (auto* c = static_cast<Component*>(HandleTable::get(h)))
                guarded("onApplicationQuit", *c, [&] { c->onApplicationQuit(); });
    }
}

// The runtime keeps a bare pointer and never deletes it. A system must be removed before it dies,
// and its calls come in the order of adding.
void Runtime::addSystem(System* system) { systems_.push_back(system); }
void Runtime::removeSystem(System* system) { std::erase(systems_, system); }

GameObject* Runtime::findObject(std::string_view name) const {
    // The active scene is searched first, so its object wins over a persistent one of the same
    // name.
    for (Scene* s : {active_.get(), persistent_.get()})
        if (s)
            if (GameObject* o = s->find(name)) return o;
    return nullptr;
}

std::vector<GameObject*> Runtime::findObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (Scene* s : {persistent_.get(), active_.get()})
        if (s)
            for (GameObject* o : s->findWithTag(tag)) out.push_back(o);
    return out;
}

}  // namespace engine
