/*
 * Exercises the event queues between the network side and the main thread. Handlers are registered
 * under an event name, by method name or as a lambda; firing queues the call with its arguments,
 * and a later pass over the in or out side runs it. The tests follow that path through order,
 * pausing, failing handlers, listeners that leave while calls are queued, and argument matching,
 * and end with several threads at once. The queues are shared by the process, so the fixture
 * clears them before and after each test.
 */
#include "netclient/event.hpp"

#include "log_capture.hpp"

#include "engine/core/class_state.hpp"
#include "engine/object/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "netclient/dbg.hpp"
#include "netclient/entity.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using engine::LogKind;
using Net::Event;
using Net::Value;

namespace {

// Writes each call it gets to the test's journal with its id in front. The journal pointer must be
// set before a handler that writes to it runs.
struct Listener {
    std::vector<std::string>* journal = nullptr;
    std::string id;

    void onPing(int n) { journal->push_back(fmt::format("{} ping {}", id, n)); }
    void onSpeed(double v) { journal->push_back(fmt::format("{} speed {}", id, v)); }
    void onName(const std::string& s) { journal->push_back(fmt::format("{} name {}", id, s)); }
    void onBoom() { throw std::runtime_error("the handler broke"); }
    // Keeps the address of the argument array, not its contents, so that a test can tell a shared
    // array from an equal copy. The addresses are compared and not followed.
    void onArgs(const Event::Args& args) { seen.push_back(args.get()); }
    std::vector<const void*> seen;

    // The table that registration by method name looks in; a handler missing here cannot be
    // registered by its name.
    static const Net::Methods<Listener>& netMethods() {
        static const Net::Methods<Listener> methods{{"onPing", &Listener::onPing},
                                                    {"onSpeed", &Listener::onSpeed},
                                                    {"onName", &Listener::onName},
                                                    {"onBoom", &Listener::onBoom},
                                                    {"onArgs", &Listener::onArgs}};
        return methods;
    }
};

// A derived listener finds its base's handlers by name as well as its own.
struct LoudListener : Listener {
    void onShout(const std::string& s) { journal->push_back(id + " shouts " + s); }
    static const Net::Methods<LoudListener>& netMethods() {
        // The base's table goes in first and the class's own entries after it, which is what makes
        // onPing reachable on a LoudListener.
        static const Net::Methods<LoudListener> methods{Listener::netMethods(),
                                                        {{"onShout", &LoudListener::onShout}}};
        return methods;
    }
};

struct EventFixture : ::testing::Test {
    testing_support::LogCapture log;
    std::vector<std::string> journal;
    // Both listeners point at the journal declared above them, so it is built before them and
    // destroyed after them.
    Listener a{&journal, "a"};
    Listener b{&journal, "b"};

