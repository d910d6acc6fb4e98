/*
 * Sells speed x2 time for rubies and shows what is left; opening, buying and each fixed step of a
 * shown panel go through refresh, which reads the stored end time afresh.
 */
#include "modes/merge/speed_x2_dialog.hpp"

#include "config/currency_controller.hpp"
#include "config/localized_terms.hpp"
#include "config/player_prefs.hpp"
#include "config/sound.hpp"
#include "config/utils.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rect_transform.hpp"
#include "modes/merge/merge_notice.hpp"
#include "modes/merge/merge_rules.hpp"
#include "modes/merge/panel.hpp"
#include "modes/merge/quintale_utils.hpp"
#include "modes/merge/speed_button.hpp"

#include <algorithm>

void SpeedX2Dialog::refresh() {
    const double left = SpeedButton::Remaining();
    if (engine::Label* t = timer.get()) t->setText(merge_rules::remainingText(left));
    // With 480 seconds left the bar is half of fullSize.x, 242.5 at the default 485.
    if (engine::RectTransform* bar = progress.get())
        bar->size({static_cast<float>(std::min(1.0, left / kFullBar)) * fullSize.x, fullSize.y});
}

void SpeedX2Dialog::ShowDialog() { refresh(); }

void SpeedX2Dialog::fixedUpdate() {
    if (merge_panel::isShown(&gameObject())) refresh();
}

void SpeedX2Dialog::BuySpeedX2() {
    Sound::Play(Sound::Others::Buy, 1);
    // The debit comes first, so a refused one leaves the end time as it was.
    if (!CurrencyController::DebitBalance(2, static_cast<float>(COST))) {
        merge_notice::refuse(LocalizedTerms::Not_enough_rubies_());
        return;
    }
    const double now = CUtils::GetCurrentTime();
    const double left = std::max(0.0, Quintale::Utils::GetSpeedX2Time() - now);
    // With 30 seconds left the new end is 150 seconds from now; a lapsed end time counts as 0
    // left, so the whole 120 are still gained.
    Quintale::Utils::SetSpeedX2Time(now + left + BUY_TIME);
    CPlayerPrefs::Save();
    refresh();
}
