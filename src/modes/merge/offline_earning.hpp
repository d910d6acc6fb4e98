// The panel that greets a returning player with what the runway earned while they were away.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"

class TrimNumberText;

class OfflineEarning : public engine::Behaviour<OfflineEarning> {
public:
    engine::Ref<TrimNumberText> valueTxt;
    int value = 0;

    void ShowEarning(int time);
    // Pays once; a second tap finds nothing left to pay.
    void ClaimClick();
};
