/*
 * Lays fruit in timed waves, moves or removes eaten food, drops food at a snake's segments and
 * draws pulled food towards magnets. foodAlllist holds the food laid here, and its size decides
 * whether eaten food is laid again. A running pull lives in three static maps under one id: its
 * end time, its magnet and its food. They are filled and erased together, and the fixed update
 * walks them until a pull ends.
 */
#include "arena/food/food_spawn.hpp"

#include "arena/food/pull_food.hpp"
#include "arena/match/fight_manager.hpp"
#include "arena/scene_mgr.hpp"
#include "config/game_config.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "royale/royale_spawn.hpp"

#include <algorithm>

using engine::GameObject;

namespace {

// Food is laid no closer than this to the map's bounds.
constexpr float kEdgeMargin = 0.4f;

// With no looks given, the food keeps the sprite of its prefab.
void showLook(GameObject& food, const std::vector<std::string>& looks) {
    if (looks.empty()) return;
    auto* sprite = food.getComponentInChildren<engine::SpriteRenderer>(true);
    if (sprite)
        sprite->sprite =
            looks[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(looks.size())))];
}

}  // namespace

int FoodSpawn::normalFoodNum() { return SceneMgr::get_normal_food_num(); }

void FoodSpawn::start() {
    _instance = engine::Ref<FoodSpawn>(this);
    // The maps are static and outlive the scene, so pulls left from an earlier match are dropped
    // here. The id counter is not reset but moves on, so new ids start above zero.
    foodAlllist.clear();
    mpFoodEndTime->clear();
    mpFoodTargetObj->clear();
    mpFoodOriginObj->clear();
    iFoodId = iFoodId + 1;
    // Whole division: a normal count of 410 gives 20 for each of the 20 waves. The first wave
    // comes after 0.7 seconds and the last after 10.2.
    iOnceInitFoodNum = normalFoodNum() / iDelayInitTurn;
    for (int i = 1; i <= iDelayInitTurn; ++i)
        invoke("generate_init_food", 0.2f + 0.5f * static_cast<float>(i), &FoodSpawn::generate_init_food);
}

glm::vec2 FoodSpawn::get_random_pos() const {
    // The round Royale map keeps its food off the stones and inside the safe area when it can.
    if (FightManager::mode == GameConfig::pveRoyaleMode)
        if (RoyaleSpawn* director = RoyaleSpawn::_instance->get())
            return director->getRandomTargetPosExcludeStone();
    const float x = engine::Random::range(GameConfig::minX + kEdgeMargin, GameConfig::maxX - kEdgeMargin);
    const float y = engine::Random::range(GameConfig::minY + kEdgeMargin, GameConfig::maxY - kEdgeMargin);
    return {x, y};
}

void FoodSpawn::generate_init_food() {
    GameObject* prefab = shuiguoFoodPrefab.get();
    if (!prefab) return;
    // The extra fruit makes up for the remainder lost in the division: 20 waves of 21 give 420 for
    // a count of 410. A count below 20 still gets one fruit per wave.
    for (int i = 0; i < iOnceInitFoodNum + 1; ++i) {
        const glm::vec2 at = get_random_pos();
        GameObject& fruit = engine::instantiate(*prefab, {at, 0}, glm::quat(1, 0, 0, 0));
        showLook(fruit, arrShuiGuoFood);
        foodAlllist.emplace_back(fruit);
    }
}

// Fruit is always laid again, so eating does not thin it out. Other food is laid again only while
// the list is shorter than the normal count and is destroyed otherwise, which lets dropped food
// drain away. The name is searched for a substring, so a longer clone name still matches.
void FoodSpawn::foodFindAnotherPos(GameObject& food) {
    const bool fruit = food.name().find("shuiGuoFood") != std::string::npos;
    if (static_cast<int>(foodAlllist.size()) >= normalFoodNum() && !fruit) {
        destroyFood(food);
        return;
    }
    const glm::vec2 at = get_random_pos();
    food.transform().setPosition(at.x, at.y, 0);
    food.transform().snap();
}

