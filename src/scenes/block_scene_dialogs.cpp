// The dialogs of a portrait game: the relive offer, the result with its coins, ruby and tripled
// reward, and the panels of the two menu gifts.
#include "config/localized_terms.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/panel_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "modes/block/frame/mode_game_manager.hpp"
#include "scenes/block_scene_panels.hpp"
#include "scenes/theme.hpp"

#include <utility>
#include <vector>

namespace scenes::mode_panels {

using namespace engine;

namespace {

// Builds each dialog once as a hidden layer on the canvas, with a card in its middle, and stores
// in the ModeGameManager pointers to the layers and to the labels and objects that change in play.
// Clicks go back to the same manager through member functions bound by wired. Little is decided
// here: the manager works the dialogs through those pointers, and the code that runs later is the
// pop of each card and ResultCardFit, which re-lays the result card from what is active on it.
constexpr glm::vec2 kChoice{178, 84};
constexpr Color kRowBack = rgba(0x2e3a4e14);
// The result card is this tall while the video's offer or its tripled tag is on it, and shorter
// without either, so that no empty middle is left where the offer would be. Without the level
// row (endless play) all below it moves up into its place.
constexpr float kResultHeight = 640;
constexpr float kResultHeightPlain = 540;
// The level row's share of the height, taken off the card and off the position of all that
// follows() was given, so the gaps under the row stay the same.
constexpr float kLevelRowShare = 93;

class ResultCardFit : public Behaviour<ResultCardFit> {
public:
    // A reference that is empty or whose object is gone counts as hidden, so the card then takes
    // its shorter form.
    Ref<GameObject> offer, tripled, levelRow;
    // What lies below the level row, and where each sits with the row shown.
    std::vector<std::pair<Ref<GameObject>, glm::vec2>> below;

    // Records the position the object has now, so call it after the object is placed and before
    // the first lateUpdate has moved anything. The object must have a RectTransform, which is used
    // unchecked.
    void follow(GameObject& o) {
        below.emplace_back(Ref<GameObject>(o), o.getComponent<RectTransform>()->anchoredPosition());
    }

