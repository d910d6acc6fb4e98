/*
 * Throws a bomb to a fixed landing point, marks the blast there while the fuse burns, then reports
 * the hit to each snake in reach. useItem stores the start, the landing point and the time;
 * fixedUpdate works out the phase from the time passed since then. Hits are dealt by
 * checkExplodePlayer before explode hides the bomb and has it destroyed.
 */
#include "royale/items/bomb.hpp"

#include "arena/match/fight_manager.hpp"
#include "arena/snake/event_mgr.hpp"
#include "arena/view/used_item.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "royale/items/item_look.hpp"

#include <vector>

using engine::GameObject;
using namespace royale_items;

namespace {
constexpr float kRemoveDelay = 0.1f;
}

void Bomb::start() {
    if (bUsed) return;
    show(stopSprite, true);
    show(usedCircle, false);
    show(usedPS, false);
    show(usedSprite, false);
}

void Bomb::useItem(glm::vec2 curPos, glm::vec2 curDir) {
    bUsed = true;
    fUsedTime = engine::Time::time();
    vBeginPos = curPos;
    // One distance serves as both throw length and blast radius. This holds for a curDir of length
    // 1; a longer one would throw further.
    vTargetPos = curPos + fExplodeDistance * curDir;
    transform().setPosition({vBeginPos, 0});
    gameObject().setActive(true);
    show(stopSprite, false);
    show(usedCircle, false);
    show(usedPS, true);
    show(usedSprite, true);
}

void Bomb::fixedUpdate() {
    if (!bUsed || bExplode) return;
    const float t = engine::Time::time() - fUsedTime;
    if (t <= fShootTime) {
        // Worked out from the start each step, not added up, so uneven steps cause no drift: at
        // half of fShootTime the bomb is midway.
        transform().setPosition({vBeginPos + (vTargetPos - vBeginPos) * t / fShootTime, 0});
    } else if (t < kFuseTime + fShootTime) {
        gameObject().setActive(true);
        show(stopSprite, false);
        show(usedPS, true);
        show(usedSprite, true);
        if (GameObject* circle = usedCircle.get()) {
            // The blast is measured from the landing point, which the last throw step may fall
            // just short of: the circle stands where the blast will reach.
            circle->transform().setPosition({vTargetPos, 0});
            circle->setActive(true);
        }
    }
    // Tested apart from the phases above, so a late step that skips the whole fuse phase still
    // sets the bomb off.
    if (t >= kFuseTime + fShootTime) {
        checkExplodePlayer();
        explode();
    }
}

// Reach is measured to a snake's root, not along its body, and a root at exactly fExplodeDistance
// escapes. The thrower is spared only if the UsedItem marker names it.
void Bomb::checkExplodePlayer() {
    FightManager* fm = FightManager::_instance->get();
    if (!fm) return;
    const UsedItem* marker = getComponent<UsedItem>();
    GameObject* thrower = marker ? marker->getFromHeadAll() : nullptr;
    // Deaths take snakes off the list while it is walked.
    const std::vector<engine::Ref<GameObject>> snakes = fm->allSortSnakeList;
    for (const auto& ref : snakes) {
        GameObject* root = ref.get();
        // The copied list may still hold snakes that died earlier in this loop; a root that has
        // gone reads as null.
        if (!root || root == thrower) continue;
        if (glm::distance(planeOf(*root), vTargetPos) >= fExplodeDistance) continue;
        // The hit is handled by the EventMgr on the child named "head"; a root without one is
        // passed over.
        GameObject* h = root->find("head");
        if (EventMgr* rules = h ? h->getComponent<EventMgr>() : nullptr)
            rules->bombExplode(root, &gameObject());
    }
}

void Bomb::explode() {
    if (bExplode) return;
    bExplode = true;
    show(usedCircle, false);
    show(usedPS, false);
    show(usedSprite, false);
    // The object stays for kRemoveDelay after the burst, so its collider is switched off at once.
    if (auto* c = getComponent<engine::Collider>()) c->setEnabled(false);
    spawnEffect(bigExplodePS, gameObject());
    if (FightManager* fm = FightManager::_instance->get()) fm->playExplodeMusic(&gameObject());
    engine::destroy(gameObject(), kRemoveDelay);
}
