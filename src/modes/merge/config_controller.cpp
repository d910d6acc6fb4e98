#include "modes/merge/config_controller.hpp"

#include "config/utils.hpp"

void ConfigController::awake() {
    // The store page is the one the app was set up with unless the scene names its own.
    if (config.androidPackageID.empty()) config.androidPackageID = CUtils::androidPackageID.get();
    instance = engine::Ref<ConfigController>(this);
}

const GameConfig1& ConfigController::Config() {
    static const GameConfig1 defaults{};
    if (ConfigController* c = instance->get()) return c->config;
    return defaults;
}
