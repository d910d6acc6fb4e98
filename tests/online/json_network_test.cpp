// The rank service's client against a real HTTP server on loopback: the bodies it posts, what the
// replies change in the save data, the timers of the full refresh, and a request without a host.
#include "../netclient/log_capture.hpp"
#include "../tools/offline_game.hpp"

#include "config/game_save_data.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/scene/scene.hpp"
#include "netclient/thread_start.hpp"
#include "online/json_network.hpp"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// A rank service that keeps the bodies it is sent, with the game time of each, and answers with
// whatever reply the test sets.
struct RankService {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex lock;
    std::vector<std::string> bodies;
    std::string reply = "{}";

    RankService() {
        server.Post("/", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard guard(lock);
            bodies.push_back(req.body);
            res.set_content(reply, "application/json");
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // Stopping a server that has not begun to listen would leave it listening for ever.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!server.is_running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~RankService() {
        server.stop();
        thread.join();
    }
    std::vector<std::string> received() {
        std::lock_guard guard(lock);
        return bodies;
    }
    void answerWith(std::string text) {
        std::lock_guard guard(lock);
        reply = std::move(text);
    }
};

struct RankServiceClient : testing_support::OfflineGame {
    RankService service;
    JsonNetwork* client = nullptr;

    void SetUp() override {
        startGame(offline(3));
        run("wait 0.1");
        JsonNetwork::URL = std::string("127.0.0.1");
        JsonNetwork::port = service.port;
        if (!JsonNetwork::instance())
            game->app().runtime().activeScene()->create("JsonNetwork").addComponent<JsonNetwork>();
        run("wait 0.05");
        client = JsonNetwork::instance();
        ASSERT_NE(client, nullptr);
    }
    // Runs frames until every request has been answered and handled; the server works in real
    // time, so the wait is bounded by the clock.
    void settle() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (client->pending() > 0 && std::chrono::steady_clock::now() < deadline) {
            run("wait 0.02");
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(client->pending(), 0);
    }
    double gameTime() { return run("state")["time"].get<double>(); }
    void waitUntil(double t) {
        const double now = gameTime();
        if (t > now) run("wait " + std::to_string(t - now));
    }
};

TEST_F(RankServiceClient, PostsItsOperationsWithTheirMembersInOrder) {
    GameSaveData::id = 7;
    GameSaveData::cPlayerName = std::string("Lily");
    GameSaveData::maxLimitKill = 4;
    client->get_rank_data("limit_length");
    client->update_user_data("pveSkyScore", 120);
    client->regist_id();
    client->get_name_data();
    settle();
    const auto bodies = service.received();
    ASSERT_EQ(bodies.size(), 4u);
    // The order of requests in flight is the transport's; the members of each are ours.
    const std::vector<std::string> expected = {
        R"({"func":"get_rank_data","key":"limit_length","id":7})",
        R"({"func":"update_user_data","id":7,"name":"Lily","pveSkyScore":120})",
        R"({"func":"regist_id","id":7,"name":"Lily","limitKill":4,"limitLength":0,"classicKill":0,"classicLength":0})",
        R"({"func":"get_name_data","id":7})",
    };
    for (const std::string& e : expected)
        EXPECT_NE(std::find(bodies.begin(), bodies.end(), e), bodies.end()) << e;
}

TEST_F(RankServiceClient, RepliesChangeTheSaveData) {
    service.answerWith(R"({"func":"ret_regist_id","lastId":42})");
    client->regist_id();
    settle();
    EXPECT_EQ(GameSaveData::id, 42);

    GameSaveData::classicKillRank = 3;
    service.answerWith(R"({"func":"ret_get_my_rank_data","myRankData":{"limitKill":"5","other":"9"}})");
    client->get_my_rank_data();
    settle();
    EXPECT_EQ(GameSaveData::limitKillRank, 5);
    EXPECT_EQ(GameSaveData::classicKillRank, 3) << "only the members that came change";

    service.answerWith(R"({"func":"ret_get_name_data","nameData":{"12":"Ann","30":"Bo"}})");
    client->get_name_data();
    settle();
    EXPECT_EQ(GameSaveData::dicNameData->at(12), "Ann");
    EXPECT_EQ(GameSaveData::dicNameData->at(30), "Bo");
}

TEST(RankServiceReplies, ReplyThatIsNotWhatItShouldBeChangesNothing) {
    GameSaveData::id = 5;
    GameSaveData::dicNameData = std::map<int, std::string>();
    for (const char* reply : {"", "not json", "[1,2]", R"({"lastId":9})", R"({"func":"ret_regist_id"})",
                              R"({"func":"ret_regist_id","lastId":"9"})", R"({"func":"other","lastId":9})"}) {
        JsonNetwork::handleReply(reply);
        EXPECT_EQ(GameSaveData::id, 5) << reply;
    }
    // A name id that is not a number ends the reply where it stands.
    JsonNetwork::handleReply(R"({"func":"ret_get_name_data","nameData":{"1":"A","x":"B","2":"C"}})");
    EXPECT_EQ(GameSaveData::dicNameData->count(1), 1u);
    EXPECT_EQ(GameSaveData::dicNameData->count(2), 0u);
}

TEST_F(RankServiceClient, TheFullRefreshPostsFiveTimesOverTwentySeconds) {
    const double start = gameTime();
    client->get_all_rank_data();
    settle();
    EXPECT_EQ(service.received().size(), 1u);
    const std::vector<std::string> keys = {"classicLength", "classicKill", "limitLength", "limitKill"};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const double due = start + 5.0 * static_cast<double>(i + 1);
        waitUntil(due - 0.15);
        EXPECT_EQ(service.received().size(), i + 1) << "not before its time";
        waitUntil(due + 0.1);
        settle();
        const auto bodies = service.received();
        ASSERT_EQ(bodies.size(), i + 2);
        EXPECT_NE(bodies.back().find("\"key\":\"" + keys[i] + "\""), std::string::npos) << bodies.back();
    }
}

