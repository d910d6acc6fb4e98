/*
 * Turns a skin name into a snake in the running scene: it looks up a template, clones the
 * template's "headAll" child, then fits the clone's "head" child with skin, event and input
 * components and a starting body. The offline and online builders share the clone, skin and player
 * hand-over helpers and differ in where the snake is placed and what is added. Both return null
 * when no template yields a snake, and return a bare clone when it has no "head" child. On start
 * the creator makes itself known to the scene manager and then asks it for the offline player.
 */
#include "arena/creation/create_head_mgr.hpp"

#include "arena/creation/head_name.hpp"
#include "arena/match/fight_manager.hpp"
#include "arena/scene_mgr.hpp"
#include "arena/snake/body_manager.hpp"
#include "arena/snake/event_mgr.hpp"
#include "arena/snake/head.hpp"
#include "arena/snake/input_mgr.hpp"
#include "arena/tags.hpp"
#include "arena/view/camera_follow.hpp"
#include "bots/common_enemy_ai.hpp"
#include "bots/enemy_spawn.hpp"
#include "bots/royale_bot_fit.hpp"
#include "config/game_config.hpp"
#include "config/user_game_data.hpp"
#include "engine/core/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/scene/runtime.hpp"
#include "royale/items/bag.hpp"
#include "royale/royale_spawn.hpp"
#include "shell/services/skin_config_data.hpp"

using engine::GameObject;

namespace {

// The detection sphere of a snake that a bot brain steers, as the bot spawner sets it.
constexpr float kCommonBrainRadius = 0.8f;

// An empty name becomes "red" before anything uses it, so the template lookup and the body both
// work with the same key.
std::string skinOrRed(const std::string& skin) {
    if (!skin.empty()) return skin;
    engine::Log::info("can't find the user skin");
    return "red";
}

// Both builders call this before add_body_len, so the skin's segment list is already in place when
// the body grows.
void fitSkin(GameObject& snake, const std::string& skin) {
    GameObject* headObject = snake.find("head");
    if (!headObject) return;
    if (auto* body = headObject->getComponent<BodyManager>()) {
        body->skinName = skin;
        body->setBodyPrefabList(skin);
    }
}

}  // namespace

void CreateHeadMgr::start() {
    // The view is built after the world; its camera is found here when nobody set it.
    if (!cameraObject)
        if (auto* follow = engine::Runtime::current().findComponent<CameraFollow>())
            cameraObject = engine::Ref<GameObject>(follow->gameObject());
    // Set before the request below, so the scene manager can already reach this creator while it
    // handles that request.
    SceneMgr::GetInstance().createHeadMgrObj = engine::Ref<GameObject>(gameObject());
    SceneMgr::GetInstance().reqCreatePvePlayer();
}

// The offset of 0.4 is set after the parent because it is relative to the snake; the text holder
// then moves along with it. Without a prefab nothing is added.
void CreateHeadMgr::addPoisonHudText(GameObject& snake) const {
    GameObject* prefab = poisonSubHpHudTextPrefab.get();
    if (!prefab) return;
    GameObject& holder = engine::instantiate(*prefab, snake.transform().position(), glm::quat(1, 0, 0, 0));
    holder.setName("poisonSubHpHudText");
    holder.setParent(&snake);
    holder.transform().setLocalPosition({0, 0.4f, 0});
    holder.setActive(true);
}

// Without a known camera only the follow step is skipped; the match still gets its player
// reference.
void CreateHeadMgr::becomePlayer(GameObject& snake) const {
    if (GameObject* camera = cameraObject.get())
        if (auto* follow = camera->getComponent<CameraFollow>())
            follow->headAll = engine::Ref<GameObject>(snake);
    FightManager::playerHeadAll = engine::Ref<GameObject>(snake);
}

// The default template stands in only when the catalogue is absent or has no prefab for the skin.
// A prefab that is found but lacks a "headAll" child is not replaced: that logs an error and
// returns null.
GameObject* CreateHeadMgr::cloneSnake(const std::string& skin, glm::vec2 at) const {
    GameObject* prefab = nullptr;
    if (skinConfigData* catalogue = skinConfigData::instance.get().get())
        prefab = catalogue->getUserPrefab(skin);
    if (!prefab) prefab = defaultSkinPrefab.get();
    GameObject* snake = prefab ? prefab->find("headAll") : nullptr;
    if (!snake) {
        engine::Log::error("no snake template for skin " + skin);
        return nullptr;
    }
    return &engine::instantiate(*snake, {at, 0}, glm::quat(1, 0, 0, 0));
}

