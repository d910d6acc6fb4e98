// The exchange: coins turned into speed, the currency of airline levels, ten thousand to one.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"

namespace engine {
class Label;
class InputField;
}  // namespace engine

class ExchangeSpeedDialog : public engine::Behaviour<ExchangeSpeedDialog> {
public:
    static constexpr int CONVERSION_RATE = 10000;

    engine::Ref<engine::Label> valueTxt, conversionRateTxt;
    engine::Ref<engine::InputField> amountInput;
    float amount = 0;

    void ShowDialog();
    void OnValueChanged();
    void ExchangeClick();
};
