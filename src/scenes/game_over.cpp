/*
 * Builds the result screen: a striped field, a result card on the left, a column of buttons on the
 * right and an overlay for rewards. The GameOver component is attached to the canvas first,
 * because the builders that follow write its fields and bind their buttons to its methods. The
 * card holds two sheets, one for ordinary play and one for Royale, and only the ordinary one
 * starts active. Values start as empty labels that GameOver can reach through the stored pointers.
 * The services and the loading cover are added once the screen is complete.
 */
#include "scenes/game_over_parts.hpp"

#include "arena/game_over/game_over.hpp"
#include "config/localized_terms.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "scenes/loading_cover.hpp"
#include "scenes/services.hpp"
#include "scenes/theme.hpp"

namespace scenes {

using namespace engine;

namespace game_over {
namespace {

constexpr Color kField = rgb(0x9ad1a0);
constexpr Color kFieldLine = rgba(0x7fbf8a90);
constexpr glm::vec2 kCardSize{620, 470};
constexpr glm::vec2 kRowSize{500, 64};
// Half the distance between the two round buttons: they sit at -250 - 60 = -310 and -250 + 60 =
// -190, which is 120 apart.
constexpr float kBadgeApart = 60;
constexpr float kBadgesY = -190;  // above the main buttons, clear of the gift in the corner

// One line of the result: its name at the left, its value at the right.
Label& row(GameObject& card, std::string name, const std::string& what, float y,
           const std::string& icon = {}) {
    // The name is used here with a suffix and moved into the value label further down, so this
    // line has to come first. The plain name therefore belongs to the value and not to the row.
    GameObject& line = createUiObject(name + "Row", card);
    theme::place(line, {0.5f, 0}, kRowSize, {0, y});
    Image& back = line.addComponent<Image>();
    back.tint = rgba(0x2e3a4e12);
    // Half the row's height of 64 gives a radius of 32, which rounds the ends fully.
    back.cornerRadius = kRowSize.y / 2;
    back.raycastTarget = false;
    Label& caption = label(line, "what", what, {0, 0.5f}, {140, 0}, {240, 56}, 32, theme::kInkSoft);
    caption.style.align = HAlign::Left;
    // The icon lies between the two texts: the caption's box ends at 140 + 120 = 260, and the
    // icon's left edge is at 500 - 190 - 23 = 287.
    if (!icon.empty()) picture(line, "icon", icon, {1, 0.5f}, {-190, 0}, {46, 46});
    Label& value = label(line, std::move(name), "", {1, 0.5f}, {-90, 0}, {160, 56}, 38, theme::kInk);
    value.style.align = HAlign::Right;
    return value;
}

}  // namespace

// Takes the offset before the size, while theme::label takes the size before the offset. Both are
// glm::vec2, so swapping them would still compile and only show as a misplaced label.
Label& label(GameObject& parent, std::string name, std::string text, glm::vec2 anchor, glm::vec2 offset,
             glm::vec2 size, float fontSize, Color colour, bool bold) {
    return theme::label(parent, std::move(name), std::move(text), anchor, size, offset, fontSize, colour,
                        bold);
}

// Swaps offset and size in the same way as label(), and returns the picture's object instead of
// its component.
GameObject& picture(GameObject& parent, std::string name, std::string sprite, glm::vec2 anchor,
                    glm::vec2 offset, glm::vec2 size) {
    return theme::picture(parent, std::move(name), std::move(sprite), anchor, size, offset).gameObject();
}

void buildResult(GameObject& canvas, GameOver& screen) {
    GameObject& card = theme::panel(canvas, "resultCard", kCardSize);
    theme::place(card, {0.5f, 0.5f}, kCardSize, {-150, 10});
    Label& title =
        label(card, "title", LocalizedTerms::Game_Over(), {0.5f, 0}, {0, 62}, {560, 80}, 54, theme::kInk);
    // This replaces the whole style, including the size and colour passed to label() above, so the
    // size has to be set again after it.
    title.style = theme::textStyle(theme::Text::Title);
    title.style.size = 54;

    // Classic, limit and online play.
    GameObject& common = createUiObject("commonResult", card);
    common.getComponent<RectTransform>()->stretch();
    // Row centres are 74 apart and rows are 64 high, which leaves gaps of 10. The last one, at
    // 362, ends at 394 of the card's 470.
    screen.lengthLabel = &row(common, "lengthLabel", LocalizedTerms::Length(), 140);
    screen.killLabel = &row(common, "killLabel", LocalizedTerms::Kill(), 214);
    screen.maxLengthLabel = &row(common, "maxLengthLabel", LocalizedTerms::Best_Score(), 288);
    screen.commMoneyNumLabel =
        &row(common, "commMoneyNumLabel", LocalizedTerms::Gold(), 362, "currency/coin");
    // The badge is renamed after it is made, and its tag hangs from it, so switching newRecordObj
    // on or off takes the words along. As a child of the common sheet it also disappears with that
    // sheet.
    GameObject& record = theme::badge(common, "gold", "star");
    record.setName("newRecordObj");
    theme::place(record, {1, 0}, {theme::kBadgeSize, theme::kBadgeSize}, {-40, 40});
    GameObject& tag = createUiObject("tag", record);
    theme::place(tag, {0.5f, 1}, {190, 40}, {0, 10});
    Image& tagBack = tag.addComponent<Image>();
    tagBack.tint = rgb(0xd2492f);
    tagBack.cornerRadius = 20;
    tagBack.raycastTarget = false;
    label(tag, "words", LocalizedTerms::New_Record(), {0.5f, 0.5f}, {0, 0}, {176, 36}, 24, theme::kLight);
    screen.newRecordObj = &record;
    // The ordinary sheet goes into the hide list and the Royale sheet into the show list, so a
    // Royale result is a swap of whole sheets. A new row needs no list entry of its own if it is
    // built inside the right sheet.
    screen.arrRoyaleHideObj.emplace_back(common);

    // Royale.
    GameObject& royale = createUiObject("royaleResult", card);
    royale.getComponent<RectTransform>()->stretch();
    Label& tips = label(royale, "royaleTipsLabel", "", {0.5f, 0}, {0, 170}, {560, 70}, 36, rgb(0xd2492f));
    screen.royaleTipsLabel = &tips;
    screen.royaleRankNumLabel = &row(royale, "royaleRankNumLabel", LocalizedTerms::Rank(), 270);
    screen.royaleMoneyNumLabel =
        &row(royale, "royaleMoneyNumLabel", LocalizedTerms::Gold(), 350, "currency/coin");
    screen.arrRoyaleShowObj.emplace_back(royale);
    // Both sheets cover the same card, so one must start inactive or their texts would overlap.
    royale.setActive(false);
}

void buildButtons(GameObject& canvas, GameOver& screen) {
    // Nearly all the buttons hang from the middle of the screen's right edge. Negative x moves
    // them inward and positive y moves them down, so -60 is above the middle and 210 well below
    // it.
    const glm::vec2 anchor{1, 0.5f};
    Button& restart = theme::button(canvas, "RestartButton", LocalizedTerms::Restart(), theme::ButtonKind::Go,
                                    theme::kLargeButtonSize);
    theme::place(restart.gameObject(), anchor, theme::kLargeButtonSize, {-250, -60});
    // The handlers hold a reference to the screen component, which sits on the same canvas that
    // the buttons are children of.
    restart.onClick.add(screen, [&screen] { screen.RestartButton(); });

    Button& back = theme::button(canvas, "jumpBackMain", LocalizedTerms::Back(), theme::ButtonKind::Calm);
    theme::place(back.gameObject(), anchor, theme::kButtonSize, {-250, 80});
    back.onClick.add(screen, [&screen] { screen.jumpBackMain(); });

    // The shop and the help screen, as round buttons above the main ones.
    const float badge = theme::kSmallButtonSize.y;
    Button& shop = theme::badgeButton(canvas, "jumpShop", "red", "bag", badge);
    theme::place(shop.gameObject(), anchor, {badge, badge}, {-250 - kBadgeApart, kBadgesY});
    shop.onClick.add(screen, [&screen] { screen.jumpShop(); });
    Button& help = theme::badgeButton(canvas, "jumpHelp", "blue", "question", badge);
    theme::place(help.gameObject(), anchor, {badge, badge}, {-250 + kBadgeApart, kBadgesY});
    help.onClick.add(screen, [&screen] { screen.jumpHelp(); });

    // The wheel and the gifts, in a row under the main buttons.
    Button& wheel = theme::button(canvas, "clickLuckBtn", LocalizedTerms::prize_draw(), theme::ButtonKind::Go,
                                  theme::kSmallButtonSize);
    // This button and the next one are centred on the column at -250, with 110 to either side:
    // -360 and -140.
    theme::place(wheel.gameObject(), anchor, theme::kSmallButtonSize, {-360, 210});
    wheel.onClick.add(screen, [&screen] { screen.clickLuckBtn(); });
    screen.luckButton = &wheel.gameObject();

    Button& ruby3 = theme::button(canvas, "jumpFreeVideoRuby3", LocalizedTerms::Free(),
                                  theme::ButtonKind::Calm, theme::kSmallButtonSize);
    theme::place(ruby3.gameObject(), anchor, theme::kSmallButtonSize, {-140, 210});
    picture(ruby3.gameObject(), "ruby", "currency/ruby", {0, 0.5f}, {40, -4}, {50, 50});
    // Starts the caption 62 pixels in, so that the word stands beside the ruby and is not centred
    // over it.
    ruby3.gameObject().find("caption")->getComponent<RectTransform>()->stretch(62, 4, 14, 10);
    ruby3.onClick.add(screen, [&screen] { screen.jumpFreeVideoRuby3(); });

    Button& libao =
        theme::button(canvas, "jumpRubyLibao", "+10", theme::ButtonKind::Stop, theme::kSmallButtonSize);
    // The gift alone is anchored to the top right corner, so it keeps its distance from the top
    // edge and not from the middle of the screen.
    theme::place(libao.gameObject(), {1, 0}, theme::kSmallButtonSize, {-140, 70});
    picture(libao.gameObject(), "gift", "ui/gift", {0, 0.5f}, {44, -4}, {60, 60});
    libao.gameObject().find("caption")->getComponent<RectTransform>()->stretch(70, 4, 14, 10);
    libao.onClick.add(screen, [&screen] { screen.jumpRubyLibao(); });
    screen.luckRubyLibaoBtn = &libao.gameObject();
    // Starts hidden; luckRubyLibaoBtn gives GameOver the object to switch on.
    libao.gameObject().setActive(false);
}

}  // namespace game_over

void buildGameOverScene(Scene& scene) {
    GameObject& cam = scene.create("Main Camera");
    Camera& camera = cam.addComponent<Camera>();
    camera.background = game_over::kField;
    cam.transform().setPosition({0, 0, -10});

    GameObject& canvas = theme::canvas(scene, "GameOverCanvas");
    // A calm patterned field behind the card.
    for (int i = 1; i < 8; ++i) {
        GameObject& stripe = createUiObject("stripe", canvas);
        // Both anchors share one x, so a stripe runs the full height and is 6 wide. The float
        // divisor matters: i / 8 in whole numbers would put all seven at 0, where they now stand
        // at 0.125 to 0.875.
        stripe.getComponent<RectTransform>()->anchors({i / 8.0f, 0}, {i / 8.0f, 1}).size({6, 0});
        Image& line = stripe.addComponent<Image>();
        line.tint = game_over::kFieldLine;
        line.raycastTarget = false;
    }
    GameOver& screen = canvas.addComponent<GameOver>();
    game_over::buildResult(canvas, screen);
    game_over::buildButtons(canvas, screen);
    game_over::buildOverlay(canvas, screen);
    buildSceneServices(scene, false);
    buildLoadingCover(scene);
}

}  // namespace scenes
