// The menu and the playing HUD of a portrait game, and the small builders its screens share.
#include "scenes/block_scene_panels.hpp"

#include "config/localized_terms.hpp"
#include "config/my_button.hpp"
#include "engine/anim/tween.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/panel_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "modes/block/frame/mode_game_manager.hpp"
#include "scenes/theme.hpp"

#include <algorithm>
#include <cmath>

namespace scenes::mode_panels {

using namespace engine;

namespace {

constexpr Color kPill = rgba(0x111a2ee0);
constexpr Color kCard = rgba(0xffffffee);
constexpr Color kGold = rgb(0xffd84a);
constexpr Color kRim = rgba(0x0d1420e6);
constexpr glm::vec2 kPillSize{250, 64};
// The counters of play: the level row below the status line's rows and the score under it, or
// the level row this far above the screen's lower edge and the score over it, on a footer below
// where the head climbs. The header that the course comes out from under, over the status line's
// rows.
constexpr float kLevelRowY = 180;
constexpr float kCommentSize = 80;
constexpr float kLevelRowFromFoot = 66;
constexpr float kHeaderHeight = 136;
constexpr float kFooterHeight = 216;
constexpr Color kHeader = rgb(0x141c30);

// Springs a card in when the panel above it starts taking input.
class PopWhenShown : public Behaviour<PopWhenShown> {
public:
    void update() override {
        const PanelGroup* panel = gameObject().getComponentInParent<PanelGroup>();
        const bool shown = panel && panel->isShown();
        if (shown && !wasShown_) {
            transform().setLocalScale(0.84f);
            tween::scaleTo(gameObject(), 1.0f, 0.26f).ease(Ease::BackOut);
        }
        wasShown_ = shown;
    }

private:
    bool wasShown_ = false;
};

// Sways the hint's hand left and right under the words, as a finger would swipe.
class SwipeHint : public Behaviour<SwipeHint> {
public:
    float reach = 130;
    void update() override {
        if (auto* rect = getComponent<RectTransform>())
            rect->setAnchoredPosition({reach * std::sin(Time::time() * 2.6f), 0});
    }
};

// A dark pill with an icon at its left and a number filling the rest.
Label& pill(GameObject& parent, std::string name, const std::string& icon, glm::vec2 offset) {
    GameObject& p = area(parent, name + "Pill", {0.5f, 0}, kPillSize, offset);
    Image& back = p.addComponent<Image>();
    back.tint = kPill;
    back.cornerRadius = kPillSize.y / 2;
    back.raycastTarget = false;
    GameObject& i = createUiObject("icon", p);
    i.getComponent<RectTransform>()->anchor({0, 0.5f}).setPivot({0, 0.5f}).size({52, 52}).at({8, 0});
    Image& img = i.addComponent<Image>(icon);
    img.raycastTarget = false;
    img.preserveAspect = true;
    GameObject& t = createUiObject(std::move(name), p);
    t.getComponent<RectTransform>()->stretch(70, 4, 22, 4);
    Label& label = t.addComponent<Label>("0", 32, theme::kLight);
    label.style.bold = true;
    return label;
}

// A light card with a caption over a large number.
Label& stat(GameObject& parent, std::string name, const std::string& caption, glm::vec2 offset) {
    GameObject& card = area(parent, name + "Card", {0.5f, 0}, {290, 128}, offset);
    Image& back = card.addComponent<Image>();
    back.tint = kCard;
    back.cornerRadius = 30;
    back.raycastTarget = false;
    GameObject& top = area(card, "caption", {0.5f, 0}, {260, 40}, {0, 32});
    words(top, "text", caption, 28, theme::kInkSoft);
    GameObject& value = area(card, std::move(name), {0.5f, 0}, {260, 64}, {0, 86});
    return words(value, "text", "0", 52, theme::kInk);
}

Button& wired(Button& b, ModeGameManager& gm, void (ModeGameManager::*op)()) {
    b.onClick.add(gm, [&gm, op] { (gm.*op)(); });
    return b;
}

// A button with a picture at its left and its word beside it.
Button& iconButton(GameObject& parent, std::string name, std::string caption, theme::ButtonKind kind,
                   const std::string& icon, glm::vec2 anchor, glm::vec2 size, glm::vec2 offset) {
    Button& b = theme::button(parent, std::move(name), std::move(caption), kind, size);
    theme::place(b.gameObject(), anchor, size, offset);
    picture(b.gameObject(), "icon", icon, {0, 0.5f}, {size.y * 0.56f, size.y * 0.56f}, {size.y * 0.42f, -3});
    b.gameObject().find("caption")->getComponent<RectTransform>()->stretch(size.y * 0.8f, 4, 14, 10);
    return b;
}

void commentButton(GameObject& panel, ModeGameManager& gm) {
    // It leads to the comment screen, so it is there only once that screen is.
    const auto& known = Runtime::current().scenes();
    if (std::none_of(known.begin(), known.end(), [](const SceneInfo& i) { return i.name == "comment"; }))
        return;
    GameObject& badge = theme::badge(panel, "gold", "star");
    badge.setName("clickCommentButton");
    // In the corner across from the balances, below the status line's rows.
    theme::place(badge, {0, 0}, {kCommentSize, kCommentSize}, {56, 178});
    badge.find("mark")->getComponent<RectTransform>()->size({kCommentSize * 0.52f, kCommentSize * 0.52f});
    badge.getComponent<Image>()->raycastTarget = true;
    Button& b = badge.addComponent<Button>();
    badge.addComponent<MyButton>();
    wired(b, gm, &ModeGameManager::clickCommentButton);
    GameObject& dot = area(badge, "MentionCommentRedObj", {1, 0}, {28, 28}, {-12, 12});
    Image& red = dot.addComponent<Image>();
    red.tint = rgb(0xff3b2f);
    red.cornerRadius = 14;
    red.raycastTarget = false;
    gm.CommentBtnObj = &badge;
    gm.MentionCommentRedObj = &dot;
}

void swipeHint(GameObject& panel, ModeGameManager& gm, const std::string& hint) {
    GameObject& group = area(panel, "fingerLineObj", {0.5f, 0}, {560, 200}, {0, 1000});
    GameObject& line = area(group, "line", {0.5f, 0}, {300, 8}, {0, 40});
    Image& track = line.addComponent<Image>();
    track.tint = rgba(0xffffff70);
    track.cornerRadius = 4;
    track.raycastTarget = false;
    GameObject& handHolder = area(group, "hand", {0.5f, 0}, {96, 112}, {0, 86});
    handHolder.addComponent<SwipeHint>();
    picture(handHolder, "picture", "ui/hint_hand", {0.5f, 0.5f}, {84, 98});
    GameObject& text = area(group, "words", {0.5f, 0}, {560, 50}, {0, 168});
    words(text, "text", hint, 30, theme::kLight, true);
    gm.fingerLineObj = &group;
}

}  // namespace

// Shared builders

GameObject& layer(GameObject& canvas, std::string name, bool dims) {
    GameObject& o = createUiObject(std::move(name), canvas);
    o.getComponent<RectTransform>()->stretch();
    PanelGroup& panel = o.addComponent<PanelGroup>();
    // A layer over the game lets drags through; a dialog's shade takes every tap beneath it.
    panel.raycastTarget = false;
    if (dims) theme::shade(o);
    panel.hide();
    panel.settle();
    return o;
}

GameObject& area(GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 size, glm::vec2 offset) {
    GameObject& o = createUiObject(std::move(name), parent);
    theme::place(o, anchor, size, offset);
    return o;
}

Label& words(GameObject& parent, std::string name, std::string text, float size, Color colour,
             bool outlined) {
    GameObject& o = createUiObject(std::move(name), parent);
    o.getComponent<RectTransform>()->stretch();
    Label& l = o.addComponent<Label>(std::move(text), size, colour);
    l.style.bold = true;
    if (outlined) {
        l.style.outline = kRim;
        l.style.outlineWidth = 3;
    }
    return l;
}

GameObject& picture(GameObject& parent, std::string name, std::string sprite, glm::vec2 anchor,
                    glm::vec2 size, glm::vec2 offset) {
    return theme::picture(parent, std::move(name), std::move(sprite), anchor, size, offset).gameObject();
}

void popWhenShown(GameObject& card) { card.addComponent<PopWhenShown>(); }

// The menu

void buildMenu(GameObject& canvas, ModeGameManager& gm, const Words& w) {
    GameObject& menu = layer(canvas, "MENU_CG", false);
    gm.MENU_CG = menu.getComponent<PanelGroup>();

    gm.menuCoinText = &pill(menu, "menuCoinText", "currency/coin", {-135, 170});
    gm.menuRubyText = &pill(menu, "menuRubyText", "currency/ruby", {135, 170});

    GameObject& title = area(menu, "title", {0.5f, 0}, {640, 120}, {0, 290});
    Label& heading = words(title, "text", w.title, 84, theme::kLight, true);
    heading.style.outlineWidth = 6;

    gm.ReadyLevelText = &stat(menu, "ReadyLevelText", LocalizedTerms::Get("Level"), {-160, 440});
    gm.BestScoreText = &stat(menu, "BestScoreText", LocalizedTerms::Best_Score(), {160, 440});

    wired(iconButton(menu, "clickLevelModeBtn", LocalizedTerms::Get("Level"), theme::ButtonKind::Go,
                     "block/flag", {0.5f, 0}, {300, 110}, {-160, 610}),
          gm, &ModeGameManager::clickLevelModeBtn);
    wired(iconButton(menu, "clickEndlessModeBtn", LocalizedTerms::Endless(), theme::ButtonKind::Calm,
                     "block/crown", {0.5f, 0}, {300, 110}, {160, 610}),
          gm, &ModeGameManager::clickEndlessModeBtn);

    swipeHint(menu, gm, w.hint);

    const glm::vec2 foot{0.5f, 1};
    Button& back = theme::button(menu, "ReturnMain", LocalizedTerms::Back(), theme::ButtonKind::Stop,
                                 theme::kSmallButtonSize);
    theme::place(back.gameObject(), foot, theme::kSmallButtonSize, {-230, -90});
    wired(back, gm, &ModeGameManager::ReturnMain);
    wired(iconButton(menu, "jumpFreeVideoRuby3", "+3", theme::ButtonKind::Calm, "currency/ruby", foot,
                     theme::kSmallButtonSize, {0, -90}),
          gm, &ModeGameManager::jumpFreeVideoRuby3);
    Button& gift = iconButton(menu, "jumpRubyLibao", "+10", theme::ButtonKind::Go, "ui/gift", foot,
                              theme::kSmallButtonSize, {230, -90});
    wired(gift, gm, &ModeGameManager::jumpRubyLibao);
    gm.luckRubyLibaoBtn = &gift.gameObject();
    gift.gameObject().setActive(false);

    commentButton(menu, gm);
}

// Playing

void buildHud(GameObject& canvas, ModeGameManager& gm, ScorePlace scorePlace) {
    GameObject& hud = layer(canvas, "GAME_CG", false);
    gm.GAME_CG = hud.getComponent<PanelGroup>();
    const bool atFoot = scorePlace == ScorePlace::Foot;
    // Over the top: a soft band behind the counters, so that rows coming in under them still read
    // as the course. With the counters at the foot it is a solid header over the status line's
    // rows instead, from under which the course comes into sight, so that a notice never covers a
    // block's number.
    GameObject& band = createUiObject("band", hud);
    band.getComponent<RectTransform>()
        ->anchors({0, 0}, {1, 0})
        .setPivot({0.5f, 0})
        .size({0, atFoot ? kHeaderHeight : kLevelRowY + 130})
        .at({0, 0});
    Image& shade = band.addComponent<Image>();
    shade.tint = atFoot ? kHeader : rgba(0x0d142070);
    shade.raycastTarget = false;
    GameObject& fade = createUiObject("fade", band);
    fade.getComponent<RectTransform>()->anchors({0, 1}, {1, 1}).setPivot({0.5f, 0}).size({0, 36}).at({0, 0});
    Image& edge = fade.addComponent<Image>();
    edge.tint = rgba(0x0d142038);
    edge.raycastTarget = false;
    if (atFoot) {
        // And a footer under the counters, over the course that the head has left behind.
        GameObject& foot = createUiObject("footer", hud);
        foot.getComponent<RectTransform>()
            ->anchors({0, 1}, {1, 1})
            .setPivot({0.5f, 1})
            .size({0, kFooterHeight})
            .at({0, 0});
        Image& floor = foot.addComponent<Image>();
        floor.tint = kHeader;
        floor.raycastTarget = false;
        GameObject& rim = createUiObject("fade", foot);
        rim.getComponent<RectTransform>()
            ->anchors({0, 0}, {1, 0})
            .setPivot({0.5f, 1})
            .size({0, 36})
            .at({0, 0});
        Image& rimLook = rim.addComponent<Image>();
        rimLook.tint = rgba(0x0d142038);
        rimLook.raycastTarget = false;
    }
    // A row of counters, by its middle: from the top, or from the foot.
    auto row = [&](std::string name, glm::vec2 size, float fromTop, float fromFoot) -> GameObject& {
        return atFoot ? area(hud, std::move(name), {0.5f, 1}, size, {0, -fromFoot})
                      : area(hud, std::move(name), {0.5f, 0}, size, {0, fromTop});
    };

    // Level play: this level, the bar of the climb, the next level.
    GameObject& level = row("levelProcessObj", {600, 90}, kLevelRowY, kLevelRowFromFoot);
    auto badge = [&](const char* name, float x, Color colour) -> Label& {
        GameObject& b = area(level, std::string(name) + "Badge", {0.5f, 0.5f}, {84, 84}, {x, 0});
        Image& disc = b.addComponent<Image>();
        disc.tint = colour;
        disc.cornerRadius = 42;
        disc.raycastTarget = false;
        return words(b, name, "1", 40, theme::kLight, true);
    };
    gm.GameCurLevelText = &badge("GameCurLevelText", -250, rgb(0x2a9ee8));
    gm.GameNextLevelText = &badge("GameNextLevelText", 250, rgb(0x8a96ad));
    GameObject& track = area(level, "track", {0.5f, 0.5f}, {380, 34});
    Image& back = track.addComponent<Image>();
    back.tint = kPill;
    back.cornerRadius = 17;
    back.raycastTarget = false;
    GameObject& fill = createUiObject("barImage", track);
    fill.getComponent<RectTransform>()->stretch(5, 5, 5, 5);
    Image& bar = fill.addComponent<Image>();
    bar.tint = kGold;
    bar.cornerRadius = 12;
    bar.fill = FillMode::Horizontal;
    bar.fillAmount = 0;
    bar.raycastTarget = false;
    gm.levelProcessObj = &level;
    gm.barImage = &bar;

    // Endless play: the crown over the best score.
    GameObject& crown = row("endlessCrownObj", {360, 90}, kLevelRowY, kLevelRowFromFoot);
    picture(crown, "crown", "block/crown", {0.5f, 0.5f}, {84, 64}, {-70, -4});
    GameObject& best = area(crown, "best", {0.5f, 0.5f}, {170, 70}, {60, 0});
    Label& bestText = words(best, "GameBestScoreText", "0", 44, kGold, true);
    bestText.style.align = HAlign::Left;
    gm.endlessCrownObj = &crown;
    gm.GameBestScoreText = &bestText;

    GameObject& score = row("score", {400, 90}, kLevelRowY + 88, kLevelRowFromFoot + 90);
    Label& scoreText = words(score, "ScoreText", "0", 72, theme::kLight, true);
    scoreText.style.outlineWidth = 5;
    gm.ScoreText = &scoreText;
}

}  // namespace scenes::mode_panels
