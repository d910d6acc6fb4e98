/*
 * Runs scenes in a Runtime without a screen and checks the order and timing of what the engine
 * calls: waking, starting, steps, timers, routines, scene loads and clean-up. Probe components
 * write their hooks as lines of text through a shared journal, which Fixture points at its own log
 * for the length of a test. Tests register builders, load a scene, run a fixed number of frames
 * and then compare the log or the counters. An immediate load takes effect before it returns,
 * while loadScene waits for the end of the frame, so the number of frames run after it matters.
 */
#include "engine/scene/runtime.hpp"
#include "engine/core/class_state.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/object/game_object.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Points at the running fixture's log and is null between tests. The vector belongs to the
// fixture.
std::vector<std::string>* journal = nullptr;
// Does nothing without a journal, so objects destroyed after a fixture has let go of it write
// nowhere.
void note(std::string s) {
    if (journal) journal->push_back(std::move(s));
}

// Counts steps and frames, and logs the one-time hooks under its id. The id and the link are
// carried over when an object is copied, which the copying test relies on.
struct Probe : Behaviour<Probe> {
    std::string id;
    int steps = 0;
    int frames = 0;
    Ref<GameObject> link;
    explicit Probe(std::string i = "") : id(std::move(i)) {}
    void awake() override { note(fmt::format("awake {}", id)); }
    void start() override { note(fmt::format("start {}", id)); }
    void fixedUpdate() override { ++steps; }
    void update() override { ++frames; }
    void onDestroy() override { note(fmt::format("destroy {}", id)); }
};

struct Fixture : ::testing::Test {
    std::vector<std::string> log;
    Runtime rt;
    Fixture() { journal = &log; }
    // Runs before the members are destroyed, so the hooks called while the runtime is torn down
    // find no journal and cannot write to a log that is going away.
    ~Fixture() override { journal = nullptr; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.frame();
    }
};

// Waking is one pass over the whole scene and starting a later one, so a start may rely on its
// neighbours having woken.
TEST_F(Fixture, EveryCreationOfASceneComesBeforeAnyStart) {
    rt.registerScene("main", [](Scene& s) {
        s.create("a").addComponent<Probe>("a");
        s.create("b").addComponent<Probe>("b");
    });
    rt.loadSceneNow("main");
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"awake a", "awake b", "start a", "start b"}));
}

// Sixty frames make one second of game time, and a step falls on one frame in three. Other tests
// here turn frames into seconds by this rate.
TEST_F(Fixture, StepsAreTwentyASecondAndFramesSixty) {
    rt.registerScene("main", [](Scene& s) { s.create("a").addComponent<Probe>("a"); });
    rt.loadSceneNow("main");
    frames(60);
    auto* p = rt.findObject("a")->getComponent<Probe>();
    EXPECT_EQ(p->frames, 60);
    EXPECT_EQ(p->steps, 20);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-5f);
}

// Covers two rules: a link inside a template leads, in a copy, to the copy's own child, and a
// destroyed object stays reachable until the frame ends.
TEST_F(Fixture, RefsGoEmptyAtTheEndOfTheFrameAndCopiesPointIntoThemselves) {
    rt.registerScene("main", [](Scene& s) {
        auto& t = s.createTemplate("snake");
        auto& head = s.create("head", &t);
        // The child has to exist before the link to it can be set.
        t.addComponent<Probe>("t").link = Ref<GameObject>(head);
    });
    rt.loadSceneNow("main");
    GameObject* tmpl = rt.activeScene()->findTemplate("snake");
    ASSERT_NE(tmpl, nullptr);
    GameObject& copy = instantiate(*tmpl, {1, 2, 0}, glm::quat(1, 0, 0, 0));
    auto* probe = copy.getComponent<Probe>();
    ASSERT_TRUE(probe->link);
    EXPECT_EQ(probe->link.get(), copy.find("head"));
    EXPECT_EQ(copy.transform().position(), glm::vec3(1, 2, 0));
    Ref<GameObject> ref(copy);
    destroy(copy);
    EXPECT_TRUE(ref);  // still there until the frame ends
    frames(1);
    EXPECT_FALSE(ref);
    // The copy logs the template's id, as it was copied with the component.
    EXPECT_EQ(log.back(), "destroy t");
}

