/*
 * Passes scene loads on to the runtime and keeps switches in the stored preferences as the
 * integers 1 and 0. Without a runtime a load does nothing; without storage a read gives the
 * default and a write is dropped.
 */
#include "config/common_calls.hpp"

#include "engine/scene/runtime.hpp"
#include "engine/storage/storage.hpp"

namespace common_calls {

void showInterstitialAd() {}

void loadScene(int sceneIndex, bool /*useScreenFader*/) {
    if (engine::Runtime::exists()) engine::Runtime::current().loadScene(sceneIndex);
}

void rateGame() {}

bool getBool(const std::string& key, bool defaultValue) {
    if (!engine::Storage::exists()) return defaultValue;
    // Only exactly 1 reads as true, so a stored 2 counts as false.
    return engine::Storage::current().preferences().getInt(key, defaultValue ? 1 : 0) == 1;
}

void setBool(const std::string& key, bool value) {
    if (!engine::Storage::exists()) return;
    engine::Storage::current().preferences().setInt(key, value ? 1 : 0);
}

}  // namespace common_calls
