// The Royale part of the match HUD: the minimap with the safe circle, the next target circle and
// the player's arrow; the count of snakes left; and the winner line. In Royale the rank table and
// the coin count give way to them.
#include "arena/creation/create_head_mgr.hpp"
#include "arena/match/fight_manager.hpp"
#include "arena/view/use_hud.hpp"
#include "config/localized_terms.hpp"
#include "engine/core/time.hpp"
#include "engine/render/painter.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/widget.hpp"
#include "royale/royale_spawn.hpp"
#include "scenes/fight_hud_parts.hpp"
#include "scenes/royale_world.hpp"

#include <algorithm>
#include <cmath>

namespace scenes::hud {

using namespace engine;

namespace {

// The minimap shows the map's radius at 5 pixels a world unit; the frame leaves a rim around it.
constexpr float kMapPixels = 2 * GameConfig::fDefaultPoisonRadius * 5;
constexpr float kFrame = kMapPixels + 20;
// The circles are drawn at this size and scaled by the director: 1.6 for the whole map.
constexpr float kCircleBase = kMapPixels / 1.6f;
constexpr float kMarkerSize = 22;

// A circle outline of round dots that keeps its line width whatever the object's scale, so the
// last, smallest circle is as easy to see as the first.
class DotRing : public Behaviour<DotRing, Widget> {
public:
    Color color = kWhite;
    float dot = 4;
    float spacing = 4;

    void draw(Painter& painter, const DrawContext& at) override {
        const glm::vec2 c = at.rect.center();
        const float r = std::min(at.rect.w, at.rect.h) / 2;
        if (r < 1) return;
        const int n = std::clamp(static_cast<int>(2 * static_cast<float>(M_PI) * r / spacing), 12, 400);
        for (int i = 0; i < n; ++i) {
            const float a = 2 * static_cast<float>(M_PI) * static_cast<float>(i) / static_cast<float>(n);
            const glm::vec2 p = c + r * glm::vec2(std::cos(a), std::sin(a));
            painter.box({p.x - dot / 2, p.y - dot / 2, dot, dot}, color, dot / 2);
        }
    }
};

// Blinks the next target circle for the few seconds after it is announced, so the eye finds it.
class TargetBlink : public Behaviour<TargetBlink> {
public:
    void update() override {
        auto* ring = getComponent<DotRing>();
        const RoyaleSpawn* director = RoyaleSpawn::_instance->get();
        if (!ring || !director) return;
        const bool hidden = RoyaleSpawn::iPoisonTurn == 0;
        const bool blink = director->inMentionPoison() && std::fmod(Time::time(), 0.5f) < 0.25f;
        ring->color.a = hidden ? 0.0f : blink ? 0.35f : 1.0f;
    }
};

GameObject& circle(GameObject& map, const char* name, Color color, float dot, float spacing) {
    GameObject& o = box(map, name, {0.5f, 0.5f}, {kCircleBase, kCircleBase});
    o.transform().setLocalScale(1.6f);
    DotRing& ring = o.addComponent<DotRing>();
    ring.color = color;
    ring.dot = dot;
    ring.spacing = spacing;
    ring.raycastTarget = false;
    return o;
}

void buildMiniMap(GameObject& canvas, FightManager& fm, RoyaleSpawn* director) {
    GameObject& frame = box(canvas, "miniMap", {1, 0}, {kFrame, kFrame}, {-kMargin, kTopRow});
    Image& back = frame.addComponent<Image>("royale/minimap");
    back.raycastTarget = false;
    fm.arrRoyaleShowObj.emplace_back(frame);

    GameObject& safe = circle(frame, "runPoisionCircleSprite", rgb(0xffffff), 4, 3);
    GameObject& target = circle(frame, "targetPoisionCircleSprite", rgb(0xffd84a), 4, 9);
    target.addComponent<TargetBlink>();

    GameObject& marker = box(frame, "playerInMiniMapObj", {0.5f, 0.5f}, {kMarkerSize, kMarkerSize});
    Image& arrow = marker.addComponent<Image>("royale/minimap_player");
    arrow.raycastTarget = false;

    if (!director) return;
    director->runPoisionCircleSprite = Ref<GameObject>(safe);
    director->targetPoisionCircleSprite = Ref<GameObject>(target);
    director->playerInMiniMapObj = Ref<GameObject>(marker);
}

void buildWinnerLine(GameObject& canvas, FightManager& fm) {
    GameObject& line = box(canvas, "resultRoyaleLabel", {0.5f, 0.5f}, {1000, 120}, {0, -120});
    Label& text = line.addComponent<Label>(LocalizedTerms::WINNER_WINNER__CHICKEN_DINNER_(), 60, kGold);
    text.style.bold = true;
    text.style.outline = kHudRim;
    text.style.outlineWidth = 6;
    popInWhenShown(line);
    fm.resultRoyaleLabel = Ref<Label>(text);
}

// The danger zone's "-n" over the player's snake: a layer for the numbers, a holder template that
// follows the snake on it, and the snake creator's template that carries the follower.
void buildDamageNumbers(GameObject& canvas) {
    GameObject& layer = createUiObject(UseHUD::kLayerName, canvas);
    layer.getComponent<RectTransform>()->stretch();
    Scene& scene = canvas.scene();
    GameObject& holder = scene.createTemplate("poisonHudTextHolder");
    holder.addComponent<RectTransform>().size({120, 50});
    GameObject& follower = scene.createTemplate("poisonSubHpHudText");
    follower.addComponent<UseHUD>().m_hudTextPrefab = Ref<GameObject>(holder);
    for (const auto& o : scene.objects())
        if (auto* creator = o->getComponent<CreateHeadMgr>())
            creator->poisonSubHpHudTextPrefab = Ref<GameObject>(follower);
}

}  // namespace

void buildRoyaleHud(GameObject& canvas, FightManager& fm) {
    // The alive count takes the coin count's place at the top left.
    fm.royaleAliveNumLabel =
        pill(canvas, "royaleAliveNumLabel", "royale/icon_alive", {kMargin + 2 * (kPillSize.x + 10), kTopRow});
    if (GameObject* pillObj = canvas.find("royaleAliveNumLabelPill"))
        fm.arrRoyaleShowObj.emplace_back(pillObj);
    if (GameObject* table = canvas.find("rankTable")) fm.arrRoyaleHideObj.emplace_back(table);

    RoyaleSpawn* director = nullptr;
    if (GameObject* o = builtObject(canvas.scene(), kRoyaleSpawnName))
        director = o->getComponent<RoyaleSpawn>();
    buildMiniMap(canvas, fm, director);
    buildWinnerLine(canvas, fm);
    buildDamageNumbers(canvas);
}

}  // namespace scenes::hud