// The timers are set out of order on purpose: the log must follow their delays and not the order
// of the calls.
TEST_F(Fixture, TimersByNameRunInOrderAndCanBeCancelled) {
    rt.registerScene("main", [](Scene& s) { s.create("a").addComponent<Probe>("a"); });
    rt.loadSceneNow("main");
    auto* p = rt.findObject("a")->getComponent<Probe>();
    p->invoke("late", 0.5f, [] { note("late"); });
    p->invoke("early", 0.25f, [] { note("early"); });
    p->invokeRepeating("tick", 0.1f, 0.1f, [] { note("tick"); });
    p->invoke("never", 0.2f, [] { note("never"); });
    p->cancelInvoke("never");
    EXPECT_TRUE(p->isInvoking("late"));
    log.clear();
    // 31 frames are about 0.517 s, just past the 0.5 s of the late timer and of the fifth tick.
    // The 30 frames after the cancel would bring about five more ticks if it had failed.
    frames(31);
    p->cancelInvoke("tick");
    frames(30);
    int ticks = static_cast<int>(std::count(log.begin(), log.end(), "tick"));
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(std::find(log.begin(), log.end(), "never"), log.end());
    auto early = std::find(log.begin(), log.end(), "early");
    auto late = std::find(log.begin(), log.end(), "late");
    EXPECT_LT(early, late);
}

// Writes its line before each wait, so the first one appears as soon as the routine is started.
Routine countTo(int n) {
    for (int i = 0; i < n; ++i) {
        note(fmt::format("r{}", i));
        co_await WaitSeconds{0.1f};
    }
}

TEST_F(Fixture, RoutinesWaitAndEndWithTheirObject) {
    rt.registerScene("main", [](Scene& s) { s.create("a").addComponent<Probe>("a"); });
    rt.loadSceneNow("main");
    GameObject* a = rt.findObject("a");
    log.clear();
    a->getComponent<Probe>()->startRoutine(countTo(100));
    EXPECT_EQ(log.size(), 1u);  // ran up to its first wait
    auto routineLines = [&] {
        return std::count_if(log.begin(), log.end(), [](auto& l) { return l[0] == 'r'; });
    };
    // 13 frames are about 0.217 s: the lines come at 0, 0.1 and 0.2 s, which makes three. The
    // filter on 'r' leaves out the start line that Probe writes meanwhile.
    frames(13);
    EXPECT_EQ(routineLines(), 3);
    // The object is switched off, not destroyed, and that is enough to keep the routine from
    // running: half a second more adds no line.
    a->setActive(false);
    frames(30);
    EXPECT_EQ(routineLines(), 3);
}

// The load asked for here happens at the end of the one frame that follows, which is why both the
// loss of the old object and the new scene's name can be checked after it.
TEST_F(Fixture, PersistentObjectsSurviveLoads) {
    rt.registerScene("main", [](Scene& s) {
        auto& keep = s.create("keeper");
        keep.addComponent<Probe>("k");
        keep.dontDestroyOnLoad();
        s.create("gone").addComponent<Probe>("g");
    });
    rt.registerScene("fight", [](Scene& s) { s.create("f"); });
    rt.loadSceneNow("main");
    frames(1);
    Ref<GameObject> gone(rt.findObject("gone"));
    rt.loadScene("fight");
    frames(1);
    EXPECT_FALSE(gone);
    EXPECT_NE(rt.findObject("keeper"), nullptr);
    EXPECT_EQ(rt.activeScene()->name(), "fight");
}

// Sends its own object to the persistent scene when it wakes, as the game's lasting services do.
struct SelfKeeper : Behaviour<SelfKeeper, Probe> {
    using Behaviour::Behaviour;
    // Calls Probe's version itself, since overriding replaces it and the wake would otherwise go
    // unlogged. The move then happens in the middle of the wake pass, which must not wake the
    // object a second time.
    void awake() override {
        Probe::awake();
        gameObject().dontDestroyOnLoad();
    }
};

