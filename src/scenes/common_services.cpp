/*
 * Creates the objects that hold the game's run-long state and draws the bar that shows the
 * player's balances. The two jobs are independent: the services go into a scene, while the bar
 * goes onto whichever canvas the caller passes. The services are made in a fixed order, and a live
 * GameSaveData is the sign that the set already exists. The bar is laid out from one table, and
 * each amount label gets its own CurrencyBallance component, told by number which currency it
 * stands for.
 */
#include "scenes/common_services.hpp"

#include "config/currency_ballance.hpp"
#include "config/first_scene_controller.hpp"
#include "config/game_config.hpp"
#include "config/game_save_data.hpp"
#include "config/newbee_control.hpp"
#include "engine/object/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rect_transform.hpp"
#include "netclient/net_main.hpp"
#include "online/login.hpp"
#include "online/world.hpp"

#include <array>

namespace scenes {
namespace {

using namespace engine;

constexpr Color kPill = rgba(0x1d3b2bcc);
constexpr Color kPillText = rgb(0xfff4dc);
constexpr float kPillWidth = 196;
constexpr float kPillHeight = 64;
constexpr float kPillGap = 20;
constexpr float kIconSize = 52;
constexpr std::int32_t kNetRingBytes = 64 * 1024;

// The name goes to the amount label, and with "Pill" added to the background around it. The
// currency is the number handed to CurrencyBallance, so it is independent of the row's place in
// the table.
struct Balance {
    const char* name;
    const char* icon;
    int currency;
};
// Row order is the order on screen from left to right. The bar's width follows the table's size,
// so a further row needs no layout change here.
constexpr std::array<Balance, 3> kBalances = {
    Balance{"coinBalance", "currency/coin", 0},
    Balance{"speedBalance", "currency/speed", 1},
    Balance{"rubyBalance", "currency/ruby", 2},
};

}  // namespace

void buildCommonServices(Scene& s) {
    // Made first, so that scrambling is on before any other part of the scene reads a preference.
    s.create("FirstSceneController").addComponent<FirstSceneController>();
    // This one check stands for everything below it. When the profile holder is alive, a repeated
    // call adds only a new FirstSceneController, and no second network client, log-in or world.
    if (GameSaveData::instance.get()) return;
    s.create("GameConfig").addComponent<GameConfig>().gameObject().dontDestroyOnLoad();
    s.create("GameSaveData").addComponent<GameSaveData>();
    s.create("NewbeeControl").addComponent<NewbeeControl>();
    // The game-server client for the whole run; its rings hold a full burst of the world's updates.
    auto& net = s.create("NetMain").addComponent<clientapp>();
    net.SEND_BUFFER_MAX = kNetRingBytes;
    net.RECV_BUFFER_MAX = kNetRingBytes;
    // The log-in waits, switched off, for its activator; the world listens from the start.
    GameObject& login = s.create("Login");
    // Switched off before Login is added, so the component is attached to an inactive object and
    // does not begin work at once. CheckCreateLogin reaches that object through LoginObj.
    login.setActive(false);
    login.addComponent<Login>();
    s.create("CheckCreateLogin").addComponent<CheckCreateLogin>().LoginObj = Ref<GameObject>(&login);
    s.create("World").addComponent<World>();
}

void buildBalanceBar(GameObject& canvas, float top, float scale) {
    const float width = kPillWidth * scale, height = kPillHeight * scale, gap = kPillGap * scale;
    const float icon = kIconSize * scale;
    // At scale 1 the bar is 3 * 196 + 2 * 20 = 628 wide. Half of that is taken off each position
    // to centre it, so the pills start at x = -314, -98 and 118, and the last one ends at 314.
    const float total = kBalances.size() * width + (kBalances.size() - 1) * gap;
    for (std::size_t i = 0; i < kBalances.size(); ++i) {
        const Balance& b = kBalances[i];
        GameObject& pill = createUiObject(std::string(b.name) + "Pill", canvas);
        // The pivot is the pill's top left corner, so the position below gives its left edge and
        // its distance from the canvas top.
        pill.getComponent<RectTransform>()
            ->anchor({0.5f, 0})
            .setPivot({0, 0})
            .size({width, height})
            .at({-total / 2 + i * (width + gap), top});
        Image& back = pill.addComponent<Image>();
        back.tint = kPill;
        // A radius of half the height makes the ends full half circles at any scale.
        back.cornerRadius = height / 2;
        back.raycastTarget = false;

        GameObject& mark = createUiObject("icon", pill);
        mark.getComponent<RectTransform>()
            ->anchor({0, 0.5f})
            .setPivot({0, 0.5f})
            .size({icon, icon})
            .at({6 * scale, 0});
        mark.addComponent<Image>(b.icon).raycastTarget = false;

        GameObject& amount = createUiObject(b.name, pill);
        // The left margin clears the icon: at scale 1 the icon ends at 6 + 52 = 58 and the text
        // starts at 66. With 16 kept free on the right, 196 - 66 - 16 = 114 remains for the
        // number. The upper and lower margins of 4 do not scale.
        amount.getComponent<RectTransform>()->stretch(icon + 14 * scale, 4, 16 * scale, 4);
        Label& text = amount.addComponent<Label>("", 32 * scale, kPillText);
        text.style.bold = true;
        // Aligned right, so a longer amount grows towards the icon and its last digit stays in
        // place.
        text.style.align = HAlign::Right;
        amount.addComponent<CurrencyBallance>(b.currency);
    }
}

}  // namespace scenes
