/*
 * Device keeps its state for the whole process, so the tests set environment variables, reset the
 * class state or open storage, and clear up after themselves. They cover how the language is
 * chosen, how calls are counted and where the identifier comes from.
 */
#include "engine/platform/device.hpp"
#include "engine/core/class_state.hpp"
#include "engine/storage/storage.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace engine;

namespace {

TEST(Device, TheLanguageComesFromTheLocaleUnlessItIsOverridden) {
    struct Case {
        const char* locale;
        const char* language;
    };
    // The part before the first separator has to match in full, so zhx and arn fall back to en
    // like other unknown languages.
    for (const Case& c :
         {Case{"zh_CN.UTF-8", "zh"}, Case{"zh_TW", "zh"}, Case{"zh-Hant", "zh"}, Case{"ar_EG.UTF-8", "ar"},
          Case{"ar", "ar"}, Case{"en_GB.UTF-8", "en"}, Case{"fr_FR", "en"}, Case{"C", "en"},
          Case{"POSIX", "en"}, Case{"", "en"}, Case{"zhx_CN", "en"}, Case{"arn_CL", "en"}}) {
        EXPECT_EQ(Device::languageFromLocale(c.locale), c.language) << c.locale;
    }

    // An empty LC_ALL counts as unset; LC_MESSAGES then goes before LANG, which decides only once
    // the other is gone.
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "ar_SA.UTF-8", 1);
    setenv("LANG", "zh_CN.UTF-8", 1);
    EXPECT_EQ(Device::language(), "ar");
    unsetenv("LC_MESSAGES");
    EXPECT_EQ(Device::language(), "zh");
    Device::setLanguage("en");
    EXPECT_EQ(Device::language(), "en");
    ClassStateRegistry::resetAll();  // the app's choice outlives a restart of the game
    EXPECT_EQ(Device::language(), "en");
    // An empty name lifts the override, and the locale decides again.
    Device::setLanguage("");
    EXPECT_EQ(Device::language(), "zh");
    unsetenv("LC_ALL");
    unsetenv("LANG");
}

TEST(Device, CallsAreCountedForTestsAndStartAfreshWithTheApp) {
    ClassStateRegistry::resetAll();
    Device::vibrate();
    Device::vibrate();
    Device::openUrl("https://example.invalid/rate");
    Device::openUrl("https://example.invalid/store");
    EXPECT_EQ(Device::vibrations(), 2);
    EXPECT_EQ(Device::urlsOpened(), 2);
    EXPECT_EQ(Device::lastUrl(), "https://example.invalid/store");
    ClassStateRegistry::resetAll();
    EXPECT_EQ(Device::vibrations(), 0);
    EXPECT_EQ(Device::urlsOpened(), 0);
    EXPECT_EQ(Device::lastUrl(), "");
}

TEST(Device, TheIdentifierIsTheDataFoldersOwn) {
    EXPECT_EQ(Device::uniqueIdentifier(), "");
    // mkdtemp writes the final name over the X's, so it needs a string it may change.
    std::string templ = (std::filesystem::temp_directory_path() / "bl-device-XXXXXX").string();
    const std::filesystem::path dir = mkdtemp(templ.data());
    {
        auto storage = Storage::open(dir);
        ASSERT_TRUE(storage);
        EXPECT_EQ(Device::uniqueIdentifier(), storage->deviceId());
        EXPECT_EQ(Device::uniqueIdentifier().size(), 32u);
    }
    // The block above has closed the storage, and the identifier goes with it.
    EXPECT_EQ(Device::uniqueIdentifier(), "");
    std::filesystem::remove_all(dir);
}

}  // namespace
