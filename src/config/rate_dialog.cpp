#include "config/rate_dialog.hpp"

#include "config/common_calls.hpp"

void RateDialog::OnYesClick() {
    common_calls::rateGame();
    YesNoDialog::OnYesClick();
}
