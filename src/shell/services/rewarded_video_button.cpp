/*
 * Ties a tap to a rewarded video, and the finished video to a ruby credit. `awake` wires both
 * ends: a tap runs `OnClick`, and the reward handler is registered under the same reward type that
 * `OnClick` starts the video with, so the two must stay equal. The tap itself credits nothing;
 * that is left to the reward handler.
 */
#include "shell/services/rewarded_video_button.hpp"

#include "config/localized_terms.hpp"
#include "engine/core/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/ui/button.hpp"
#include "shell/services/admob_dlg.hpp"
#include "shell/services/service_links.hpp"

using shell::links;
using shell::showInfo;

void RewardedVideoButton::awake() {
    _instance = engine::Ref<RewardedVideoButton>(this);
    if (auto* button = getComponent<engine::Button>()) button->onClick.add(*this, [this] { OnClick(); });
    AdmobDlg::registerRewardCallback(AdmobDlg::mergeRewardType, *this,
                                     [this] { HandleRewardBasedVideoRewarded(); });
}

void RewardedVideoButton::OnClick() {
    AdmobDlg* scheduler = AdmobDlg::_instance->get();
    if (scheduler && scheduler->isVideoReady()) {
        scheduler->startRewardVideo(AdmobDlg::mergeRewardType);
        return;
    }
    // Without a video the tap would do nothing at all; the player is told so.
    const std::string text = LocalizedTerms::Get(kNoVideo);
    // Calling an unset std::function throws, so the toast link is tested first; the status line
    // gets the text either way.
    if (links->showToast) links->showToast(text, 2.0f);
    showInfo(text);
}

std::string RewardedVideoButton::rewardText(int amount) {
    return "You got " + std::to_string(amount) + " free " + (amount == 1 ? "ruby" : "rubies");
}

void RewardedVideoButton::HandleRewardBasedVideoRewarded() {
    if (links->creditBalance)
        links->creditBalance(2, static_cast<float>(kRubies));
    else
        engine::Log::warning("RewardedVideoButton: balances are not linked; no rubies credited");
    // The captions table holds this line in the other languages.
    const std::string text = LocalizedTerms::Get(rewardText(kRubies));
    if (links->showToast)
        links->showToast(text, 2.0f);
    else
        engine::Log::warnf("toast not linked: {}", text);
    showInfo(text);
}
