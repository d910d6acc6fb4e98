/*
 * Keeps one interstitial and one rewarded video loaded, and turns SDK callbacks into rewards.
 * Loads come from three sides: the SDK's initialisation, timers set after a failure or a close,
 * and a throttled poll in update(). A video request records its reward type; finishRewardVideo()
 * reports the reward and marks it finished, the hidden callback marks the video closed, and the
 * next update() joins the two marks and calls the registered requester. The SDK must be plugged in
 * before start(), which looks for it once to initialise it.
 */
#include "shell/services/admob_dlg.hpp"

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/object/game_object.hpp"
#include "shell/services/service_links.hpp"

#include <algorithm>
#include <array>
#include <string>

using shell::AdvertError;
using shell::AdvertSdk;
using shell::InterstitialCallbacks;
using shell::links;
using shell::publicAvatarRPC;
using shell::RewardedCallbacks;
using shell::showInfo;
using shell::term;

namespace {

using engine::Log;

// What a watched video does for each reward type: what the server is told when the reward
// arrives, and whether the requester is called back once the video is closed.
enum class Report { None, Relive, VideoCoins, TripledCoins };
// The defaults report nothing and call nobody, which is what slot 0 of the table keeps.
struct RewardKind {
    Report report = Report::None;
    bool callsBack = false;
};
// Indexed directly by reward type, hence 21 slots for types 1 to 20. The first loop gives every
// type a plain callback and the later lines overwrite some, so their order matters: type 5 stays
// {None, true}, while type 7 becomes {Relive, true}. Only jinbiType has no callback, because
// finishRewardVideo() completes it alone.
constexpr std::array<RewardKind, 21> kRewardKinds = [] {
    std::array<RewardKind, 21> k{};
    for (int t = 1; t <= 20; ++t) k[t] = {Report::None, true};
    for (int t : {AdmobDlg::realiveType, AdmobDlg::blockType, AdmobDlg::skyType, AdmobDlg::colorType})
        k[t] = {Report::Relive, true};
    k[AdmobDlg::jinbiType] = {Report::VideoCoins, false};
    k[AdmobDlg::commonRewardType] = {Report::TripledCoins, true};
    return k;
}();

// Must hold before a type is used as an index into kRewardKinds.
bool known(int type) { return type >= 1 && type <= 20; }

struct Registration {
    engine::Ref<engine::Object> owner;
    std::function<void()> callback;
};

engine::ClassState<std::map<int, Registration>> registrations;
// Borrowed, not owned: nothing here deletes the SDK, so it must outlive its use by the scheduler.
engine::ClassState<AdvertSdk*> plugged{nullptr};
engine::ClassState<std::string> interstitialUnit;
engine::ClassState<std::string> rewardedUnit;

float now() { return engine::Time::time(); }
bool stamped(float t) { return t != 0.0f; }

// Doubles with each failure in a row and stops at 64 seconds. Callers increment the count first,
// so the waits are 2, 4, 8, 16, 32, 64, 64 and so on. The cap also keeps the shift in range.
float retryDelay(int failures) { return static_cast<float>(1 << std::min(6, failures)); }
constexpr float kReloadAfterClose = 4.0f;

}  // namespace

void AdmobDlg::plugIn(AdvertSdk* sdk, const std::string& sdkKey, const std::string& interstitial,
                      const std::string& rewarded) {
    plugged = sdk;
    interstitialUnit = interstitial;
    rewardedUnit = rewarded;
    if (sdk) sdk->setSdkKey(sdkKey);
}

AdvertSdk* AdmobDlg::sdk() { return plugged; }
const std::string& AdmobDlg::ISL_ID() { return interstitialUnit; }
const std::string& AdmobDlg::RWD_ID() { return rewardedUnit; }

void AdmobDlg::registerRewardCallback(int type, const engine::Object& owner, std::function<void()> callback) {
    if (!known(type)) {
        Log::errorf("AdmobDlg: no reward type {}", type);
        return;
    }
    // The cast only satisfies Ref's constructor; the owner is tested and compared here, not
    // changed.
    registrations.get()[type] = {engine::Ref<engine::Object>(const_cast<engine::Object*>(&owner)),
                                 std::move(callback)};
}

void AdmobDlg::removeRewardCallback(int type, const engine::Object& owner) {
    auto it = registrations->find(type);
    // The owner is compared so that a screen going away late cannot remove the registration that
    // its successor has already made for the same type.
    if (it != registrations->end() && it->second.owner.handle() == owner.handle()) registrations->erase(it);
}