// Moving an object to the persistent scene must neither skip its wake, nor repeat it, nor change
// its place in the order. The log is compared as a whole, so an extra line fails as surely as a
// missing one.
TEST_F(Fixture, ObjectsSentToThePersistentSceneWhileBuildingWakeOnceInTheOrderTheyWereMade) {
    rt.registerScene("main", [](Scene& s) {
        s.create("a").addComponent<Probe>("a");
        // Sent away before it wakes; a component and a child it gets afterwards wake with it.
        GameObject& b = s.create("b");
        b.addComponent<Probe>("b");
        b.dontDestroyOnLoad();
        b.addComponent<Probe>("b2");
        createObject("c", &b).addComponent<Probe>("c");
        s.create("d").addComponent<Probe>("d");
        s.create("e").addComponent<SelfKeeper>("e");  // sent away by its own wake
        // Switched off while it is sent: it wakes when it is switched on, not before.
        GameObject& f = s.create("f");
        f.addComponent<Probe>("f");
        f.setActive(false);
        f.dontDestroyOnLoad();
    });
    rt.registerScene("fight", [](Scene& s) {
        GameObject& g = s.create("g");
        g.addComponent<Probe>("g");
        g.dontDestroyOnLoad();
        s.create("h").addComponent<Probe>("h");
    });
    rt.loadSceneNow("main");
    frames(1);
    EXPECT_EQ(log,
              (std::vector<std::string>{"awake a", "awake b", "awake b2", "awake c", "awake d", "awake e",
                                        "start a", "start b", "start b2", "start c", "start d", "start e"}));
    log.clear();

    // The next scene: the ones kept wake no more, the next scene's own move wakes in its pass.
    rt.loadScene("fight");
    frames(2);  // loaded at the end of the first, started in the second
    // Just a and d are destroyed: b with its child, e and f have left the scene. Though g has
    // moved away too, it still wakes ahead of h, in the order of making.
    EXPECT_EQ(log, (std::vector<std::string>{"destroy a", "destroy d", "awake g", "awake h", "start g",
                                             "start h"}));
    log.clear();
    for (const char* kept : {"b", "e", "g"}) EXPECT_NE(rt.findObject(kept), nullptr) << kept;

    GameObject* f = nullptr;
    // Looks through the persistent scene's own list, where f still waits, switched off and not yet
    // woken.
    for (auto& o : rt.persistentScene().objects())
        if (o->name() == "f") f = o.get();
    ASSERT_NE(f, nullptr);
    f->setActive(true);
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"awake f", "start f"}));
}

struct Thrower : Behaviour<Thrower> {
    int calls = 0;
    void update() override {
        ++calls;
        throw std::runtime_error("boom");
    }
};

// A lookup finds a component by its own class or by a base class, in copies as in originals, and
// never one that is being destroyed.
struct Walker : Behaviour<Walker, Probe> {};
// Not a component, just a class with a virtual function that a component can inherit beside its
// engine base.
struct Marker {
    virtual ~Marker() = default;
};
struct Tagged : Behaviour<Tagged>, Marker {};

TEST_F(Fixture, ComponentsAreFoundByTheirClassOrABaseAndNotOnceDestroyed) {
    GameObject* copy = nullptr;
    rt.registerScene("main", [&](Scene& s) {
        GameObject& o = s.create("o");
        Walker& walker = o.addComponent<Walker>();
        o.addComponent<Tagged>();
        EXPECT_EQ(o.getComponent<Walker>(), &walker);
        EXPECT_EQ(o.getComponent<Probe>(), &walker);
        EXPECT_EQ(o.getComponent<Component>(), &walker);
        // Both sides are compared as Marker pointers, because the Marker part of an object need
        // not lie at the same address as its component part.
        EXPECT_EQ(static_cast<Marker*>(o.getComponent<Tagged>()), o.getComponent<Marker>());
        copy = &instantiate(o, glm::vec3(1), glm::quat(1, 0, 0, 0), nullptr);
    });
    rt.loadSceneNow("main");
    ASSERT_TRUE(copy);
    ASSERT_TRUE(copy->getComponent<Walker>());
    EXPECT_EQ(copy->getComponent<Probe>(), copy->getComponent<Walker>());
    EXPECT_TRUE(copy->getComponent<Marker>());
    // No frame runs between this and the lookup: a component being destroyed is hidden from
    // lookups at once, while its neighbour on the same object is still found.
    destroy(*copy->getComponent<Walker>());
    EXPECT_FALSE(copy->getComponent<Probe>());
    EXPECT_TRUE(copy->getComponent<Tagged>());
}

