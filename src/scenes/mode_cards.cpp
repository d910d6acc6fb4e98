#include "scenes/mode_cards.hpp"

#include "config/newbee_control.hpp"
#include "engine/core/time.hpp"
#include "engine/object/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "scenes/theme.hpp"
#include "shell/screens/extra_main_menu.hpp"

#include <cmath>

namespace scenes {

using namespace engine;

namespace {

constexpr float kDialPerHeight = 0.26f;
constexpr Color kDialBack = rgba(0x17202e55);
constexpr Color kDialFill = rgb(0xffffff);

// The hand that points a newcomer at the colour game until it has been played once; the skill
// estimate decides whether it shows.
class ColorModeHint : public Behaviour<ColorModeHint> {
public:
    void start() override {
        if (NewbeeControl* newbee = NewbeeControl::_instance->get()) {
            newbee->colorModeShoushi = &gameObject();
            newbee->checkShowOneShoushi();
        }
    }
    void update() override {
        if (auto* rect = getComponent<RectTransform>())
            rect->setAnchoredPosition({rect->anchoredPosition().x, 18 * std::sin(Time::time() * 4.0f)});
    }
};

}  // namespace

// The merge card's dial: a ring in its corner that the menu fills over and over, like a lap.
void mergeDial(GameObject& card, ExtraMainMenu& menu) {
    const float side = std::round(card.getComponent<RectTransform>()->sizeDelta.y * kDialPerHeight);
    GameObject& dial = createUiObject("MergeModeCd", card);
    dial.getComponent<RectTransform>()
        ->anchor({1, 0})
        .setPivot({1, 0})
        .size({side, side})
        .at({-side * 0.3f, side * 0.3f});
    Image& ring = dial.addComponent<Image>("menu/lap_dial", kDialBack);
    ring.raycastTarget = false;
    GameObject& sweep = createUiObject("fill", dial);
    sweep.getComponent<RectTransform>()->stretch();
    Image& fill = sweep.addComponent<Image>("menu/lap_dial", kDialFill);
    fill.fill = FillMode::Radial;
    fill.fillAmount = 0;
    fill.raycastTarget = false;
    menu.MergeModeCdObj = Ref<Image>(&fill);
}

void colorModeHint(GameObject& card, ExtraMainMenu&) {
    GameObject& hand = createUiObject("colorModeShoushi", card);
    theme::place(hand, {0.86f, 0.36f}, {92, 108});
    hand.addComponent<Image>("ui/hint_hand").raycastTarget = false;
    hand.addComponent<ColorModeHint>();
}

}  // namespace scenes
