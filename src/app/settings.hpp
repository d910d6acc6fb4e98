// The options the game starts with, from the command line and a settings file. The game and the
// test driver take the same game options; the driver adds two of its own for its clocks.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace app {

enum class Program { Game, Playtest };
enum class ServerMode { Local, None, Remote };
enum class AdvertMode { House, None };

inline constexpr const char* kDefaultAdvertKey =
    "Tq4zWpXe7Lk2Hs9_Jd5mNf3Bv8Ry6Gc1Pa0Zo-Ui4Ex7Kl2Qw9Tn5Hb3Ms8Dv6Jr1Fg0Yc4Lp7Wa2Xk9Se5Nhu";

struct Settings {
    // The option's folder, else "brackenloop" in the XDG data folder (empty if there is no home).
    std::filesystem::path dataDir;
    ServerMode server = ServerMode::Local;
    std::string serverHost;  // with ServerMode::Remote
    int serverPort = 0;
    AdvertMode adverts = AdvertMode::House;
    // The HTTP rank service; no host: the game sends it nothing.
    std::string rankHost;
    int rankPort = 80;
    std::string language;               // "en", "zh" or "ar"; empty: from the locale
    std::optional<std::uint64_t> seed;  // empty: a random one
    // Secrets and identities of the deployment. Empty: the game's own defaults. The password and the
    // salts are never logged or shown.
    std::optional<std::string> accountPassword;  // six digits
    std::optional<std::string> packageId;        // ends the store page's address
    std::optional<std::int32_t> prefsSalt;       // mixed into each preference's cipher password
    std::optional<std::string> prefsCipherSalt;  // salt of the preferences' key derivation
    // What the game-server client holds as its account until a log-in gives its own; never sent
    // as they are, and the password is never logged or shown.
    std::string clientAccount = "player";
    std::string clientPassword = "860274";
    // The advert SDK's key and its two units. The key is a secret: it is never logged or shown,
    // not even in a complaint about it.
    std::string advertKey = kDefaultAdvertKey;
    std::string interstitialUnit = "4c1e9a07d35b82f6";
    std::string rewardedUnit = "b7f20d4e9a6c1358";
    // The test driver's own.
    bool realtime = false;
    bool window = false;          // draw in a real window in place of an off-screen surface
    std::optional<double> clock;  // the wall clock's start, seconds since 1970
};

struct ParsedSettings {
    std::optional<Settings> settings;  // empty: the program ends with exitCode
    int exitCode = 0;                  // 0 after --help; not 0 after a mistake
    std::string output;                // the help for standard output, or one line for standard error
};

// Prints nothing. The settings file is the one named by --settings; the game also reads
// brackenloop/settings.ini in the XDG config folder when that exists.
ParsedSettings parseSettings(Program program, int argc, const char* const* argv);

// As parseSettings, and prints the help or the complaint. Empty means: exit with `exitCode`.
std::optional<Settings> readSettings(Program program, int argc, const char* const* argv, int& exitCode);

// "brackenloop" or "playtest", for messages.
const char* programName(Program program);

}  // namespace app