// Three exceptions in three frames show that the throwing component is called again after a
// failure, and the Probe made after it misses no update.
TEST_F(Fixture, AnExceptionIsLoggedAndTheFrameGoesOn) {
    rt.registerScene("main", [](Scene& s) {
        s.create("t").addComponent<Thrower>();
        s.create("a").addComponent<Probe>("a");
    });
    rt.loadSceneNow("main");
    int exceptions = 0;
    int id = Log::addListener([&](const LogEntry& e) { exceptions += e.kind == LogKind::Exception; });
    frames(3);
    Log::removeListener(id);
    EXPECT_EQ(exceptions, 3);
    EXPECT_EQ(rt.findObject("a")->getComponent<Probe>()->frames, 3);
}

// The engine's own work at the end of a frame (a system's hook, a scene load) is guarded as a
// component's hook is: logged, and the frames after it run as before.
struct ThrowingSystem : System {
    int calls = 0;
    void afterFrame() override {
        ++calls;
        throw std::runtime_error("no room on the disk");
    }
};

TEST_F(Fixture, WorkAtTheEndOfTheFrameThatThrowsIsLoggedAndTheGameGoesOn) {
    rt.registerScene("main", [](Scene& s) { s.create("a").addComponent<Probe>("a"); });
    rt.registerScene("broken", [](Scene& s) {
        s.create("b").addComponent<Probe>("b");
        // An int is not derived from std::exception, so a guard that caught just that type would
        // let it through.
        throw 42;  // not even an exception of the library
    });
    ThrowingSystem system;
    rt.addSystem(&system);
    std::vector<std::string> exceptions;
    int id = Log::addListener([&](const LogEntry& e) {
        if (e.kind == LogKind::Exception) exceptions.push_back(e.message);
    });
    rt.loadScene("main");
    frames(2);
    rt.loadScene("broken");
    frames(2);
    // The listener and the system refer to locals of this test, so both are taken off before the
    // first ASSERT, which could leave the function early.
    Log::removeListener(id);
    rt.removeSystem(&system);
    EXPECT_EQ(system.calls, 4);
    // Four come from the system, one a frame, and one from the builder. The builder's is at index
    // 2, after the system's first two, so in the third frame the load ran before the system's
    // hook.
    ASSERT_EQ(exceptions.size(), 5u);
    EXPECT_NE(exceptions[0].find("no room on the disk"), std::string::npos) << exceptions[0];
    EXPECT_NE(exceptions[2].find("building scene \"broken\""), std::string::npos) << exceptions[2];
    // What the builder made before it threw is there and runs.
    ASSERT_TRUE(rt.findObject("b"));
    // The scene was built at the end of the third frame, which leaves the fourth as its one
    // update.
    EXPECT_EQ(rt.findObject("b")->getComponent<Probe>()->frames, 1);
}

// The value goes from 7 to 12 and back to 7, so a reset restores what was declared and not the
// type's zero.
TEST(ClassState, ResetPutsBackTheDeclaredValue) {
    static ClassState<int> counter{7};
    counter = 12;
    ClassStateRegistry::resetAll();
    EXPECT_EQ(counter.get(), 7);
}

// Whole numbers exclude the upper bound, while fractions may reach both. With 10000 draws from ten
// values, missing 0 by chance is practically impossible. Two generators with the same seed must
// give the same sequence.
TEST(Random, BoundsAreAsDocumented) {
    Rng r(42);
    bool sawLow = false;
    for (int i = 0; i < 10000; ++i) {
        int v = r.range(0, 10);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 10);
        sawLow |= v == 0;
        float f = r.range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawLow);
    Rng a(5), b(5);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.next(), b.next());
}

}  // namespace
