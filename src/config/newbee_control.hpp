// How good the player is at each mode, from 0.1 to 1.0, worked out from the last results of that
// mode: bots and the endless levels choose their difficulty by it. It also records which modes
// have been started once and shows the colour mode's hint on the main menu until that mode has
// been played. The history lives in the profile's score string, one slot per mode.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"

#include <functional>

class NewbeeControl : public engine::Behaviour<NewbeeControl> {
public:
    static constexpr int iAdvPlayerPlayerCnt = 50;
    static constexpr float minSkillLevel = 0.1f;
    static constexpr float maxSkillLevel = 1.0f;
    // Results a slot keeps; later ones of that mode are not recorded.
    static constexpr int kMaxScoresPerMode = 52;

    static inline engine::ClassState<engine::Ref<NewbeeControl>> _instance{};
    // The colour mode answers with its current level, 1 or more.
    static inline engine::ClassState<std::function<int()>> colorModeLevel{};

    // Hint objects of the main menu; only the colour mode's is switched here.
    engine::Ref<engine::GameObject> pveRoyaleShouShi, classicModeShouShi, pveBlockShouShi, skyModeShouShi,
        colorModeShoushi;

    void addPlayerScore(int mode, int score);
    float getPlayerSkillLevel(int mode) const;
    void recordClick(int mode);
    void checkShowOneShoushi();

    void awake() override;
    void start() override;
};
