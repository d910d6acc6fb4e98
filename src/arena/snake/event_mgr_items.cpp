// The collision rules of the Royale items: picking one up from the map, being hit by one in flight,
// and being caught in a bomb's blast.
#include "arena/food/food_spawn.hpp"
#include "arena/food/pull_food.hpp"
#include "arena/match/fight_manager.hpp"
#include "arena/snake/event_mgr.hpp"
#include "arena/tags.hpp"
#include "arena/view/used_item.hpp"
#include "config/game_config.hpp"
#include "config/localized_terms.hpp"
#include "engine/core/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "royale/items/bag.hpp"
#include "royale/items/bat.hpp"
#include "royale/items/bomb.hpp"
#include "royale/items/fire.hpp"

using engine::GameObject;

namespace {

bool royale() { return FightManager::mode == GameConfig::pveRoyaleMode; }
FightManager* match() { return FightManager::_instance.get().get(); }

// An item with none of the four tags yields an empty term, and the pick-up message then ends after
// its space.
std::string itemTerm(const GameObject& item) {
    if (item.compareTag(tags::bomb)) return LocalizedTerms::Bomb();
    if (item.compareTag(tags::bat)) return LocalizedTerms::Bat();
    if (item.compareTag(tags::fire)) return LocalizedTerms::fireball();
    if (item.compareTag(tags::telescope)) return LocalizedTerms::telescope();
    return {};
}

}  // namespace

void EventMgr::headCollideItem(engine::Collider& collider) {
    Bag* bag = getComponent<Bag>();
    if (!bag) {
        engine::Log::info("can't find bag");
        return;
    }
    GameObject& item = collider.gameObject();
    // The item may still be on its way to a snake, so it leaves the moving food and its pull stops
    // before the bag gets it. Both steps run in every mode, while the bag fills only in Royale.
    FoodSpawn::remove_move_food(&item);
    if (auto* pull = item.getComponent<PullFood>()) pull->stop_pull();
    if (!royale()) return;
    bag->addItem(&item);
    // Pick-ups by other snakes end here; the message, button and sound below are for the local
    // player.
    if (!compareTag(tags::player)) return;
    // The message and the sound come even when a full bag leaves the item lying.
    FightManager* m = match();
    if (!m) return;
    m->showSimpleTextMsg(LocalizedTerms::You_get_skill_() + " " + itemTerm(item));
    m->refreshItemBtn();
    m->playEatItemMusic();
    m->collectItemTweenStart();
}

void EventMgr::headCollideUsedItem(engine::Collider& collider) {
    if (!royale()) return;
    GameObject& item = collider.gameObject();
    const UsedItem* marker = item.getComponent<UsedItem>();
    // InputMgr::confirmUseItem marks a used item with the user's root, so the root is compared
    // here and not the head object. Without this test a snake could be hit by its own throw.
    if (marker && marker->getFromHeadAll() == &root()) return;
    // The death handled next may take the item with it, so a handle is kept and tested before the
    // item is touched again.
    const engine::Ref<GameObject> still(item);
    deadly(false);
    if (!still) return;
    FightManager* m = match();
    const std::string victim = ownName();
    if (Bat* bat = item.getComponent<Bat>()) {
        // The owner's name and flag are read before explode, so the kill line doesn't depend on
        // what explode leaves of the item. The other two branches keep the same order.
        if (m) m->showBattleRoyaleRichKill(bat->cFromName, victim, bat->bFromPlayer, std::string(tags::bat));
        bat->explode();
    } else if (Fire* fire = item.getComponent<Fire>()) {
        if (m)
            m->showBattleRoyaleRichKill(fire->cFromName, victim, fire->bFromPlayer, std::string(tags::fire));
        fire->explode();
    } else if (Bomb* bomb = item.getComponent<Bomb>()) {
        if (m)
            m->showBattleRoyaleRichKill(bomb->cFromName, victim, bomb->bFromPlayer, std::string(tags::bomb));
        bomb->explode();
    }
}

// The first argument is ignored, so unlike a direct hit this makes no exception for the bomb's
// owner.
void EventMgr::bombExplode(GameObject*, GameObject* usedItem) {
    if (!royale()) return;
    const bool player = compareTag(tags::player);
    if (!player && !compareTag(tags::enemy)) return;
    deadly(false);
    const Bomb* bomb = usedItem ? usedItem->getComponent<Bomb>() : nullptr;
    // deadly has already run here; without a Bomb there is just no owner to name in a kill line.
    if (FightManager* m = match(); m && bomb)
        m->showBattleRoyaleRichKill(bomb->cFromName, ownName(), bomb->bFromPlayer, std::string(tags::bomb));
}
