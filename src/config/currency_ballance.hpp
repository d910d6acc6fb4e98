// A label that shows one currency's balance and follows its changes.
#pragma once

#include "engine/object/component.hpp"

class CurrencyBallance : public engine::Behaviour<CurrencyBallance> {
public:
    int currencyIndex = 0;

    CurrencyBallance() = default;
    explicit CurrencyBallance(int index) : currencyIndex(index) {}

    void start() override;
    void onDestroy() override;

private:
    void show();
    int listener_ = 0;
};
