// The merge scene's editor configuration: advert units and periods, store and page links, how fast
// coin prices grow with each purchase and how much of the runway's rate is paid while away.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "shell/services/admob.hpp"

#include <string>

struct GameConfig1 {
    Admob admob;
    int adPeriod = 60;
    int rewardedVideoPeriod = 180;
    int rewardedVideoAmount = 3;
    // The app's store setting, whatever the scene held: the game has one store page.
    std::string androidPackageID;
    std::string iosAppID;
    std::string macAppID;
    std::string facebookPageID;
    // Percent a coin price grows by with each purchase of its plane.
    float priceIncreasePercent = 7;
    // Percent of the runway's raw rate paid for the time away.
    float offlineEarningRate = 25;
};

class ConfigController : public engine::Behaviour<ConfigController> {
public:
    static inline engine::ClassState<engine::Ref<ConfigController>> instance{};

    GameConfig1 config;

    void awake() override;
    // The live controller's configuration; the defaults while none is in a scene. Its package
    // identifier is always the app's.
    static const GameConfig1& Config();
};
