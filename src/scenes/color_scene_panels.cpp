// The colour game's own screens: the shop button and the vibration switch on its menu, the skin
// shop with one card a skin, and the free skin offered for a video.
#include "config/localized_terms.hpp"
#include "config/my_button.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/panel_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "modes/color/color_main_game_manager.hpp"
#include "modes/color/color_skin_mgr.hpp"
#include "modes/color/color_snake.hpp"
#include "scenes/block_scene_panels.hpp"
#include "scenes/color_scene_parts.hpp"
#include "scenes/theme.hpp"

#include <fmt/format.h>

namespace scenes::color_parts {

using namespace engine;
using mode_panels::area;
using mode_panels::layer;
using mode_panels::picture;
using mode_panels::words;

namespace {

constexpr glm::vec2 kItemSize{270, 176};
constexpr float kItemGap = 22;
constexpr Color kItemBack = rgba(0x2e3a4e12);
constexpr Color kPill = rgba(0x111a2ee0);
constexpr Color kMarkGreen = rgb(0x2fa84f);

// Connects a button to a manager method that takes no arguments. The method pointer is copied into
// the handler while the manager is held by reference, so the manager has to outlive the clicks.
// The shop's cards do not use this, since their handler must also pass a skin.
Button& wired(Button& b, ColorMainGameManager& gm, void (ColorMainGameManager::*op)()) {
    b.onClick.add(gm, [&gm, op] { (gm.*op)(); });
    return b;
}

// A head of a skin as the shop shows it: its shape in one of the four colours, its face on top.
GameObject& skinPicture(GameObject& parent, const std::string& skin, Color colour, glm::vec2 offset,
                        float size) {
    // Neither the shape nor the face takes pointer hits, so a press on the picture reaches the
    // button it stands on.
    GameObject& head = area(parent, "head", {0.5f, 0}, {size, size}, offset);
    Image& shape = head.addComponent<Image>(headSprite(skin));
    shape.tint = colour;
    shape.raycastTarget = false;
    shape.preserveAspect = true;
    GameObject& face = createUiObject("face", head);
    // The face fills the head's square exactly, so the two pictures line up at whatever size is
    // asked for.
    face.getComponent<RectTransform>()->stretch();
    Image& look = face.addComponent<Image>(faceSprite(skin));
    look.raycastTarget = false;
    look.preserveAspect = true;
    return head;
}

// One card of the shop: the head, and beneath it whether it is worn, owned or its price.
GameObject& shopItem(GameObject& parent, const std::string& skin, int index, glm::vec2 offset,
                     ColorSkinMgr& skins) {
    GameObject& item = area(parent, skin, {0.5f, 0}, kItemSize, offset);
    Image& back = item.addComponent<Image>();
    back.tint = kItemBack;
    back.cornerRadius = 30;
    Button& b = item.addComponent<Button>();
    item.addComponent<MyButton>();
    // The name is copied into the handler. The parameter refers to a string that lives just for
    // the call, so a captured reference would dangle by the time of a click.
    b.onClick.add(skins, [&skins, skin] { skins.clickSkinBtn(skin); });
    // The four colours repeat along the shop: index 5 gives 5 % 4 = 1, the same colour as the
    // second card. The index must not be negative.
    const Color colour = color::Snake::ColorOfSnake[static_cast<std::size_t>(index % 4)];
    skinPicture(item, skin, colour, {0, 66}, 104);

    // InUse, HadBuy and NotBuy stand at the same spot at the foot of the card, so one of them
    // should show at a time. All three are made here, and the choice is left to whoever holds the
    // card, who can find them by these names.
    GameObject& inUse = area(item, "InUse", {0.5f, 1}, {240, 46}, {0, -26});
    Image& tick = inUse.addComponent<Image>();
    tick.tint = kMarkGreen;
    tick.cornerRadius = 23;
    tick.raycastTarget = false;
    words(inUse, "text", LocalizedTerms::Get("In use"), 28, theme::kLight);

    GameObject& had = area(item, "HadBuy", {0.5f, 1}, {240, 46}, {0, -26});
    words(had, "text", LocalizedTerms::Get("Wear"), 28, theme::kInkSoft);

    GameObject& price = area(item, "NotBuy", {0.5f, 1}, {150, 46}, {0, -26});
    Image& pill = price.addComponent<Image>();
    pill.tint = kPill;
    pill.cornerRadius = 23;
    pill.raycastTarget = false;
    picture(price, "ruby", "currency/ruby", {0, 0.5f}, {36, 36}, {28, 0});
    GameObject& amount = area(price, "amount", {0, 0.5f}, {80, 46}, {88, 0});
    // The price comes from the skin manager's own constant, so the card cannot show a different
    // sum.
    words(amount, "text", std::to_string(ColorSkinMgr::kPrice), 30, theme::kLight);
    return item;
}

}  // namespace

// The shape and the face are separate pictures so that the shape can be tinted while the face
// keeps its own colours. A new skin needs both files, the second with "Face" after the name.
std::string headSprite(const std::string& skin) { return "color/skins/" + skin; }
std::string faceSprite(const std::string& skin) { return "color/skins/" + skin + "Face"; }

// Adds two buttons side by side in the menu: they are 300 wide with centres 320 apart, which
// leaves 20 between them. The menu must already exist.
void buildMenuExtras(GameObject& menu, ColorMainGameManager& gm) {
    const glm::vec2 size{300, 100};
    Button& shop =
        theme::button(menu, "clickOpenShopBtn", LocalizedTerms::Get("Skins"), theme::ButtonKind::Calm, size);
    theme::place(shop.gameObject(), {0.5f, 0}, size, {-160, 740});
    // Half the button's width to the left and 50 back again puts the head 100 left of the middle,
    // near the button's left end.
    skinPicture(shop.gameObject(), ColorSkinMgr::kDefaultSkin, color::Snake::ColorOfSnake[2],
                {-size.x / 2 + 50, 46}, 64)
        .getComponent<RectTransform>()
        ->anchor({0.5f, 0});
    // The caption starts 100 * 0.85 = 85 from the left, which keeps the text clear of the picture.
    // It is found by the name that the theme gives it, and the result is used without a check.
    shop.gameObject().find("caption")->getComponent<RectTransform>()->stretch(size.y * 0.85f, 4, 14, 10);
    wired(shop, gm, &ColorMainGameManager::clickOpenShopBtn);

    Button& buzz = theme::button(menu, "clickChangeVibrateStatusBtn", LocalizedTerms::Get("Vibration"),
                                 theme::ButtonKind::Calm, size);
    theme::place(buzz.gameObject(), {0.5f, 0}, size, {160, 740});
    // Both icons lie on the same spot, and the manager receives them both so that it can show the
    // one that fits the setting. Their places must be changed together.
    gm.canVibrateImg =
        &picture(buzz.gameObject(), "canVibrateImg", "color/vibrate_on", {0, 0.5f}, {58, 58}, {46, -3});
    gm.noVibrateImg =
        &picture(buzz.gameObject(), "noVibrateImg", "color/vibrate_off", {0, 0.5f}, {58, 58}, {46, -3});
    buzz.gameObject().find("caption")->getComponent<RectTransform>()->stretch(size.y * 0.85f, 4, 14, 10);
    wired(buzz, gm, &ColorMainGameManager::clickChangeVibrateStatusBtn);
}

// The shop has two owners: the manager holds the panel that is opened and closed, while the skin
// manager holds the balance label and the cards.
void buildShop(GameObject& canvas, ColorMainGameManager& gm, ColorSkinMgr& skins) {
    GameObject& panel = layer(canvas, "SHOP_CG", true);
    gm.SHOP_CG = panel.getComponent<PanelGroup>();
    // Below the status line, which may speak while the shop is open.
    const glm::vec2 size{640, 1080};
    GameObject& card = theme::panel(panel, "card", size);
    theme::place(card, {0.5f, 0.5f}, size, {0, 60});
    mode_panels::popWhenShown(card);
    GameObject& head = area(card, "title", {0.5f, 0}, {size.x - 80, 64}, {0, 58});
    theme::text(head, "text", LocalizedTerms::All_Skins(), theme::Text::Title);

    GameObject& balance = area(card, "rubies", {0.5f, 0}, {220, 60}, {0, 130});
    Image& back = balance.addComponent<Image>();
    back.tint = kPill;
    back.cornerRadius = 30;
    back.raycastTarget = false;
    picture(balance, "ruby", "currency/ruby", {0, 0.5f}, {46, 46}, {34, 0});
    GameObject& value = area(balance, "rubyText", {0, 0.5f}, {130, 56}, {130, 0});
    // The "0" is a placeholder until the skin manager writes the balance through this pointer.
    skins.rubyText = &words(value, "text", "0", 32, theme::kLight);

    for (std::size_t i = 0; i < kSkins.size(); ++i) {
        // Even indices go left and odd ones right. The columns lie at -146 and 146, so cards 270
        // wide have 22 between them, and the rows are 176 + 22 = 198 apart. Index 3 falls in the
        // right column of the second row, at 270 + 198 = 468 down.
        const float column = i % 2 == 0 ? -1.0f : 1.0f;
        const std::size_t line = i / 2;  // two to a line
        const float row = static_cast<float>(line);
        const glm::vec2 at{column * (kItemSize.x + kItemGap) / 2, 270 + row * (kItemSize.y + kItemGap)};
        // Cards are added in the order of kSkins, so a card's index matches the head and face
        // lists filled in buildManager.
        skins.arrUIAllSkin.emplace_back(&shopItem(card, kSkins[i], static_cast<int>(i), at, skins));
    }

    Button& close = theme::button(card, "clickCloseShopBtn", LocalizedTerms::Back(), theme::ButtonKind::Calm);
    theme::place(close.gameObject(), {0.5f, 1}, theme::kButtonSize, {0, -70});
    wired(close, gm, &ColorMainGameManager::clickCloseShopBtn);
}

// The card has two states laid over one another: the offer with its two choices, and the notice
// that the skin is unlocked. The picture's holder stands above them and belongs to both.
void buildFreeSkin(GameObject& canvas, ColorMainGameManager& gm) {
    GameObject& panel = layer(canvas, "FREE_SKIN_CG", true);
    gm.FREE_SKIN_CG = panel.getComponent<PanelGroup>();
    const glm::vec2 size{580, 720};
    GameObject& card = theme::panel(panel, "card", size);
    theme::place(card, {0.5f, 0.5f}, size);
    mode_panels::popWhenShown(card);
    GameObject& head = area(card, "title", {0.5f, 0}, {size.x - 80, 64}, {0, 58});
    theme::text(head, "text", LocalizedTerms::New_Skin(), theme::Text::Title);

    // The holder is left empty here, because the skin on offer is not known while the scene is
    // being built.
    GameObject& holder = area(card, "skinParentShowObj", {0.5f, 0}, kItemSize, {0, 230});
    gm.skinParentShowObj = &holder;

    GameObject& wait = area(card, "freeSkinWaitObj", {0.5f, 1}, {size.x, 300}, {0, -150});
    GameObject& ask = area(wait, "words", {0.5f, 0}, {size.x - 70, 100}, {0, 60});
    Label& askText =
        words(ask, "text", LocalizedTerms::Get("Watch a video and this skin is yours."), 30, theme::kInk);
    askText.style.wrap = true;
    const glm::vec2 choice{230, 90};
    Button& watch = theme::button(wait, "clickLookVideoFreeSkinButton", LocalizedTerms::Free(),
                                  theme::ButtonKind::Go, choice);
    // The two choices are 230 wide with centres 250 apart, so 20 lies between them, and the pair
    // takes 480 of the card's 580.
    theme::place(watch.gameObject(), {0.5f, 1}, choice, {125, -80});
    picture(watch.gameObject(), "icon", "hud/mark_video", {0, 0.5f}, {choice.y * 0.52f, choice.y * 0.52f},
            {choice.y * 0.4f, -3});
    // The icon is about 47 square and centred 36 from the left, so the caption begins at about 67
    // to clear it.
    watch.gameObject().find("caption")->getComponent<RectTransform>()->stretch(choice.y * 0.74f, 4, 14, 10);
    wired(watch, gm, &ColorMainGameManager::clickLookVideoFreeSkinButton);
    Button& giveUp = theme::button(wait, "clickGiveUpFreeSkinButton", LocalizedTerms::Give_Up(),
                                   theme::ButtonKind::Calm, choice);
    theme::place(giveUp.gameObject(), {0.5f, 1}, choice, {-125, -80});
    wired(giveUp, gm, &ColorMainGameManager::clickGiveUpFreeSkinButton);
    gm.freeSkinWaitObj = &wait;

    // This has the same size and place as the offer, which is why the two must not be shown
    // together.
    GameObject& over = area(card, "freeSkinOverObj", {0.5f, 1}, {size.x, 300}, {0, -150});
    GameObject& done = area(over, "words", {0.5f, 0}, {size.x - 70, 100}, {0, 60});
    words(done, "text", LocalizedTerms::Unlock_New_Snake(), 34, theme::kInk);
    Button& ok = theme::button(over, "clickDoGetFreeSkinButton", LocalizedTerms::OK(), theme::ButtonKind::Go);
    theme::place(ok.gameObject(), {0.5f, 1}, theme::kButtonSize, {0, -80});
    wired(ok, gm, &ColorMainGameManager::clickDoGetFreeSkinButton);
    // The panel starts with the offer. Switching this object off takes its text and its OK button
    // with it, so nothing here can be pressed before the skin has been granted.
    over.setActive(false);
    gm.freeSkinOverObj = &over;
}

}  // namespace scenes::color_parts
