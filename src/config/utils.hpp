// Small services that screens and modes share: a wall-clock time in seconds and per-action clock
// stamps kept in the preferences, a few lasting flags and counters, the store-rating jump, the
// request for an interstitial advert and scene loading by number behind the screen fader.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"

#include <functional>
#include <string>

namespace engine {
class Component;
}

class CUtils {
public:
    // Seconds from 1970 to now, both read on the local wall clock (no time-zone correction).
    static double GetCurrentTime();
    static void SetActionTime(const std::string& action);
    static void SetActionTime(const std::string& action, double time);
    // 0 when the action was never stamped.
    static double GetActionTime(const std::string& action);
    static double GetActionDeltaTime(const std::string& action);
    // Whether `time` whole seconds have passed since the action's stamp. Without a stamp: true when
    // `availableFirstTime`, else it stamps the action now and says false.
    static bool IsActionAvailable(const std::string& action, int time, bool availableFirstTime = false);

    static void SetBuyItem();
    static bool IsBuyItem();
    static void SetNumofEnterScene(const std::string& sceneName, int value);
    static int GetNumofEnterScene(const std::string& sceneName);
    static int IncreaseNumofEnterScene(const std::string& sceneName);

    static void RateGame();
    static void SetRateGame();
    static bool IsGameRated();
    // Opens the game's page in the store; every store link of the game is this one.
    static void OpenStore();
    static std::string StorePage();

    static void ShowInterstitialAd();
    // Loads the scene with that number at once, or after the screen fader's fade-out.
    static void LoadScene(int sceneIndex, bool useScreenFader);
    static void ReloadScene(bool useScreenFader);

    static constexpr const char* kStorePage = "market://details?id=";
    static constexpr float kFadeOutTime = 0.37f;
    // The package identifier that ends the store page's address: the one setting that the rate
    // screen, the result screen, the rating question and the merge game all read.
    static inline engine::ClassState<std::string> androidPackageID{"com.orvandel.brackenloop"};

    // Set by the advert scheduler while it lives: counts the game and may show an interstitial.
    static inline engine::ClassState<std::function<void()>> showInterstitial{};
    // The screen fader registers itself here while it lives; its animator has the trigger
    // "fade_out".
    static inline engine::ClassState<engine::Ref<engine::Component>> screenFader{};
};
