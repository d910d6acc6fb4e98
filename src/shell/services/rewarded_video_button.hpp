// The merge mode's free-ruby button: a tap asks the advert scheduler for a video, and a video
// watched to the end gives three rubies with a toast and a line on the status line; with no
// video ready, a tap says so.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"

#include <string>

class RewardedVideoButton : public engine::Behaviour<RewardedVideoButton> {
public:
    static constexpr int kRubies = 3;
    // What a tap says when no video is ready to be watched.
    static constexpr const char* kNoVideo = "No video right now. Try again later.";
    static inline engine::ClassState<engine::Ref<RewardedVideoButton>> _instance{nullptr};

    void awake() override;

    void OnClick();
    void HandleRewardBasedVideoRewarded();

    // "You got 3 free rubies"; one ruby is "ruby".
    static std::string rewardText(int amount);
};
