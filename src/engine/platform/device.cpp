#include "engine/platform/device.hpp"

#include "engine/core/class_state.hpp"
#include "engine/core/log.hpp"
#include "engine/storage/storage.hpp"

#include <SDL.h>

#include <cstdlib>

namespace engine {
namespace {
// What the game asked for starts afresh with each app; the app's own choices (set from its
// settings, possibly before the app starts) stay.
ClassState<int> vibrationCount{0};
ClassState<int> urlCount{0};
ClassState<std::string> lastOpenedUrl;
std::string languageOverride;
bool opensLinks = false;
}  // namespace

void Device::vibrate() { ++vibrationCount.get(); }
int Device::vibrations() { return vibrationCount; }

void Device::openUrl(const std::string& url) {
    ++urlCount.get();
    lastOpenedUrl = url;
    if (!opensLinks) return;
    if (SDL_OpenURL(url.c_str()) != 0) Log::warnf("could not open the link {}: {}", url, SDL_GetError());
}
int Device::urlsOpened() { return urlCount; }
const std::string& Device::lastUrl() { return lastOpenedUrl; }
void Device::setOpensLinks(bool opens) { opensLinks = opens; }

std::string Device::language() {
    if (!languageOverride.empty()) return languageOverride;
    return languageFromLocale(systemLocale());
}

void Device::setLanguage(std::string code) { languageOverride = std::move(code); }

std::string Device::languageFromLocale(std::string_view locale) {
    // "zh_CN.UTF-8", "zh-Hant", "ar_EG@latin": the language is what comes before the first mark.
    const std::string_view lang = locale.substr(0, locale.find_first_of("_-.@"));
    if (lang == "zh") return "zh";
    if (lang == "ar") return "ar";
    return "en";
}

std::string Device::systemLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(name); v && *v) return v;
    return {};
}

std::string Device::uniqueIdentifier() {
    return Storage::exists() ? Storage::current().deviceId() : std::string();
}

}  // namespace engine
