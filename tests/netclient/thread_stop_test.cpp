// Tearing the client down while its thread is stuck in a step: the teardown waits 5 s at most and
// goes on, and the thread, once free, finishes with its client still whole and then lets it go,
// touching nothing that the process shares.
#include "client_fixture.hpp"
#include "log_capture.hpp"

#include "netclient/dbg.hpp"
#include "netclient/event.hpp"
#include "netclient/net_app_thread.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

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

// A client that logged in and got its entities is given up, stuck in a step; a second client in
// the same process then logs in and plays, with entities of the same ids and names listening to
// the same in events. The old step comes free while the new client runs and goes on as an entity's
// would: it asks the game's events and the server for things and logs. None of it reaches the new
// client, the game or the log, no call reaches the old entities, and the old thread deletes its
// client without touching what the new one uses (which a sanitizer build would report).
using namespace testing_support;

class LeftBehindClient : public testing_support::ClientFixture {
protected:
    // Lets an avatar of this id enter the view and waits for its script to start and take its
    // properties.
    void avatarEnters(std::int32_t id) {
        using namespace testing_support::server;
        baseapp.send(varMsg(Client_onUpdatePropertys, Wire{}.i32(id).u8(2).blob("Moss")));
        baseapp.send(varMsg(Client_onEntityEnterWorld, Wire{}.i32(id).u8(2).i8(1)));
        ASSERT_TRUE(journalShows(fmt::format("Avatar({}).set_common_prop(bodyLen", id)));
    }
    // Pumps until the script journal has a line that starts so, keeping every line seen in `seen`.
    bool journalShows(const std::string& start) {
        return pumpUntil([&] {
            for (auto& l : testing_support::ScriptJournal::get().take()) seen.push_back(std::move(l));
            return std::any_of(seen.begin(), seen.end(),
                               [&](const std::string& l) { return l.starts_with(start); });
        });
    }
    std::vector<std::string> seen;
};

TEST_F(LeftBehindClient, ALogInAfterAClientWasGivenUpIsUntouchedByTheOldClientAndItsEntities) {
    using namespace testing_support::server;
    start();
    firstLogin();
    avatarEnters(2002);
    Net::Entity* oldAvatar = app->findEntity(2002).get();
    ASSERT_NE(oldAvatar, nullptr);
    ASSERT_TRUE(Net::Event::hasRegisterIn("ping"));

    // The old client's step is held in an in event; once free it goes on as an entity's step would.
    auto gate = std::make_shared<Gate>();
    int holder = 0;
    std::atomic<bool> oldStepDone{false};
    Net::Event::registerIn("holdStep", &holder, "holdStep", [&, gate](const Net::Event::Args&) {
        {
            std::unique_lock guard(gate->lock);
            gate->entered = true;
            gate->changed.notify_all();
            gate->changed.wait(guard, [&] { return gate->open; });
        }
        Net::Event::fireIn("ping", {99});
        Net::Event::fireOut("onKicked", {77});
        oldAvatar->cellCall("jump", {9.5f});
        Net::Dbg::ERROR_MSG("the old step goes on");
        oldStepDone.store(true);
    });
    Net::Event::fireIn("holdStep");
    {
        std::unique_lock guard(gate->lock);
        ASSERT_TRUE(gate->changed.wait_for(guard, std::chrono::seconds(5), [&] { return gate->entered; }));
    }
    app->destroy();
    auto* held = static_cast<Net::NetAppThread*>(app.get());
    ASSERT_TRUE(held->abandoned());
    Net::NetAppThread::orphan(
        std::unique_ptr<Net::NetAppThread>(static_cast<Net::NetAppThread*>(app.release())));
    // The old account's and avatar's listeners went with the give-up: what the game asks of them
    // now reaches nobody.
    for (const char* name : {"ping", "jump", "move"}) Net::Event::fireIn(name, {1});
    EXPECT_EQ(Net::Event::pendingIn(), 0u);

    // A new client logs in from the start, on the same servers, and gets the same entities.
    Net::NetApp::resetMessages();
    std::filesystem::remove_all(cache);
    std::filesystem::create_directories(cache);
    testing_support::ScriptJournal::get().take();
    seen.clear();
    events.clear();
    start();
    firstLogin();
    avatarEnters(2002);
    ASSERT_NE(app->findEntity(2002).get(), nullptr);
    seen.clear();
    Net::Event::fireIn("ping", {7});
    ASSERT_TRUE(journalShows("Avatar(2002).ping(7)"));
    EXPECT_EQ(seen, std::vector<std::string>{"Avatar(2002).ping(7)"});

    // The old step comes free while the new client runs, and its thread deletes the old client.
    {
        std::lock_guard guard(gate->lock);
        gate->open = true;
    }
    gate->changed.notify_all();
    ASSERT_TRUE(pumpUntil([&] { return Net::NetAppThread::leftBehind() == 0; }));
    EXPECT_TRUE(oldStepDone.load());

    // The new road goes on, and nothing of the old step reached it: no call for the old avatar, no
    // out event, no message to the server on the new connection, no log line.
    seen.clear();
    Net::Event::fireIn("ping", {8});
    ASSERT_TRUE(journalShows("Avatar(2002).ping(8)"));
    EXPECT_EQ(seen, std::vector<std::string>{"Avatar(2002).ping(8)"});
    Net::Event::fireIn("jump", {3.5f});
    const auto m = receive(baseapp);
    EXPECT_EQ(m.id, Baseapp_onRemoteCallCellMethodFromClient);
    EXPECT_EQ(m.body, Bytes(Wire{}.i32(2002).u16(M_JUMP).f32(3.5f)));
    baseapp.send(fixedMsg(Client_onKicked, Wire{}.u16(1)));
    ASSERT_TRUE(awaitEvent("onKicked(1)"));
    EXPECT_FALSE(sawEvent("onKicked(77)"));
    EXPECT_FALSE(sawEvent("onDisableConnect"));
    EXPECT_EQ(log.count(engine::LogKind::Error, "the old step goes on"), 0);
    Net::Event::deregisterIn(&holder);
}

}  // namespace
