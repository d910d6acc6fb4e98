/*
 * Writes one currency's balance into the label on the same object, at the start and again on each
 * change signal, which names no currency and so also refreshes it for the others.
 */
#include "config/currency_ballance.hpp"

#include "config/currency_controller.hpp"
#include "config/text.hpp"
#include "engine/object/game_object.hpp"
#include "engine/ui/label.hpp"

void CurrencyBallance::start() {
    show();
    listener_ = CurrencyController::onBalanceChanged->add(gameObject(), [this] { show(); });
}

void CurrencyBallance::onDestroy() {
    // Zero means that start() never subscribed.
    if (listener_) CurrencyController::onBalanceChanged->remove(listener_);
    listener_ = 0;
}

void CurrencyBallance::show() {
    if (auto* label = getComponent<engine::Label>())
        label->setText(config::formatFloat(CurrencyController::GetBalance(currencyIndex)));
}
