// The merge scene's heads-up bar, its buttons and the tutorial's arrows.
#include "config/localized_terms.hpp"
#include "config/my_button.hpp"
#include "engine/anim/tween.hpp"
#include "engine/core/time.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rect_transform.hpp"
#include "modes/merge/guide_manager.hpp"
#include "modes/merge/home_controller.hpp"
#include "modes/merge/player_level.hpp"
#include "modes/merge/run_slot_manager.hpp"
#include "modes/merge/speed_button.hpp"
#include "modes/merge/text_with_icon.hpp"
#include "scenes/common_services.hpp"
#include "scenes/merge_scene_parts.hpp"
#include "scenes/theme.hpp"
#include "shell/services/rewarded_video_button.hpp"

#include <algorithm>
#include <cmath>

namespace scenes::merge {

using namespace engine;

namespace {

constexpr Color kPill = rgba(0x1d3b2bcc);
constexpr Color kPillText = rgb(0xfff4dc);
constexpr Color kBarBack = rgba(0x1d3b2b99);
constexpr Color kBarFill = rgb(0xffc93c);
constexpr glm::vec2 kBarSize{300, 26};
constexpr float kFootY = -96;
constexpr float kTopRowY = 32;
constexpr float kTopRowHeight = 52;
constexpr float kBalanceHeight = 64;  // the balance pills' usual height
// The level row stands below the status line's rows, with room for the star's points.
constexpr float kLevelRowY = 182;
// The foot row: two round buttons at each side of the buy button, each with its caption inside
// its own column, so that no word runs into the next control.
constexpr float kFootEdge = 64;
constexpr float kFootInner = 184;
constexpr glm::vec2 kBuySize{208, 136};

// Bobs up and down over what it points at, so the eye finds it.
class Bob : public Behaviour<Bob> {
public:
    float amplitude = 0.12f;
    void onEnable() override { clock_ = 0; }
    void update() override {
        clock_ += Time::deltaTime();
        GameObject* look = gameObject().childCount() > 0 ? gameObject().child(0) : nullptr;
        if (look) look->transform().setLocalPosition({0, amplitude * std::sin(clock_ * 6.0f), 0});
    }

private:
    float clock_ = 0;
};

GameObject& pill(GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
    GameObject& p = createUiObject(std::move(name), parent);
    theme::place(p, anchor, size, offset);
    Image& back = p.addComponent<Image>();
    back.tint = kPill;
    back.cornerRadius = size.y / 2;
    back.raycastTarget = false;
    return p;
}

// An arrow over the field pointing along `down`, in the world so it stays over what it shows.
GameObject& arrow(Scene& s, std::string name, glm::vec3 at, float turn) {
    GameObject& a = s.create(std::move(name));
    a.setLayer("Guide");
    a.transform().setPosition(at);
    a.transform().rotate({0, 0, 1}, turn);
    a.addComponent<Bob>();
    GameObject& look = s.create("look", &a);
    auto& sprite = look.addComponent<SpriteRenderer>("merge/arrow", glm::vec2(0.55f, 0.73f));
    sprite.sortingOrder = 60;
    a.setActive(false);
    return a;
}

void topBar(GameObject& canvas, HomeController& home) {
    // The balances and the two corner buttons share one row above the status line's rows, so a
    // notice there never hides a button or the money; the level lies below them.
    buildBalanceBar(canvas, kTopRowY - kTopRowHeight / 2, kTopRowHeight / kBalanceHeight);
    Button& back =
        iconButton(canvas, "jumpBackMain", "merge/icon_back", "", {0, 0}, {40, kTopRowY}, kTopRowHeight + 4);
    back.onClick.add(home, [&home] { home.jumpBackMain(); });
    Button& career = iconButton(canvas, "ShowCareerDialog", "merge/icon_career", "", {1, 0}, {-40, kTopRowY},
                                kTopRowHeight + 4);
    career.onClick.add(home, [&home] { home.ShowCareerDialog(); });

    // The level: a star with the number and the bar of experience beside it.
    GameObject& levelRow = createUiObject("playerLevel", canvas);
    theme::place(levelRow, {0.5f, 0}, {400, 80}, {0, kLevelRowY});
    auto& level = levelRow.addComponent<PlayerLevel>();
    picture(levelRow, "star", "merge/star", {0, 0.5f}, {40, 0}, {84, 84});
    level.levelTxt = &label(levelRow, "levelTxt", "1", {0, 0.5f}, {40, 4}, {60, 40}, 30, theme::kInk);
    GameObject& bar = createUiObject("bar", levelRow);
    bar.getComponent<RectTransform>()->anchor({0, 0.5f}).setPivot({0, 0.5f}).size(kBarSize).at({92, 0});
    Image& barBack = bar.addComponent<Image>();
    barBack.tint = kBarBack;
    barBack.cornerRadius = kBarSize.y / 2;
    barBack.raycastTarget = false;
    GameObject& fill = createUiObject("levelProgress", bar);
    fill.getComponent<RectTransform>()
        ->anchor({0, 0.5f})
        .setPivot({0, 0.5f})
        .size({0, kBarSize.y - 8})
        .at({4, 0});
    Image& fillLook = fill.addComponent<Image>();
    fillLook.tint = kBarFill;
    fillLook.cornerRadius = (kBarSize.y - 8) / 2;
    fillLook.raycastTarget = false;
    level.levelProgress = fill.getComponent<RectTransform>();
    level.fullSize = {kBarSize.x - 8, kBarSize.y - 8};
    home.playerLevel = &level;

    // What the runway earns, inside the road's top bend.
    GameObject& rate = pill(canvas, "earningPill", {0.5f, 0}, {0, 262}, {340, 56});
    picture(rate, "coin", "currency/coin", {0, 0.5f}, {34, 0}, {44, 44});
    Label& rateText = label(rate, "earningPerSecTxt", "0", {0.5f, 0.5f}, {22, 0}, {270, 48}, 30, kPillText);
    if (RunSlotManager* runway = home.slotManager.get()) runway->earningPerSecTxt = &rateText;
}

void footBar(GameObject& canvas, HomeController& home) {
    Button& shop = iconButton(canvas, "ShowShopDialog", "merge/icon_shop", LocalizedTerms::Shop(), {0, 1},
                              {kFootEdge, kFootY});
    shop.onClick.add(home, [&home] { home.ShowShopDialog(); });
    Button& exchange = iconButton(canvas, "ShowExchangeDialog", "merge/icon_exchange",
                                  LocalizedTerms::EXCHANGE(), {0, 1}, {kFootInner, kFootY});
    exchange.onClick.add(home, [&home] { home.ShowExchangeDialog(); });

    // The buy button: the first plane and its price with a coin beside it.
    Button& buy = theme::button(canvas, "OnBuyClick", "", theme::ButtonKind::Go, kBuySize);
    theme::place(buy.gameObject(), {0.5f, 1}, kBuySize, {0, kFootY});
    buy.onClick.add(home, [&home] { home.OnBuyClick(); });
    picture(buy.gameObject(), "plane", planeSprite(0), {0.5f, 0.5f}, {-54, -6}, {88, 88});
    GameObject& priceRow = createUiObject("priceRow", buy.gameObject());
    theme::place(priceRow, {0.5f, 0.5f}, {120, 50}, {44, -6});
    Label& price = label(priceRow, "buyPrice", "50", {0.5f, 0.5f}, {-12, 0}, {120, 50}, 34, theme::kLight);
    price.style.outline = theme::kGreenRim;
    price.style.outlineWidth = 3;
    // The coin keeps clear of the digits however many there are.
    GameObject& coinHolder = createUiObject("coinHolder", priceRow);
    theme::place(coinHolder, {0.5f, 0.5f}, {2, 2}, {0, 0});
    picture(coinHolder, "coin", "currency/coin", {0.5f, 0.5f}, {22, 0}, {34, 34});
    auto& withIcon = priceRow.addComponent<TextWithIcon>();
    withIcon.text = &price;
    withIcon.icon = &coinHolder;
    withIcon.isLeft = false;
    home.buyPrice = &price;

    Button& speed =
        iconButton(canvas, "ShowSpeedX2Dialog", "currency/speed", "x2", {1, 1}, {-kFootInner, kFootY});
    speed.onClick.add(home, [&home] { home.ShowSpeedX2Dialog(); });
    auto& speedButton = speed.gameObject().addComponent<SpeedButton>();
    speedButton.speedIcon = speed.gameObject().find("icon");
    Label& left =
        label(speed.gameObject(), "speedTimeTxt", "", {0.5f, 0.5f}, {0, -4}, {100, 44}, 28, theme::kLight);
    left.style.outline = theme::kBlueRim;
    left.style.outlineWidth = 3;
    speedButton.speedTimeTxt = &left;
    if (RunSlotManager* runway = home.slotManager.get()) runway->speedBtn = &speedButton;

    Button& video = iconButton(canvas, "RewardedVideoButton", "currency/ruby", LocalizedTerms::FREE(), {1, 1},
                               {-kFootEdge, kFootY});
    picture(video.gameObject(), "play", "hud/mark_video", {1, 0}, {-16, 18}, {40, 40});
    video.gameObject().addComponent<RewardedVideoButton>();
}

}  // namespace

Label& label(GameObject& parent, std::string name, std::string text, glm::vec2 anchor, glm::vec2 offset,
             glm::vec2 size, float fontSize, Color colour, bool bold) {
    return theme::label(parent, std::move(name), std::move(text), anchor, size, offset, fontSize, colour,
                        bold);
}

Image& picture(GameObject& parent, std::string name, std::string sprite, glm::vec2 anchor, glm::vec2 offset,
               glm::vec2 size) {
    return theme::picture(parent, std::move(name), std::move(sprite), anchor, size, offset);
}

Button& iconButton(GameObject& parent, std::string name, std::string icon, std::string caption,
                   glm::vec2 anchor, glm::vec2 offset, float size) {
    GameObject& o = createUiObject(std::move(name), parent);
    theme::place(o, anchor, {size, size}, offset);
    o.addComponent<Image>("ui/badge_blue");
    Button& b = o.addComponent<Button>();
    o.addComponent<MyButton>();
    picture(o, "icon", std::move(icon), {0.5f, 0.5f}, {0, caption.empty() ? 0.0f : -8.0f},
            glm::vec2(size * 0.56f));
    if (!caption.empty()) {
        // No wider than the gap between the buttons' centres, and smaller when the word is long.
        Label& word = label(o, "caption", std::move(caption), {0.5f, 1}, {0, -4},
                            {std::min(size + 8, kFootInner - kFootEdge), 32}, 24, theme::kLight);
        word.style.fit = true;
        word.style.outline = theme::kDarkRim;
        word.style.outlineWidth = 3;
    }
    return b;
}

void buildHud(Scene& s, HomeController& home) {
    GameObject& canvas = theme::canvas(s, "HomeCanvas", kHudOrder);
    topBar(canvas, home);
    footBar(canvas, home);

    GameObject& tutorial = s.create("guideManager");
    auto& guide = tutorial.addComponent<GuideManager>();
    guide.buyGuide = &arrow(s, "buyGuide", {0, -3.95f, 0}, 0);
    guide.mergeGuide = &arrow(s, "mergeGuide", kGridCentre + glm::vec3(0, 0.6f, 0), 90);
    guide.startGuide = &arrow(s, "startGuide", kRunwayAt + glm::vec3(0, 0.95f, 0), 0);
    guide.returnGuide = &arrow(s, "returnGuide", kGridCentre + glm::vec3(-0.6f, 1.45f, 0), 0);
    home.guideManager = &guide;
}

}  // namespace scenes::merge
