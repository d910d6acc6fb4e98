/*
 * Carries a fire ball from lying on the ground through its flight to the burst. useItem places it,
 * stores the heading and start time and swaps the looks; fixedUpdate then moves it each physics
 * step until the flight time runs out and explode ends it. bUsed and bExploded_ gate these stages.
 */
#include "royale/items/fire.hpp"

#include "arena/match/fight_manager.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "royale/items/item_look.hpp"

using namespace royale_items;

namespace {
constexpr float kRemoveDelay = 0.1f;
}

void Fire::start() {
    // A ball already thrown before start runs must keep its flying look.
    if (bUsed) return;
    show(stopSprite, true);
    show(moveSprite, false);
    show(movePS, false);
}

void Fire::useItem(glm::vec2 vCurPos, glm::vec2 vCurDir) {
    fUsedTime = engine::Time::time();
    bUsed = true;
    transform().setPosition({vCurPos, 0});
    vTargetDir = vCurDir;
    show(stopSprite, false);
    show(moveSprite, true);
    show(movePS, true);
    gameObject().setActive(true);
}

void Fire::fixedUpdate() {
    if (!bUsed || bExploded_) return;
    if (engine::Time::time() >= fUsedTime + kFlightTime) {
        explode();
        return;
    }
    // The heading is used at the length it was given, so only a unit vector flies at exactly
    // fAttackSpeed.
    const glm::vec2 step = vTargetDir * fAttackSpeed * engine::Time::fixedDeltaTime();
    const glm::vec3 at = transform().position();
    transform().setPosition({at.x + step.x, at.y + step.y, 0});
}

void Fire::explode() {
    // A ball bursts once, whether its flight ran out or a head met it; the husk that lingers
    // until its removal neither moves, sounds nor kills.
    if (bExploded_) return;
    bExploded_ = true;
    show(moveSprite, false);
    show(movePS, false);
    if (auto* c = getComponent<engine::Collider>()) c->setEnabled(false);
    spawnEffect(littleExplodePS, gameObject());
    if (FightManager* fm = FightManager::_instance->get()) fm->playExplodeMusic(&gameObject());
    engine::destroy(gameObject(), kRemoveDelay);
}