    EventFixture() {
        Event::clear();
        // The lowest level lets warnings through as well as errors; several tests count both.
        Net::Dbg::setDebugLevel(Net::DEBUGLEVEL::DEBUG);
    }
    // Runs before the members are destroyed, so no registration is left pointing at a or b.
    ~EventFixture() override { Event::clear(); }
};

TEST_F(EventFixture, RegisteringTwiceLeavesOneListenerAtTheEnd) {
    ASSERT_TRUE(Event::registerOut("ping", &a, "onPing"));
    ASSERT_TRUE(Event::registerOut("ping", &b, "onPing"));
    // Registering the same object and method again moves it behind b instead of adding a second
    // entry, so a is called once, and last.
    ASSERT_TRUE(Event::registerOut("ping", &a, "onPing"));
    Event::fireOut("ping", {7});
    Event::processOutEvents();
    EXPECT_EQ(journal, (std::vector<std::string>{"b ping 7", "a ping 7"}));
}

TEST_F(EventFixture, AMethodTheClassLacksIsLoggedAndRegistersNothing) {
    EXPECT_FALSE(Event::registerOut("ping", &a, "onPong"));
    EXPECT_EQ(log.lines(LogKind::Error).size(), 1u);
    EXPECT_EQ(log.count(LogKind::Error, "Listenernot found method[onPong]"), 1);
    EXPECT_EQ(log.count(LogKind::Error, "Event::register: "), 1);
    // A refused registration does not even make the event name known.
    EXPECT_FALSE(Event::hasRegisterOut("ping"));

    LoudListener loud;
    loud.journal = &journal;
    loud.id = "loud";
    EXPECT_TRUE(Event::registerOut("ping", &loud, "onPing"));
    EXPECT_TRUE(Event::registerOut("shout", &loud, "onShout"));
    Event::fireOut("ping", {1});
    Event::fireOut("shout", {"hey"});
    Event::processOutEvents();
    EXPECT_EQ(journal, (std::vector<std::string>{"loud ping 1", "loud shouts hey"}));
}

TEST_F(EventFixture, UnknownNamesAreLoggedAndNamesWithoutListenersAreQuiet) {
    Event::fireOut("nobody");
    EXPECT_EQ(log.count(LogKind::Warning, "Event::fireOut: event(nobody) not found!"), 1);
    Event::fireIn("nobodyIn");
    EXPECT_EQ(log.count(LogKind::Warning, "Event::fireIn: event(nobodyIn) not found!"), 1);

    Event::registerOut("ping", &a, "onPing");
    EXPECT_TRUE(Event::deregisterOut("ping", &a, "onPing"));
    EXPECT_FALSE(Event::deregisterOut("ping", &a, "onPing"));
    EXPECT_TRUE(Event::hasRegisterOut("ping"));  // the empty list stays
    log.clear();
    // The name is known but has no listener, so firing neither warns nor queues anything. Compare
    // "nobody" above, which was never registered and draws a warning.
    Event::fireOut("ping", {1});
    EXPECT_EQ(log.size(), 0u);
    EXPECT_EQ(Event::pendingOut(), 0u);

    // fireAll of a name known only on the out side: the in side complains, the out side queues.
    Event::registerOut("both", &a, "onPing");
    Event::fireAll("both", {2});
    EXPECT_EQ(log.count(LogKind::Warning, "Event::fireIn: event(both) not found!"), 1);
    EXPECT_EQ(log.count(LogKind::Warning, "fireOut"), 0);
    Event::processOutEvents();
    EXPECT_EQ(journal, (std::vector<std::string>{"a ping 2"}));
}

TEST_F(EventFixture, EveryListenerGetsTheSameArrayInRegistrationOrder) {
    Event::registerOut("args", &a, "onArgs");
    Event::registerOut("args", &b, "onArgs");
    auto args = std::make_shared<const std::vector<Value>>(std::vector<Value>{1, "x"});
    Event::fireOut("args", args);
    Event::processOutEvents();
    ASSERT_EQ(a.seen.size(), 1u);
    ASSERT_EQ(b.seen.size(), 1u);
    // Equal addresses show that the array fired is the one delivered, without a copy for each
    // listener.
    EXPECT_EQ(a.seen[0], args.get());
    EXPECT_EQ(b.seen[0], args.get());

    // Order across listeners and firings: one call per listener per firing, in order.
    Event::registerOut("ping", &a, "onPing");
    Event::registerOut("ping", &b, "onPing");
    Event::fireOut("ping", {1});
    Event::fireOut("ping", {2});
    Event::processOutEvents();
    EXPECT_EQ(journal, (std::vector<std::string>{"a ping 1", "b ping 1", "a ping 2", "b ping 2"}));
}

TEST_F(EventFixture, EventsFiredDuringAPassWaitForTheNext) {
    int outCalls = 0, inCalls = 0;
    Event::registerOut("again", &a, "again", [&] {
        // Fires again on the first call only; without that condition each pass would leave one
        // more event behind.
        if (++outCalls == 1) Event::fireOut("again");
    });
    Event::registerIn("step", &b, "step", [&] {
        if (++inCalls == 1) Event::fireIn("step");
    });
    Event::fireOut("again");
    Event::fireIn("step");
    Event::processOutEvents();
    Event::processInEvents();
    // Each pass ran just what was queued when it began. The event fired from inside the handler is
    // still waiting, and the second pair of passes delivers it.
    EXPECT_EQ(outCalls, 1);
    EXPECT_EQ(inCalls, 1);
    Event::processOutEvents();
    Event::processInEvents();
    EXPECT_EQ(outCalls, 2);
    EXPECT_EQ(inCalls, 2);
}

TEST_F(EventFixture, AThrowingHandlerIsLoggedAndTheRestRun) {
    Event::registerIn("boom", &a, "onBoom");
    Event::registerIn("boom", &b, "onPing");  // takes an int: the empty list does not fit
    Event::registerIn("ping", &b, "onPing");
    Event::fireIn("boom");
    Event::fireIn("ping", {3});
    Event::processInEvents();
    EXPECT_EQ(journal, (std::vector<std::string>{"b ping 3"}));
    // The log names the handler, onBoom, and not the event, boom. Both failures belong to one
    // event, and the ping queued after it still arrives.
    EXPECT_EQ(log.count(LogKind::Error, "Event::processInEvents: event=onBoom\nthe handler broke"), 1);
    EXPECT_EQ(log.count(LogKind::Error, "Event::processInEvents: event=onPing\n"), 1);
}

TEST_F(EventFixture, APausedOutPassKeepsItsEventsInOrder) {
    Event::registerOut("ping", &a, "onPing");
    Event::registerIn("ping", &b, "onPing");
    Event::fireOut("ping", {1});
    Event::fireOut("ping", {2});
    Event::pause();
    EXPECT_TRUE(Event::isPause());
    Event::processOutEvents();
    EXPECT_TRUE(journal.empty());
    Event::fireIn("ping", {9});  // the in side does not pause
    Event::processInEvents();
    EXPECT_EQ(journal, (std::vector<std::string>{"b ping 9"}));
    Event::resume();
    // Fired after resume but before the next pass, so it has to line up behind the two events held
    // back by the pause.
    Event::fireOut("ping", {3});
    Event::processOutEvents();
    EXPECT_EQ(journal, (std::vector<std::string>{"b ping 9", "a ping 1", "a ping 2", "a ping 3"}));

    // A handler that pauses stops the pass after itself.
    journal.clear();
    // The pass notices the pause between two calls: 4 is delivered, hold pauses, and 5 stays
    // queued until resume.
    Event::registerOut("hold", &b, "hold", [] { Event::pause(); });
    Event::fireOut("ping", {4});
    Event::fireOut("hold");
    Event::fireOut("ping", {5});
    Event::processOutEvents();
    EXPECT_EQ(journal, (std::vector<std::string>{"a ping 4"}));
    Event::resume();
    Event::processOutEvents();
    EXPECT_EQ(journal, (std::vector<std::string>{"a ping 4", "a ping 5"}));
}

TEST_F(EventFixture, AnInHandlerThatResetsTheClientDropsEverythingQueued) {
    // The clearing happens in the middle of a pass. The ping with 2 was already part of that pass,
    // and the one with 1 waits on the paused out side; both must go.
    Event::registerIn("login", &a, "login", [] { Event::clearFiredEvents(); });
    Event::registerIn("ping", &a, "onPing");
    Event::registerOut("ping", &b, "onPing");
    Event::fireOut("ping", {1});
    Event::pause();
    Event::fireIn("login");
    Event::fireIn("ping", {2});
    Event::processInEvents();
    // Clearing also lifts the pause. If it did not, the out pass below would prove nothing, since
    // a paused side delivers nothing anyway.
    EXPECT_FALSE(Event::isPause());
    Event::processOutEvents();
    Event::processInEvents();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Event::pendingOut() + Event::pendingIn(), 0u);
}

