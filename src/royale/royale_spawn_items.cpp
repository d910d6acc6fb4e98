// The item share of the Royale director: the player's wave on the birth grass, the two waves over
// the safe area (grass and stones favoured), the player's starting bag, and the expiry of the items
// that dead snakes drop.
#include "royale/royale_spawn.hpp"

#include "arena/food/food_spawn.hpp"
#include "arena/food/pull_food.hpp"
#include "arena/match/fight_manager.hpp"
#include "arena/view/used_item.hpp"
#include "config/localized_terms.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"

#include <algorithm>

using engine::GameObject;

namespace {

// The second half of a wave comes this long after the first, spread over the halves.
constexpr int kWaveSpreadSeconds = 15;
constexpr const char* kSplitTimer = "generateSplitItem";
// Where the starting bag's items are made: off the map, since they go straight into the bag.
constexpr glm::vec3 kRewardMakePos{100, 100, 0};

// A grass patch offers a 4 by 4 lattice of points, 0.7 apart, around its centre.
constexpr float kGrassStep = 0.7f;
// Beside a stone an item lands 1.5 to 3 away along each axis.
constexpr float kStoneClear = 1.5f;

void showWaveMessage() {
    if (FightManager* fm = FightManager::_instance->get())
        fm->showSimpleTextMsg(LocalizedTerms::There_are_many_items_in_the_grass__please_go_to_co());
}

}  // namespace

void RoyaleSpawn::generateItemForPlayer() {
    arrCanItemLocId = std::vector<int>{iPlayerBornLocid};
    generateSplitItem();
    showWaveMessage();
}

void RoyaleSpawn::generateItem(int) {
    updateCanGenerateItemLocID();
    cancelInvoke(kSplitTimer);
    generateSplitItem();
    const int gap = kWaveSpreadSeconds / iTurnSplitNum;  // whole seconds between the splits
    for (int i = 1; i < iTurnSplitNum; ++i)
        invoke(kSplitTimer, static_cast<float>(i * gap), &RoyaleSpawn::generateSplitItem);
    showWaveMessage();
}

void RoyaleSpawn::generateSplitItem() {
    for (const ObjectRef* prefab : {&firePrefab, &bombPrefab, &telescopePrefab, &batPrefab})
        generateItemByPrefab(*prefab);
}

void RoyaleSpawn::generateItemByPrefab(const ObjectRef& itemPrefab) {
    if (pState == GameBegin) {
        iItemTurnGenNum = iItemDefaultForPlayerGenNum.get();
    } else if (pState == GenItem1) {
        iItemTurnGenNum = GameConfig::pveRoyaleEnemyNum / 2;
    } else {
        FightManager* fm = FightManager::_instance->get();
        iItemTurnGenNum = fm ? static_cast<int>(fm->allSortSnakeList.size()) : 0;
    }
    GameObject* templ = itemPrefab.get();
    if (!templ) return;
    const int n = iItemTurnGenNum / iTurnSplitNum + 1;
    for (int k = 0; k < n; ++k) engine::instantiate(*templ, {randomItemPos(), 0}, glm::quat(1, 0, 0, 0));
}

void RoyaleSpawn::updateCanGenerateItemLocID() {
    std::vector<int>& ids = arrCanItemLocId;
    ids.clear();
    for (int locId : GameConfig::arrAllRoyaleLocId.get()) {
        if (!inSafeAreaPos({GameConfig::getLocVector(locId), 0})) continue;
        const int times = isStoneLocId(locId)       ? iRepeatItemInStone.get()
                          : isGrasslandLocId(locId) ? iRepeatItemInGrassland.get()
                                                    : 1;
        ids.insert(ids.end(), static_cast<std::size_t>(times), locId);
    }
}

glm::vec2 RoyaleSpawn::randomItemPos() const {
    const std::vector<int>& ids = arrCanItemLocId;
    // An empty list gives location 0, which is off the grid: the lookup says so and the item
    // lands near the middle of the map.
    const int locId =
        ids.empty() ? 0
                    : ids[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(ids.size())))];
    if (isStoneLocId(locId)) return randomItemPosByStone(locId);
    if (isGrasslandLocId(locId)) return randomItemPosByGrassland(locId);
    return randomItemPosByOutside(locId);
}

glm::vec2 RoyaleSpawn::randomItemPosByStone(int iLocId) const {
    const int a = engine::Random::range(0, 10);
    const int b = engine::Random::range(0, 10);
    glm::vec2 d{static_cast<float>(a - 5), static_cast<float>(b - 5)};
    const float len = glm::length(d);
    d = len > 0 ? d / len : glm::vec2(0);
    const float s = engine::Random::range(0.0f, kStoneClear);
    const float t = engine::Random::range(0.0f, kStoneClear);
    return GameConfig::getLocVector(iLocId) + glm::vec2((kStoneClear + s) * d.x, (kStoneClear + t) * d.y);
}

glm::vec2 RoyaleSpawn::randomItemPosByGrassland(int iLocId) const {
    const int a = engine::Random::range(-2, 2);
    const int b = engine::Random::range(-2, 2);
    return GameConfig::getLocVector(iLocId) +
           glm::vec2(kGrassStep * static_cast<float>(a), kGrassStep * static_cast<float>(b));
}

glm::vec2 RoyaleSpawn::randomItemPosByOutside(int iLocId) const {
    const float u = engine::Random::range(-GameConfig::fDistanceLocId, GameConfig::fDistanceLocId);
    const float v = engine::Random::range(-GameConfig::fDistanceLocId, GameConfig::fDistanceLocId);
    return GameConfig::getLocVector(iLocId) + glm::vec2(u, v);
}

std::vector<GameObject*> RoyaleSpawn::createRewardBagItem() {
    // Three fire balls, three bombs, two telescopes and two bats, a fire ball first in line.
    const ObjectRef* order[] = {&firePrefab, &bombPrefab,      &telescopePrefab, &batPrefab,  &firePrefab,
                                &bombPrefab, &telescopePrefab, &firePrefab,      &bombPrefab, &batPrefab};
    std::vector<GameObject*> made;
    for (const ObjectRef* prefab : order)
        if (GameObject* templ = prefab->get())
            made.push_back(&engine::instantiate(*templ, kRewardMakePos, glm::quat(1, 0, 0, 0)));
    return made;
}

void RoyaleSpawn::addRecyleItem(GameObject* item) {
    if (!item) return;
    const float now = engine::Time::time();
    std::vector<RecycledItem>& dropped = dicRecyleItem;
    for (RecycledItem& r : dropped)
        if (r.item.get() == item) {
            r.dropTime = now;
            return;
        }
    dropped.push_back({ObjectRef(item), now});
}

void RoyaleSpawn::checkRecyleItem() {
    const float now = engine::Time::time();
    const FoodSpawn* food = FoodSpawn::_instance->get();
    std::vector<GameObject*> expired;
    std::erase_if(dicRecyleItem.get(), [&](const RecycledItem& r) {
        GameObject* item = r.item.get();
        // Taken into a bag (and so hidden), gone, pulled all the way to a head, or thrown.
        if (!item || !item->activeSelf()) return true;
        if (const PullFood* pull = item->getComponent<PullFood>();
            pull && food && FoodSpawn::isPull(pull->id))
            return true;
        if (item->getComponent<UsedItem>()) return true;
        if (now < r.dropTime + static_cast<float>(iItemOverdueTime.get())) return false;
        expired.push_back(item);
        return true;
    });
    for (GameObject* item : expired) {
        item->setActive(false);
        engine::destroy(*item);
    }
}
