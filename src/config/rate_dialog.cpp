/*
 * Calls CUtils::RateGame before handing the click to the base dialog.
 */
#include "config/rate_dialog.hpp"

#include "config/utils.hpp"

void RateDialog::OnYesClick() {
    CUtils::RateGame();
    YesNoDialog::OnYesClick();
}