TEST_F(EventFixture, DeregisteringAnObjectRemovesItUnderEveryName) {
    Event::registerOut("ping", &a, "onPing");
    Event::registerOut("name", &a, "onName");
    Event::registerOut("ping", &b, "onPing");
    Event::fireOut("ping", {1});  // queued for a before it leaves: dropped
    // Without an event name, the object is removed from every list it is in. b keeps its place and
    // its queued call, so it still gets both pings.
    EXPECT_TRUE(Event::deregisterOut(&a));
    Event::fireOut("name", {"x"});
    Event::fireOut("ping", {2});
    Event::processOutEvents();
    EXPECT_EQ(journal, (std::vector<std::string>{"b ping 1", "b ping 2"}));
    // The name stays known with an empty list, just as after removing a single handler.
    EXPECT_TRUE(Event::hasRegisterOut("name"));

    // A lambda is deregistered by the name it was given.
    int calls = 0;
    Event::registerOut("tick", &b, "countTicks", [&] { ++calls; });
    // A lambda has no method name to look up, so the label given at registration must match; a
    // wrong one returns false and leaves the listener in place.
    EXPECT_FALSE(Event::deregisterOut("tick", &b, "other"));
    Event::fireOut("tick");
    Event::processOutEvents();
    EXPECT_TRUE(Event::deregisterOut("tick", &b, "countTicks"));
    Event::fireOut("tick");
    Event::processOutEvents();
    EXPECT_EQ(calls, 1);
}

