/*
 * Turns a chosen mode or screen name into an orientation and a scene load, and then serves the
 * fight scene while it fills itself. startFight stores the mode in FightManager::mode, and the
 * later calls for the player, the bots, the Royale ground, the food count and the names all branch
 * on that value. The objects that do the creating are reached through refs kept on the single
 * SceneMgr, and a request whose creator or spawner is absent does nothing. Online play and the
 * chat need a finished log-in, while the other modes and screens open without one.
 */
#include "arena/scene_mgr.hpp"
#include "royale/royale_spawn.hpp"

#include "arena/creation/create_head_mgr.hpp"
#include "arena/creation/head_name.hpp"
#include "arena/match/fight_manager.hpp"
#include "arena/view/loading_fight_mgr.hpp"
#include "bots/enemy_spawn.hpp"
#include "config/game_config.hpp"
#include "config/game_save_data.hpp"
#include "config/localized_terms.hpp"
#include "config/newbee_control.hpp"
#include "config/resource_mgr.hpp"
#include "config/status_line.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/runtime.hpp"
#include "netclient/event.hpp"

#include <array>
#include <cstdint>

// Hands out a reference into the shared pointer, so it stays valid only while uniqueInstance holds
// the same object.
SceneMgr& SceneMgr::GetInstance() {
    if (!uniqueInstance.get()) uniqueInstance = std::make_shared<SceneMgr>();
    return *uniqueInstance.get();
}

engine::Orientation SceneMgr::orientationOf(std::string_view sceneName) {
    // Only scenes listed here are landscape. Any other name, "blockScene" or a misspelt one
    // included, gets portrait, so a new landscape scene must be added.
    static constexpr std::array<std::string_view, 5> kLandscape = {"fight", "gameOver", "rank", "shop",
                                                                   "help"};
    for (std::string_view s : kLandscape)
        if (s == sceneName) return engine::Orientation::Landscape;
    return engine::Orientation::Portrait;
}

// Four modes share the "fight" scene and are told apart there by FightManager::mode. An unknown
// number gives an empty name, for which startFight loads no scene.
std::string SceneMgr::sceneOfMode(int mode) {
    switch (mode) {
        case GameConfig::classicMode:
        case GameConfig::limitMode:
        case GameConfig::pvpFreeMode:
        case GameConfig::pveRoyaleMode: return "fight";
        case GameConfig::pveBlockMode: return "blockScene";
        case GameConfig::pveColorMode: return "colorScene";
        case GameConfig::pveSkyMode: return "skyScene";
        case GameConfig::mergeMode: return "mergeScene";
        default: return {};
    }
}

bool SceneMgr::isLoggedIn() {
    const auto& finished = loginFinished.get();
    // The hook is tested before it is called, since calling an empty std::function throws.
    return finished && finished();
}

void SceneMgr::turnScreen(engine::Orientation o) {
    if (const auto& turn = setOrientation.get()) turn(o);
}

// startFight has already started the spinner when it gets here, so it has to be ended, or it would
// keep turning over a menu that is staying.
void SceneMgr::refuseStart() {
    StatusLine::info(LocalizedTerms::Connecting_to_server__please_try_again_later());
    if (LoadingFightMgr* spinner = LoadingFightMgr::_instance->get()) spinner->endLoad();
    // The menu may already have turned the screen for the arena; the scene that stays decides.
    if (engine::Scene* scene = engine::Runtime::current().activeScene())
        turnScreen(orientationOf(scene->name()));
}

void SceneMgr::startFight(int mode) {
    // Set before any scene loads, because the fight scene's creators read the mode from here to
    // decide what to make.
    FightManager::mode = mode;
    engine::Log::infof("enter mode: {}", mode);
    if (LoadingFightMgr* spinner = LoadingFightMgr::_instance->get()) spinner->beginLoad();

    if (mode == GameConfig::pvpFreeMode) {
        // The log-in is checked before the load and the early return skips the records at the end,
        // so a refused start is not recorded as an entry.
        if (!isLoggedIn()) {
            refuseStart();
            return;
        }
        turnScreen(engine::Orientation::Landscape);
        // Online play loads through the runtime directly, not through ResourceMgr, and asks for a
        // room right after requesting the scene.
        engine::Runtime::current().loadScene("fight");
        Net::Event::fireIn("wantEnterPvpFreeRoom");
    } else if (const std::string scene = sceneOfMode(mode); !scene.empty()) {
        turnScreen(orientationOf(scene));
        // With a ResourceMgr present the load goes through it; otherwise the runtime loads the
        // scene itself, so a start does not depend on the loader.
        if (ResourceMgr* loader = ResourceMgr::instance->get())
            loader->LoadScene(scene);
        else
            engine::Runtime::current().loadScene(scene);
    }

    if (NewbeeControl* skill = NewbeeControl::_instance->get()) skill->recordClick(mode);
    // The records carry the mode shifted by 1000, so mode 0 is sent as 1000 and mode 3 as 1003.
    // Whoever reads them must take the offset off again.
    const std::int32_t value = mode + 1000;
    Net::Event::fireIn("sendUserRecord", {"enterFight", value});
    Net::Event::fireIn("sendUserRecordToBase", {"enterFight", value, GameSaveData::cPlayerName.get()});
}

