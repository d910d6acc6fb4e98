// The runtime: scenes, the frame, timers, routines and destruction. One runtime runs at a time and
// is reached through Runtime::current(); the app makes it, the platform drives it frame by frame.
//
// A frame is: input (the platform's, before frame()), the physics steps that are due (step hooks,
// then contacts), frame hooks, late hooks, timers and routines, destruction, scene loads. Drawing
// follows, outside the runtime.
#pragma once

#include "engine/object/routine.hpp"
#include "engine/scene/scene.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A part of the engine that works at fixed points of the frame (contacts, drawing, input).
class System {
public:
    virtual ~System() = default;
    virtual void beforeFrame() {}
    virtual void afterFixedUpdate() {}  // inside each physics step, after the step hooks
    virtual void afterFrame() {}
    virtual void sceneUnloading(Scene&) {}
};

struct SceneInfo {
    std::string name;
    SceneBuilder builder;
    int index = 0;
};

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    static Runtime& current();
    static bool exists();

    // Scenes, by name and by the order they were registered in.
    void registerScene(std::string name, SceneBuilder builder);
    const std::vector<SceneInfo>& scenes() const { return sceneInfos_; }
    // Takes effect at the end of the frame; a second call in the same frame loads again after it.
    void loadScene(const std::string& name);
    void loadScene(int index);
    // Loads at once; for the first scene and for tests.
    void loadSceneNow(const std::string& name);
    Scene* activeScene() const { return active_.get(); }
    Scene& persistentScene() { return *persistent_; }
    // The scene new objects go to: the one being built, else the active one.
    Scene& targetScene();
    // Hooks for whoever wants to know (orientation, analytics, tests).
    std::function<void(Scene&)> onSceneLoaded;

    // One frame of 1/60 s game time.
    void frame();

    // Pause stops game time (timers, routines, steps) but frames still run for the interface.
    void setPaused(bool paused);
    bool paused() const { return paused_; }
    // The app went to the background or came back: components are told.
    void applicationPause(bool paused);
    void quit();
    bool quitRequested() const { return quitRequested_; }
    void applicationQuit();

    void addSystem(System* system);
    void removeSystem(System* system);

    GameObject* findObject(std::string_view name) const;
    std::vector<GameObject*> findObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* findComponent() const {
        for (Scene* s : {persistent_.get(), active_.get()}) {
            if (!s) continue;
            for (auto& o : s->objects())
                if (o->activeInHierarchy() && !o->destroying())
                    if (auto* c = o->getComponent<T>()) return c;
        }
        return nullptr;
    }

    // Internals used by objects and components.
    void registerComponent(Component& c);
    void objectActivated(GameObject& o);
    void objectDeactivated(GameObject& o);
    void componentEnabledChanged(Component& c);
    void markDestroy(GameObject& o);
    void markDestroy(Component& c);
    void finishCreation(GameObject& root);  // awake and enable a new tree unless a scene is building

    // Timers belong to an object or a component and die with it.
    void addTimer(Object& owner, const std::string& name, float delay, float interval, bool repeat,
                  std::function<void()> fn);
    void cancelTimer(const Object& owner, const std::string* name);
    bool hasTimer(const Object& owner, const std::string& name) const;

    int startRoutine(Component& owner, Routine routine);
    void stopRoutine(const Component& owner, int id);
    void stopRoutines(const Component& owner);

    // How many components have been made so far; goes up with every new one. Lets a system that
    // caches what components an object has know when it must look again.
    std::uint64_t componentsMade() const { return componentOrder_; }

    // Clock state, read through Time.
    double frameTime() const { return frameTime_; }
    double fixedTime() const { return fixedTime_; }
    double realTime() const { return realTime_; }
    bool inFixedStep() const { return inFixedStep_; }
    std::uint64_t frameCount() const { return frameCount_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    float frameDelta() const { return lastFrameDelta_; }
    float stepBlend() const;

    // Runs a hook and logs an exception instead of letting it through.
    static void guarded(const char* what, Component& c, const std::function<void()>& fn);
    // The same for the engine's own work at fixed points of the frame (a system's hook, a scene
    // load): the frame goes on after it.
    static void guarded(std::string_view what, const std::function<void()>& fn);

private:
    struct Timer {
        Handle owner;
        std::string name;
        double due;
        float interval;
        bool repeat;
        // Shared, so a pass can hold on to a callable that its own call may cancel or outgrow the
        // list under, without copying it (a bound member does not fit std::function's buffer).
        std::shared_ptr<const std::function<void()>> fn;
        std::uint64_t seq;
        bool cancelled = false;
    };
    struct RunningRoutine {
        Handle owner;
        int id;
        Routine::Handle h;
    };

    void runStarts();
    void runHook(std::vector<Handle>& list, std::uint32_t hook);
    void runTimers();
    void runRoutines();
    void runDestruction();
    void destroyNow(GameObject& o);
    void unloadActive();
    void awakeTree(GameObject& o);
    void disableTree(GameObject& o);
    void killRoutines(const Component& owner);
    double timeExactNow() const;

    static Runtime* current_;

    std::vector<SceneInfo> sceneInfos_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    Scene* building_ = nullptr;
    std::vector<std::string> pendingLoads_;

    std::vector<Handle> updates_, fixedUpdates_, lateUpdates_, pendingStarts_;
    std::vector<Handle> destroyObjects_, destroyComponents_;
    std::vector<Timer> timers_;
    std::uint64_t timerSeq_ = 0;
    std::vector<RunningRoutine> routines_;
    int nextRoutineId_ = 1;
    std::vector<System*> systems_;

    double frameTime_ = 0, fixedTime_ = 0, realTime_ = 0, accumulator_ = 0;
    float lastFrameDelta_ = 0;
    std::uint64_t frameCount_ = 0, stepCount_ = 0, componentOrder_ = 0, objectOrder_ = 0;
    float timeScale_ = 1;
    bool inFixedStep_ = false;
    bool paused_ = false;
    bool appPaused_ = false;
    bool quitRequested_ = false;
    friend class GameObject;
    friend class Scene;
};

}  // namespace engine
