// Asks the player to rate the game; yes opens the store page as well.
#pragma once

#include "config/yes_no_dialog.hpp"

class RateDialog : public engine::Behaviour<RateDialog, YesNoDialog> {
public:
    void OnYesClick() override;
};