// Start-up

void AdmobDlg::start() {
    // A copy made by loading the first scene again stays inert.
    if (_instance.get()) return;
    _instance = engine::Ref<AdmobDlg>(this);
    fLastRequestInterstitialTime = now();
    // loadVideo() counts its interval from this stamp, so the poll holds off at first and leaves
    // the opening load to onSdkInitialized().
    fLastLoadVideoTime = now();
    gameObject().dontDestroyOnLoad();
    if (AdvertSdk* s = sdk()) {
        // The callback may arrive after this object is gone, so it holds a Ref and tests it
        // instead of capturing this. The callbacks in onSdkInitialized() do the same.
        engine::Ref<AdmobDlg> self(this);
        s->initialize([self] {
            if (self) self->onSdkInitialized();
        });
    } else {
        Log::warning("AdmobDlg: no advert SDK plugged in");
    }
}

void AdmobDlg::onSdkInitialized() {
    Log::info("Advert SDK initialised");
    AdvertSdk* s = sdk();
    if (!s) return;
    engine::Ref<AdmobDlg> self(this);

    InterstitialCallbacks ic;
    ic.loaded = [self](const std::string&) {
        Log::info("Interstitial loaded");
        // A success ends the run of failures, so the next failure waits 2 seconds again.
        if (self) self->interstitialRetryAttempt = 0;
    };
    ic.loadFailed = [self](const std::string&, AdvertError e) {
        Log::info(std::string("Interstitial failed to load with error code: ") + toString(e));
        if (!self) return;
        self->invoke("LoadInterstitial", retryDelay(++self->interstitialRetryAttempt),
                     &AdmobDlg::LoadInterstitial);
    };
    ic.displayFailed = [self](const std::string&, AdvertError e) {
        Log::info(std::string("Interstitial failed to display with error code: ") + toString(e));
        if (self) self->invoke("LoadInterstitial", kReloadAfterClose, &AdmobDlg::LoadInterstitial);
    };
    ic.hidden = [self](const std::string&) {
        Log::info("Interstitial dismissed");
        if (self) self->invoke("LoadInterstitial", kReloadAfterClose, &AdmobDlg::LoadInterstitial);
    };
    ic.revenuePaid = [](const std::string&) {};
    // Set before the first load, so that its result already finds a listener.
    s->setInterstitialCallbacks(std::move(ic));
    LoadInterstitial();

    RewardedCallbacks rc;
    rc.loaded = [self](const std::string&) {
        Log::info("Rewarded ad loaded");
        if (self) self->rewardedRetryAttempt = 0;
    };
    rc.loadFailed = [self](const std::string&, AdvertError e) {
        Log::info(std::string("Rewarded ad failed to load with error code: ") + toString(e));
        if (!self) return;
        self->invoke("LoadRewardedAd", retryDelay(++self->rewardedRetryAttempt), &AdmobDlg::LoadRewardedAd);
    };
    rc.displayFailed = [self](const std::string&, AdvertError e) {
        Log::info(std::string("Rewarded ad failed to display with error code: ") + toString(e));
        if (self) self->invoke("LoadRewardedAd", kReloadAfterClose, &AdmobDlg::LoadRewardedAd);
    };
    rc.displayed = [](const std::string&) { Log::info("Rewarded ad displayed"); };
    rc.clicked = [](const std::string&) { Log::info("Rewarded ad clicked"); };
    rc.hidden = [self](const std::string& unit) {
        Log::info("Rewarded ad dismissed");
        Log::info("===> closeFinishedRewardVideo Callback at: " + unit);
        // Only a mark: the requester is called from update(), outside the SDK's callback. A reward
        // that arrives after the close but before that update still counts.
        bRewardVideoClosed = true;
        if (self) self->invoke("LoadRewardedAd", kReloadAfterClose, &AdmobDlg::LoadRewardedAd);
    };
    rc.rewardReceived = [self](const std::string& unit, const std::string&, int) {
        if (self) self->finishRewardVideo(unit);
        Log::info("Rewarded ad received reward");
    };
    rc.revenuePaid = [](const std::string&) {};
    s->setRewardedCallbacks(std::move(rc));
    LoadRewardedAd();
}

// The frame

