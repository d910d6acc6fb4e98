#include "modes/merge/config_controller.hpp"

#include "config/utils.hpp"

void ConfigController::awake() { instance = engine::Ref<ConfigController>(this); }

const GameConfig1& ConfigController::Config() {
    static GameConfig1 defaults{};
    ConfigController* live = instance->get();
    GameConfig1& config = live ? live->config : defaults;
    // The game has one store page, whichever scene asks: the app's setting, never one of its own.
    config.androidPackageID = CUtils::androidPackageID.get();
    return config;
}
