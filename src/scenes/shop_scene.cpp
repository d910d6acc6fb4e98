// The "shop" scene, in landscape: the skins as cards in a scrolling grid, the coins at the top, a
// confirmation window for a purchase and a notice line for what the server answered.
#include "scenes/screens.hpp"

#include "config/localized_terms.hpp"
#include "config/my_button.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/grid_layout.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_list.hpp"
#include "scenes/game_over_parts.hpp"
#include "scenes/shell_screen.hpp"
#include "scenes/skins.hpp"
#include "scenes/theme.hpp"
#include "shell/screens/ext_shop.hpp"
#include "shell/screens/luashop.hpp"

#include <string>

namespace scenes {

using namespace engine;

namespace {

// Sizes both the card template and the grid's cells, so the two cannot drift apart.
constexpr glm::vec2 kItemSize{226, 250};
// Shared by the empty slot on a card and the pictures made to fill it.
constexpr float kPictureSize = 130;
constexpr Color kPill = rgba(0x1d3a2bea);
constexpr Color kGold = rgb(0xb7791f);
constexpr Color kOwned = rgb(0x2f9a46);

// A dark pill with a label. The notice is hidden and shown as one object, so its words sit on the
// pill itself; the coins' words keep clear of the rounded ends on an object of their own.
Label& pillLabel(GameObject& o, float size, bool padded) {
    Image& back = o.addComponent<Image>();
    back.tint = kPill;
    // Half the height makes the ends full half circles: 32 for the coins' pill, 64 high. The
    // object has to be placed before this runs, because the height is read here once.
    back.cornerRadius = o.getComponent<RectTransform>()->sizeDelta.y / 2;
    back.raycastTarget = false;
    if (!padded) {
        Label& text = o.addComponent<Label>("", size, theme::kLight);
        text.style.bold = true;
        return text;
    }
    GameObject& words = createUiObject("text", o);
    words.getComponent<RectTransform>()->stretch(24, 4, 24, 4);
    Label& text = words.addComponent<Label>("", size, theme::kLight);
    text.style.bold = true;
    return text;
}

// One card: the tap target first, so that the marks and texts lie over it.
GameObject& itemTemplate(Scene& scene, GameObject& parent) {
    // Made as a template, so it serves as a pattern and is not itself a card on the shelf.
    GameObject& item = scene.createTemplate("shopItem", &parent);
    item.addComponent<RectTransform>().size(kItemSize);

    // The button covers the whole card on a child of its own, which leaves the card's root free of
    // tap handling.
    GameObject& tap = createUiObject("BgButton", item);
    tap.getComponent<RectTransform>()->stretch();
    tap.addComponent<Image>("ui/panel").slice = theme::kPanelSlice;
    tap.addComponent<Button>();
    tap.addComponent<MyButton>();

    shell_screen::label(item, "NameLabel", "", {0.5f, 0}, {kItemSize.x - 36, 44}, {0, 36}, 28, theme::kInk,
                        true);
    // An empty slot: the skin's picture is not known while the template is built.
    GameObject& picture = createUiObject("ItemPicPosObj", item);
    theme::place(picture, {0.5f, 0}, {kPictureSize, kPictureSize}, {0, 126});

    // The price and the label for an owned skin share the same spot at the foot of the card, so
    // only one of them can be shown at a time.
    GameObject& price = createUiObject("PriceObject", item);
    theme::place(price, {0.5f, 1}, {140, 44}, {0, -36});
    shell_screen::picture(price, "coin", "currency/coin", {0, 0.5f}, {36, 36}, {18, 0});
    // The offset is that of the label's centre: 40 + 48 puts its left edge at 40, just past the
    // coin, which is 36 wide and ends at 36.
    shell_screen::label(price, "PriceLabel", "", {0, 0.5f}, {96, 40}, {40 + 48, 0}, 30, kGold, true);

    shell_screen::label(item, "HadLabel", LocalizedTerms::Have(), {0.5f, 1}, {170, 40}, {0, -36}, 28, kOwned,
                        true);

    GameObject& used = theme::badge(item, "green", "star");
    used.setName("UsedSpirit");
    // Centred 20 in from the top right corner and 60 wide, the badge hangs 10 over the card's
    // edges.
    theme::place(used, {1, 0}, {60, 60}, {-20, 20});
    // The star is shrunk to suit the smaller badge; the lookup relies on the badge naming its
    // picture "mark".
    used.find("mark")->getComponent<RectTransform>()->size({32, 32});
    return item;
}

// Returns the full-screen layer, not the card, so that hiding the window takes the shade away with
// it. The buttons call straight into the shop component, which therefore has to exist before the
// window is built.
GameObject& buyWindow(GameObject& canvas, luashop& shop) {
    GameObject& layer = createUiObject("BuyWindow", canvas);
    layer.getComponent<RectTransform>()->stretch();
    // Comes before the card, so that it darkens the shop but not the window itself.
    theme::shade(layer);
    const glm::vec2 size{640, 400};
    GameObject& card = theme::panel(layer, "card", size);
    theme::place(card, {0.5f, 0.5f}, size);
    game_over::popIn(card);
    Label& question =
        shell_screen::label(card, "question", LocalizedTerms::Are_you_sure_to_exchange_the_skin_(), {0.5f, 0},
                            {size.x - 80, 80}, {0, 70}, 36, theme::kInk, true);
    question.style.wrap = true;
    shell_screen::label(card, "BuySkinName", "", {0.5f, 0}, {size.x - 80, 50}, {0, 148}, 34, theme::kInkSoft,
                        true);
    GameObject& price = createUiObject("price", card);
    theme::place(price, {0.5f, 0}, {200, 50}, {0, 206});
    shell_screen::picture(price, "coin", "currency/coin", {0, 0.5f}, {44, 44}, {24, 0});
    // As on the cards, 52 + 70 sets the left edge at 52, 6 past the end of the coin at 24 + 22 =
    // 46. Aligned left, the amount stays beside the coin however few digits it has.
    Label& amount =
        shell_screen::label(price, "BuySkinPrice", "", {0, 0.5f}, {140, 48}, {52 + 70, 0}, 36, kGold, true);
    amount.style.align = HAlign::Left;

    Button& cancel =
        theme::button(card, "startCancelButton", LocalizedTerms::Cancel(), theme::ButtonKind::Calm);
    theme::place(cancel.gameObject(), {0.5f, 1}, theme::kButtonSize, {-140, -76});
    // The shop is captured by reference and also given as the listener's owner, as for the confirm
    // button below.
    cancel.onClick.add(shop, [&shop] { shop.startCancelButton(); });
    Button& confirm =
        theme::button(card, "startConfirmButton", LocalizedTerms::Confirm(), theme::ButtonKind::Go);
    theme::place(confirm.gameObject(), {0.5f, 1}, theme::kButtonSize, {140, -76});
    confirm.onClick.add(shop, [&shop] { shop.startConfirmButton(); });
    return layer;
}

}  // namespace

// Builds the frame first, then fills the shop component's fields one after another as the objects
// they point to are made. Those fields are the component's link to the screen, so an object that
// is replaced here has to be assigned again.
void buildShopScene(Scene& scene) {
    GameObject& canvas = shell_screen::begin(scene, "ShopCanvas", LocalizedTerms::Shop());
    // Two components share the canvas: this one is given the widgets and the purchase buttons, the
    // other answers the back button.
    luashop& shop = canvas.addComponent<luashop>();
    ExtShop& frame = canvas.addComponent<ExtShop>();
    shell_screen::backButton(canvas, frame, [&frame] { frame.jumpBackMain(); });

    GameObject& coins = createUiObject("coins", canvas);
    // Half the pill's width is 115, so its right edge lies 24 from the screen's, level with the
    // title and the back button.
    theme::place(coins, {1, 0}, {230, 64}, {-24 - 115, shell_screen::headingRow(scene)});
    shop.moneyNumLabel = &pillLabel(coins, 32, true);
    shell_screen::picture(coins, "coin", "currency/coin", {0, 0.5f}, {50, 50}, {34, 0});
    // The coin sits over the pill's left end, from 9 to 59, so the number is held to the right and
    // grows towards it.
    shop.moneyNumLabel->style.align = HAlign::Right;

    GameObject& shelf = createUiObject("shelf", canvas);
    // The shelf starts 8 above the end of the title band, and the 8 of padding below brings the
    // first row back to the band's end. That margin lets a card's overhanging badge show at the
    // top.
    shelf.getComponent<RectTransform>()->stretch(24, shell_screen::kTitleBand - 8, 24, 0);
    ScrollList& scroll = shelf.addComponent<ScrollList>();
    scroll.padding = {0, 8, 0, 24};
    GameObject& grid = createUiObject("GridObj", shelf);
    grid.getComponent<RectTransform>()->size({0, 0});
    GridLayout& layout = grid.addComponent<GridLayout>();
    layout.cellSize = kItemSize;
    layout.spacing = {16, 16};
    layout.constraint = GridLayout::Constraint::FixedColumns;
    // Five cards and four gaps take 5 * 226 + 4 * 16 = 1194, which fits the 1232 left on a canvas
    // 1280 wide after the shelf's side margins. A sixth column would not fit.
    layout.count = 5;
    layout.centre = true;
    // The grid starts with no size of its own; its height has to follow the rows for the list to
    // have something to scroll.
    layout.fitHeight = true;
    shop.GridObj = &grid;
    // Hangs on the canvas rather than in the grid, so it is not among the grid's own children.
    shop.shopItem = &itemTemplate(scene, canvas);

    // A template that holds one picture for each skin, kept apart from the canvas. The shop
    // component gets a pointer to each by the skin's key, so a key in the skin list needs a
    // picture field there as well.
    GameObject& pictures = scene.createTemplate("shopPictures");
    pictures.addComponent<RectTransform>();
    for (const SkinLook& look : skinLooks()) {
        GameObject& pic = createUiObject(look.key, pictures);
        pic.getComponent<RectTransform>()->size({kPictureSize, kPictureSize});
        Image& art = pic.addComponent<Image>(shopPictureSprite(look.key));
        // Skins of different proportions keep their shape inside the square slot.
        art.preserveAspect = true;
        art.raycastTarget = false;
        *shop.pictureField(look.key) = &pic;
    }

    GameObject& notice = createUiObject("NoticeLabel", canvas);
    theme::place(notice, {0.5f, 1}, {560, 72}, {0, -70});
    // Unpadded, so the label sits on the same object as the pill, and hiding the label's object
    // hides the pill too.
    shop.NoticeLabel = &pillLabel(notice, 32, false);

    // Made after the shelf and the notice, so that the window lies over both.
    shop.BuyWindow = &buyWindow(canvas, shop);
    // Comes last, once the shop's own content is in place.
    shell_screen::end(scene);
}

}  // namespace scenes
