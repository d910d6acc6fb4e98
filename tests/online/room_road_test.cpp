// A new player in the online room of the game's own server: the snake eats, and its body and its
// row of the ranking follow the length the server gives back; it runs, and they follow it down.
#include "online_game.hpp"

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include <array>
#include <cmath>
#include <limits>

namespace {

using nlohmann::json;

struct OnlineRoom : testing_support::OnlineGame {
    std::string held;

    void hold(const std::string& key) {
        if (key == held) return;
        if (!held.empty()) run("key " + held + " up");
        if (!key.empty()) run("key " + key + " down");
        held = key;
    }
    static glm::vec2 at(const json& o) {
        return {o["position"][0].get<float>(), o["position"][1].get<float>()};
    }
    glm::vec2 head() {
        const json heads = run("objects Player")["objects"];
        return heads.empty() ? glm::vec2(0) : at(heads[0]);
    }
    // The arrow key along the larger part of a way to go.
    static std::string keyTowards(glm::vec2 way) {
        if (std::abs(way.x) > std::abs(way.y)) return way.x > 0 ? "Right" : "Left";
        return way.y > 0 ? "Up" : "Down";
    }
    // The arrow key towards the food nearest the head, or none when the field has none. Food by
    // the walls is passed over: a snake that turns late there meets the wall.
    std::string towardsFood() {
        const json food = run("objects food")["objects"];
        const glm::vec2 me = head();
        glm::vec2 best{};
        float nearest = std::numeric_limits<float>::max();
        for (const json& f : food) {
            const glm::vec2 p = at(f);
            if (std::max(std::abs(p.x), std::abs(p.y)) > kFoodReach) continue;
            if (const float d = glm::distance(p, me); d < nearest) nearest = d, best = p - me;
        }
        return nearest == std::numeric_limits<float>::max() ? std::string() : keyTowards(best);
    }
    // How far from the middle the food that the snake goes for lies, well inside the walls at 10.24.
    static constexpr float kFoodReach = 7.0f;
    // The length on the counter, and the one in the first row of the ranking, which in a room
    // of one is the player's.
    std::pair<std::string, std::string> shownLengths() {
        const json texts = run("state")["texts"];
        if (texts.empty()) return {};
        for (std::size_t i = 0; i + 3 < texts.size(); ++i)
            if (texts[i] == "Ranking") return {texts[0], texts[i + 3]};
        return {texts[0], ""};
    }
    // What a failure reports: the pieces, the length and the two lengths shown.
    std::string seen() {
        BodyManager* body = playerBody();
        if (!body) return "the snake is gone";
        const auto [counter, row] = shownLengths();
        return std::to_string(body->bodyList.size()) + " pieces at length " + std::to_string(body->bodyLen) +
               ", shown " + counter + " and " + row;
    }
    // The body has the segments of its length and the ranking shows that length.
    bool bodyFollowsLength() {
        BodyManager* body = playerBody();
        if (!body) return false;
        const int segments = static_cast<int>(body->bodyList.size()) - 1;
        const auto [counter, row] = shownLengths();
        return segments == body->get_shoud_body_count(body->bodyLen) &&
               counter == std::to_string(body->bodyLen) && row == counter;
    }
};

TEST_F(OnlineRoom, TheSnakesBodyAndRankingRowFollowItsLengthUpAndDown) {
    startGame(online(41));
    ASSERT_TRUE(loggedIn());
    ASSERT_TRUE(ok("tap jumpPvpFreeMode"));
    ASSERT_TRUE(waitForScene("fight", 5));
    ASSERT_TRUE(waitFor([&] { return playerBody() != nullptr; }, 2));
    const int start = playerBody()->bodyLen;
    const int startSegments = static_cast<int>(playerBody()->bodyList.size()) - 1;

    // It eats until it is long enough for two more segments.
    const int goal = [&] {
        int len = start;
        while (playerBody()->get_shoud_body_count(len) < startSegments + 2) ++len;
        return len;
    }();
    for (float t = 0; t < 30 && playerBody() && playerBody()->bodyLen < goal; t += 0.1f) {
        hold(towardsFood());
        run("wait 0.1");
    }
    hold("");
    ASSERT_TRUE(playerBody()) << "the snake died on its way to the food";
    ASSERT_GE(playerBody()->bodyLen, goal);
    ASSERT_TRUE(waitFor([&] { return bodyFollowsLength(); }, 2)) << seen();

    // Running spends length, and the body and the ranking shrink with it. The snake first comes
    // back to the middle at its own pace, since at twice the speed its turns are twice as wide,
    // then runs wide squares round it, off the walls and away from the food it drops.
    for (float t = 0; t < 10 && playerBody() && glm::length(head()) > 2.0f; t += 0.1f) {
        hold(keyTowards(-head()));
        run("wait 0.1");
    }
    ASSERT_TRUE(playerBody()) << "the snake died on its way back to the middle";
    const int grown = playerBody()->bodyLen;
    const int grownSegments = playerBody()->get_shoud_body_count(grown);
    const std::array<const char*, 4> square = {"Up", "Right", "Down", "Left"};
    run("key Space down");
    bool shrank = false;
    glm::vec2 me{};
    for (int step = 0; step < 100 && playerBody() && !shrank; ++step) {
        me = head();
        if (glm::length(me) > 5.0f)
            hold(keyTowards(-me));
        else
            hold(square[(step / 12) % 4]);
        run("wait 0.1");
        shrank = playerBody() && playerBody()->get_shoud_body_count(playerBody()->bodyLen) < grownSegments;
    }
    ASSERT_TRUE(shrank) << "still " << (playerBody() ? playerBody()->bodyLen : -1) << " after running from "
                        << grown << ", last seen at " << me.x << ", " << me.y;
    run("key Space up");
    EXPECT_TRUE(waitFor([&] { return bodyFollowsLength(); }, 2)) << seen();
}

}  // namespace