    // Runs every frame, so the card follows whatever is switched on or off without being told.
    // Positions are worked out from the recorded ones and not from the current ones, otherwise the
    // lift would add up frame by frame.
    void lateUpdate() override {
        auto shown = [](const Ref<GameObject>& o) { return o && o->activeSelf(); };
        const float lift = shown(levelRow) ? 0 : kLevelRowShare;
        // Offsets grow downwards from the card's top, so taking the lift away moves an object up:
        // a reward row at 268 goes to 175 when the level row is hidden.
        for (auto& [o, at] : below)
            if (o) o->getComponent<RectTransform>()->setAnchoredPosition(at - glm::vec2{0, lift});
        const bool full = shown(offer) || shown(tripled);
        // With the level row the height is 640 or 540; without it, 547 or 447.
        if (auto* rect = getComponent<RectTransform>())
            rect->sizeDelta.y = (full ? kResultHeight : kResultHeightPlain) - lift;
    }
};

// The pop looks for a PanelGroup above the card, so the parent must be a layer or lie inside one.
// An empty title leaves the heading out, for a card that brings its own.
GameObject& card(GameObject& panel, std::string name, glm::vec2 size, const std::string& title) {
    GameObject& c = theme::panel(panel, std::move(name), size);
    theme::place(c, {0.5f, 0.5f}, size);
    popWhenShown(c);
    if (!title.empty()) {
        GameObject& head = area(c, "title", {0.5f, 0}, {size.x - 80, 64}, {0, 58});
        theme::text(head, "text", title, theme::Text::Title);
    }
    return c;
}

// The member pointer is captured by value because the parameter is gone by the time of a click; gm
// is captured by reference and must still be alive then.
Button& wired(Button& b, ModeGameManager& gm, void (ModeGameManager::*op)()) {
    b.onClick.add(gm, [&gm, op] { (gm.*op)(); });
    return b;
}

Button& choice(GameObject& parent, std::string name, std::string caption, theme::ButtonKind kind,
               const std::string& icon, glm::vec2 anchor, glm::vec2 size, glm::vec2 offset) {
    // The size goes both to the theme's button and to place, and the two must agree.
    Button& b = theme::button(parent, std::move(name), std::move(caption), kind, size);
    theme::place(b.gameObject(), anchor, size, offset);
    if (!icon.empty()) {
        // Icon and caption scale with the button's height. At 84 high the icon is about 44 wide
        // with its middle at 34, so it ends near 55, and the caption starts at 62. Without an icon
        // the caption keeps the theme's layout.
        picture(b.gameObject(), "icon", icon, {0, 0.5f}, {size.y * 0.52f, size.y * 0.52f},
                {size.y * 0.4f, -3});
        b.gameObject().find("caption")->getComponent<RectTransform>()->stretch(size.y * 0.74f, 4, 14, 10);
    }
    return b;
}

// One reward of the result: its picture and "+n".
Label& reward(GameObject& parent, std::string name, const std::string& icon, float x) {
    // The name is still needed whole for the row here, and is moved from only when the value is
    // made below. The label returned sits two levels under this row, and buildResult climbs
    // exactly two parents to get back to it, so a level added between them would make it move the
    // wrong object.
    GameObject& row = area(parent, name + "Row", {0.5f, 0}, {220, 80}, {x, 268});
    Image& back = row.addComponent<Image>();
    back.tint = kRowBack;
    // Half of the row's height of 80, which rounds the ends fully.
    back.cornerRadius = 40;
    back.raycastTarget = false;
    picture(row, "icon", icon, {0, 0.5f}, {58, 58}, {46, 0});
    GameObject& value = area(row, std::move(name), {0, 0.5f}, {130, 70}, {145, 0});
    Label& l = words(value, "text", "+0", 44, theme::kInk);
    l.style.align = HAlign::Left;
    return l;
}

// The slot is a reference to one of the manager's own fields, so filling it here is what lets the
// manager reach the panel.
void giftPanel(GameObject& canvas, ModeGameManager& gm, const char* name, int rubies, const char* okName,
               void (ModeGameManager::*ok)(), ModeGameManager::PanelRef& slot) {
    GameObject& panel = layer(canvas, name, true);
    slot = panel.getComponent<PanelGroup>();
    GameObject& c = card(panel, "card", {520, 480}, LocalizedTerms::Lucky_Reward());
    picture(c, "gift", "ui/gift", {0.5f, 0}, {150, 150}, {0, 180});
    GameObject& amount = area(c, "amount", {0.5f, 0}, {320, 70}, {20, 300});
    picture(amount, "ruby", "currency/ruby", {0, 0.5f}, {56, 56}, {40, 0});
    GameObject& value = area(amount, "value", {0, 0.5f}, {220, 70}, {180, 0});
    words(value, "text", "+" + std::to_string(rubies), 50, theme::kInk);
    Button& b = theme::button(c, okName, LocalizedTerms::OK(), theme::ButtonKind::Go);
    theme::place(b.gameObject(), {0.5f, 1}, theme::kButtonSize, {0, -76});
    wired(b, gm, ok);
}

}  // namespace

void buildRelive(GameObject& canvas, ModeGameManager& gm) {
    GameObject& panel = layer(canvas, "RELIVE_CG", true);
    gm.RELIVE_CG = panel.getComponent<PanelGroup>();
    const glm::vec2 size{620, 460};
    GameObject& c = card(panel, "card", size, LocalizedTerms::Relive());
    GameObject& cheer = area(c, "cheer", {0.5f, 0}, {size.x - 80, 44}, {0, 112});
    words(cheer, "text", LocalizedTerms::don_t_give_up__keep_on_going_(), 30, theme::kInkSoft).style.bold =
        false;

    GameObject& ring = picture(c, "ring", "hud/ring", {0.5f, 0}, {124, 124}, {0, 204});
    Label& count = words(ring, "reliveCountdownText", "5", 64, theme::kInk);
    // The text given above is only a starting value; the manager holds the label itself.
    gm.reliveCountdownText = &count;

    GameObject& own = area(c, "rubies", {0.5f, 0}, {150, 56}, {200, 204});
    picture(own, "icon", "currency/ruby", {0, 0.5f}, {46, 46}, {23, 0});
    GameObject& ownValue = area(own, "value", {0, 0.5f}, {96, 56}, {100, 0});
    Label& rubies = words(ownValue, "ownRubyCntText", "0", 38, theme::kInk);
    rubies.style.align = HAlign::Left;
    gm.ownRubyCntText = &rubies;

    // Three choices with gaps of 16: the middles are 194 apart, so the outer edges lie 283 from
    // the centre, inside the card's half-width of 310.
    const float step = kChoice.x + 16;
    const glm::vec2 foot{0.5f, 1};
    wired(choice(c, "clickLookVideoButton", LocalizedTerms::Free(), theme::ButtonKind::Go, "hud/mark_video",
                 foot, kChoice, {-step, -76}),
          gm, &ModeGameManager::clickLookVideoButton);
    // The 3 is fixed text, not read from the manager as the gift panels' amounts are.
    wired(choice(c, "clickRubyReliveBtn", "3", theme::ButtonKind::Calm, "currency/ruby", foot, kChoice,
                 {0, -76}),
          gm, &ModeGameManager::clickRubyReliveBtn);
    wired(choice(c, "clickGiveUpButton", LocalizedTerms::Give_Up(), theme::ButtonKind::Stop, "", foot,
                 kChoice, {step, -76}),
          gm, &ModeGameManager::clickGiveUpButton);
}

void buildResult(GameObject& canvas, ModeGameManager& gm) {
    GameObject& panel = layer(canvas, "VIDEOREWARD_CG", true);
    gm.VIDEOREWARD_CG = panel.getComponent<PanelGroup>();
    // Laid out at the full height; ResultCardFit shortens the card afterwards.
    const glm::vec2 size{640, kResultHeight};
    GameObject& c = card(panel, "card", size, "");

    // One of three titles: a won level, a lost one, or the end of endless play.
    auto title = [&](const char* name, const std::string& text, Color colour) {
        // All three titles take the same spot, so no more than one should be active at a time.
        GameObject& t = area(c, name, {0.5f, 0}, {size.x - 80, 80}, {0, 66});
        Label& l = theme::text(t, "text", text, theme::Text::Title);
        l.style.size = 56;
        l.style.color = colour;
        return &t;
    };
    gm.LevelWinTitle = title("LevelWinTitle", LocalizedTerms::Victory(), rgb(0x2f8f3a));
    gm.LevelFailTitle = title("LevelFailTitle", LocalizedTerms::Get("Level failed"), rgb(0xc0392b));
    gm.ComRewardTitle = title("ComRewardTitle", LocalizedTerms::Reward(), theme::kInk);

    // The level reached: the old one, an arrow, the new one.
    GameObject& up = area(c, "levelUpObj", {0.5f, 0}, {420, 90}, {0, 160});
    // The return type is spelled out because a plain lambda would return the Label by value, and
    // its address could not be kept below.
    auto levelBadge = [&](const char* name, float x, Color colour) -> Label& {
        GameObject& b = area(up, std::string(name) + "Badge", {0.5f, 0.5f}, {84, 84}, {x, 0});
        Image& disc = b.addComponent<Image>();
        disc.tint = colour;
        disc.cornerRadius = 42;
        disc.raycastTarget = false;
        return words(b, name, "1", 40, theme::kLight, true);
    };
    gm.oldLevelText = &levelBadge("oldLevelText", -120, rgb(0x8a96ad));
    gm.newLevelText = &levelBadge("newLevelText", 120, rgb(0x2a9ee8));
    gm.levelUpObj = &up;
    GameObject& arrow = area(up, "arrow", {0.5f, 0.5f}, {120, 60});
    words(arrow, "text", "\u2192", 54, rgb(0xf5b820), true);

    gm.commonCoinText = &reward(c, "commonCoinText", "currency/coin", -125);
    gm.commonRubyText = &reward(c, "commonRubyText", "currency/ruby", 125);

    // After the video: the reward is three times as large.
    GameObject& over = area(c, "videoOverObj", {0.5f, 0}, {200, 70}, {0, 380});
    Image& tag = over.addComponent<Image>();
    tag.tint = rgb(0xf5b820);
    tag.cornerRadius = 35;
    tag.raycastTarget = false;
    words(over, "text", "x3", 44, theme::kLight, true);
    // The tag covers heights 345 to 415 and the offer below 360 to 580, so they overlap and one
    // has to stand in for the other.
    gm.videoOverObj = &over;

    // Before it: the offer of the video.
    GameObject& offer = area(c, "waitShowObj", {0.5f, 0}, {size.x - 60, 220}, {0, 470});
    GameObject& note = area(offer, "note", {0.5f, 0}, {size.x - 100, 80}, {0, 40});
    Label& noteText = words(note, "text", LocalizedTerms::Watch_the_video_and_get_3_times_gold_coins_reward(),
                            30, theme::kInkSoft);
    // The sentence is too long for one line at this size, so it may break within the note's 80
    // units of height.
    noteText.style.wrap = true;
    noteText.style.bold = false;
    wired(choice(offer, "lookRewardVideoButton", "x3", theme::ButtonKind::Go, "hud/mark_video", {0.5f, 0},
                 theme::kLargeButtonSize, {0, 150}),
          gm, &ModeGameManager::lookRewardVideoButton);
    gm.waitShowObj = &offer;
    ResultCardFit& fit = c.addComponent<ResultCardFit>();
    fit.offer = &offer;
    fit.tripled = &over;
    // The same object the manager holds as levelUpObj: switching that off is all it takes to close
    // the gap.
    fit.levelRow = &up;
    // Just what hangs from the card's top below the level row. The rows are reached through their
    // labels, so both labels must be set by now, and all four objects placed.
    for (GameObject* o : {gm.commonCoinText->gameObject().parent()->parent(),
                          gm.commonRubyText->gameObject().parent()->parent(), &over, &offer})
        fit.follow(*o);

    Button& collect = theme::button(c, "clickGetRewardBtn", LocalizedTerms::Get("Collect"),
                                    theme::ButtonKind::Go, theme::kLargeButtonSize);
    // Hung from the lower edge, so it follows the card's height by itself and must not be given to
    // follow(): its middle is at 550 on a card of 640 and at 450 on one of 540.
    theme::place(collect.gameObject(), {0.5f, 1}, theme::kLargeButtonSize, {0, -90});
    wired(collect, gm, &ModeGameManager::clickGetRewardBtn);
    gm.getRewardBtnObj = &collect.gameObject();

    // Closing without the video takes the plain reward.
    GameObject& close = theme::badge(c, "red", "close");
    close.setName("closeRewardButton");
    theme::place(close, {1, 0}, {80, 80}, {-36, 36});
    // The button needs an image that takes taps; the purely decorative images here have this
    // turned off.
    close.getComponent<Image>()->raycastTarget = true;
    wired(close.addComponent<Button>(), gm, &ModeGameManager::closeRewardButton);

    // The cover while an interstitial is on its way.
    GameObject& loading = area(panel, "loadingAdObj", {0.5f, 0.5f}, {720, 1280});
    // A child of the panel and not of the card, so neither the card's pop nor its changing height
    // affects it. Its raycastTarget is left alone, unlike that of the decorations.
    Image& dim = loading.addComponent<Image>();
    dim.tint = theme::kShade;
    GameObject& wait = area(loading, "words", {0.5f, 0.5f}, {600, 80});
    words(wait, "text", LocalizedTerms::loading_ad______(), 40, theme::kLight, true);
    loading.setActive(false);
    gm.loadingAdObj = &loading;
    // Has no image or text, so nothing is seen even when it is active; it gives the manager an
    // object to hold.
    GameObject& bonus = area(c, "chapingRewardObj", {0.5f, 0}, {10, 10});
    bonus.setActive(false);
    gm.chapingRewardObj = &bonus;
}

// The two panels differ in amount, handler and slot; each amount shown comes from the manager's
// own constant.
void buildGifts(GameObject& canvas, ModeGameManager& gm) {
    giftPanel(canvas, gm, "MENU_RUBY_LIBAO_CG", ModeGameManager::kLuckGiftRubies, "clickGetLuckRubyLibaoBtn",
              &ModeGameManager::clickGetLuckRubyLibaoBtn, gm.MENU_RUBY_LIBAO_CG);
    giftPanel(canvas, gm, "MENU_FREE_RUBE3_CG", ModeGameManager::kFreeRubies, "clickGetFreeVideoRuby3Btn",
              &ModeGameManager::clickGetFreeVideoRuby3Btn, gm.MENU_FREE_RUBE3_CG);
}

}  // namespace scenes::mode_panels
