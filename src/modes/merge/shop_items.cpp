/*
 * Draws one shop row from its position, the stored prices and the current balance. ShopDialog
 * decides whether a row is open, owned or closed and passes that in; the row finds its own price
 * and enables its button when the player can pay. Rows hold no state of their own, so they can be
 * updated as often as needed.
 */
#include "modes/merge/shop_items.hpp"

#include "config/currency_controller.hpp"
#include "config/localized_terms.hpp"
#include "engine/object/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "modes/merge/const.hpp"
#include "modes/merge/quintale_utils.hpp"

#include <algorithm>

using Quintale::Utils;

namespace {
// The order of the children decides which item a row sells, so moving a row or adding another
// object before it changes its price and product. An object without a parent counts as the first.
int siblingIndex(const engine::GameObject& o) {
    const engine::GameObject* parent = o.parent();
    if (!parent) return 0;
    const auto& all = parent->children();
    return static_cast<int>(std::find(all.begin(), all.end(), &o) - all.begin());
}
}  // namespace

int PlaneItem::Index() const { return siblingIndex(gameObject()); }
int AirlineItem::Index() const { return siblingIndex(gameObject()); }

void PlaneItem::UpdatePlaneItem(bool visible) {
    const int index = Index();
    // Picks currency and price together: balance 2 pays for ruby planes, balance 0 for coin
    // planes.
    const bool ruby = index >= Const::RUBY_PLANE_INDEX;
    const int cost = ruby ? Utils::GetPlanePriceRuby(index) : Utils::GetPlanePrice(index);
    const float balance = CurrencyController::GetBalance(ruby ? 2 : 0);
    if (engine::Image* p = plane.get()) p->setSprite(visible ? activePlane : inactivePlane);
    if (engine::Image* c = currency.get()) {
        c->gameObject().setActive(visible);
        c->setSprite(ruby ? rubySprite : coinSprite);
    }
    if (engine::Label* t = price.get()) t->setText(visible ? std::to_string(cost) : "");
    if (engine::Button* b = buyBtn.get()) {
        // A balance equal to the price is enough. A closed row stays disabled however rich the
        // player is.
        b->interactable = visible && balance >= static_cast<float>(cost);
        if (auto* look = b->getComponent<engine::Image>()) look->setSprite(visible ? greenBtn : lockBtn);
    }
}

void AirlineItem::UpdateAirlineItem(int kind) {
    const int k = Index();
    const int cost =
        k < static_cast<int>(Const::AIRLINE_LEVEL_PRICES.size()) ? Const::AIRLINE_LEVEL_PRICES[k] : 0;
    if (engine::Label* t = price.get())
        t->setText(kind == Owned     ? LocalizedTerms::Get("OWNED")
                   : kind == ForSale ? std::to_string(cost)
                                     : "");
    // Only the row for sale shows a price, so the currency icon is hidden on the others.
    if (engine::Image* c = currency.get()) c->gameObject().setActive(kind == ForSale);
    if (engine::Button* b = buyBtn.get()) {
        b->interactable = kind == ForSale && CurrencyController::GetBalance(1) >= static_cast<float>(cost);
        // The values of Kind serve as indices into buttonSprites, so both must keep the same
        // order. With a shorter list the button keeps its present picture.
        if (auto* look = b->getComponent<engine::Image>();
            look && kind < static_cast<int>(buttonSprites.size()))
            look->setSprite(buttonSprites[kind]);
    }
}