void FoodSpawn::destroyFood(GameObject& food) {
    auto it = std::find_if(foodAlllist.begin(), foodAlllist.end(),
                           [&](const engine::Ref<GameObject>& r) { return r.get() == &food; });
    // The entry must go along with the object, because foodFindAnotherPos compares the list's size
    // with the normal count. Food that is not listed is destroyed all the same.
    if (it != foodAlllist.end()) foodAlllist.erase(it);
    engine::destroy(food);
}

void FoodSpawn::create_food_pos(GameObject* segment, int) {
    GameObject* prefab = midFoodPrefab.get();
    if (!segment || !prefab) return;
    GameObject& food = engine::instantiate(*prefab, segment->transform().position(), glm::quat(1, 0, 0, 0));
    showLook(food, arrMidFood);
    foodAlllist.emplace_back(food);
}

std::string FoodSpawn::get_random_lingshi_sprite() const {
    if (arrLingShiFood.empty()) return {};
    return arrLingShiFood[static_cast<std::size_t>(
        engine::Random::range(0, static_cast<int>(arrLingShiFood.size())))];
}

// endTime is a duration in seconds, while the map stores a point in time: a pull of 1 second begun
// at time 30 is stored as 31.
void FoodSpawn::add_move_food(GameObject& food, GameObject& targetObj, float endTime) {
    auto* pull = food.getComponent<PullFood>();
    if (!pull) return;
    // Zero means that no id was given yet. The id is kept for later pulls, so a new pull of the
    // same food overwrites its old entries.
    if (pull->id <= 0) {
        iFoodId = iFoodId + 1;
        pull->id = iFoodId;
    }
    mpFoodEndTime.get()[pull->id] = engine::Time::time() + endTime;
    mpFoodTargetObj.get()[pull->id] = engine::Ref<GameObject>(targetObj);
    mpFoodOriginObj.get()[pull->id] = engine::Ref<GameObject>(food);
}

void FoodSpawn::remove_move_food(GameObject* food) {
    if (!food) return;
    if (auto* pull = food->getComponent<PullFood>()) remove_move_id(pull->id);
}

// Erasing an id that is not registered does nothing, so callers need not check first.
void FoodSpawn::remove_move_id(int id) {
    mpFoodEndTime->erase(id);
    mpFoodTargetObj->erase(id);
    mpFoodOriginObj->erase(id);
}

bool FoodSpawn::isPull(int id) {
    auto it = mpFoodEndTime->find(id);
    return it != mpFoodEndTime->end() && engine::Time::time() > it->second;
}

void FoodSpawn::fixedUpdate() {
    if (!mpFoodEndTime->empty()) pullStep();
}

void FoodSpawn::pullStep() {
    // The ids are copied because ending a pull erases map entries, which would invalidate an
    // iterator in the middle of the walk.
    pullIds_.clear();
    for (const auto& [id, end] : mpFoodEndTime.get()) pullIds_.push_back(id);
    const float now = engine::Time::time();
    const float dt = engine::Time::fixedDeltaTime();
    for (int id : pullIds_) {
        GameObject* food = mpFoodOriginObj.get()[id].get();
        // The food was destroyed during its pull, so there is no component left to reset and only
        // the entries go.
        if (!food) {
            remove_move_id(id);
            continue;
        }
        const float end = mpFoodEndTime.get()[id];
        GameObject* magnet = mpFoodTargetObj.get()[id].get();
        if (end < now || !magnet || magnet->destroying()) {
            remove_move_id(id);
            // Clears the food's running flag, without which it would ignore the next magnet it
            // touches.
            if (auto* pull = food->getComponent<PullFood>()) pull->stop_pull();
            continue;
        }
        const float left = end - now;
        // The share of the remaining distance covered in this step, which grows as time runs out.
        // With steps of 0.02 seconds it is 0.03 with 1 second left and 0.36 at the end. The lower
        // clamp keeps food from moving away from the magnet when more than about 1.09 seconds are
        // left; the upper one keeps it from overshooting.
        const float f = std::clamp((1.0f - left * 11.0f / 12.0f) * maxPullSpeed * dt, 0.0f, 1.0f);
        const glm::vec3 at = food->transform().position();
        food->transform().setPosition(at + (magnet->transform().position() - at) * f);
    }
}
