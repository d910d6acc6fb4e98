/*
 * Builds the match's heads-up display and hands its pieces to the FightManager. The manager is
 * created first, because the builders store references to labels, panels and clips in its fields
 * as they make them. Steering and the run button are the exception: they keep no reference in the
 * manager, and the button looks it up when pressed. The small helpers for boxes, labels, pills and
 * clips are shared with the other HUD builders, which buildFightHud also calls.
 */
#include "arena/match/fight_manager.hpp"
#include "config/localized_terms.hpp"
#include "engine/anim/tween.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/input/joystick.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "scenes/fight_hud_parts.hpp"
#include "scenes/fight_parts.hpp"
#include "scenes/fight_world.hpp"
#include "scenes/royale_world.hpp"
#include "scenes/theme.hpp"

namespace scenes {

using namespace engine;

namespace hud {

namespace {
constexpr float kPillSlice = 26;
constexpr float kIconSize = 42;
constexpr float kRunButtonSize = 150;

// Grows from a little smaller with a small overshoot whenever its object is switched on.
class PopIn : public Behaviour<PopIn> {
public:
    // A running tween is stopped first, so that switching the object off and on quickly does not
    // leave two tweens pulling at the same scale. The scale restarts at 0.8 each time and reaches
    // 1 in a quarter of a second, with BackOut passing 1 briefly before it settles.
    void onEnable() override {
        tween::kill(gameObject());
        transform().setLocalScale(0.8f);
        tween::scaleTo(gameObject(), 1.0f, 0.25f).ease(Ease::BackOut);
    }
};

// The limit clock's pill is the label's own object, so that hiding the label hides the pill.
Ref<Label> clockPill(GameObject& canvas) {
    constexpr glm::vec2 size{196, kPillSize.y};
    GameObject& p = box(canvas, "timeLabel", {0.5f, 0}, size, {0, kTopRow});
    Image& back = p.addComponent<Image>("hud/pill");
    back.slice = kPillSlice;
    back.raycastTarget = false;
    Label& l = p.addComponent<Label>("05:00", 30, kHudText);
    l.style.bold = true;
    l.style.outline = kHudRim;
    l.style.outlineWidth = 3;
    GameObject& i = box(p, "icon", {0, 0.5f}, {kIconSize, kIconSize}, {10, 0});
    Image& img = i.addComponent<Image>("hud/icon_time");
    img.preserveAspect = true;
    img.raycastTarget = false;
    return Ref<Label>(l);
}

}  // namespace

// Makes two nested objects: the background, called name plus "Pill", and inside it the label under
// the plain name. To hide a whole counter, find it by the "Pill" name, as buildCounters does for
// the coins; hiding the returned label would leave the background and icon.
Ref<Label> pill(GameObject& parent, std::string name, const char* icon, glm::vec2 offset, glm::vec2 anchor) {
    GameObject& p = box(parent, name + "Pill", anchor, kPillSize, offset);
    Image& back = p.addComponent<Image>("hud/pill");
    back.slice = kPillSlice;
    back.raycastTarget = false;
    GameObject& i = createUiObject("icon", p);
    // Not made with box, which would use the anchor as the pivot too. Here the icon's centre is
    // placed half the pill's height from the left, plus 2, so it sits in the rounded end.
    i.getComponent<RectTransform>()
        ->anchor({0, 0.5f})
        .setPivot({0.5f, 0.5f})
        .size({kIconSize, kIconSize})
        .at({kPillSize.y / 2 + 2, 0});
    Image& img = i.addComponent<Image>(icon);
    img.preserveAspect = true;
    img.raycastTarget = false;
    // The name may be moved away only here, because the background's name was already built from
    // it above.
    Label& l = label(p, std::move(name), "0", 30, HAlign::Left);
    // The left margin is the pill's height plus 4, which starts the number to the right of the
    // icon.
    l.gameObject().getComponent<RectTransform>()->stretch(kPillSize.y + 4, 4, 14, 4);
    return Ref<Label>(l);
}

// Fills its parent, so the parent's box sets the text area. The reference is returned so that
// callers can change the style or the margins afterwards, as pill does.
Label& label(GameObject& parent, std::string name, std::string text, float size, HAlign align) {
    GameObject& o = createUiObject(std::move(name), parent);
    o.getComponent<RectTransform>()->stretch();
    Label& l = o.addComponent<Label>(std::move(text), size, kHudText);
    l.style.bold = true;
    l.style.align = align;
    l.style.outline = kHudRim;
    l.style.outlineWidth = 3;
    return l;
}

// The anchor doubles as the pivot, so the offset runs from a point of the parent to the same point
// of the box. With {1, 1} and a negative offset, the box's lower right corner lies that far inside
// the parent's corner.
GameObject& box(GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 size, glm::vec2 offset) {
    GameObject& o = createUiObject(std::move(name), parent);
    o.getComponent<RectTransform>()->anchor(anchor).setPivot(anchor).size(size).at(offset);
    return o;
}

// PopIn is private to this source, so the other HUD builders can get the effect only through this
// function.
void popInWhenShown(GameObject& o) { o.addComponent<PopIn>(); }

// Without an audio system the result is an empty reference, so the HUD can still be built and the
// clip fields simply stay empty.
Ref<AudioClip> clip(const char* name) {
    return Audio::exists() ? Audio::current().clip(name) : Ref<AudioClip>();
}

void buildCounters(GameObject& canvas, FightManager& fm) {
    // The pills stand in a row, each a pill's width plus 10 further right than the one before.
    fm.lengthLabel = pill(canvas, "lengthLabel", "hud/icon_length", {kMargin, kTopRow});
    fm.killLabel = pill(canvas, "killLabel", "hud/icon_kill", {kMargin + kPillSize.x + 10, kTopRow});
    fm.collectGoldNumLabel =
        pill(canvas, "collectGoldNumLabel", "currency/coin", {kMargin + 2 * (kPillSize.x + 10), kTopRow});
    fm.timeLabel = clockPill(canvas);
    // Royale counts who is left instead of coins picked up.
    fm.arrRoyaleHideObj.emplace_back(canvas.find("collectGoldNumLabelPill"));

    // The coin that pops beside the coin count when it rises.
    GameObject* coins = canvas.find("collectGoldNumLabelPill");
    // A child of the coin pill, so it disappears together with it. It hangs from the pill's right
    // edge, and the pill must already exist because it is found by name and dereferenced
    // unchecked.
    GameObject& fly = box(*coins, "jinBiSprite", {1, 0.5f}, {46, 46}, {-4, 0});
    Image& coin = fly.addComponent<Image>("currency/coin");
    coin.raycastTarget = false;
    coin.preserveAspect = true;
    fm.jinBiSprite = Ref<GameObject>(fly);
}

void buildControls(GameObject& canvas) {
    // The left part of the screen takes the finger that steers; the base appears under it.
    GameObject& area = createUiObject("joystick", canvas);
    // Covers the left 45 percent of the width and runs from 30 percent of the height down to the
    // bottom, which leaves the counters at the top and the run button on the right outside it.
    area.getComponent<RectTransform>()->anchors({0, 0.3f}, {0.45f, 1});
    Joystick& stick = area.addComponent<Joystick>();
    stick.baseSprite = "hud/joystick_base";
    stick.knobSprite = "hud/joystick_knob";
    stick.baseSize = 220;
    stick.knobSize = 96;
    stick.radius = 90;
    stick.restPlace = {0.32f, 0.66f};

    GameObject& run = box(canvas, "speedButtonPress", {1, 1}, {kRunButtonSize, kRunButtonSize},
                          {-kMargin - 40, -kMargin - 40});
    run.addComponent<Image>("hud/run_button").preserveAspect = true;
    Button& b = run.addComponent<Button>();
    // Hold suits a button that acts on both press and release: running lasts as long as it is held
    // down.
    b.bindKey("Space", KeyMode::Hold);
    b.onPress.add(b, [] {
        // The manager is looked up at each press instead of being captured, so a press with no
        // manager alive does nothing.
        if (FightManager* fm = FightManager::_instance->get()) fm->speedButtonPress();
    });
    b.onRelease.add(b, [] {
        if (FightManager* fm = FightManager::_instance->get()) fm->speedButtonRelease();
    });
    addPlayHint(run, PlayHint::Run);
}

}  // namespace hud

// Call it after the arena is built: the shield and the classic and royale objects are looked up in
// the scene by name, not made here.
void buildFightHud(Scene& scene) {
    GameObject& manager = scene.create("FightManager");
    manager.addComponent<AudioSource>();
    FightManager& fm = manager.addComponent<FightManager>();
    fm.dieAC = hud::clip("die");
    fm.useItemAC = hud::clip("hud_item_use");
    fm.eatItemAC = hud::clip("hud_item_eat");
    fm.royaleBoomAC = hud::clip("hud_boom");
    // A template is preferred and a live object is the fallback. If neither exists, protectBgObj
    // keeps its default.
    GameObject* shield = scene.findTemplate("protectBg");
    if (!shield) shield = scene.find("protectBg");
    if (shield) fm.protectBgObj = Ref<GameObject>(shield);

    GameObject& canvas = theme::canvas(scene, "FightHud", 10);
    hud::buildControls(canvas);
    hud::buildCounters(canvas, fm);
    hud::buildRankTable(canvas, fm);
    hud::buildKillBanner(canvas, fm);
    hud::buildRelivePanel(canvas, fm);
    hud::buildTextLine(canvas, fm);
    hud::buildBotSpawner(scene);
    hud::buildRoyaleHud(canvas, fm);
    fm.classicSceneObj = Ref<GameObject>(builtObject(scene, kClassicSceneName));
    fm.royaleSceneObj = Ref<GameObject>(builtObject(scene, kRoyaleSceneName));
    fm.royaleSpawnObj = Ref<GameObject>(builtObject(scene, kRoyaleSpawnName));
}

}  // namespace scenes
