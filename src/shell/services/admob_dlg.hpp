// The game's one advert scheduler. It keeps an interstitial and a rewarded video loaded, decides
// at each game over whether an interstitial is due, shows videos on request and, once a video has
// been watched to its reward and closed, tells the server and calls back whoever asked for it: the
// caller names a reward type, and the screen that handles that type registers for it while it
// lives. Its state is class-wide; requesters reach the scheduler through `_instance`.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "shell/services/advert_sdk.hpp"

#include <functional>
#include <map>
#include <string>

class AdmobDlg : public engine::Behaviour<AdmobDlg> {
public:
    // Reward types: which requester a video is for. 0 means no video is pending.
    static constexpr int realiveType = 1;
    static constexpr int jinbiType = 2;
    static constexpr int blockType = 3;
    static constexpr int commonRewardType = 4;
    static constexpr int blockRewardType = 5;
    static constexpr int chouJiangType = 6;
    static constexpr int skyType = 7;
    static constexpr int skyRewardType = 8;
    static constexpr int colorType = 9;
    static constexpr int colorRewardType = 10;
    static constexpr int mergeRewardType = 11;
    static constexpr int landscapeLuckRubyLibaoType = 12;
    static constexpr int landscapeVideoFreeRuby3Type = 13;
    static constexpr int luckRubyLibaoBlockType = 14;
    static constexpr int videoFreeRuby3BlockType = 15;
    static constexpr int luckRubyLibaoSkyType = 16;
    static constexpr int videoFreeRuby3SkyType = 17;
    static constexpr int luckRubyLibaoColorType = 18;
    static constexpr int videoFreeRuby3ColorType = 19;
    static constexpr int colorFreeSkinType = 20;

    static inline engine::ClassState<engine::Ref<AdmobDlg>> _instance{nullptr};

    // Run-time state; game-time stamps, where 0 means never.
    static inline engine::ClassState<int> iAllGameCnt{0};
    static inline engine::ClassState<int> lastShowAdmobGameCnt{0};
    static inline engine::ClassState<int> lastRewardVideoType{0};
    static inline engine::ClassState<bool> bFinishVideoForRelive{false};
    static inline engine::ClassState<bool> bRewardVideoClosed{false};
    static inline engine::ClassState<bool> bCurCheckShowIniFlag{false};
    static inline engine::ClassState<float> fLastRequestInterstitialTime{0.0f};
    static inline engine::ClassState<float> lastShowInterstitialTime{0.0f};
    static inline engine::ClassState<float> fLastLoadVideoTime{0.0f};
    static inline engine::ClassState<float> fLastShowVideoBeginTime{0.0f};
    static inline engine::ClassState<float> fLastShowBannerTime{0.0f};
    static inline engine::ClassState<float> fLastAutoUpdateAdTime{0.0f};
    static inline engine::ClassState<float> fLastVideoOverTime{0.0f};
    static inline engine::ClassState<int> iLastShowLuckLibaoGameCnt{0};
    static inline engine::ClassState<float> fLastShowLuckLibaoTime{0.0f};

    // Settings; the server's strings override the defaults after each log-in.
    static inline engine::ClassState<int> iMinShowInterstitialGameCnt{0};
    static inline engine::ClassState<int> iShowInterstitialInterval{10};
    static inline engine::ClassState<int> iRequestInterstitialInterval{32};
    static inline engine::ClassState<int> iLoadVideoInterval{32};
    static inline engine::ClassState<int> iShowBannerInterval{0};
    static inline engine::ClassState<int> iMinAutoUpdateAdInterval{5};
    static inline engine::ClassState<int> iAfterVideoOverInterval{2};
    static inline engine::ClassState<int> iNewbeeShowAdsTime1{0};
    static inline engine::ClassState<int> iNewbeeShowAdsTime2{0};
    static inline engine::ClassState<int> iShowInterstitialProtectInterval{1};
    static inline engine::ClassState<int> iColorModeShowFreeSkinInterval{120};
    static constexpr int iShowLuckLibaoCntInterval = 3;
    static constexpr float fShowLuckLibaoTimeInterval = 60.0f;

    // The SDK and the unit identifiers, from the app's settings. The key is handed to the SDK and
    // kept nowhere else.
    static void plugIn(shell::AdvertSdk* sdk, const std::string& sdkKey, const std::string& interstitialUnit,
                       const std::string& rewardedUnit);
    static shell::AdvertSdk* sdk();
    static const std::string& ISL_ID();
    static const std::string& RWD_ID();

    // A requester's callback for a reward type, heard while `owner` lives. A later registration
    // for the same type takes its place.
    static void registerRewardCallback(int type, const engine::Object& owner, std::function<void()> callback);
    static void removeRewardCallback(int type, const engine::Object& owner);

    // Requester side.
    void startRewardVideo(int fromType);
    bool isVideoReady() const;
    void checkLoadVideo();
    bool showAllAd(bool bCheckFlag);
    void addAllGameCnt();
    static bool canShowLuckRubyLibao();
    void removeBanner() {}
    void checkLoadVideoAfterOver();

    // Server side: the public calls of the same names.
    static void setInterstitialInterval(int iInterval);
    static void serverInitAllAdmobTimeConfig(const std::string& cData);
    static void serverInitNewbeeAdsConfig(const std::string& cData);
    static void serverInitAdmobKey(const std::string& cData);

    // Loading, also run by timers of the same names.
    void checkLoadInterstitialAd();
    void LoadInterstitial();
    void loadVideo();
    void LoadRewardedAd();

    // What the SDK's reward callback runs.
    void finishRewardVideo(const std::string& unit);

    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;

    void start() override;
    void update() override;

private:
    bool isInstance() const { return _instance->get() == this; }
    void onSdkInitialized();
    void dispatchClosedVideo();
    void bannerHook();
};
