/*
 * Plays the part of an advert SDK with the game's own cards. Loads, the end of initialization and
 * failed shows become timed entries in `pending_`, which `beforeFrame` runs once they are due. A
 * unit must finish loading before `show` can spend it; `show` pauses the game and puts up the
 * card, `tickCard` moves a video on and grants its reward, and `close` undoes the pause and
 * reports the advert hidden.
 */
#include "standins/house_adverts.hpp"

#include "engine/core/log.hpp"
#include "engine/ui/ui_system.hpp"
#include "standins/advert_card.hpp"

namespace standins {

using shell::AdvertError;

HouseAdverts::HouseAdverts(engine::Runtime& runtime, engine::UiSystem& ui, Stock stock)
    : runtime_(runtime), ui_(ui), stock_(stock) {
    runtime_.addSystem(this);
}

HouseAdverts::~HouseAdverts() {
    // The card goes first, so its button can no longer call back into this object. An advert cut
    // short here gives the game its pause state back without a hidden callback.
    card_.reset();
    if (shown_) runtime_.setPaused(shown_->pausedBefore);
    runtime_.removeSystem(this);
}

void HouseAdverts::setSdkKey(const std::string& key) { key_ = key; }

void HouseAdverts::initialize(std::function<void()> done) {
    // Even with no delay the answer waits for a later `beforeFrame`, so `done` does not run inside
    // the caller's own call.
    later(0, [this, done = std::move(done)] {
        initialized_ = true;
        if (done) done();
    });
}

void HouseAdverts::setInterstitialCallbacks(shell::InterstitialCallbacks callbacks) {
    interstitial_ = std::move(callbacks);
}
void HouseAdverts::setRewardedCallbacks(shell::RewardedCallbacks callbacks) {
    rewarded_ = std::move(callbacks);
}

bool HouseAdverts::isInterstitialReady(const std::string& unit) {
    // While one advert is up, no unit of either format counts as ready, even if it is loaded.
    return !shown_ && this->unit(Format::Interstitial, unit).loaded;
}
bool HouseAdverts::isRewardedAdReady(const std::string& unit) {
    return !shown_ && this->unit(Format::Rewarded, unit).loaded;
}
void HouseAdverts::loadInterstitial(const std::string& unit) { load(Format::Interstitial, unit); }
void HouseAdverts::loadRewardedAd(const std::string& unit) { load(Format::Rewarded, unit); }
void HouseAdverts::showInterstitial(const std::string& unit) { show(Format::Interstitial, unit); }
void HouseAdverts::showRewardedAd(const std::string& unit) { show(Format::Rewarded, unit); }

void HouseAdverts::failLoads(Format format, int count, AdvertError error) {
    // The count belongs to the format, not to one unit, and replaces what was left of an earlier
    // one. With 2, the next two loads that get this far fail and the third succeeds.
    scripts_[format].failLoads = count;
    scripts_[format].loadError = error;
}

void HouseAdverts::failNextShow(Format format, AdvertError error) { scripts_[format].showError = error; }

std::optional<HouseAdverts::Format> HouseAdverts::showing() const {
    if (!shown_) return std::nullopt;
    return shown_->format;
}

// An id asked for the first time gets a fresh entry, so units need no registration.
HouseAdverts::Unit& HouseAdverts::unit(Format format, const std::string& id) { return units_[{format, id}]; }

double HouseAdverts::now() const { return runtime_.realTime(); }

void HouseAdverts::later(double seconds, std::function<void()> run) {
    // Due times are in real time, because a shown advert pauses the game while its video has to
    // run on.
    pending_.push_back({now() + seconds, std::move(run)});
}

void HouseAdverts::load(Format format, const std::string& id) {
    Unit& u = unit(format, id);
    // A repeated request is dropped without a callback of its own; the load under way answers for
    // both.
    if (u.loaded || u.loading) return;
    u.loading = true;
    later(kLoadSeconds, [this, format, id] {
        Unit& u = unit(format, id);
        // Cleared before the callbacks, so that a failure handler can ask for the same unit again
        // at once.
        u.loading = false;
        Script& script = scripts_[format];
        std::optional<AdvertError> error;
        // Empty stock comes before the scripted failures and uses none of them up.
        if (stock_ == Stock::None) {
            error = AdvertError::NoFill;
        } else if (script.failLoads > 0) {
            --script.failLoads;
            error = script.loadError;
        }
        if (format == Format::Interstitial) {
            if (error && interstitial_.loadFailed) interstitial_.loadFailed(id, *error);
            if (!error) {
                // Set before the callback, so that a handler may show the advert straight away.
                u.loaded = true;
                if (interstitial_.loaded) interstitial_.loaded(id);
            }
        } else {
            if (error && rewarded_.loadFailed) rewarded_.loadFailed(id, *error);
            if (!error) {
                u.loaded = true;
                if (rewarded_.loaded) rewarded_.loaded(id);
            }
        }
    });
}

void HouseAdverts::show(Format format, const std::string& id) {
    Unit& u = unit(format, id);
    Script& script = scripts_[format];
    std::optional<AdvertError> error;
    // Tested first: a show that comes too early uses up neither the scripted error nor the loaded
    // advert.
    if (shown_ || !u.loaded)
        error = AdvertError::NotReady;
    else if (script.showError)
        error = std::exchange(script.showError, std::nullopt);
    if (error) {
        // A failed show spends what was loaded, as a broken advert would.
        if (*error != AdvertError::NotReady) u.loaded = false;
        later(0, [this, format, id, e = *error] {
            auto& failed =
                format == Format::Interstitial ? interstitial_.displayFailed : rewarded_.displayFailed;
            if (failed) failed(id, e);
        });
        return;
    }
    u.loaded = false;
    // The pause state is noted before the game is paused. Swapped, `close` would restore "paused"
    // and the game would stay stopped.
    shown_ = Shown{format, id, now(), false, runtime_.paused()};
    runtime_.setPaused(true);
    int count = 0;
    const HouseCard* cards = houseCards(count);
    // The cards go round across both formats: with six of them, the seventh show has index 6 % 6 =
    // 0 and starts over.
    const HouseCard& card = cards[cardsShown_++ % count];
    card_ = std::make_unique<AdvertCard>(ui_.overlay(), card, format == Format::Rewarded, kVideoSeconds,
                                         [this] { close(); });
    engine::Log::info(std::string("house advert shown: ") + card.title[0]);
    // A successful show reports right here, inside the caller's call, unlike a failure, which is
    // queued.
    if (format == Format::Rewarded) {
        if (rewarded_.displayed) rewarded_.displayed(id);
        if (rewarded_.revenuePaid) rewarded_.revenuePaid(id);
    } else if (interstitial_.revenuePaid) {
        interstitial_.revenuePaid(id);
    }
}

void HouseAdverts::close() {
    if (!shown_) return;
    // Copied and cleared before the callbacks, and the pause is restored before them too. A hidden
    // handler can therefore show another advert, which then notes the right pause state.
    const Shown was = *shown_;
    shown_.reset();
    // Destroyed at the end of the frame, as every object is; its button stays quiet till then.
    card_.reset();
    runtime_.setPaused(was.pausedBefore);
    if (was.format == Format::Interstitial) {
        if (interstitial_.hidden) interstitial_.hidden(was.unit);
    } else if (rewarded_.hidden) {
        rewarded_.hidden(was.unit);
    }
}

void HouseAdverts::tickCard() {
    if (!shown_ || shown_->format != Format::Rewarded) return;
    const double elapsed = now() - shown_->since;
    if (card_) card_->setProgress(elapsed, kVideoSeconds);
    // The flag makes the reward come once per show, though the card may stay up long after. A
    // video closed earlier ends without it, since `close` grants nothing.
    if (!shown_->rewarded && elapsed + 1e-9 >= kVideoSeconds) {
        shown_->rewarded = true;
        if (rewarded_.rewardReceived) rewarded_.rewardReceived(shown_->unit, "house reward", 1);
    }
}

void HouseAdverts::beforeFrame() {
    // Callbacks that are due, in the order they were asked for; they may ask for more.
    std::vector<Pending> due;
    const double t = now();
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->due <= t + 1e-9) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& p : due) p.run();
    tickCard();
}

}  // namespace standins
