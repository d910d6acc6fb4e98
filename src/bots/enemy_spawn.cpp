/*
 * Builds bots on timers and enters each in the running match. After start, a short delay lets
 * SceneMgr ask for the first bots, and a repeating check refills classic and limit matches; a
 * Royale field comes in timed batches. Top-ups and batches alike go through add_a_enemy, which
 * picks skin and place, fits brain and detectors, gives the body its length and lists the snake
 * with FightManager. Timers are known by name, and cancelling that name first keeps a repeated
 * call from doubling them.
 */
#include "bots/enemy_spawn.hpp"

#include "arena/match/fight_manager.hpp"
#include "arena/scene_mgr.hpp"
#include "arena/snake/body_manager.hpp"
#include "arena/snake/event_mgr.hpp"
#include "arena/snake/input_mgr.hpp"
#include "arena/tags.hpp"
#include "bots/common_enemy_ai.hpp"
#include "bots/royale_bot_fit.hpp"
#include "config/game_config.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "royale/royale_spawn.hpp"
#include "shell/services/skin_config_data.hpp"

#include <string>

using engine::GameObject;

namespace {

constexpr float kFirstBotsDelay = 0.3f;
constexpr float kTopUpInterval = 1;
constexpr int kTopUpCandidates = 4;

// A detector hangs under the root at its centre.
void attachDetector(const engine::Ref<GameObject>& prefab, GameObject& root) {
    // An unset prefab leaves the bot without this detector, and the rest of the spawn goes on.
    GameObject* templ = prefab.get();
    if (!templ) return;
    GameObject& d = engine::instantiate(*templ, root.transform().position(), glm::quat(1, 0, 0, 0));
    d.setParent(&root);
    d.transform().setLocalPosition({0, 0, 0});
}

}  // namespace

// fitRoyaleBot reaches the detector templates through this handle, so it has to be set before a
// Royale bot is fitted.
void EnemySpawn::awake() { _instance = engine::Ref<EnemySpawn>(this); }

void EnemySpawn::start() {
    SceneMgr::GetInstance().EnemySpawnObj = engine::Ref<GameObject>(gameObject());
    invoke("delayCheckCreateEnemy", kFirstBotsDelay, &EnemySpawn::delayCheckCreateEnemy);
    cancelInvoke("checkAddEnemy");
    invokeRepeating("checkAddEnemy", kTopUpInterval, kTopUpInterval, &EnemySpawn::checkAddEnemy);
}

void EnemySpawn::delayCheckCreateEnemy() { SceneMgr::GetInstance().checkCreateEnemy(); }

void EnemySpawn::generate_comm_init_enemy(int iEnemyNum, bool bRoyaleFlag) {
    // Royale fields come from generate_royale_init_enemy, so a call with the flag set makes
    // nothing.
    if (bRoyaleFlag) return;
    for (int k = 0; k < iEnemyNum; ++k) add_a_enemy(true, false);
}

namespace {
// Bots of one Royale batch: the field arrives in ten batches within a second.
constexpr int kRoyaleBatch = (GameConfig::pveRoyaleEnemyNum + 9) / 10;
}  // namespace

void EnemySpawn::generate_royale_init_enemy() {
    cancelInvoke("delay_create_royale_enemy");
    // The batch size is rounded up: 29 bots give batches of 3, so 2 come at once and the nine
    // timers, from 0.2 to 1.0 seconds, bring 3 each.
    for (int k = 0; k < GameConfig::pveRoyaleEnemyNum % kRoyaleBatch; ++k) add_a_enemy(true, true);
    for (int step = 2; step <= 10; ++step) {
        // Each batch has a timer of its own under the one name, so one cancel stops them all.
        invoke("delay_create_royale_enemy", static_cast<float>(step) / 10.0f,
               &EnemySpawn::delay_create_royale_enemy);
    }
}

void EnemySpawn::delay_create_royale_enemy() {
    for (int k = 0; k < kRoyaleBatch; ++k) add_a_enemy(true, true);
}

void EnemySpawn::checkAddEnemy() {
    FightManager* fm = FightManager::_instance->get();
    if (!fm) return;
    // At most one bot is added per call, so refilling five places takes five turns. With a
    // classicEnemyNum of 20, a list of 20 still gains one and a list of 21 does not; in limit play
    // the list stops at limitEnemyNum itself.
    const int alive = static_cast<int>(fm->allSortSnakeList.size());
    if ((FightManager::mode == GameConfig::classicMode && alive < GameConfig::classicEnemyNum + 1) ||
        (FightManager::mode == GameConfig::limitMode && alive < GameConfig::limitEnemyNum))
        add_a_enemy(false, false);
}

