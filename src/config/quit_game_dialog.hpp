// Asks whether to leave the game; yes quits.
#pragma once

#include "config/yes_no_dialog.hpp"

class QuitGameDialog : public engine::Behaviour<QuitGameDialog, YesNoDialog> {
public:
    void start() override;
};
