#include "shell/services/google_firebase.hpp"

#include "engine/core/log.hpp"
#include "engine/object/game_object.hpp"
#include "shell/services/analytics_sdk.hpp"

using shell::AnalyticsSdk;

namespace {

engine::ClassState<AnalyticsSdk*> plugged{nullptr};

}  // namespace

void GoogleFirebase::plugIn(AnalyticsSdk* sdk) { plugged = sdk; }

void GoogleFirebase::awake() {
    if (_instance.get()) return;
    _instance = engine::Ref<GoogleFirebase>(this);
    gameObject().dontDestroyOnLoad();
}

void GoogleFirebase::start() {
    AnalyticsSdk* sdk = plugged;
    if (!sdk) {
        engine::Log::warning("GoogleFirebase: no analytics SDK plugged in");
        return;
    }
    // The answer comes on a worker thread, where no object of the game may be touched: decide
    // here whether this copy is the one that listens.
    const bool listens = _instance->get() == this;
    sdk->checkDependencies([sdk, listens](int status) {
        if (status != 0) {
            bGoogleValid->value = false;
            engine::Log::errorf("Could not resolve all analytics dependencies: {}", status);
            return;
        }
        bGoogleValid->value = true;
        if (!listens) return;
        // The token identifies this device to the push service: it stays out of the log.
        sdk->onTokenReceived([](const std::string&) { engine::Log::info("Received a registration token"); });
        sdk->onMessageReceived(
            [](const std::string& from) { engine::Log::info("Received a new message from: " + from); });
    });
}

void GoogleFirebase::levelUp(int iLevel) {
    if (!bGoogleValid->value) return;
    if (AnalyticsSdk* sdk = plugged)
        sdk->logEvent(AnalyticsSdk::kEventLevelUp,
                      {{AnalyticsSdk::kParameterLevel, static_cast<std::int64_t>(iLevel)}});
}