GameObject* EnemySpawn::add_a_enemy(bool bInit, bool bRoyaleFlag) {
    skinConfigData* skins = skinConfigData::instance->get();
    std::string skin = skins ? skins->getRandomSkin() : std::string();
    // A missing catalogue or skin still yields a bot: the name becomes red, and defaultSkinPrefab
    // steps in when no template is found for it.
    if (skin.empty()) {
        engine::Log::info("can't find the enemy skin");
        skin = "red";
    }
    GameObject* templ = skins ? skins->getUserPrefab(skin) : nullptr;
    if (!templ) templ = defaultSkinPrefab.get();
    GameObject* headAll = templ ? templ->find("headAll") : nullptr;
    if (!headAll) {
        engine::Log::error("EnemySpawn: no snake template for " + skin);
        return nullptr;
    }

    RoyaleSpawn* director = RoyaleSpawn::_instance->get();
    // The director's pick needs both the flag and a live RoyaleSpawn. Without the latter a Royale
    // bot is placed like the others: at random for a first set, away from the player for a top-up.
    const glm::vec2 at = bRoyaleFlag && director ? director->getRandomTargetPosExcludeStoneAndPlayer()
                         : bInit                 ? GameConfig::get_random_pos()
                                                 : getNoCollidePlayerPos();
    GameObject& root = engine::instantiate(*headAll, {at, 0}, glm::quat(1, 0, 0, 0));
    GameObject* h = root.find("head");
    if (!h) {
        engine::Log::error("EnemySpawn: snake template without a head");
        // The root already stands in the scene by now, so it has to be removed before giving up.
        engine::destroy(root);
        return nullptr;
    }
    BodyManager* bm = h->getComponent<BodyManager>();
    if (bm) {
        bm->skinName = skin;
        bm->setBodyPrefabList(skin);
    }
    // The brains' senses classify by tag; without this one, other bots would not take the head for
    // an enemy.
    h->setTag(std::string(tags::enemy));
    // Added only where the template lacks them, so this step never gives a head a second one.
    if (!h->getComponent<EventMgr>()) h->addComponent<EventMgr>();
    if (!h->getComponent<InputMgr>()) h->addComponent<InputMgr>();

    int n = 0;
    if (bRoyaleFlag) {
        bots::fitRoyaleBot(root);
        n = GameConfig::ramdon_royale_enemy_body_len();
    } else {
        root.addComponent<CommonEnemyAI>();
        attachDetector(commonEnemyAIRemoteDetectPrefab, root);
        if (auto* sphere = root.getComponent<engine::SphereCollider>())
            sphere->setRadius(kCommonDetectRadius);
        n = GameConfig::ramdon_comm_enemy_body_len();
    }

    if (bm) bm->add_body_len(&root, n);
    // Counted only past the failing exits, so a bot that could not be made uses up no number.
    i = i + 1;
    root.setName("enemyAll_" + std::to_string(i.get()));
    if (FightManager* fm = FightManager::_instance->get()) fm->addSnake(root);
    return &root;
}

void EnemySpawn::del_a_enemy(GameObject& enemyAll) {
    if (FightManager* fm = FightManager::_instance->get()) fm->removeSnake(enemyAll);
}

glm::vec2 EnemySpawn::getNoCollidePlayerPos() const {
    GameObject* player = FightManager::playerHeadAll->get();
    if (!player) return {0, 0};
    const glm::vec3 p3 = player->transform().position();
    const glm::vec2 p{p3.x, p3.y};
    glm::vec2 best{0, 0};
    // Any distance beats -1, so the first point is taken at once and later ones must be farther:
    // distances of 3, 9, 5 and 7 return the second point.
    float bestDistance = -1;
    for (int k = 0; k < kTopUpCandidates; ++k) {
        const float x = engine::Random::range(GameConfig::minX, GameConfig::maxX);
        const float y = engine::Random::range(GameConfig::minY, GameConfig::maxY);
        const float d = glm::distance(glm::vec2(x, y), p);
        if (d > bestDistance) {
            bestDistance = d;
            best = {x, y};
        }
    }
    return best;
}
