/*
 * Plays one rewarded video from the button click to the payout, with the advert SDK's callbacks
 * fired by hand. The shell links are replaced by lambdas that record credits, toasts and info
 * texts, so the test sees what the player would get.
 */
#include "fake_advert_sdk.hpp"

#include "engine/core/class_state.hpp"
#include "engine/object/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/ui/button.hpp"
#include "shell/services/admob_dlg.hpp"
#include "shell/services/rewarded_video_button.hpp"
#include "shell/services/service_links.hpp"

#include <gtest/gtest.h>

TEST(RewardedVideoButton, AWatchedVideoGivesThreeRubies) {
    engine::ClassStateRegistry::resetAll();
    engine::Runtime rt;
    testing_support::FakeAdvertSdk sdk;
    AdmobDlg::plugIn(&sdk, "k", "i", "r");
    float rubies = 0;
    std::vector<std::string> toasts, infos;
    // Only credits to balance 2 are counted, so a reward paid into another balance leaves rubies
    // at 0.
    shell::links->creditBalance = [&](int index, float v) {
        if (index == 2) rubies += v;
    };
    shell::links->showToast = [&](const std::string& t, float seconds) {
        toasts.push_back(t + " " + std::to_string(static_cast<int>(seconds)));
    };
    shell::links->info = [&](const std::string& t) { infos.push_back(t); };
    rt.registerScene("merge", [](engine::Scene& s) {
        s.create("AdmobDlg").addComponent<AdmobDlg>();
        engine::GameObject& b = s.create("rubyVideo");
        b.addComponent<engine::Button>();
        b.addComponent<RewardedVideoButton>();
    });
    rt.loadSceneNow("merge");
    rt.frame();
    // initDone is empty until initialize has been called on the fake, so the scene must load and
    // run a frame first.
    sdk.initDone();

    sdk.videoReady = true;
    RewardedVideoButton::_instance->get()->getComponent<engine::Button>()->click();
    EXPECT_EQ(AdmobDlg::lastRewardVideoType, AdmobDlg::mergeRewardType);
    sdk.rewarded.rewardReceived("r", "coins", 1);
    // The reward arrives first and the close second, then a frame runs before the results are
    // read.
    sdk.rewarded.hidden("r");
    rt.frame();
    EXPECT_EQ(rubies, 3);
    // The final 2 is the toast's duration in seconds, which the lambda above appends to the text.
    EXPECT_EQ(toasts, std::vector<std::string>{"You got 3 free rubies 2"});
    EXPECT_EQ(infos, std::vector<std::string>{"You got 3 free rubies"});
    EXPECT_EQ(RewardedVideoButton::rewardText(1), "You got 1 free ruby");
    AdmobDlg::plugIn(nullptr, {}, {}, {});
    engine::ClassStateRegistry::resetAll();
}
