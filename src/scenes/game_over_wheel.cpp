// The lucky wheel: twelve prize tiles in a square ring, the spin button in the middle, and the
// result view with a copy of the prize won.
#include "scenes/game_over_parts.hpp"

#include "arena/game_over/game_over.hpp"
#include "config/game_save_data.hpp"
#include "config/localized_terms.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "scenes/skins.hpp"
#include "scenes/theme.hpp"

#include <array>

namespace scenes::game_over {

using namespace engine;

namespace {

constexpr float kCell = 96;
constexpr float kCellGap = 8;
constexpr glm::vec2 kPanelSize{520, 620};
// Low enough to leave the status line at the top of the screen clear.
constexpr float kPanelDrop = 24;
constexpr Color kAmount = rgb(0x7a4a12);

struct Prize {
    const char* key;
    const char* icon;  // a currency icon; empty for a skin, whose shop picture is shown
    const char* amount;
};

// Round the ring clockwise from the top left, coins, rubies and skins taking turns.
constexpr std::array<Prize, 12> kPrizes = {{
    {"Coin20", "currency/coin", "20"},
    {"Ruby3", "currency/ruby", "3"},
    {"huangShuLang", "", ""},
    {"Coin50", "currency/coin", "50"},
    {"Ruby5", "currency/ruby", "5"},
    {"kongTianShi", "", ""},
    {"Coin200", "currency/coin", "200"},
    {"Ruby10", "currency/ruby", "10"},
    {"baXiGouGou", "", ""},
    {"Coin1000", "currency/coin", "1000"},
    {"Ruby20", "currency/ruby", "20"},
    {"changE", "", ""},
}};

// Cell places of a 4 x 4 square ring, clockwise from the top left.
constexpr std::array<glm::ivec2, 12> kRing = {
    {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 3}, {2, 3}, {1, 3}, {0, 3}, {0, 2}, {0, 1}}};

GameObject& prizeTile(GameObject& parent, const Prize& p, glm::vec2 at) {
    GameObject& tile = createUiObject(p.key, parent);
    theme::place(tile, {0.5f, 0.5f}, {kCell, kCell}, at);
    tile.addComponent<Image>("ui/wheel_cell").raycastTarget = false;
    if (p.icon[0]) {
        picture(tile, "icon", p.icon, {0.5f, 0.5f}, {0, -14}, {58, 58});
        label(tile, "amount", p.amount, {0.5f, 1}, {0, -22}, {kCell - 12, 34}, 28, kAmount);
    } else {
        picture(tile, "icon", shopPictureSprite(p.key), {0.5f, 0.5f}, {0, 0}, {kCell - 20, kCell - 20});
    }
    GameObject& glow = createUiObject("ChouJiangBgRedSprite", tile);
    glow.getComponent<RectTransform>()->stretch(-6, -6, -6, -6);
    glow.addComponent<Image>("ui/wheel_glow").raycastTarget = false;
    glow.setActive(false);
    return tile;
}

// The spin button says whether the spin is free or costs a video, and rests while the wheel turns.
class SpinCaption : public Behaviour<SpinCaption> {
public:
    Ref<Label> caption;
    Ref<GameOver> screen;
    void update() override {
        if (Label* l = caption.get())
            l->setText(GameSaveData::iNewbeeRewardCnt == 2 ? LocalizedTerms::FREE()
                                                           : LocalizedTerms::prize_draw());
        if (Button* b = getComponent<Button>()) b->interactable = !(screen.get() && screen->spinning());
    }
};

}  // namespace

void buildWheel(GameObject& overlay, GameOver& screen) {
    GameObject& panel = theme::panel(overlay, "luckRewardObj", kPanelSize);
    theme::place(panel, {0.5f, 0.5f}, kPanelSize, {0, kPanelDrop});
    popIn(panel);
    Label& title =
        label(panel, "title", LocalizedTerms::Lucky_Reward(), {0.5f, 0}, {0, 44}, {460, 60}, 42, theme::kInk);
    title.style = theme::textStyle(theme::Text::Title);
    screen.luckRewardObj = &panel;

    GameObject& wheel = createUiObject("luckShowDefaultObj", panel);
    wheel.getComponent<RectTransform>()->stretch();
    const float step = kCell + kCellGap;
    const glm::vec2 centre{0, 0};
    for (std::size_t i = 0; i < kPrizes.size(); ++i) {
        const glm::vec2 at = centre + glm::vec2((kRing[i].x - 1.5f) * step, (kRing[i].y - 1.5f) * step);
        screen.arrLuckItemList.emplace_back(prizeTile(wheel, kPrizes[i], at));
    }
    Button& spin = theme::button(wheel, "clickLuckLookVideoButton", LocalizedTerms::prize_draw(),
                                 theme::ButtonKind::Go, {2 * kCell - 6, 96});
    theme::place(spin.gameObject(), {0.5f, 0.5f}, {2 * kCell - 6, 96}, centre);
    spin.onClick.add(screen, [&screen] { screen.clickLuckLookVideoButton(); });
    SpinCaption& spinState = spin.gameObject().addComponent<SpinCaption>();
    spinState.caption = spin.gameObject().find("caption")->getComponent<Label>();
    spinState.screen = &screen;
    Button& close = theme::button(wheel, "closeRewardButton", LocalizedTerms::Back(), theme::ButtonKind::Calm,
                                  theme::kSmallButtonSize);
    theme::place(close.gameObject(), {0.5f, 1}, theme::kSmallButtonSize, {0, -48});
    close.onClick.add(screen, [&screen] { screen.closeRewardButton(); });
    screen.luckShowDefaultObj = &wheel;

    GameObject& result = createUiObject("luckResultObj", panel);
    result.getComponent<RectTransform>()->stretch();
    label(result, "won", LocalizedTerms::Reward(), {0.5f, 0}, {0, 150}, {480, 56}, 38, theme::kInkSoft);
    GameObject& holder = createUiObject("showGetLuckItemObject", result);
    theme::place(holder, {0.5f, 0.5f}, {kCell, kCell}, {0, 0});
    holder.transform().setLocalScale(1.8f);
    screen.showGetLuckItemObject = &holder;
    Button& confirm =
        theme::button(result, "clickConfirmGetRewardButton", LocalizedTerms::OK(), theme::ButtonKind::Go);
    theme::place(confirm.gameObject(), {0.5f, 1}, theme::kButtonSize, {0, -70});
    confirm.onClick.add(screen, [&screen] { screen.clickConfirmGetRewardButton(); });
    screen.luckResultObj = &result;
    result.setActive(false);
}

}  // namespace scenes::game_over