// A component that listens while it lives and forgets to say goodbye.
struct Screen : engine::Behaviour<Screen> {
    // Points at a counter in the test, which can still be read after the component is gone.
    int* calls = nullptr;
    void onPing(int) { ++*calls; }
    static const Net::Methods<Screen>& netMethods() {
        static const Net::Methods<Screen> methods{{"onPing", &Screen::onPing}};
        return methods;
    }
};

TEST_F(EventFixture, ACallQueuedForADestroyedComponentIsDropped) {
    // Starts the engine's class-wide state afresh before a runtime is built on it.
    engine::ClassStateRegistry::resetAll();
    engine::Runtime rt;
    rt.registerScene("main", [](engine::Scene&) {});
    rt.loadSceneNow("main");
    engine::GameObject& o = engine::createObject("rank");
    int calls = 0;
    Screen& screen = o.addComponent<Screen>();
    screen.calls = &calls;
    ASSERT_TRUE(Event::registerOut("ping", &screen, "onPing"));
    Event::fireOut("ping", {1});
    Event::processOutEvents();
    EXPECT_EQ(calls, 1);

    Event::fireOut("ping", {2});
    // The order is the point here: the event is queued while the component lives, and the
    // component is gone before the pass that would deliver it.
    engine::destroy(o);
    rt.frame();  // gone at the end of the frame, with the call still queued
    Event::processOutEvents();
    EXPECT_EQ(calls, 1);
    // Dropping such a call is normal and leaves no error in the log.
    EXPECT_EQ(log.lines(LogKind::Error).size(), 0u);

    // Deregistering drops the calls already queued for that listener too.
    Event::registerOut("ping", &a, "onPing");
    Event::fireOut("ping", {3});
    // This listener is still alive, unlike the component above; leaving is enough to cancel its
    // queued call.
    Event::deregisterOut("ping", &a, "onPing");
    Event::processOutEvents();
    EXPECT_TRUE(journal.empty());
}

// An entity class of the game's own, as the entity scripts are.
struct Avatar : Net::Entity {
    using Net::Entity::Entity;
};