GameObject* CreateHeadMgr::pveCreateHead(bool bRoyaleFlag) {
    const std::string skin = skinOrRed(userGameData::useSkin.get());
    // Stays null outside Royale, and also when no director exists; the place is then drawn by
    // GameConfig instead of from the grass.
    RoyaleSpawn* director = bRoyaleFlag ? RoyaleSpawn::_instance->get() : nullptr;
    // A Royale player is born hidden in a patch of grass.
    const glm::vec2 at =
        director ? director->getRandomTargetInGrasslandForPlayer() : GameConfig::get_random_pos();
    GameObject* snake = cloneSnake(skin, at);
    if (!snake) return nullptr;

    // Done before the head is looked up, so the camera and the match know the snake even if the
    // early return below is taken.
    becomePlayer(*snake);

    GameObject* headObject = snake->find("head");
    if (!headObject) return snake;
    fitSkin(*snake, skin);
    headObject->addComponent<EventMgr>();
    headObject->addComponent<InputMgr>();
    if (bRoyaleFlag) {
        // The reward item goes into the bag before the item buttons are refreshed, so the refresh
        // finds it there.
        headObject->addComponent<Bag>().addRewardItem();
        if (FightManager* match = FightManager::_instance->get()) match->refreshItemBtn();
        addPoisonHudText(*snake);
    }

    // In the test mode a bot brain steers the player's own snake; Royale has a brain setup of its
    // own, and the other modes get the common one with its detector.
    if (GameConfig::bTestAIPlayer && bRoyaleFlag) {
        bots::fitRoyaleBot(*snake);
    } else if (GameConfig::bTestAIPlayer) {
        snake->addComponent<CommonEnemyAI>();
        if (EnemySpawn* spawner = EnemySpawn::_instance.get().get())
            if (GameObject* detect = spawner->commonEnemyAIRemoteDetectPrefab.get()) {
                GameObject& d =
                    engine::instantiate(*detect, snake->transform().position(), glm::quat(1, 0, 0, 0));
                // Parented first and then zeroed, so the detector sits exactly on the snake and
                // travels with it.
                d.setParent(snake);
                d.transform().setLocalPosition({0, 0, 0});
            }
        if (auto* sphere = snake->getComponent<engine::SphereCollider>())
            sphere->setRadius(kCommonBrainRadius);
    }
    // The body grows last, once the skin and any bot brain are in place.
    if (auto* body = headObject->getComponent<BodyManager>())
        body->add_body_len(snake, GameConfig::playerPveInitBodyLen);
    return snake;
}

// Builds one online snake at the place given by the caller. Only the player's own is handed to the
// camera and the match; the others get the otherPlayer tag on their head, while the player's head
// keeps the template's tag.
GameObject* CreateHeadMgr::pvpCreateHead(int entityId, const std::string& skinName,
                                         const std::string& headName, bool isPlayer, int iBodyLen,
                                         float vPos_x, float vPos_y) {
    const std::string skin = skinOrRed(skinName);
    GameObject* snake = cloneSnake(skin, {vPos_x, vPos_y});
    if (!snake) return nullptr;
    if (isPlayer) becomePlayer(*snake);
    GameObject* headObject = snake->find("head");
    if (!headObject) return snake;
    if (auto* own = headObject->getComponent<head>()) own->entityId = entityId;
    fitSkin(*snake, skin);
    if (GameObject* label = snake->find("name"))
        if (auto* name = label->getComponent<HeadName>()) name->setPvpName(headName);
    if (!isPlayer) headObject->setTag(std::string(tags::otherPlayer));
    if (GameConfig::bTestAIPlayer) snake->addComponent<CommonEnemyAI>();
    headObject->addComponent<EventMgr>();
    headObject->addComponent<InputMgr>();
    if (auto* body = headObject->getComponent<BodyManager>()) {
        body->add_body_len(snake, iBodyLen);
        body->check_update_body(snake);
    }
    // Comes last, when the name and the starting length are set, so the ranking does not take up a
    // half-built snake.
    if (FightManager* match = FightManager::_instance.get().get()) match->update_snake_rank(*snake);
    return snake;
}
