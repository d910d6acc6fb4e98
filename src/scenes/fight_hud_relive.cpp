// The relive offer: a card over a dimmed field with the countdown, the snake's length, the ruby
// balance and three ways on: a video, three rubies, or giving up.
#include "arena/match/fight_manager.hpp"
#include "config/localized_terms.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "scenes/fight_hud_parts.hpp"
#include "scenes/theme.hpp"

namespace scenes::hud {

using namespace engine;

namespace {
constexpr glm::vec2 kCard{620, 430};
constexpr glm::vec2 kChoice{178, 84};
constexpr float kRing = 120;

// A button with a picture at its left and its word beside it.
Button& choice(GameObject& card, const std::string& name, std::string caption, theme::ButtonKind kind,
               const char* icon, float x) {
    Button& b = theme::button(card, name, std::move(caption), kind, kChoice);
    // The offset is taken from the card's bottom edge and works out at -30 - 42 = -72, where 42 is
    // half the button's height and 30 the gap beneath it.
    theme::place(b.gameObject(), {0.5f, 1}, kChoice, {x, -30 - kChoice.y / 2});
    GameObject& pic = box(b.gameObject(), "icon", {0, 0.5f}, {44, 44}, {16, -3});
    Image& img = pic.addComponent<Image>(icon);
    img.preserveAspect = true;
    img.raycastTarget = false;
    // This relies on theme::button naming its text object "caption". The left inset of 62 is the
    // icon's offset of 16 plus its width of 44 and 2 spare, which leaves 178 - 62 - 14 = 102
    // pixels for the word.
    b.gameObject().find("caption")->getComponent<RectTransform>()->stretch(62, 4, 14, 10);
    return b;
}

// The handler keeps only the member pointer and looks the manager up at the moment of the click,
// so a click with no manager present does nothing.
void wire(Button& b, void (FightManager::*op)()) {
    b.onClick.add(b, [op] {
        if (FightManager* fm = FightManager::_instance->get()) (fm->*op)();
    });
}
}  // namespace

// Builds the card from top to bottom and stores in the manager the references it needs later: the
// panel, the countdown and the two numbers.
void buildRelivePanel(GameObject& canvas, FightManager& fm) {
    GameObject& panel = createUiObject("restartByAdmobVideoPanel", canvas);
    panel.getComponent<RectTransform>()->stretch();
    theme::shade(panel);
    GameObject& card = theme::panel(panel, "card", kCard);
    theme::place(card, {0.5f, 0.5f}, kCard);
    // The spring is put on the card and not on the panel, so the shade behind it does not scale.
    popInWhenShown(card);
    fm.restartByAdmobVideoPanel = Ref<GameObject>(panel);

    GameObject& title = box(card, "title", {0.5f, 0}, {kCard.x - 80, 60}, {0, 22});
    theme::text(title, "text", LocalizedTerms::Relive(), theme::Text::Title);
    GameObject& cheer = box(card, "cheer", {0.5f, 0}, {kCard.x - 80, 40}, {0, 80});
    Label& cheerText =
        theme::text(cheer, "text", LocalizedTerms::don_t_give_up__keep_on_going_(), theme::Text::Body);
    cheerText.style.wrap = false;

    GameObject& ring = box(card, "ring", {0.5f, 0}, {kRing, kRing}, {0, 132});
    Image& ringImg = ring.addComponent<Image>("hud/ring");
    ringImg.preserveAspect = true;
    ringImg.raycastTarget = false;
    Label& count = theme::text(ring, "reliveCountdownLabel", "5", theme::Text::Heading);
    count.style.size = 64;
    fm.reliveCountdownLabel = Ref<Label>(count);

    // What is at stake on the left of the ring, what the player holds on its right.
    auto stat = [&](const char* name, const char* icon, float x) {
        // The holder is named with the suffix "Stat" and the label inside takes the plain name, so
        // a search by the plain name reaches the number itself.
        GameObject& s = box(card, std::string(name) + "Stat", {0.5f, 0}, {150, 52}, {x, 166});
        GameObject& pic = box(s, "icon", {0, 0.5f}, {44, 44}, {0, 0});
        Image& img = pic.addComponent<Image>(icon);
        img.preserveAspect = true;
        img.raycastTarget = false;
        Label& l = theme::text(s, name, "0", theme::Text::Title);
        l.style.size = 36;
        l.style.align = HAlign::Left;
        l.gameObject().getComponent<RectTransform>()->stretch(52, 0, 0, 0);
        return Ref<Label>(l);
    };
    fm.reliveLengthNumLabel = stat("reliveLengthNumLabel", "hud/icon_length", -190);
    fm.ownRubyCntLabel = stat("ownRubyCntLabel", "currency/ruby", 190);

    // The step is 178 + 16 = 194, which puts the three buttons at -194, 0 and 194. Together they
    // span 3 * 178 + 2 * 16 = 566 of the card's 620 pixels, so a fourth would not fit at this
    // size.
    const float step = kChoice.x + 16;
    wire(choice(card, "clickLookVideoButton", LocalizedTerms::Free(), theme::ButtonKind::Go, "hud/mark_video",
                -step),
         &FightManager::clickLookVideoButton);
    // The caption is a literal and charges nothing by itself; if the price changes, this text has
    // to change with it.
    wire(choice(card, "clickRubyReliveBtn", "3", theme::ButtonKind::Calm, "currency/ruby", 0),
         &FightManager::clickRubyReliveBtn);
    // Made without choice() because it has no icon, so its caption keeps the theme's own layout.
    // It repeats choice()'s vertical offset, and the two must stay equal for the row to line up.
    Button& giveUp =
        theme::button(card, "clickGiveUpButton", LocalizedTerms::Give_Up(), theme::ButtonKind::Stop, kChoice);
    theme::place(giveUp.gameObject(), {0.5f, 1}, kChoice, {step, -30 - kChoice.y / 2});
    wire(giveUp, &FightManager::clickGiveUpButton);

    panel.setActive(false);
}

}  // namespace scenes::hud
