// The overlay of the result screen and its reward panels: tripled coins, the rating prompt, the
// newcomer's gift, the advert notice and the two ruby gifts. The wheel has a file of its own.
#include "scenes/game_over_parts.hpp"

#include "arena/game_over/game_over.hpp"
#include "config/localized_terms.hpp"
#include "engine/anim/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "scenes/skins.hpp"
#include "scenes/theme.hpp"

#include <fmt/format.h>

#include <functional>

namespace scenes::game_over {

using namespace engine;

namespace {

// Plays a short spring each time its object is enabled. The scale is first set back to 0.82, so a
// panel shown a second time starts from the same size as the first, and BackOut carries it
// slightly past 1 before it settles.
class PopIn : public Behaviour<PopIn> {
public:
    void onEnable() override {
        transform().setLocalScale(0.82f);
        tween::scaleTo(gameObject(), 1.0f, 0.24f).ease(Ease::BackOut);
    }
};

constexpr glm::vec2 kPanelSize{640, 500};
constexpr Color kGold = rgb(0xb7791f);
constexpr Color kRuby = rgb(0xc91f45);
constexpr int kCoverOrder = 1500;

// The common frame of the reward panels: centred in the overlay, with the spring and a title. The
// caller adds the contents and stores the pointer in GameOver.
GameObject& rewardPanel(GameObject& overlay, std::string name, const std::string& title,
                        glm::vec2 size = kPanelSize) {
    GameObject& panel = theme::panel(overlay, std::move(name), size);
    theme::place(panel, {0.5f, 0.5f}, size);
    popIn(panel);
    Label& head = label(panel, "title", title, {0.5f, 0}, {0, 60}, {size.x - 80, 70}, 46, theme::kInk);
    // The whole style is assigned, so the theme's size and colour win over the 46 and the ink
    // colour passed above. A panel that needs another title size must set it after this line.
    head.style = theme::textStyle(theme::Text::Title);
    return panel;
}

// Offsets count from the middle of the panel's bottom edge, so a negative y lifts the button into
// the panel.
Button& panelButton(GameObject& panel, std::string name, const std::string& caption, theme::ButtonKind kind,
                    glm::vec2 offset, GameOver& screen, std::function<void()> fn) {
    Button& b = theme::button(panel, std::move(name), caption, kind);
    theme::place(b.gameObject(), {0.5f, 1}, theme::kButtonSize, offset);
    b.onClick.add(screen, std::move(fn));
    return b;
}

// The default width of 540 leaves 50 pixels on either side of a 640 panel; a narrower panel needs
// its own width.
Label& body(GameObject& parent, std::string text, float y, float width = 540) {
    Label& l =
        label(parent, "body", std::move(text), {0.5f, 0}, {0, y}, {width, 110}, 32, theme::kInkSoft, false);
    // As with the panel titles, the theme's style replaces the one label() was given.
    l.style = theme::textStyle(theme::Text::Body);
    return l;
}

// One panel with two stages that fill the same area: the offer to watch a video, and the coins
// won. Each stage is a separate object stored in GameOver, so one can be switched off as the other
// comes on. buildOverlay hides the panel as a whole and does not touch the stages' own active
// state.
void buildTripledCoins(GameObject& overlay, GameOver& screen) {
    GameObject& panel = rewardPanel(overlay, "videoRewardObj", LocalizedTerms::Reward_golds());
    screen.videoRewardObj = &panel;

    GameObject& wait = createUiObject("waitShowObj", panel);
    wait.getComponent<RectTransform>()->stretch();
    body(wait, LocalizedTerms::Watch_the_video_and_get_3_times_gold_coins_reward(), 150);
    picture(wait, "coins", "currency/coin", {0.5f, 0}, {-60, 270}, {90, 90});
    label(wait, "times", "x3", {0.5f, 0}, {50, 270}, {120, 80}, 60, kGold);
    panelButton(wait, "lookVideoButton", LocalizedTerms::Reward(), theme::ButtonKind::Go, {140, -70}, screen,
                [&screen] { screen.lookVideoButton(); });
    panelButton(wait, "giveUpButton", LocalizedTerms::Give_Up(), theme::ButtonKind::Stop, {-140, -70}, screen,
                [&screen] { screen.giveUpButton(); });
    screen.waitShowObj = &wait;

    GameObject& over = createUiObject("videoOverObj", panel);
    over.getComponent<RectTransform>()->stretch();
    picture(over, "coins", "currency/coin", {0.5f, 0}, {-90, 230}, {110, 110});
    screen.rewardMoneyNumLabel =
        &label(over, "rewardMoneyNumLabel", "", {0.5f, 0}, {60, 230}, {220, 90}, 64, kGold);
    panelButton(over, "closeRewardButton", LocalizedTerms::OK(), theme::ButtonKind::Go, {0, -70}, screen,
                [&screen] { screen.closeRewardButton(); });
    screen.videoOverObj = &over;
}

void buildComment(GameObject& overlay, GameOver& screen) {
    GameObject& panel = rewardPanel(overlay, "commentObj", LocalizedTerms::Please_give_me_5_Star());
    for (int i = 0; i < 5; ++i) {
        GameObject& star = theme::badge(panel, "gold", "star");
        // Five stars centred on the panel: i - 2 runs from -2 to 2, giving x from -192 to 192. At
        // 84 wide and 96 apart, they have gaps of 12. They are only decoration, since no click
        // handler is attached.
        theme::place(star, {0.5f, 0}, {84, 84}, {(i - 2) * 96.0f, 200});
    }
    body(panel, LocalizedTerms::If_you_like_this_game__please_comment_for_me(), 300);
    panelButton(panel, "jumpComment", LocalizedTerms::Comment(), theme::ButtonKind::Go, {140, -70}, screen,
                [&screen] { screen.jumpComment(); });
    // The coin and newcomer panels also have a button of this name, bound to the same method, so a
    // search by name should start from the panel and not from the overlay.
    panelButton(panel, "closeRewardButton", LocalizedTerms::Cancel(), theme::ButtonKind::Calm, {-140, -70},
                screen, [&screen] { screen.closeRewardButton(); });
    screen.commentObj = &panel;
}

void buildNewbee(GameObject& overlay, GameOver& screen) {
    GameObject& panel = rewardPanel(overlay, "newbeeObj", LocalizedTerms::Reward());
    picture(panel, "gift", "ui/gift", {0.5f, 0}, {-110, 200}, {140, 140});
    picture(panel, "coin", "currency/coin", {0.5f, 0}, {30, 200}, {70, 70});
    screen.newbeeJinbiCnt = &label(panel, "newbeeJinbiCnt", "", {0.5f, 0}, {140, 200}, {150, 80}, 60, kGold);
    // The skin the newcomer is given, as the shop shows it.
    picture(panel, "skinPicture", shopPictureSprite(GameOver::kNewbeeSkin), {0.5f, 0}, {-80, 330}, {80, 80});
    Label& skin =
        label(panel, "skin", LocalizedTerms::New_Skin(), {0.5f, 0}, {60, 330}, {200, 50}, 34, kRuby);
    skin.style.align = HAlign::Left;
    panelButton(panel, "closeRewardButton", LocalizedTerms::OK(), theme::ButtonKind::Go, {0, -70}, screen,
                [&screen] { screen.closeRewardButton(); });
    screen.newbeeObj = &panel;
}

void buildAdvertNotice(GameObject& overlay, GameOver& screen) {
    GameObject& panel = rewardPanel(overlay, "chapingObj", LocalizedTerms::Tips(), {560, 360});
    GameObject& loading = createUiObject("loadingAdObj", panel);
    theme::place(loading, {0.5f, 0.5f}, {500, 80}, {0, 0});
    loading.addComponent<Label>(LocalizedTerms::loading_ad______(), 34, theme::kInkSoft);
    screen.loadingAdObj = &loading;
    Button& close =
        panelButton(panel, "clickCloseChapingRewardBtn", LocalizedTerms::OK(), theme::ButtonKind::Go,
                    {0, -60}, screen, [&screen] { screen.clickCloseChapingRewardBtn(); });
    // The button's object is stored apart from the loading text, so the two can be switched
    // independently while the notice is open.
    screen.closeChapingRewardBtn = &close.gameObject();
    screen.chapingObj = &panel;
}

// Serves both ruby gifts, which differ in amount, names and the method called on OK. The amount
// also picks the GameOver field: 10 fills luckRubyLibaoObj and every other value fills
// FreeVideoRuby3Obj, so a third gift with a new amount would overwrite the second one's pointer.
// The member pointer is captured by value because the parameter is gone by the time of the click.
void buildRubyGift(GameObject& overlay, GameOver& screen, std::string name, int rubies, std::string button,
                   void (GameOver::*take)()) {
    GameObject& panel = rewardPanel(overlay, std::move(name), LocalizedTerms::Success_(), {560, 420});
    picture(panel, "ruby", "currency/ruby", {0.5f, 0}, {-70, 200}, {110, 110});
    label(panel, "amount", fmt::format("+{}", rubies), {0.5f, 0}, {70, 200}, {160, 90}, 64, kRuby);
    panelButton(panel, std::move(button), LocalizedTerms::OK(), theme::ButtonKind::Go, {0, -60}, screen,
                [&screen, take] { (screen.*take)(); });
    (rubies == 10 ? screen.luckRubyLibaoObj : screen.FreeVideoRuby3Obj) = &panel;
}

}  // namespace

void popIn(GameObject& panel) { panel.addComponent<PopIn>(); }

void buildOverlay(GameObject& canvas, GameOver& screen) {
    GameObject& overlay = createUiObject("allRewardObj", canvas);
    overlay.getComponent<RectTransform>()->stretch();
    theme::shade(overlay);
    screen.allRewardObj = &overlay;

    // Panels must be direct children of the overlay and be built before the loop below, or they
    // would stay visible.
    buildTripledCoins(overlay, screen);
    buildWheel(overlay, screen);
    buildComment(overlay, screen);
    buildNewbee(overlay, screen);
    buildAdvertNotice(overlay, screen);
    buildRubyGift(overlay, screen, "luckRubyLibaoObj", 10, "clickGetLuckRubyLibaoBtn",
                  &GameOver::clickGetLuckRubyLibaoBtn);
    buildRubyGift(overlay, screen, "FreeVideoRuby3Obj", 3, "clickGetFreeVideoRuby3Btn",
                  &GameOver::clickGetFreeVideoRuby3Btn);
    // The shade is skipped by name, so it stays active and dims the screen behind whichever panel
    // is switched on.
    for (GameObject* panel : overlay.children())
        if (panel->name() != "shade") panel->setActive(false);

    // Says that an advert is on its way, over everything else on the screen.
    GameObject& top = createUiObject("justLoadingAdCanvas", canvas);
    // This object hangs from the main canvas and not from the overlay, so the notice can appear
    // while the overlay is hidden. It stays active itself, and only the cover inside it is
    // switched.
    top.getComponent<RectTransform>()->stretch();
    top.addComponent<Canvas>().sortOrder = kCoverOrder;
    GameObject& cover = createUiObject("justLoadingAdObj", top);
    cover.getComponent<RectTransform>()->stretch();
    cover.addComponent<Image>().tint = theme::kShade;
    label(cover, "words", LocalizedTerms::loading_ad______(), {0.5f, 0.5f}, {0, 0}, {600, 80}, 40,
          theme::kLight);
    cover.setActive(false);
    screen.justLoadingAdObj = &cover;
}

}  // namespace scenes::game_over