void SceneMgr::enterScene(const std::string& sceneName) {
    // Only "chat" is held back without a log-in. The check comes before turnScreen, so a refusal
    // leaves the orientation alone and nothing has to be undone.
    if (sceneName == "chat" && !isLoggedIn()) {
        StatusLine::info(LocalizedTerms::Connecting_to_server__please_try_again_later());
        return;
    }
    turnScreen(orientationOf(sceneName));
    if (ResourceMgr* loader = ResourceMgr::instance->get())
        loader->LoadScene(sceneName);
    else
        engine::Runtime::current().loadScene(sceneName);
}

void SceneMgr::enterSceneMain() { enterScene("main"); }

int SceneMgr::get_normal_food_num() {
    // Classic and limit share one amount and Royale has its own; every other mode, online play
    // included, gets the pvp amount.
    switch (FightManager::mode) {
        case GameConfig::classicMode:
        case GameConfig::limitMode: return GameConfig::pveNormalFoodNum;
        case GameConfig::pveRoyaleMode: return GameConfig::pveRoyaleNormalFoodNum;
        default: return GameConfig::pvpNormalFoodNum;
    }
}

// Looked up afresh for each request, since the ref reads as empty once the fight scene is gone.
// The two log lines tell a missing FightManager from a missing creator, and callers must test for
// null.
CreateHeadMgr* SceneMgr::creator() const {
    if (!FightManager::_instance.get()) {
        engine::Log::info("没有初始化FightManager._instance");
        return nullptr;
    }
    engine::GameObject* obj = createHeadMgrObj.get();
    CreateHeadMgr* mgr = obj ? obj->getComponent<CreateHeadMgr>() : nullptr;
    if (!mgr) engine::Log::info("没有初始化createHeadMgrObj");
    return mgr;
}

// Creates a snake for classic, limit and Royale only. In any other mode, online play included, the
// call ends without making one.
void SceneMgr::reqCreatePvePlayer() {
    CreateHeadMgr* mgr = creator();
    if (!mgr) return;
    const int mode = FightManager::mode;
    if (mode == GameConfig::classicMode || mode == GameConfig::limitMode)
        mgr->pveCreateHead(false);
    else if (mode == GameConfig::pveRoyaleMode)
        mgr->pveCreateHead(true);
}

void SceneMgr::checkCreateEnemy() {
    engine::GameObject* obj = EnemySpawnObj.get();
    EnemySpawn* spawn = obj ? obj->getComponent<EnemySpawn>() : nullptr;
    // Returns quietly if no spawner is registered, and nothing is queued, so the bots appear only
    // if this is called once EnemySpawnObj is set.
    if (!spawn) return;
    // Classic and limit use the same generator with different head counts, while Royale has its
    // own. Other modes get no bots from here.
    switch (FightManager::mode) {
        case GameConfig::classicMode:
            spawn->generate_comm_init_enemy(GameConfig::classicEnemyNum, false);
            break;
        case GameConfig::limitMode: spawn->generate_comm_init_enemy(GameConfig::limitEnemyNum, false); break;
        case GameConfig::pveRoyaleMode: spawn->generate_royale_init_enemy(); break;
        default: break;
    }
}

void SceneMgr::checkCreateCenterAndStoneAndGrassland() {
    // The ref is tested before it is followed with -> below, and outside Royale nothing is laid
    // even if a spawner is registered.
    if (!RoyaleSpawnObj || FightManager::mode != GameConfig::pveRoyaleMode) return;
    auto* director = RoyaleSpawnObj->getComponent<RoyaleSpawn>();
    if (!director) return;
    // The grass goes down before the stones, which keep off it; neither takes the final centre.
    director->generate_alive_center();
    director->generate_grassland();
    director->generate_stone();
}

// The result says whether the mode names its snakes locally, not whether a label was found: it is
// true even if the object has no HeadName. On false the name has been left untouched.
bool SceneMgr::initHeadName(engine::GameObject& nameObj) {
    const int mode = FightManager::mode;
    if (mode != GameConfig::classicMode && mode != GameConfig::limitMode && mode != GameConfig::pveRoyaleMode)
        return false;
    if (HeadName* label = nameObj.getComponent<HeadName>()) label->createPveName();
    return true;
}
