// An advert SDK for tests: it does what it is told, when it is told. Tests set what is ready,
// finish its start-up and fire its callbacks by hand, and read back every call it was given.
#pragma once

#include "shell/services/advert_sdk.hpp"

#include <string>
#include <vector>

namespace testing_support {

class FakeAdvertSdk : public shell::AdvertSdk {
public:
    std::string key;
    std::function<void()> initDone;
    shell::InterstitialCallbacks interstitial;
    shell::RewardedCallbacks rewarded;
    bool interstitialReady = false, videoReady = false;
    std::vector<std::string> calls;  // "loadInterstitial <unit>", "showRewardedAd <unit>", ...

    void setSdkKey(const std::string& k) override { key = k; }
    void initialize(std::function<void()> done) override {
        calls.push_back("initialize");
        initDone = std::move(done);
    }
    void setInterstitialCallbacks(shell::InterstitialCallbacks c) override {
        calls.push_back("setInterstitialCallbacks");
        interstitial = std::move(c);
    }
    void setRewardedCallbacks(shell::RewardedCallbacks c) override {
        calls.push_back("setRewardedCallbacks");
        rewarded = std::move(c);
    }
    bool isInterstitialReady(const std::string&) override { return interstitialReady; }
    void loadInterstitial(const std::string& unit) override { calls.push_back("loadInterstitial " + unit); }
    void showInterstitial(const std::string& unit) override {
        calls.push_back("showInterstitial " + unit);
        interstitialReady = false;
    }
    bool isRewardedAdReady(const std::string&) override { return videoReady; }
    void loadRewardedAd(const std::string& unit) override { calls.push_back("loadRewardedAd " + unit); }
    void showRewardedAd(const std::string& unit) override {
        calls.push_back("showRewardedAd " + unit);
        videoReady = false;
    }

    int count(const std::string& call) const {
        int n = 0;
        for (auto& c : calls)
            if (c == call) ++n;
        return n;
    }
};

}  // namespace testing_support
