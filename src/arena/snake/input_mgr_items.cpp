// A snake's use of its Royale items: the item button of the player (held to aim a bat, released to
// throw) and a Royale bot's decision both end here, with the oldest item in the bag.
#include "arena/creation/head_name.hpp"
#include "arena/food/food_spawn.hpp"
#include "arena/food/pull_food.hpp"
#include "arena/match/fight_manager.hpp"
#include "arena/snake/event_mgr.hpp"
#include "arena/snake/head.hpp"
#include "arena/snake/input_mgr.hpp"
#include "arena/tags.hpp"
#include "arena/view/used_item.hpp"
#include "config/game_config.hpp"
#include "config/localized_terms.hpp"
#include "engine/core/time.hpp"
#include "engine/object/game_object.hpp"
#include "royale/items/bag.hpp"
#include "royale/items/bat.hpp"
#include "royale/items/bomb.hpp"
#include "royale/items/fire.hpp"
#include "royale/items/telescope.hpp"

using engine::GameObject;

namespace {

bool royale() { return FightManager::mode == GameConfig::pveRoyaleMode; }

GameObject& rootOf(GameObject& headObject) {
    GameObject* parent = headObject.parent();
    return parent ? *parent : headObject;
}

glm::vec2 planeOf(const GameObject& o) {
    const glm::vec3 p = o.transform().position();
    return {p.x, p.y};
}

bool gameOver(const GameObject* snake) {
    const GameObject* h = snake ? snake->find("head") : nullptr;
    const head* controller = h ? h->getComponent<head>() : nullptr;
    return controller && (controller->isDie || controller->iGameOver);
}

}  // namespace

// A dead snake's bag still lists what it carried, but those items were thrown onto the map at its
// death and may sit in another bag by now; and once the player's match is over nobody fights on.
bool InputMgr::mayUseItems() const {
    if (const head* own = getComponent<head>(); own && (own->isDie || own->iGameOver)) return false;
    return !gameOver(FightManager::playerHeadAll->get());
}

void InputMgr::wantUseItem() {
    if (!royale() || !compareTag(tags::player) || !mayUseItems()) return;
    const Bag* bag = getComponent<Bag>();
    GameObject* item = bag ? bag->getItem() : nullptr;
    if (!item || !item->compareTag(tags::bat)) return;
    if (Bat* bat = item->getComponent<Bat>()) bat->addCheckBatAttackCircle(&rootOf(gameObject()));
    if (FightManager* m = FightManager::_instance->get())
        m->showSimpleTextMsg(LocalizedTerms::Approach_the_enemy_s_head_and_use_the_bat());
}

void InputMgr::confirmUseItem() {
    if (!royale()) return;
    const bool player = compareTag(tags::player);
    if (!player && !compareTag(tags::enemy)) return;
    if (!mayUseItems()) return;
    Bag* bag = getComponent<Bag>();
    GameObject* item = bag ? bag->getItem() : nullptr;
    if (!item) return;
    GameObject& root = rootOf(gameObject());
    Bat* bat = item->getComponent<Bat>();
    // The aiming circle goes with the button, also when the cool-down holds the bat back.
    if (bat) Bat::delCheckBatAttackCircle(&root);

    const float now = engine::Time::time();
    if (now < fLastUseItemTime + fMinUseItemInterval) return;
    FightManager* m = FightManager::_instance->get();
    const glm::vec2 at = planeOf(gameObject());
    const glm::vec3 up3 = transform().up();
    const glm::vec2 facing{up3.x, up3.y};
    if (bat && player && !bat->canUseItem(at, &root) && m) m->showSimpleTextMsg(LocalizedTerms::No_Target());

    fLastUseItemTime = now;
    bag->removeItem();
    if (m) m->refreshItemBtn();

    item->addComponent<UsedItem>().setFromHeadAll(&root);
    FoodSpawn::remove_move_food(item);
    if (auto* pull = item->getComponent<PullFood>()) engine::destroy(*pull);

    const EventMgr* rules = getComponent<EventMgr>();
    const std::string owner = rules ? rules->ownName() : std::string();
    if (player && m) m->playUseItemMusic();

    if (auto* telescope = item->getComponent<Telescope>()) {
        telescope->useItem(player);
    } else if (bat) {
        bat->useItem(at, facing);
        bat->cFromName = owner;
        bat->bFromPlayer = player;
    } else if (auto* bomb = item->getComponent<Bomb>()) {
        bomb->useItem(at, facing);
        bomb->cFromName = owner;
        bomb->bFromPlayer = player;
    } else if (auto* fire = item->getComponent<Fire>()) {
        fire->useItem(at, facing);
        fire->cFromName = owner;
        fire->bFromPlayer = player;
    }
    item->setTag(std::string(tags::usedItem));
}
