// Tearing the client down while its thread is stuck in a step: the teardown waits 5 s at most and
// goes on, and the thread, once free, finishes with its client still whole and then lets it go.
#include "log_capture.hpp"

#include "netclient/event.hpp"
#include "netclient/net_app_thread.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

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

    // A step that cannot end until the test lets it: an in event whose handler waits at the gate.
    auto gate = std::make_shared<Gate>();
    int owner = 0;
    Net::Event::registerIn("stuckStep", &owner, "stuckStep", [gate](const Net::Event::Args&) {
        std::unique_lock guard(gate->lock);
        gate->entered = true;
        gate->changed.notify_all();
        gate->changed.wait(guard, [&] { return gate->open; });
    });
    Net::Event::fireIn("stuckStep");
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

    // Freed, the thread ends its step and its loop, and deletes the client it was handed.
    Net::NetAppThread::orphan(std::move(client));
    {
        std::lock_guard guard(gate->lock);
        gate->open = true;
    }
    gate->changed.notify_all();
    for (int i = 0; i < 200 && log.count(engine::LogKind::Log, "NetThread::end()") == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(log.count(engine::LogKind::Log, "NetThread::end()"), 1);
    Net::Event::deregisterIn(&owner);
}

}  // namespace