void AdmobDlg::update() {
    if (!isInstance()) return;
    if (bRewardVideoClosed) {
        // Cleared before the dispatch, so that a close marked while the requester's callback runs
        // is kept for the next frame.
        bRewardVideoClosed = false;
        dispatchClosedVideo();
    }
    const float t = now();
    // Everything below runs at most once per interval, 5 seconds by default; the closed-video
    // check above runs each frame.
    if (stamped(fLastAutoUpdateAdTime) && t <= fLastAutoUpdateAdTime + iMinAutoUpdateAdInterval) return;
    fLastAutoUpdateAdTime = t;
    checkLoadInterstitialAd();
    // Quiet for a while after a video starts, so that nothing loads under it.
    if (!(stamped(fLastShowVideoBeginTime) && t <= fLastShowVideoBeginTime + iMinAutoUpdateAdInterval))
        checkLoadVideo();
}

void AdmobDlg::dispatchClosedVideo() {
    // Closed before its reward: nothing, and the type stays until the next request.
    if (!bFinishVideoForRelive) return;
    const int type = lastRewardVideoType;
    if (known(type) && kRewardKinds[type].callsBack) {
        auto it = registrations->find(type);
        // The requester may have gone with its scene; then nobody is called.
        if (it != registrations->end() && it->second.owner && it->second.callback) {
            // Copied because the callback may register or remove a callback for its own type,
            // which would otherwise destroy the function while it runs.
            std::function<void()> callback = it->second.callback;
            callback();
        }
    }
    bFinishVideoForRelive = false;
    lastRewardVideoType = 0;
}

// Loading

void AdmobDlg::checkLoadInterstitialAd() {
    if (stamped(fLastRequestInterstitialTime) &&
        now() <= fLastRequestInterstitialTime + iRequestInterstitialInterval)
        return;
    LoadInterstitial();
}

void AdmobDlg::LoadInterstitial() {
    AdvertSdk* s = sdk();
    if (!s || s->isInterstitialReady(ISL_ID())) return;
    // Stamped for timer loads as well as polled ones, so the poll measures its interval from the
    // latest request, whoever made it.
    fLastRequestInterstitialTime = now();
    s->loadInterstitial(ISL_ID());
}

void AdmobDlg::checkLoadVideo() {
    if (!isVideoReady()) loadVideo();
}

void AdmobDlg::loadVideo() {
    AdmobDlg* scheduler = _instance->get();
    if (!scheduler) {
        Log::info("AdmobDlg: no advert scheduler to load a video");
        return;
    }
    if (now() < fLastLoadVideoTime + iLoadVideoInterval) return;
    scheduler->LoadRewardedAd();
}

void AdmobDlg::LoadRewardedAd() {
    AdvertSdk* s = sdk();
    if (!s || s->isRewardedAdReady(RWD_ID())) return;
    fLastLoadVideoTime = now();
    s->loadRewardedAd(RWD_ID());
}

// Works once per reward and only shortly after it. With the default of 2 seconds and a reward at
// 100, a call at 101.5 clears the stamp and checks the video, and another at 101.8 does nothing.
// loadVideo() still applies its own interval.
void AdmobDlg::checkLoadVideoAfterOver() {
    if (stamped(fLastVideoOverTime) && now() <= fLastVideoOverTime + iAfterVideoOverInterval) {
        fLastVideoOverTime = 0.0f;
        checkLoadVideo();
    }
}

// Requests

bool AdmobDlg::isVideoReady() const {
    AdvertSdk* s = sdk();
    return s && s->isRewardedAdReady(RWD_ID());
}

void AdmobDlg::startRewardVideo(int fromType) {
    // The SDK's callbacks carry the unit, not the requester, so this is the only record of whom
    // the reward is for.
    lastRewardVideoType = fromType;
    if (!isVideoReady()) return;
    // A reward that came after its video was closed is dropped here.
    bFinishVideoForRelive = false;
    // Starts the quiet period that update() keeps for video loading.
    fLastShowVideoBeginTime = now();
    sdk()->showRewardedAd(RWD_ID());
}

void AdmobDlg::addAllGameCnt() { iAllGameCnt = iAllGameCnt + 1; }

