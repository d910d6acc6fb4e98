// What the game asks of the phone it runs on: a buzz, opening a link, the system language and an
// identifier for the device. On the desktop a buzz is only counted; a link opens in the browser
// only where the app allows it (the test driver never does). Every call is counted, so tests can
// see what the game asked for.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class Device {
public:
    static void vibrate();
    static int vibrations();

    static void openUrl(const std::string& url);
    static int urlsOpened();
    static const std::string& lastUrl();
    // Off until the app turns it on.
    static void setOpensLinks(bool opens);

    // "en", "zh" or "ar": the override if there is one, else the system's locale.
    static std::string language();
    // Empty goes back to the locale.
    static void setLanguage(std::string code);
    // The game's language for a locale name such as "zh_CN.UTF-8"; "en" for all it has no text for.
    static std::string languageFromLocale(std::string_view locale);
    // The locale that decides the language of messages: LC_ALL, else LC_MESSAGES, else LANG.
    static std::string systemLocale();

    // Kept in the data folder; empty while no storage is open.
    static std::string uniqueIdentifier();
};

}  // namespace engine
