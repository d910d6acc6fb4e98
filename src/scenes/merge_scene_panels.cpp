// The panels of the merge scene: shop, exchange, speed x2, career, new plane, level bonus and the
// earnings of the time away. Each is a layer with a shade and a card that the controller shows.
#include "config/localized_terms.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_builder.hpp"
#include "engine/anim/clips.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/grid_layout.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "modes/merge/career_dialog.hpp"
#include "modes/merge/const.hpp"
#include "modes/merge/exchange_speed_dialog.hpp"
#include "modes/merge/home_controller.hpp"
#include "modes/merge/level_up_bonus.hpp"
#include "modes/merge/merge_plane.hpp"
#include "modes/merge/offline_earning.hpp"
#include "modes/merge/shop_dialog.hpp"
#include "modes/merge/shop_items.hpp"
#include "modes/merge/speed_x2_dialog.hpp"
#include "modes/merge/tab_behaviour.hpp"
#include "modes/merge/trim_number_text.hpp"
#include "scenes/merge_scene_parts.hpp"
#include "scenes/theme.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace scenes::merge {

using namespace engine;

namespace {

// On the cards the amount colours tell the currencies apart: gold for coins and what multiplies
// them, ruby for rubies, blue for the speed timer. Prices on buttons use the theme's light text
// instead.
constexpr Color kGold = rgb(0xb7791f);
constexpr Color kRuby = rgb(0xc91f45);
constexpr Color kSpeed = rgb(0x1f5fa8);
constexpr Color kCell = rgba(0xe9eef5ff);
constexpr Color kBarBack = rgba(0x2e3a4e33);
constexpr Color kBarFill = rgb(0x4aa8ff);

// Both ends of one panel. The dialog component goes on the layer, so it sits on the same object as
// the PanelGroup, while titles, buttons and pictures are made under the card. The members are
// references, so a Card is just a handle to objects the scene already holds, and copying it copies
// no object.
struct Card {
    GameObject& layer;
    GameObject& card;
};

// A hidden layer: the shade that takes every tap, and the card in the middle with its title.
constexpr float kScreenHeight = 1280;
constexpr float kCardTopAtLeast = 150;

// Makes the part that all the panels share and leaves it inactive, so each builder below only adds
// its own component and contents. The hiding is done in order: the group is hidden and settled
// while the layer is still active, and the object is switched off last.
Card layer(GameObject& canvas, std::string name, const std::string& title, glm::vec2 size) {
    GameObject& l = createUiObject(std::move(name), canvas);
    l.getComponent<RectTransform>()->stretch();
    auto& group = l.addComponent<PanelGroup>();
    theme::shade(l);
    GameObject& card = theme::panel(l, "card", size);
    // A tall card comes down far enough that its close mark stands below the status line's rows.
    const float lift = std::max(0.0f, kCardTopAtLeast - (kScreenHeight - size.y) / 2);
    // In a layout 1280 high, the shop's card of 1040 would have its top at (1280 - 1040) / 2 =
    // 120, so it is moved down by 30 to reach 150. A card of 700 would start at 290, the
    // difference is negative, and the max keeps it centred.
    theme::place(card, {0.5f, 0.5f}, size, {0, lift});
    Label& head = label(card, "title", title, {0.5f, 0}, {0, 58}, {size.x - 120, 70}, 44, theme::kInk);
    // This replaces the whole style, so a change meant for one title has to come after this line
    // to last.
    head.style = theme::textStyle(theme::Text::Title);
    group.hide();
    group.settle();
    l.setActive(false);
    return {l, card};
}

// A button placed from the card's bottom edge, so a negative y in the offset moves it up into the
// card. The callback outlives this call: whatever it captures by reference must live as long as
// the button can be pressed. The builders capture components through local references, which binds
// the component itself and not the local name.
template <class F>
Button& cardButton(GameObject& card, std::string name, const std::string& caption, theme::ButtonKind kind,
                   glm::vec2 offset, HomeController& home, F fn, glm::vec2 size = theme::kButtonSize) {
    Button& b = theme::button(card, std::move(name), caption, kind, size);
    theme::place(b.gameObject(), {0.5f, 1}, size, offset);
    b.onClick.add(home, std::move(fn));
    return b;
}

// The round close mark at a card's top right corner.
template <class F>
void closeMark(GameObject& card, std::string name, HomeController& home, F fn) {
    GameObject& x = createUiObject(std::move(name), card);
    theme::place(x, {1, 0}, {76, 76}, {-20, 20});
    x.addComponent<Image>("adverts/close");
    Button& b = x.addComponent<Button>();
    b.onClick.add(home, std::move(fn));
}

// Running text placed from the top of its parent: soft ink, not bold, and wrapped within the given
// size, so the height must leave room for a translation that needs more lines.
Label& body(GameObject& parent, std::string name, std::string text, glm::vec2 offset, glm::vec2 size,
            float fontSize = 30) {
    Label& l = label(parent, std::move(name), std::move(text), {0.5f, 0}, offset, size, fontSize,
                     theme::kInkSoft, false);
    l.style.wrap = true;
    return l;
}

// Builds two pages over the same area of the card, planes and airlines, with a pair of tab buttons
// above them. The cells are handed to the ShopDialog in order, so a cell's position in its list is
// tied to the plane or airline that its button buys.
void buildShop(GameObject& canvas, HomeController& home) {
    // Short enough to leave the toast's place free beneath it.
    const glm::vec2 size{680, 1040};
    Card c = layer(canvas, "shop", LocalizedTerms::Shop(), size);
    ShopDialog& shop = c.layer.addComponent<ShopDialog>();
    home.shop = &shop;
    closeMark(c.card, "CloseShop", home, [&home] { home.CloseShop(); });

    GameObject& tabs = createUiObject("tabs", c.card);
    theme::place(tabs, {0.5f, 0}, {560, 76}, {0, 136});
    TabBehaviour& tab = c.card.addComponent<TabBehaviour>();
    // Both sprite names must be set before the loop below, which reads them to give the two tabs
    // their first faces.
    tab.selectedSprite = "ui/button_green";
    tab.unselectedSprite = "ui/button_blue";
    const std::string tabNames[2] = {"planesTab", "airlinesTab"};
    const std::string tabWords[2] = {LocalizedTerms::Get("Planes"), LocalizedTerms::Get("Airlines")};
    // The first tab is drawn as selected from the start. That matches the pages, since the
    // airlines page is switched off at the end of this function, so no call to SetCurrentTab is
    // needed to begin in a consistent state.
    for (int i = 0; i < 2; ++i) {
        GameObject& t = createUiObject(tabNames[i], tabs);
        theme::place(t, {0.5f, 0.5f}, {260, 72}, {(i == 0 ? -140.0f : 140.0f), 0});
        Image& face = t.addComponent<Image>(i == 0 ? tab.selectedSprite : tab.unselectedSprite);
        face.slice = theme::kButtonSlice;
        Button& b = t.addComponent<Button>();
        // The index is captured by copy because the loop variable is gone by the time the button
        // is pressed, while tab is a reference to a component and may be captured as one.
        b.onClick.add(shop, [&tab, i] { tab.SetCurrentTab(i); });
        Label& word = theme::text(t, "caption", tabWords[i], theme::Text::Caption);
        word.style.size = 30;
        word.gameObject().getComponent<RectTransform>()->stretch(14, 4, 14, 8);
        tab.tabButtons.emplace_back(&face);
    }

    // Planes: one cell for every level, in level order.
    GameObject& planes = createUiObject("planeRows", c.card);
    theme::place(planes, {0.5f, 0}, {630, 840}, {0, 600});
    auto& grid = planes.addComponent<GridLayout>();
    // Three columns take 3 * 200 + 2 * 12 = 624 of the 630 units across, and four rows take 4 *
    // 205 + 3 * 6 = 838 of the 840 down. That is room for twelve cells, so more plane levels would
    // need smaller cells or a larger area.
    grid.cellSize = {200, 205};
    grid.spacing = {12, 6};
    grid.constraint = GridLayout::Constraint::FixedColumns;
    grid.count = 3;
    grid.centre = true;
    for (int i = 0; i < kPlaneLevels; ++i) {
        GameObject& cell = createUiObject("planeItem" + std::to_string(i + 1), planes);
        Image& back = cell.addComponent<Image>();
        back.tint = kCell;
        back.cornerRadius = 22;
        back.raycastTarget = false;
        PlaneItem& item = cell.addComponent<PlaneItem>();
        // The cell gets both pictures of its plane and starts with the hidden one and an empty
        // price. Nothing here decides whether a plane is unlocked or what it costs; the item only
        // receives the widgets and sprites to show it with.
        item.activePlane = planeSprite(i);
        item.inactivePlane = hiddenPlaneSprite(i);
        item.greenBtn = "ui/button_green";
        item.lockBtn = "ui/button_locked";
        item.coinSprite = "currency/coin";
        item.rubySprite = "currency/ruby";
        item.plane = &picture(cell, "plane", item.inactivePlane, {0.5f, 0}, {0, 66}, {112, 112});
        Label& lv =
            label(cell, "level", std::to_string(i + 1), {0, 0}, {30, 26}, {44, 36}, 26, theme::kInkSoft);
        lv.style.align = HAlign::Left;
        Button& buy =
            theme::button(cell, "BuyPlaneClick" + std::to_string(i), "", theme::ButtonKind::Go, {176, 64});
        theme::place(buy.gameObject(), {0.5f, 1}, {176, 64}, {0, -38});
        // Planes are bought by index from 0, although the cell shows the level from 1: the cell
        // marked 3 calls BuyPlaneClick(2). The airline rows below pass the level itself, so the
        // two calls must not be treated alike.
        buy.onClick.add(shop, [&shop, i] { shop.BuyPlaneClick(i); });
        item.buyBtn = &buy;
        item.currency =
            &picture(buy.gameObject(), "currency", "currency/coin", {0, 0.5f}, {30, -3}, {36, 36});
        Label& price =
            label(buy.gameObject(), "price", "", {0.5f, 0.5f}, {18, -3}, {116, 44}, 28, theme::kLight);
        price.style.outline = theme::kGreenRim;
        price.style.outlineWidth = 3;
        item.price = &price;
        shop.planeItems.emplace_back(&item);
    }

    // Airlines: row k sells level k + 2.
    GameObject& airlines = createUiObject("airlineRows", c.card);
    theme::place(airlines, {0.5f, 0}, {620, 800}, {0, 590});
    // The price table decides how many rows there are, and it has no entry for level 1, which is
    // not sold here. The first price, k = 0, belongs to level 2 and lands in airlineItems[0]. A
    // new price also needs a goal picture for its level.
    for (int k = 0; k < static_cast<int>(Const::AIRLINE_LEVEL_PRICES.size()); ++k) {
        const int level = k + 2;
        GameObject& row = createUiObject("airlineItem" + std::to_string(level), airlines);
        // The rows are placed by hand, without a layout: a step of 158 between rows 140 high
        // leaves a gap of 18.
        theme::place(row, {0.5f, 0}, {620, 140}, {0, 80 + k * 158.0f});
        Image& back = row.addComponent<Image>();
        back.tint = kCell;
        back.cornerRadius = 24;
        back.raycastTarget = false;
        AirlineItem& item = row.addComponent<AirlineItem>();
        item.buttonSprites = {"ui/button_blue", "ui/button_green", "ui/button_locked"};
        picture(row, "goal", "merge/goal_" + std::to_string(level), {0, 0.5f}, {80, 0}, {120, 76});
        Label& name = label(row, "name", fmt::format("{} {}", LocalizedTerms::Get("Airline"), level),
                            {0, 0.5f}, {240, -22}, {200, 44}, 30, theme::kInk);
        name.style.align = HAlign::Left;
        Label& factor = label(
            row, "factor",
            fmt::format("x{:.1f} {}", Const::AIRLINE_INCREASE_PERCENT[level - 1], LocalizedTerms::Earning()),
            {0, 0.5f}, {240, 22}, {200, 40}, 26, kGold);
        factor.style.align = HAlign::Left;
        Button& buy =
            theme::button(row, "BuyAirline" + std::to_string(level), "", theme::ButtonKind::Go, {200, 76});
        theme::place(buy.gameObject(), {1, 0.5f}, {200, 76}, {-116, 0});
        buy.onClick.add(shop, [&shop, level] { shop.BuyAirline(level); });
        item.buyBtn = &buy;
        item.currency =
            &picture(buy.gameObject(), "currency", "currency/speed", {0, 0.5f}, {32, -3}, {38, 38});
        Label& price =
            label(buy.gameObject(), "price", "", {0.5f, 0.5f}, {16, -3}, {140, 48}, 28, theme::kLight);
        price.style.outline = theme::kDarkRim;
        price.style.outlineWidth = 3;
        item.price = &price;
        shop.airlineItems.emplace_back(&item);
    }
    airlines.setActive(false);
    // The pages must stand in the same order as the tab buttons, planes at 0 and airlines at 1,
    // because a tab button passes just its index.
    tab.tabContents = {&planes, &airlines};
    shop.tab = &tab;
}

// Wires the dialog to a rate, an input and a cost. The texts "10000" for both rate and cost are
// only the first look, one speed for 10000 coins; the dialog gets both labels and the input so
// that it can write the real values.
void buildExchange(GameObject& canvas, HomeController& home) {
    Card c = layer(canvas, "exchangeDialog", LocalizedTerms::EXCHANGE(), {600, 620});
    auto& dialog = c.layer.addComponent<ExchangeSpeedDialog>();
    home.exchangeDialog = &dialog;
    closeMark(c.card, "CloseDialog", home, [&home] { home.CloseDialog(); });

    GameObject& rateRow = createUiObject("rate", c.card);
    theme::place(rateRow, {0.5f, 0}, {520, 60}, {0, 150});
    picture(rateRow, "speed", "currency/speed", {0.5f, 0.5f}, {-190, 0}, {50, 50});
    label(rateRow, "one", "1  =", {0.5f, 0.5f}, {-110, 0}, {100, 50}, 34, theme::kInk);
    dialog.conversionRateTxt =
        &label(rateRow, "conversionRateTxt", "10000", {0.5f, 0.5f}, {40, 0}, {180, 50}, 34, kGold);
    picture(rateRow, "coin", "currency/coin", {0.5f, 0.5f}, {170, 0}, {50, 50});

    GameObject& field = createUiObject("input", c.card);
    theme::place(field, {0.5f, 0}, {300, 84}, {0, 260});
    // The well keeps its raycastTarget as it comes, unlike the bars and cell backings, since the
    // input field on this object has to receive the tap.
    Image& well = field.addComponent<Image>();
    well.tint = rgb(0xffffff);
    well.cornerRadius = 20;
    auto& input = field.addComponent<InputField>();
    input.style.size = 40;
    input.style.color = theme::kInk;
    input.style.bold = true;
    input.style.align = HAlign::Center;
    input.maxLength = 10;
    // The new text is dropped because OnValueChanged takes no argument; the dialog reaches the
    // input through amountInput, which therefore has to be set before the player can type.
    input.onValueChanged.add(dialog, [&dialog](const std::string&) { dialog.OnValueChanged(); });
    dialog.amountInput = &input;
    picture(field, "speed", "currency/speed", {0, 0.5f}, {-36, 0}, {50, 50});

    GameObject& costRow = createUiObject("cost", c.card);
    theme::place(costRow, {0.5f, 0}, {420, 60}, {0, 360});
    picture(costRow, "coin", "currency/coin", {0.5f, 0.5f}, {-150, 0}, {46, 46});
    dialog.valueTxt = &label(costRow, "valueTxt", "10000", {0.5f, 0.5f}, {20, 0}, {280, 56}, 38, kGold);

    cardButton(c.card, "ExchangeClick", LocalizedTerms::EXCHANGE(), theme::ButtonKind::Go, {0, -80}, home,
               [&dialog] { dialog.ExchangeClick(); }, {300, 100});
}

void buildSpeedX2(GameObject& canvas, HomeController& home) {
    Card c = layer(canvas, "speedX2Dialog", LocalizedTerms::Get("Speed x2"), {600, 620});
    auto& dialog = c.layer.addComponent<SpeedX2Dialog>();
    home.speedX2Dialog = &dialog;
    closeMark(c.card, "CloseDialog", home, [&home] { home.CloseDialog(); });
    picture(c.card, "icon", "currency/speed", {0.5f, 0}, {0, 170}, {110, 110});
    // The two minutes are part of the sentence, so the text does not follow if the length of the
    // boost is changed elsewhere.
    body(c.card, "about", LocalizedTerms::Get("Every plane flies twice as fast for two minutes."), {0, 270},
         {500, 80});
    dialog.timer = &label(c.card, "timer", "00:00", {0.5f, 0}, {0, 340}, {300, 56}, 44, kSpeed);

    GameObject& bar = createUiObject("bar", c.card);
    theme::place(bar, {0.5f, 0}, {500, 46}, {0, 400});
    Image& back = bar.addComponent<Image>();
    back.tint = kBarBack;
    back.cornerRadius = 23;
    back.raycastTarget = false;
    GameObject& fill = createUiObject("progress", bar);
    // The fill is pinned by its left edge and starts with no width, so setting its width makes it
    // grow to the right from a fixed point.
    fill.getComponent<RectTransform>()->anchor({0, 0.5f}).setPivot({0, 0.5f}).size({0, 36}).at({7, 0});
    Image& fillLook = fill.addComponent<Image>();
    fillLook.tint = kBarFill;
    fillLook.cornerRadius = 18;
    fillLook.raycastTarget = false;
    dialog.progress = fill.getComponent<RectTransform>();
    // The width of a full bar: the 500 of the back less a margin of 7 at each end. If the bar's
    // size or the fill's offset changes, this must change too, or a full bar will stop short or
    // run over the edge.
    dialog.fullSize = {486, 36};

    Button& buy = cardButton(c.card, "BuySpeedX2", "", theme::ButtonKind::Go, {0, -80}, home,
                             [&dialog] { dialog.BuySpeedX2(); }, {300, 100});
    picture(buy.gameObject(), "ruby", "currency/ruby", {0.5f, 0.5f}, {-50, -4}, {52, 52});
    // The price shown comes from the dialog's own constant, so changing COST changes the label
    // with it.
    Label& cost = label(buy.gameObject(), "cost", std::to_string(SpeedX2Dialog::COST), {0.5f, 0.5f}, {30, -4},
                        {90, 56}, 40, theme::kLight);
    cost.style.outline = theme::kGreenRim;
    cost.style.outlineWidth = 3;
}

void buildCareer(GameObject& canvas, HomeController& home) {
    Card c = layer(canvas, "career", LocalizedTerms::Get("Career"), {600, 700});
    auto& career = c.layer.addComponent<CareerDialog>();
    home.career = &career;
    closeMark(c.card, "CloseDialog", home, [&home] { home.CloseDialog(); });
    TabBehaviour& tab = c.card.addComponent<TabBehaviour>();
    GameObject& page = createUiObject("stats", c.card);
    page.getComponent<RectTransform>()->stretch(0, 110, 0, 0);
    // There is one page and nothing to switch between, so the tab behaviour gets its contents but
    // no buttons.
    tab.tabContents = {&page};
    career.tab = &tab;

    auto& stats = page.addComponent<StatsInfo>();
    career.statsInfo = &stats;
    // One sprite for each level, in level order, so level n is found at index n - 1.
    for (int i = 0; i < kPlaneLevels; ++i) stats.planeSprites.push_back(planeSprite(i));
    stats.unlockedPlane = &picture(page, "unlockedPlane", planeSprite(0), {0.5f, 0}, {0, 100}, {170, 170});
    stats.levelTxt = &label(page, "levelTxt", "", {0.5f, 0}, {0, 210}, {400, 50}, 36, theme::kInk);
    // Builds one line of the statistics and gives back its value label. The return type has to be
    // written out: without it the lambda would return a copy of the label, and the address taken
    // below would not be that of the one on screen.
    const auto row = [&](std::string name, const std::string& caption, const std::string& icon,
                         float y) -> Label& {
        GameObject& r = createUiObject(name + "Row", page);
        theme::place(r, {0.5f, 0}, {500, 110}, {0, y});
        Image& back = r.addComponent<Image>();
        back.tint = kCell;
        back.cornerRadius = 22;
        back.raycastTarget = false;
        picture(r, "icon", icon, {0, 0.5f}, {50, 0}, {56, 56});
        Label& word =
            label(r, "caption", caption, {0, 0.5f}, {250, -22}, {300, 40}, 26, theme::kInkSoft, false);
        word.style.align = HAlign::Left;
        // The name is moved only here, because the row's own name was made from it above. The
        // value has the same x and width as the caption, so their left edges line up.
        Label& value = label(r, std::move(name), "0", {0, 0.5f}, {250, 18}, {300, 50}, 38, kGold);
        value.style.align = HAlign::Left;
        return value;
    };
    stats.earningPerSecondTxt =
        &row("earningPerSecondTxt", LocalizedTerms::Per_second(), "currency/coin", 320);
    stats.totalEarningTxt = &row("totalEarningTxt", LocalizedTerms::Get("Total earned"), "merge/star", 445);
}

// Lays out the sum "left + right = result". It starts as two planes of level 1 giving one of level
// 2, and the panel gets the pictures together with both sprite lists to show other levels.
void buildMergePlane(GameObject& canvas, HomeController& home) {
    Card c = layer(canvas, "mergePlane", LocalizedTerms::Get("New plane!"), {620, 560});
    auto& panel = c.layer.addComponent<MergePlane>();
    home.mergePlane = &panel;
    for (int i = 0; i < kPlaneLevels; ++i) {
        panel.showSprites.push_back(planeSprite(i));
        panel.hideSprites.push_back(hiddenPlaneSprite(i));
    }
    panel.left = &picture(c.card, "left", planeSprite(0), {0.5f, 0}, {-210, 230}, {110, 110});
    label(c.card, "plus", "+", {0.5f, 0}, {-140, 230}, {40, 60}, 50, theme::kInkSoft);
    panel.right = &picture(c.card, "right", planeSprite(0), {0.5f, 0}, {-70, 230}, {110, 110});
    label(c.card, "equals", "=", {0.5f, 0}, {15, 230}, {40, 60}, 50, theme::kInkSoft);
    GameObject& reveal = createUiObject("reveal", c.card);
    theme::place(reveal, {0.5f, 0}, {190, 190}, {140, 230});
    // The hidden and the real picture have the same place and size, so one covers the other
    // exactly and swapping them moves nothing.
    panel.hide = &picture(reveal, "hide", hiddenPlaneSprite(1), {0.5f, 0.5f}, {0, 0}, {190, 190});
    panel.center = &picture(reveal, "center", planeSprite(1), {0.5f, 0.5f}, {0, 0}, {190, 190});
    // The animator sits on the reveal holder, so the pop scales both result pictures and leaves
    // the rest of the card still. After 0.6 seconds it falls back to Idle, ready to be played
    // again for the next new plane.
    panel.anim = &reveal.addComponent<Animator>(
        AnimatorBuilder().state("Idle").state("MergePlane", popIn(0.6f)).after("MergePlane", "Idle"));
    cardButton(c.card, "CloseMergePlane", LocalizedTerms::OK(), theme::ButtonKind::Go, {0, -80}, home,
               [&home] { home.CloseMergePlane(); });
}

void buildLevelBonus(GameObject& canvas, HomeController& home) {
    Card c = layer(canvas, "levelBonus", LocalizedTerms::Level_Up(), {600, 560});
    auto& bonus = c.layer.addComponent<LevelUpBonus>();
    home.levelBonus = &bonus;
    picture(c.card, "star", "merge/star", {0.5f, 0}, {0, 160}, {110, 110});
    bonus.levelTxt = &label(c.card, "levelTxt", "2", {0.5f, 0}, {0, 164}, {80, 50}, 36, theme::kInk);
    GameObject& items = createUiObject("items", c.card);
    theme::place(items, {0.5f, 0}, {2, 2}, {0, 310});
    // Makes one reward with its icon a little above the middle, leaving the lower edge for the
    // amount. No offset is given, so the four items are not spread out here; the bonus component
    // holds a pointer to each of them.
    const auto item = [&](std::string name, const std::string& icon, glm::vec2 iconSize) -> GameObject& {
        GameObject& o = createUiObject(std::move(name), items);
        theme::place(o, {0.5f, 0.5f}, {160, 150});
        picture(o, "icon", icon, {0.5f, 0.5f}, {0, -18}, iconSize);
        return o;
    };
    // Places and runway slots carry a fixed "+1", while the coin and ruby labels start empty and
    // are handed to the bonus component, since those amounts vary.
    GameObject& park = item("parkItem", "merge/place", {90, 90});
    label(park, "plus", "+1", {0.5f, 1}, {0, -10}, {120, 44}, 34, theme::kInk);
    GameObject& airline = item("airlineItem", "merge/runway", {140, 48});
    label(airline, "plus", "+1", {0.5f, 1}, {0, -10}, {120, 44}, 34, theme::kInk);
    GameObject& coin = item("coinItem", "currency/coin", {90, 90});
    bonus.coinTxt = &label(coin, "coinTxt", "", {0.5f, 1}, {0, -10}, {200, 44}, 34, kGold);
    GameObject& ruby = item("rubyItem", "currency/ruby", {90, 90});
    bonus.rubyTxt = &label(ruby, "rubyTxt", "", {0.5f, 1}, {0, -10}, {160, 44}, 34, kRuby);
    bonus.parkItem = &park;
    bonus.airlineItem = &airline;
    bonus.coinItem = &coin;
    bonus.rubyItem = &ruby;
    cardButton(c.card, "ClaimClick", LocalizedTerms::Get("Claim"), theme::ButtonKind::Go, {0, -80}, home,
               [&bonus] { bonus.ClaimClick(); });
}

void buildOffline(GameObject& canvas, HomeController& home) {
    Card c = layer(canvas, "offEarning", LocalizedTerms::OFFLINE_EARNING(), {600, 520});
    auto& panel = c.layer.addComponent<OfflineEarning>();
    home.offEarning = &panel;
    body(c.card, "about", LocalizedTerms::Get("Your planes kept flying while you were away."), {0, 150},
         {500, 80});
    picture(c.card, "coin", "currency/coin", {0.5f, 0}, {-120, 260}, {80, 80});
    Label& value = label(c.card, "valueTxt", "0", {0.5f, 0}, {50, 260}, {260, 70}, 52, kGold);
    // The panel is given the TrimNumberText on the label's object and not the label, so the amount
    // is to be set through that component.
    panel.valueTxt = &value.gameObject().addComponent<TrimNumberText>();
    cardButton(c.card, "OfflineClaimClick", LocalizedTerms::Get("Claim"), theme::ButtonKind::Go, {0, -80},
               home, [&panel] { panel.ClaimClick(); });
}

}  // namespace

// Builds every panel under one canvas of its own, apart from the heads-up bar's. Each builder
// stores its component in the controller, so all those pointers are set once this returns, and
// every layer is left inactive until something shows it. A new panel needs a builder called here
// and a member in the controller to hold it.
void buildPanels(Scene& s, HomeController& home) {
    GameObject& canvas = theme::canvas(s, "PanelCanvas", kPanelOrder);
    buildShop(canvas, home);
    buildExchange(canvas, home);
    buildSpeedX2(canvas, home);
    buildCareer(canvas, home);
    buildMergePlane(canvas, home);
    buildOffline(canvas, home);
    buildLevelBonus(canvas, home);
}

}  // namespace scenes::merge