// With the flag set it only answers whether an interstitial is due; without it, it counts the
// finished game and shows the advert. If the last show was at game 5 and the minimum is 2, games 6
// and 7 are refused and game 8 is due. A check made while 7 games are counted also uses 8, so both
// calls agree.
bool AdmobDlg::showAllAd(bool bCheckFlag) {
    bCurCheckShowIniFlag = bCheckFlag;
    if (!bCheckFlag) addAllGameCnt();
    const float t = now();
    AdvertSdk* s = sdk();
    bool due = true;
    if (stamped(lastShowInterstitialTime) && t <= lastShowInterstitialTime + iShowInterstitialInterval) {
        due = false;
    } else {
        // When only checking, the game that is ending has not been counted yet.
        const int count = iAllGameCnt + (bCheckFlag ? 1 : 0);
        if (iMinShowInterstitialGameCnt + lastShowAdmobGameCnt >= count || !s ||
            !s->isInterstitialReady(ISL_ID()))
            due = false;
    }
    if (!due) {
        if (!bCheckFlag) bannerHook();
        return false;
    }
    // A mere check leaves before the stamps below, so asking does not postpone the next advert.
    if (bCheckFlag) return true;
    lastShowInterstitialTime = t;
    lastShowAdmobGameCnt = iAllGameCnt.get();
    // An advert can be due only if the SDK was found above, so the pointer is not null here.
    if (s->isInterstitialReady(ISL_ID())) s->showInterstitial(ISL_ID());
    return true;
}

void AdmobDlg::bannerHook() {
    const float t = now();
    if (iShowBannerInterval >= 1 &&
        !(stamped(fLastShowBannerTime) && t <= fLastShowBannerTime + iShowBannerInterval))
        fLastShowBannerTime = t;
}

bool AdmobDlg::canShowLuckRubyLibao() {
    AdmobDlg* scheduler = _instance->get();
    if (!scheduler || !scheduler->isVideoReady()) return false;
    // Needs four games in all, three since the last offer and 60 seconds since it. After an offer
    // at game 4 and time 100, the next can come from game 7 and time 160 on. The time stamp starts
    // at 0, so the first 60 seconds of game time give no offer.
    if (iAllGameCnt < 4) return false;
    if (iLastShowLuckLibaoGameCnt + iShowLuckLibaoCntInterval > iAllGameCnt) return false;
    if (fLastShowLuckLibaoTime + fShowLuckLibaoTimeInterval > now()) return false;
    // A true answer counts as an offer whether or not the player takes it.
    iLastShowLuckLibaoGameCnt = iAllGameCnt.get();
    fLastShowLuckLibaoTime = now();
    return true;
}

// Rewards

void AdmobDlg::finishRewardVideo(const std::string& unit) {
    Log::info("===> finishRewardVideo Callback adUnitId: " + unit);
    const int type = lastRewardVideoType;
    if (type == 0) return;
    const Report report = known(type) ? kRewardKinds[type].report : Report::None;
    switch (report) {
        case Report::Relive:
            publicAvatarRPC("onFinishRewardedVideo", "realiveType");
            // Lets dispatchClosedVideo() call the requester once the video is closed.
            bFinishVideoForRelive = true;
            break;
        case Report::VideoCoins:
            if (links->addGoldMoneybyVideo)
                links->addGoldMoneybyVideo();
            else
                publicAvatarRPC("addGoldMoney", "10");
            publicAvatarRPC("onFinishRewardedVideo", "jinbiType");
            showInfo(term("Add 10 gold"));
            // Nothing is left for the close to do: the finished mark stays unset, and type 0 says
            // that no video is pending.
            lastRewardVideoType = 0;
            break;
        case Report::TripledCoins: {
            const int extra = links->tripledRewardExtra ? links->tripledRewardExtra() : 0;
            if (!links->tripledRewardExtra)
                Log::warning("AdmobDlg: the result screen's reward is not linked");
            publicAvatarRPC("addGoldMoney", std::to_string(extra));
            bFinishVideoForRelive = true;
            break;
        }
        case Report::None:
            if (known(type)) bFinishVideoForRelive = true;
            break;
    }
    if (report == Report::Relive) showInfo(term("Congratulation! Relive"));
    // Opens the short window in which checkLoadVideoAfterOver() acts.
    fLastVideoOverTime = now();
}

void AdmobDlg::setInterstitialInterval(int iInterval) {
    // Zero is refused here as well as negatives, whereas serverInitAllAdmobTimeConfig() accepts
    // zero for the same setting.
    if (iInterval > 0) iShowInterstitialInterval = iInterval;
}

void AdmobDlg::serverInitAdmobKey(const std::string& cData) {
    // The key is a secret: say that it came, never what it is.
    Log::infof("serverInitAdmobKey Set: ({} characters, not shown)", cData.size());
}