TEST_F(RankServiceClient, WithoutAHostARequestLogsOneLineAndGoesNowhere) {
    JsonNetwork::URL = std::string();
    testing_support::LogCapture log;
    client->get_rank_data("limit_length");
    EXPECT_EQ(client->pending(), 0);
    run("wait 0.2");
    EXPECT_TRUE(service.received().empty());
    EXPECT_EQ(log.entries().size(), 1u);
}

TEST_F(RankServiceClient, AFailedRequestIsLoggedAndChangesNothing) {
    JsonNetwork::port = 1;  // nothing listens there
    GameSaveData::id = 5;
    testing_support::LogCapture log;
    client->regist_id();
    settle();
    EXPECT_EQ(GameSaveData::id, 5);
    EXPECT_FALSE(log.lines(engine::LogKind::Error).empty());
}

TEST_F(RankServiceClient, ARequestThatCannotStartAThreadIsAnsweredWithAnError) {
    GameSaveData::id = 5;
    testing_support::LogCapture log;
    Net::ThreadStart::beforeStart = [](Net::ThreadStart::Kind) {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    };
    client->regist_id();
    settle();
    Net::ThreadStart::beforeStart = nullptr;
    EXPECT_EQ(GameSaveData::id, 5);
    EXPECT_TRUE(service.received().empty());
    EXPECT_EQ(log.count(engine::LogKind::Error, "rank service: the request could not start"), 1);
}

// The rank screen's web button, as a player reaches it from the menu: it says what came of the
// request, and says at once when there is no service to ask.
TEST_F(RankServiceClient, TheRankScreensWebButtonSaysHowTheRequestWent) {
    ASSERT_TRUE(ok("tap achievement"));
    run("wait 0.6");
    ASSERT_EQ(run("state")["scene"], "rank");
    struct Case {
        std::string host;
        int port;
        const char* notice;
        std::size_t posts;
    };
    for (const Case& c : {Case{"127.0.0.1", service.port, "The rank service answered.", 1},
                          Case{"", service.port, "No rank service is set up.", 1},
                          Case{"127.0.0.1", 1, "The rank service could not be reached.", 1}}) {
        JsonNetwork::URL = c.host;
        JsonNetwork::port = c.port;
        ASSERT_TRUE(ok("tap testGetRank"));
        settle();
        run("wait 0.05");
        EXPECT_TRUE(has(run("state")["texts"], c.notice)) << c.notice;
        EXPECT_EQ(service.received().size(), c.posts) << c.notice;
    }
    EXPECT_NE(service.received()[0].find("\"key\":\"limit_length\""), std::string::npos);
}

}  // namespace
