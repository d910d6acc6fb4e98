// The online world's news handed on to the snakes: another player's target, nothing for the
// player's own avatar, the kill count, and news with no snake or no match to go to.
#include "../netclient/log_capture.hpp"

#include "arena/match/fight_manager.hpp"
#include "arena/scene_mgr.hpp"
#include "arena/snake/input_mgr.hpp"
#include "engine/core/class_state.hpp"
#include "engine/object/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "netclient/entity.hpp"

#include <gtest/gtest.h>

namespace {

// One snake, with its InputMgr on the child "head", and one avatar with fixed movement properties.
// There is no FightManager in the scene, which the last test relies on.
struct Relays : ::testing::Test {
    engine::Runtime rt;
    testing_support::LogCapture log;
    engine::GameObject* snake = nullptr;
    InputMgr* input = nullptr;
    Net::Entity avatar{7};

    Relays() {
        engine::ClassStateRegistry::resetAll();
        rt.registerScene("fight", [this](engine::Scene& s) {
            snake = &s.create("headAll");
            input = &s.create("head", snake).addComponent<InputMgr>();
        });
        rt.loadSceneNow("fight");
        // Direction, speed and send time are read from these properties when a target is relayed;
        // only the position is passed as an argument.
        avatar.setDefinedProperty("directionX", 0.6f);
        avatar.setDefinedProperty("directionY", -0.8f);
        avatar.setDefinedProperty("speed", 3.0f);
        avatar.setDefinedProperty("sendTime", 12.5f);
    }
};

TEST_F(Relays, AnotherPlayersTargetReachesItsSnakeButThePlayersOwnIsLeftAlone) {
    SceneMgr& mgr = SceneMgr::GetInstance();
    avatar.setPlayer(true);
    mgr.setOtherPlayerTargetPosition(avatar, snake, {4, 5});
    // The own avatar is steered locally, so the relayed target must not overwrite anything in its
    // input.
    EXPECT_NE(input->vOtherTargetPosition, glm::vec2(4, 5));

    avatar.setPlayer(false);
    mgr.setOtherPlayerTargetPosition(avatar, snake, {4, 5});
    EXPECT_EQ(input->vOtherTargetPosition, glm::vec2(4, 5));
    EXPECT_EQ(input->vOtherTargetDirection, glm::vec2(0.6f, -0.8f));
    EXPECT_EQ(input->fLastSpeed, 3.0f);
    EXPECT_EQ(input->fLastSendTime, 12.5f);
    // A snake that is gone takes nothing.
    mgr.setOtherPlayerTargetPosition(avatar, nullptr, {1, 1});
}

TEST_F(Relays, TheKillCountIsTakenOnlyWithASnake) {
    // Without a snake the count is dropped, so the total stays at 0 and the single log line below
    // comes from the second call alone.
    SceneMgr::GetInstance().setKill(nullptr, 4);
    EXPECT_EQ(FightManager::kill, 0);
    SceneMgr::GetInstance().setKill(snake, 4);
    EXPECT_EQ(FightManager::kill, 4);
    EXPECT_EQ(log.count(engine::LogKind::Log, "当前玩家击杀次数: 4"), 1);
}

TEST_F(Relays, NewsWithoutAMatchGoesNowhere) {
    EXPECT_EQ(SceneMgr::GetInstance().onCreatePvpPlayer(avatar), nullptr);
    EXPECT_EQ(log.count(engine::LogKind::Log, "没有初始化FightManager._instance"), 1);
    // These calls have no result to compare: the test passes if each returns quietly with no match
    // and no snake.
    SceneMgr::GetInstance().serverSendKillSoundInfo(1, 1, "a", "b");
    SceneMgr::GetInstance().setBodyLen(nullptr, 80);
    SceneMgr::GetInstance().setHeadName(nullptr, "x");
    SceneMgr::GetInstance().playerDie(nullptr);
}

}  // namespace
