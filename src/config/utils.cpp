/*
 * Keeps action stamps, flags and counters in the preferences under keys built from names, and
 * wraps the store link, the advert hook and scene loading. The action methods share one key format
 * and one clock, so their stamps can be compared. A faded scene load calls itself a second time,
 * without the fader, once the fade has run.
 */
#include "config/utils.hpp"

#include "config/player_prefs.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/object/game_object.hpp"
#include "engine/platform/device.hpp"
#include "engine/scene/runtime.hpp"

#include <chrono>
#include <cmath>
#include <ctime>

namespace {
std::string stampKey(const std::string& action) { return action + "_time"; }
}  // namespace

double CUtils::GetCurrentTime() {
    using namespace std::chrono;
    const system_clock::time_point now = engine::WallClock::now();
    const std::time_t whole = system_clock::to_time_t(now);
    // Adding the fraction to the whole seconds gives back the exact time, even if the conversion
    // to time_t rounded up and the fraction is negative.
    const double fraction = duration<double>(now - system_clock::from_time_t(whole)).count();
    std::tm local{};
    localtime_r(&whole, &local);
    // The local calendar fields are converted as if they were UTC. Two hours east of UTC, the
    // result is 7200 above the true Unix time, so compare it only with values from this same
    // clock.
    return static_cast<double>(timegm(&local)) + fraction;
}

void CUtils::SetActionTime(const std::string& action) { SetActionTime(action, GetCurrentTime()); }
void CUtils::SetActionTime(const std::string& action, double time) {
    CPlayerPrefs::SetDouble(stampKey(action), time);
}

double CUtils::GetActionTime(const std::string& action) { return CPlayerPrefs::GetDouble(stampKey(action)); }

double CUtils::GetActionDeltaTime(const std::string& action) {
    const double stamp = GetActionTime(action);
    // A stored 0 reads the same as no stamp, so both give a delta of 0 instead of the whole time
    // since 1970.
    if (stamp == 0) return 0;
    return GetCurrentTime() - stamp;
}

bool CUtils::IsActionAvailable(const std::string& action, int time, bool availableFirstTime) {
    if (CPlayerPrefs::HasKey(stampKey(action))) {
        // Fractions are cut off: with a time of 60, an elapsed 59.9 counts as 59 and is still too
        // early.
        const double elapsed = std::trunc(GetCurrentTime() - GetActionTime(action));
        return elapsed >= time;
    }
    if (availableFirstTime) return true;
    // The first question starts the wait, so later calls have a stamp to measure from.
    SetActionTime(action);
    return false;
}

void CUtils::SetBuyItem() { CPlayerPrefs::SetBool("buy_item", true); }
bool CUtils::IsBuyItem() { return CPlayerPrefs::GetBool("buy_item", false); }

void CUtils::SetNumofEnterScene(const std::string& sceneName, int value) {
    CPlayerPrefs::SetInt("numof_enter_scene_" + sceneName, value);
}
int CUtils::GetNumofEnterScene(const std::string& sceneName) {
    return CPlayerPrefs::GetInt("numof_enter_scene_" + sceneName, 0);
}
int CUtils::IncreaseNumofEnterScene(const std::string& sceneName) {
    const int n = GetNumofEnterScene(sceneName) + 1;
    SetNumofEnterScene(sceneName, n);
    return n;
}

void CUtils::RateGame() {
    OpenStore();
    SetRateGame();
}
void CUtils::SetRateGame() { CPlayerPrefs::SetBool("rate_game", true); }
bool CUtils::IsGameRated() { return CPlayerPrefs::GetBool("rate_game", false); }

void CUtils::OpenStore() { engine::Device::openUrl(StorePage()); }
std::string CUtils::StorePage() { return std::string(kStorePage) + androidPackageID.get(); }

void CUtils::ShowInterstitialAd() {
    if (showInterstitial.get()) showInterstitial.get()();
}

void CUtils::LoadScene(int sceneIndex, bool useScreenFader) {
    engine::Component* fader = screenFader->get();
    if (!useScreenFader || !fader) {
        engine::Runtime::current().loadScene(sceneIndex);
        return;
    }
    // A fader without an animator still delays the load by the same time.
    if (auto* animator = fader->getComponent<engine::Animator>()) animator->setTrigger("fade_out");
    // Passing false makes the second call load at once instead of starting another fade. The call
    // is booked on the fader, which must live until then.
    fader->invoke("LoadScene", kFadeOutTime, [sceneIndex] { LoadScene(sceneIndex, false); });
}

void CUtils::ReloadScene(bool useScreenFader) {
    engine::Scene* active = engine::Runtime::current().activeScene();
    if (!active) return;
    LoadScene(active->index(), useScreenFader);
}
