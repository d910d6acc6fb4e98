// The danger zone: the path of the four target circles, the announcement and closing of each turn,
// the hurt it does once a second to every snake outside, and the two circles and the player's
// marker on the minimap. Everything is worked out in single precision, so the path is the same
// on every machine.
#include "royale/royale_spawn.hpp"

#include "arena/match/fight_manager.hpp"
#include "arena/snake/body_manager.hpp"
#include "arena/snake/event_mgr.hpp"
#include "arena/tags.hpp"
#include "arena/view/use_hud.hpp"
#include "config/localized_terms.hpp"
#include "engine/core/time.hpp"

#include <cmath>

namespace {

// 2^k as a float, exact for the few turns there are.
float pow2(int k) { return std::ldexp(1.0f, k); }

float distance(glm::vec2 a, glm::vec2 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

// The radius of circle k: the whole map halved k times.
float turnRadius(int k) { return GameConfig::fDefaultPoisonRadius / pow2(k); }

// A world point on the minimap. Interface coordinates run down the screen, world ones up it.
glm::vec3 onMiniMap(glm::vec2 world) {
    const float k = RoyaleSpawn::fUiToSceneIndex;
    return {k * world.x, -k * world.y, 0};
}

}  // namespace

std::vector<glm::vec2> RoyaleSpawn::getValidPathArray(glm::vec2 vCenter, int iTurn) {
    const float R = GameConfig::fDefaultPoisonRadius;
    // The farthest circle k's centre may sit from circle k - 1's and still lie wholly inside it.
    const float r = R / pow2(iTurn - 1) - R / pow2(iTurn);
    if (iTurn <= 1) {
        if (distance({0, 0}, vCenter) <= r) return {vCenter};
        return {};
    }
    const float step = R / pow2(iTurn + 1);
    // Depth first, taking the first fit: the path is a fixed function of the final centre.
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): the points are the running sums
    for (float x = vCenter.x - r; x <= vCenter.x + r; x += step) {
        // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): the same on every machine
        for (float y = vCenter.y - r; y <= vCenter.y + r; y += step) {
            const glm::vec2 p{x, y};
            if (distance(p, vCenter) > r) continue;
            std::vector<glm::vec2> path = getValidPathArray(p, iTurn - 1);
            if (static_cast<int>(path.size()) != iTurn - 1) continue;
            path.push_back(vCenter);
            return path;
        }
    }
    return {};
}

bool RoyaleSpawn::inSafeAreaPos(const glm::vec3& vPos) {
    return distance({vPos.x, vPos.y}, vNowPoisonCenter.get()) <= fNowPoisonRadius;
}

bool RoyaleSpawn::inSafeAreaObj(const engine::GameObject* oHeadAll) {
    if (!oHeadAll) return true;
    return inSafeAreaPos(oHeadAll->transform().position());
}

void RoyaleSpawn::mentionPoision(int iTurn) {
    fLastPoisonRadius = fTarPoisonRadius.get();
    vLastPoisonCenter = vTarPoisonCenter.get();
    iPoisonTurn = iTurn;
    fTarPoisonRadius = turnRadius(iTurn);
    if (iTurn >= 1 && iTurn <= static_cast<int>(arrCenterPath.size()))
        vTarPoisonCenter = arrCenterPath[iTurn - 1];

    if (engine::GameObject* target = targetPoisionCircleSprite.get()) {
        target->transform().setLocalPosition(onMiniMap(vTarPoisonCenter));
        target->transform().setLocalScale(vDefaultTargetPoisionCircleSpriteScale * fTarPoisonRadius.get() /
                                          GameConfig::fDefaultPoisonRadius);
    }
    if (FightManager* fm = FightManager::_instance->get())
        fm->showSimpleTextMsg(LocalizedTerms::Danger_zone_will_spread());
    updateCanGenerateFoodLocID();
}

void RoyaleSpawn::updatePoisonScene() {
    const float t = engine::Time::time();
    const float spread = static_cast<float>(iPoisonSpreadInterval.get());
    // After the spread the circle keeps the values of its last step inside it.
    if (t > fBeginSpreadTime + spread) return;
    const float f = (t - fBeginSpreadTime) / spread;
    vNowPoisonCenter = vLastPoisonCenter.get() + (vTarPoisonCenter.get() - vLastPoisonCenter.get()) * f;
    fNowPoisonRadius = fLastPoisonRadius - (fLastPoisonRadius - fTarPoisonRadius) * f;
    if (engine::GameObject* zone = poisonAreaObj.get()) {
        const glm::vec2 c = vNowPoisonCenter.get();
        zone->transform().setPosition({c.x, c.y, 0});
        zone->transform().setLocalScale(vDefaultPoisonAreaObjScale * fNowPoisonRadius.get() /
                                        GameConfig::fDefaultPoisonRadius);
    }
}

void RoyaleSpawn::updateMiniMapPoison() {
    engine::GameObject* circle = runPoisionCircleSprite.get();
    if (!circle) return;
    circle->transform().setLocalPosition(onMiniMap(vNowPoisonCenter));
    circle->transform().setLocalScale(vDefaultRunPoisionCircleSpriteScale * fNowPoisonRadius.get() /
                                      GameConfig::fDefaultPoisonRadius);
}

void RoyaleSpawn::updatePlayerInMiniMap() {
    engine::GameObject* marker = playerInMiniMapObj.get();
    engine::GameObject* player = FightManager::playerHeadAll->get();
    if (!marker || !player) return;
    const glm::vec3 p = player->transform().position();
    marker->transform().setLocalPosition(onMiniMap({p.x, p.y}));
    if (engine::GameObject* h = player->find("head")) marker->transform().setUp(h->transform().up());
}

void RoyaleSpawn::checkPoisonSubHp() {
    if (fProcessTime < fLastSubHpTime + 1) return;
    fLastSubHpTime = fProcessTime;
    FightManager* fm = FightManager::_instance->get();
    if (!fm) return;
    const int n = 1 << iPoisonTurn;
    // A death takes the snake off the live list, so walk a copy.
    const std::vector<engine::Ref<engine::GameObject>> snakes = fm->allSortSnakeList;
    for (const auto& ref : snakes) {
        engine::GameObject* root = ref.get();
        if (!root || inSafeAreaObj(root)) continue;
        engine::GameObject* h = root->find("head");
        if (!h) continue;
        auto* body = h->getComponent<BodyManager>();
        if (body && body->bodyLen > GameConfig::defaultBodyLen) {
            body->sub_body_len(root, n);
            if (!h->compareTag(tags::player)) continue;
            engine::GameObject* hud = root->find("poisonSubHpHudText");
            if (!hud) continue;
            if (auto* text = hud->getComponent<UseHUD>()) text->showSubHP(n);
            fm->showSimpleTextMsg(LocalizedTerms::You_are_bleeding_please_go_to_the_Safe_Zone());
        } else if (auto* events = h->getComponent<EventMgr>()) {
            events->subBodyLenToZero();
        }
    }
}
