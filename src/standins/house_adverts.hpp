// The advert SDK of the desktop game. It has no network: its "adverts" are full-screen cards of
// our own that each advertise one of the game's modes, drawn on the interface's overlay while game
// time stands still. An interstitial can be closed at once; a video runs 3 s of real time and
// then gives its reward, and closed before that it gives none. With no stock every load fails.
// Tests script its failures.
#pragma once

#include "shell/services/advert_sdk.hpp"

#include "engine/core/handle.hpp"
#include "engine/scene/runtime.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class UiSystem;
}  // namespace engine

namespace standins {

class AdvertCard;

class HouseAdverts final : public shell::AdvertSdk, public engine::System {
public:
    enum class Stock { House, None };
    enum class Format { Interstitial, Rewarded };
    static constexpr double kLoadSeconds = 0.5;
    static constexpr double kVideoSeconds = 3.0;

    HouseAdverts(engine::Runtime& runtime, engine::UiSystem& ui, Stock stock);
    ~HouseAdverts() override;
    HouseAdverts(const HouseAdverts&) = delete;
    HouseAdverts& operator=(const HouseAdverts&) = delete;

    void setSdkKey(const std::string& key) override;
    void initialize(std::function<void()> done) override;
    void setInterstitialCallbacks(shell::InterstitialCallbacks callbacks) override;
    void setRewardedCallbacks(shell::RewardedCallbacks callbacks) override;
    bool isInterstitialReady(const std::string& unit) override;
    void loadInterstitial(const std::string& unit) override;
    void showInterstitial(const std::string& unit) override;
    bool isRewardedAdReady(const std::string& unit) override;
    void loadRewardedAd(const std::string& unit) override;
    void showRewardedAd(const std::string& unit) override;

    // Scripted failures: the next `count` loads of a format fail, or its next show does.
    void failLoads(Format format, int count, shell::AdvertError error = shell::AdvertError::NoFill);
    void failNextShow(Format format, shell::AdvertError error = shell::AdvertError::InternalError);

    bool initialized() const { return initialized_; }
    bool hasKey() const { return !key_.empty(); }
    // The card on screen, if any.
    std::optional<Format> showing() const;
    // What the close button does.
    void close();
    // Cards shown so far; the next one advertises the mode after the last.
    int cardsShown() const { return cardsShown_; }

    void beforeFrame() override;

private:
    struct Unit {
        bool loaded = false;
        bool loading = false;
    };
    struct Script {
        int failLoads = 0;
        shell::AdvertError loadError = shell::AdvertError::NoFill;
        std::optional<shell::AdvertError> showError;
    };
    struct Pending {
        double due;
        std::function<void()> run;
    };
    struct Shown {
        Format format;
        std::string unit;
        double since;
        bool rewarded = false;
        bool pausedBefore = false;
    };

    Unit& unit(Format format, const std::string& id);
    void load(Format format, const std::string& id);
    void show(Format format, const std::string& id);
    void later(double seconds, std::function<void()> run);
    double now() const;
    void tickCard();

    engine::Runtime& runtime_;
    engine::UiSystem& ui_;
    Stock stock_;
    std::string key_;  // handed over by the scheduler; never written anywhere
    bool initialized_ = false;
    shell::InterstitialCallbacks interstitial_;
    shell::RewardedCallbacks rewarded_;
    std::map<std::pair<Format, std::string>, Unit> units_;
    std::map<Format, Script> scripts_;
    std::vector<Pending> pending_;
    std::optional<Shown> shown_;
    std::unique_ptr<AdvertCard> card_;
    int cardsShown_ = 0;
};

}  // namespace standins
