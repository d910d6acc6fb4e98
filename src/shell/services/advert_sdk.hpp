// The advert SDK as the scheduler sees it: one interstitial and one rewarded-video unit, each asked
// whether it is ready, loaded and shown by its unit identifier, and the callbacks that come back.
// The app plugs in an implementation; every callback arrives on the main thread.
#pragma once

#include <functional>
#include <string>

namespace shell {

enum class AdvertError { NoFill, NetworkError, Timeout, NotReady, InternalError };

// The code's name, for log lines.
const char* toString(AdvertError error);

struct InterstitialCallbacks {
    std::function<void(const std::string& unit)> loaded;
    std::function<void(const std::string& unit, AdvertError error)> loadFailed;
    std::function<void(const std::string& unit, AdvertError error)> displayFailed;
    std::function<void(const std::string& unit)> hidden;
    std::function<void(const std::string& unit)> revenuePaid;
};

struct RewardedCallbacks {
    std::function<void(const std::string& unit)> loaded;
    std::function<void(const std::string& unit, AdvertError error)> loadFailed;
    std::function<void(const std::string& unit, AdvertError error)> displayFailed;
    std::function<void(const std::string& unit)> displayed;
    std::function<void(const std::string& unit)> clicked;
    std::function<void(const std::string& unit)> hidden;
    // At most once for each video shown, and only when it was watched to the end.
    std::function<void(const std::string& unit, const std::string& label, int amount)> rewardReceived;
    std::function<void(const std::string& unit)> revenuePaid;
};

class AdvertSdk {
public:
    virtual ~AdvertSdk() = default;

    virtual void setSdkKey(const std::string& key) = 0;
    virtual void initialize(std::function<void()> done) = 0;
    virtual void setInterstitialCallbacks(InterstitialCallbacks callbacks) = 0;
    virtual void setRewardedCallbacks(RewardedCallbacks callbacks) = 0;

    // Ready means a show would succeed now.
    virtual bool isInterstitialReady(const std::string& unit) = 0;
    virtual void loadInterstitial(const std::string& unit) = 0;
    virtual void showInterstitial(const std::string& unit) = 0;

    virtual bool isRewardedAdReady(const std::string& unit) = 0;
    virtual void loadRewardedAd(const std::string& unit) = 0;
    virtual void showRewardedAd(const std::string& unit) = 0;
};

}  // namespace shell
