/*
 * Turns the typed text into a whole amount of speed and its cost in coins, then trades one for the
 * other. OnValueChanged leaves the parsed number in `amount`, and ExchangeClick charges by that
 * field without reading the text again.
 */
#include "modes/merge/exchange_speed_dialog.hpp"

#include "config/currency_controller.hpp"
#include "config/localized_terms.hpp"
#include "config/sound.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/label.hpp"
#include "modes/merge/home_controller.hpp"
#include "modes/merge/merge_notice.hpp"
#include "modes/merge/merge_rules.hpp"

#include <fmt/format.h>

void ExchangeSpeedDialog::ShowDialog() {
    if (engine::Label* t = conversionRateTxt.get()) t->setText(std::to_string(CONVERSION_RATE));
    if (engine::InputField* field = amountInput.get()) field->setText("1");
    OnValueChanged();
}

void ExchangeSpeedDialog::OnValueChanged() {
    engine::InputField* field = amountInput.get();
    const std::string text = field ? field->text() : std::string();
    const std::int64_t n = merge_rules::exchangeAmount(text);
    amount = static_cast<float>(n);
    // The field is rewritten only when its text begins with a minus and the parsed amount is
    // positive, so field and label show the same number.
    if (field && !text.empty() && text[0] == '-' && n > 0) field->setText(std::to_string(n));
    if (engine::Label* t = valueTxt.get()) t->setText(std::to_string(n * CONVERSION_RATE));
}

void ExchangeSpeedDialog::ExchangeClick() {
    Sound::Play(Sound::Others::Buy, 1);
    const double cost = static_cast<double>(amount) * CONVERSION_RATE;
    // A balance equal to the cost is enough: 3 speed costs 30000 coins, and exactly 30000 passes.
    if (static_cast<double>(CurrencyController::GetBalance(0)) < cost) {
        merge_notice::refuse(LocalizedTerms::Not_enough_coins_());
        return;
    }
    CurrencyController::DebitBalance(0, static_cast<float>(cost));
    CurrencyController::CreditBalance(1, amount);
    if (HomeController* home = HomeController::instance->get()) home->CloseDialog();
}