TEST_F(EventFixture, HandlersTakeTheKindsTheyAskForAndAFloatAsADouble) {
    struct Case {
        const char* handler;
        Value arg;
        bool fits;
    };
    // Matching is by exact kind, with one exception: a float is accepted where a double is asked
    // for. Whole numbers are not converted, so an int64 or a byte holding 4 does not fit an int,
    // nor does the int 3 fit a double.
    const Case cases[] = {
        {"onSpeed", Value(1.5f), true},
        {"onSpeed", Value(2.25), true},
        {"onSpeed", Value(3), false},
        {"onSpeed", Value("fast"), false},
        {"onPing", Value(4), true},
        {"onPing", Value(std::int64_t{4}), false},
        {"onPing", Value(std::uint8_t{4}), false},
        {"onPing", Value(4.0f), false},
        {"onName", Value("pat"), true},
        {"onName", Value(Value::Bytes{1, 2}), false},
        {"onName", Value(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} with {} {}", c.handler, c.arg.kindName(), c.arg.toString()));
        // Every case uses the same event name, so the previous handler has to go before the next
        // is registered.
        Event::clear();
        journal.clear();
        log.clear();
        Event::registerOut("ev", &a, c.handler);
        Event::fireOut("ev", {c.arg});
        Event::processOutEvents();
        EXPECT_EQ(journal.size(), c.fits ? 1u : 0u);
        // A misfit gives one logged error and no call; a fit gives one call and no error.
        EXPECT_EQ(log.count(LogKind::Error, "Event::processOutEvents: event="), c.fits ? 0 : 1);
    }
    journal.clear();
    log.clear();

    // The length of the list must fit as well.
    Event::registerOut("two", &a, "onPing");
    Event::fireOut("two", {1, 2});
    Event::processOutEvents();
    EXPECT_EQ(log.count(LogKind::Error, "the handler takes 1 arguments, the event has 2"), 1);

    // Entities arrive as the class the handler names. The event holds its entities, so one that
    // the network side lets go after firing still arrives; one already gone at firing is none.
    std::vector<std::string> got;
    // A null avatar is written as -1, so the journal shows whether an entity arrived.
    Event::registerOut("entity", &b, "onEntity", [&](Avatar* avatar, const std::vector<Value>& names) {
        got.push_back(fmt::format("{} {}", avatar ? avatar->id : -1, names.size()));
    });
    auto avatar = std::make_shared<Avatar>(12);
    auto plain = std::make_shared<Net::Entity>(13);
    auto letGo = std::make_shared<Avatar>(14);
    auto gone = std::make_shared<Avatar>(15);
    // The reference is made while the entity lives, and the last owner lets go on the next line.
    // The Value does not keep it alive, so at firing there is nothing left to hold.
    const Value goneRef(gone);
    gone.reset();
    Event::fireOut("entity", {avatar, Value::List{"ann", "bo"}});
    Event::fireOut("entity", {letGo, Value::List{}});
    // The test's own pointer goes after firing, so the event queued above is what keeps entity 14
    // alive until the pass.
    letGo.reset();
    Event::fireOut("entity", {goneRef, Value::List{"x"}});
    // Entity 13 is a plain Net::Entity and not an Avatar. The call is refused with an error
    // instead of passing null, so four firings give three results.
    Event::fireOut("entity", {plain, Value::List{}});
    log.clear();
    Event::processOutEvents();
    EXPECT_EQ(got, (std::vector<std::string>{"12 2", "14 0", "-1 1"}));
    EXPECT_EQ(log.count(LogKind::Error, "an entity of another class"), 1);
}

TEST_F(EventFixture, ThreadsFireWhileBothSidesRunTheirPasses) {
    // The network thread runs in events, which answer with out events; game threads and socket
    // workers fire in events meanwhile, and the main thread runs the out passes.
    constexpr int kFirers = 3;
    // Three threads firing 400 times each make 1200 requests, and each must produce one answer.
    constexpr int kPerFirer = 400;
    // Counted on the network thread, hence atomic. outCalls can be a plain int, because the out
    // passes run on this thread alone.
    std::atomic<int> inCalls{0};
    int outCalls = 0;
    Event::registerIn("request", &a, "request", [&](int n) {
        inCalls.fetch_add(1);
        Event::fireOut("answer", {n});
    });
    Event::registerOut("answer", &b, "answer", [&](int) { ++outCalls; });

    std::atomic<bool> stop{false};
    std::thread network([&] {
        while (!stop.load()) Event::processInEvents();
        // One more pass after the flag is seen, for requests queued between the last pass in the
        // loop and the stop.
        Event::processInEvents();
    });
    std::vector<std::thread> firers;
    for (int t = 0; t < kFirers; ++t)
        firers.emplace_back([] {
            for (int i = 0; i < kPerFirer; ++i) Event::fireIn("request", {i});
        });
    // Bounded, so that a lost event fails the test instead of hanging it.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The answers are drained while the requests are still being fired, so both queues are filled
    // and emptied at the same time.
    while (outCalls < kFirers * kPerFirer && std::chrono::steady_clock::now() < giveUp)
        Event::processOutEvents();
    // The firing threads are joined before stop is set. The other way round, a late request could
    // miss the network thread's final pass and the counts would come out short.
    for (auto& f : firers) f.join();
    stop.store(true);
    network.join();
    EXPECT_EQ(inCalls.load(), kFirers * kPerFirer);
    EXPECT_EQ(outCalls, kFirers * kPerFirer);
}

}  // namespace
