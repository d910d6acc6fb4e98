// Tearing the client down while its thread is stuck in a step: the teardown waits 5 s at most and
// goes on, and the thread, once free, finishes with its client still whole and then lets it go,
// touching nothing that the process shares.
#include "log_capture.hpp"

#include "netclient/dbg.hpp"
#include "netclient/event.hpp"
#include "netclient/net_app_thread.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

struct Gate {
    std::mutex lock;
    std::condition_variable changed;
    bool entered = false, open = false;
};

TEST(ClientThreadStop, AThreadStuckInAStepIsLeftBehindAfterFiveSeconds) {
    testing_support::LogCapture log;
    Net::NetArgs args;
    args.isMultiThreads = true;
    auto client = std::make_unique<Net::NetAppThread>(args);

    // A step that cannot end until the test lets it: an in event whose handler, on the client's
    // thread, registers a listener of its own as an entity would, then waits at the gate. Once free
    // it goes on as a step would: it registers, fires and logs.
    auto gate = std::make_shared<Gate>();
    int owner = 0, entity = 0, later = 0;
    std::atomic<int> entityCalls{0}, nextCalls{0};
    Net::Event::registerIn("stuckStep", &owner, "stuckStep", [&, gate](const Net::Event::Args&) {
        Net::Event::registerIn("entityRequest", &entity, "entityRequest",
                               [&](const Net::Event::Args&) { ++entityCalls; });
        std::unique_lock guard(gate->lock);
        gate->entered = true;
        gate->changed.notify_all();
        gate->changed.wait(guard, [&] { return gate->open; });
        guard.unlock();
        Net::Event::registerIn("lateRequest", &later, "lateRequest", [](const Net::Event::Args&) {});
        Net::Event::fireOut("lateNews");
        Net::Dbg::ERROR_MSG("a late line");
    });
    // Queued behind the stuck call, in the same pass.
    Net::Event::registerIn("nextStep", &owner, "nextStep", [&](const Net::Event::Args&) { ++nextCalls; });
    Net::Event::registerOut("lateNews", &owner, "lateNews", [](const Net::Event::Args&) {});
    Net::Event::fireIn("stuckStep");
    Net::Event::fireIn("nextStep");
    {
        std::unique_lock guard(gate->lock);
        ASSERT_TRUE(gate->changed.wait_for(guard, std::chrono::seconds(5), [&] { return gate->entered; }));
    }

    const auto start = Clock::now();
    client->destroy();
    const double took = std::chrono::duration<double>(Clock::now() - start).count();
    EXPECT_TRUE(client->abandoned());
    EXPECT_GE(took, 4.9);
    EXPECT_LT(took, 5.5);
    EXPECT_EQ(Net::NetApp::app.get(), nullptr);
    EXPECT_EQ(log.count(engine::LogKind::Error, "did not stop within 5 s"), 1);
    EXPECT_EQ(Net::NetAppThread::leftBehind(), 1);
    // What its thread registered went with the give-up: a request the game makes now reaches nobody.
    Net::Event::fireIn("entityRequest");
    EXPECT_EQ(Net::Event::pendingIn(), 1u);  // the call behind the stuck one

    // Freed, the thread ends its step and its loop without touching the shared queues and tables,
    // and deletes the client it was handed.
    Net::NetAppThread::orphan(std::move(client));
    {
        std::lock_guard guard(gate->lock);
        gate->open = true;
    }
    gate->changed.notify_all();
    for (int i = 0; i < 500 && Net::NetAppThread::leftBehind() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(Net::NetAppThread::leftBehind(), 0);
    EXPECT_FALSE(Net::Event::hasRegisterIn("lateRequest"));
    EXPECT_EQ(Net::Event::pendingOut(), 0u);
    EXPECT_EQ(log.count(engine::LogKind::Error, "a late line"), 0);
    EXPECT_EQ(log.count(engine::LogKind::Log, "NetThread::end()"), 0);
    // The call left in the queue waits for the next client's pass; the old thread ran none of it.
    EXPECT_EQ(nextCalls.load(), 0);
    Net::Event::processInEvents();
    EXPECT_EQ(nextCalls.load(), 1);
    EXPECT_EQ(entityCalls.load(), 0);
    Net::Event::deregisterIn(&owner);
    Net::Event::deregisterOut(&owner);
}

}  // namespace
