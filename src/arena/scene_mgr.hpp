// The one scene and mode manager of the game, made on first use and kept for the whole run. It
// starts modes (spinner, orientation, scene and the entry records), switches the other screens in
// the orientation each needs, is where the fight scene's creator, bot spawner and Royale timeline
// meet, and hands the online world's news about other players on to their snakes.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/game_object.hpp"
#include "engine/platform/screen.hpp"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Net {
class Entity;
}
class CreateHeadMgr;

class SceneMgr {
public:
    static inline engine::ClassState<std::shared_ptr<SceneMgr>> uniqueInstance{};
    static SceneMgr& GetInstance();

    // Hooks the higher floors fill in: whether a log-in has finished (online play), and how to turn
    // the screen. Without them the game counts as logged out and the screen turns on scene load.
    static inline engine::ClassState<std::function<bool()>> loginFinished{};
    static inline engine::ClassState<std::function<void(engine::Orientation)>> setOrientation{};

    // The fight scene's meeting point; each registers itself at its first start and reads as
    // absent once its scene is gone.
    engine::Ref<engine::GameObject> createHeadMgrObj;
    engine::Ref<engine::GameObject> EnemySpawnObj;
    engine::Ref<engine::GameObject> RoyaleSpawnObj;

    // Landscape for the arena and its screens, portrait for the rest.
    static engine::Orientation orientationOf(std::string_view sceneName);
    // The scene a mode plays in; empty for numbers that have none.
    static std::string sceneOfMode(int mode);

    void startFight(int mode);
    void enterScene(const std::string& sceneName);
    void enterSceneMain();

    // The fight scene's creators ask what to make for the mode.
    void reqCreatePvePlayer();
    void checkCreateEnemy();
    void checkCreateCenterAndStoneAndGrassland();
    bool initHeadName(engine::GameObject& nameObj);
    static int get_normal_food_num();

    // The online world's news, passed on to the snakes.
    engine::GameObject* onCreatePvpPlayer(const Net::Entity& avatar);
    void setOtherPlayerTargetPosition(const Net::Entity& avatar, engine::GameObject* headAllObj,
                                      glm::vec2 vTarPosition);
    void setBodyLen(engine::GameObject* headAllObj, int iBodyLen);
    void setKill(engine::GameObject* headAllObj, int kill);
    void setHeadName(engine::GameObject* headAllObj, const std::string& cName);
    void playerDie(engine::GameObject* headAllObj);
    void serverSendKillSoundInfo(int iAllKill, int iContinueKill, const std::string& cWinName,
                                 const std::string& cLoseName);

private:
    // The fight scene's snake creator, logging what is missing when it cannot be had.
    CreateHeadMgr* creator() const;
    static bool isLoggedIn();
    static void turnScreen(engine::Orientation o);
    // A start that cannot go ahead: the spinner stops and the screen turns back to the scene
    // that stays.
    static void refuseStart();
};
