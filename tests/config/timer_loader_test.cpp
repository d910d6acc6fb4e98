/*
 * Checks delayed tasks and scene loading by counting frames, at 60 to a second of game time. A
 * task belongs to a behaviour and is lost when that owner is destroyed or deactivated. The scene
 * loader outlives the scenes it loads, and a request made in one frame takes effect in the next.
 */
#include "config/resource_mgr.hpp"
#include "config/timer.hpp"

#include "services_fixture.hpp"

#include "engine/core/time.hpp"

#include <vector>

namespace {

using CommonServices = testing_support::ServicesFixture;

struct Owner : engine::Behaviour<Owner> {};

// Asks for a scene twice from its first frame, as two buttons tapped together would.
struct TwoLoads : engine::Behaviour<TwoLoads> {
    // Keeps the two requests to the first update; without it they would be made again in later
    // frames.
    bool done = false;
    void update() override {
        if (done) return;
        done = true;
        ResourceMgr::instance.get()->LoadScene("fight");
        ResourceMgr::instance.get()->LoadScene("fight");
    }
};

TEST_F(CommonServices, ATaskRunsAfterItsDelayOfGameTimeUnlessItsOwnerGoesFirst) {
    struct Case {
        const char* what;
        float delay;
        int ranAtFrame;  // frames after scheduling; -1: never
        void (*meanwhile)(engine::GameObject&);
    };
    const Case cases[] = {
        {"zero waits for the next frame", 0, 1, nullptr},
        {"half a second", 0.5f, 30, nullptr},
        {"owner destroyed", 0.5f, -1, [](engine::GameObject& o) { engine::destroy(o); }},
        {"owner deactivated", 0.5f, -1, [](engine::GameObject& o) { o.setActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject& o = engine::createObject("owner");
        Owner& owner = o.addComponent<Owner>();
        frame();
        const std::uint64_t scheduled = engine::Time::frameCount();
        std::int64_t ranAt = -1;
        // The task writes to locals by reference, so the loop runs 40 frames, past the longest
        // delay of 30 (0.5 s), while they are still in scope.
        Timer::Schedule(owner, c.delay,
                        [&] { ranAt = static_cast<std::int64_t>(engine::Time::frameCount() - scheduled); });
        EXPECT_EQ(Timer::behaviour.get().get(), &owner);
        if (c.meanwhile) c.meanwhile(o);
        frame(40);
        EXPECT_EQ(ranAt, c.ranAtFrame);
    }

    // Delays are game time: a paused game holds the task.
    Owner& owner = engine::createObject("paused").addComponent<Owner>();
    frame();
    bool ran = false;
    Timer::Schedule(owner, 0.1f, [&] { ran = true; });
    // Thirty paused frames are five times the delay of 0.1 s, or 6 frames, so a task on real time
    // would have run by then. Ten frames after the pause are enough for it.
    rt.setPaused(true);
    frame(30);
    EXPECT_FALSE(ran);
    rt.setPaused(false);
    frame(10);
    EXPECT_TRUE(ran);
}

TEST_F(CommonServices, TheSceneLoaderStaysAndLoadsOneFrameLaterEachTime) {
    std::vector<std::string> loads;
    // Each load of this scene creates another loader, which is what puts the single instance to
    // the test below.
    rt.registerScene("main", [](engine::Scene& s) { s.create("loader").addComponent<ResourceMgr>(); });
    rt.registerScene("fight", [](engine::Scene&) {});
    rt.onSceneLoaded = [&](engine::Scene& s) { loads.push_back(s.name()); };
    rt.loadSceneNow("main");
    ResourceMgr* first = ResourceMgr::instance.get().get();
    ASSERT_NE(first, nullptr);

    // The first scene made again keeps the first loader.
    rt.loadScene("main");
    frame();
    EXPECT_EQ(ResourceMgr::instance.get().get(), first);
    // Forgets the loads of the main scene, so the list holds just what the two requests bring.
    loads.clear();

    engine::createObject("buttons").addComponent<TwoLoads>();
    // The update asks in this frame and nothing is loaded yet; both requests are carried out in
    // the next, and the second is not merged with the first.
    frame();
    EXPECT_TRUE(loads.empty());
    frame();
    EXPECT_EQ(loads, (std::vector<std::string>{"fight", "fight"}));
    EXPECT_EQ(ResourceMgr::instance.get().get(), first);
}

}  // namespace
