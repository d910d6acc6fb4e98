/*
 * Keeps the carried items as a line of references, oldest at the front. The items remain scene
 * objects and may be destroyed while listed, so reading, counting and dropping all pass over dead
 * references. Starting items go in through addItem too, so the same limit binds them.
 */
#include "royale/items/bag.hpp"

#include "config/game_config.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "royale/royale_spawn.hpp"

#include <algorithm>

using engine::GameObject;

namespace {
// How far from the head a dead snake's items land, along each axis.
constexpr float kDropReach = 3.5f;
}  // namespace

void Bag::awake() { arrItem.clear(); }

void Bag::addItem(GameObject* itemObj) {
    if (!itemObj) {
        engine::Log::info("add item is null");
        return;
    }
    // Only live items count towards the limit, so dead entries take up no room.
    if (getItemCnt() >= GameConfig::maxBagItem) return;
    arrItem.emplace_back(itemObj);
    itemObj->setActive(false);
}

GameObject* Bag::getItem() const {
    for (const auto& ref : arrItem)
        if (GameObject* item = ref.get()) return item;
    return nullptr;
}

void Bag::removeItem() {
    // An entry whose item has gone counts for nothing; the first real one is the one taken.
    auto it =
        std::find_if(arrItem.begin(), arrItem.end(), [](const auto& ref) { return ref.get() != nullptr; });
    // Dead entries ahead of the item go with it: [dead, A, B] becomes [B]. With no live item the
    // line stays as it is.
    if (it != arrItem.end()) arrItem.erase(arrItem.begin(), it + 1);
}

int Bag::getItemCnt() const {
    return static_cast<int>(
        std::count_if(arrItem.begin(), arrItem.end(), [](const auto& ref) { return ref.get() != nullptr; }));
}

GameObject* Bag::itemAt(int index) const {
    // The index drops only at a live item, as the test for one comes first: in [dead, A, B], 0
    // gives A and 1 gives B.
    for (const auto& ref : arrItem)
        if (GameObject* item = ref.get(); item && index-- == 0) return item;
    return nullptr;
}

void Bag::randomPosAllItem() {
    const glm::vec3 at = transform().position();
    for (const auto& ref : arrItem) {
        GameObject* item = ref.get();
        if (!item) continue;
        const float s = engine::Random::range(0.0f, kDropReach);
        const float t = engine::Random::range(0.0f, kDropReach);
        // Placed before it is shown, so the item does not appear at its old spot.
        item->transform().setPosition({at.x + s, at.y + t, 0});
        item->setActive(true);
        if (RoyaleSpawn* director = RoyaleSpawn::_instance->get()) director->addRecyleItem(item);
    }
}

void Bag::addRewardItem() {
    RoyaleSpawn* director = RoyaleSpawn::_instance->get();
    if (!director) {
        engine::Log::info("addRewardItem err, RoyaleSpawn._instance is null");
        return;
    }
    for (GameObject* item : director->createRewardBagItem()) addItem(item);
}
