/*
 * Turns the command line, and a settings file if there is one, into a Settings value or a text to
 * print with an exit status. Validators check the raw option strings during the parse;
 * parseSettings then converts those strings without checking again, so a validator and its
 * conversion must accept the same input. parseSettings prints nothing and ends nothing itself;
 * readSettings wraps it for a program's main and does the printing.
 */
#include "app/settings.hpp"

#include "engine/storage/data_folder.hpp"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iostream>

namespace app {
namespace {

// Accepts exactly the given words, case included. The words are copied into strings that the
// validator captures by value, because it is used long after the initializer list is gone. As
// CLI11 expects, an empty result means accepted and any other text is the error.
CLI::Validator oneOf(std::initializer_list<const char*> names) {
    std::string list;
    for (const char* n : names) list += (list.empty() ? "" : "|") + std::string(n);
    std::vector<std::string> allowed(names.begin(), names.end());
    return CLI::Validator(
        [allowed, list](std::string& value) -> std::string {
            for (auto& a : allowed)
                if (value == a) return {};
            return "expected " + list + ", not \"" + value + "\"";
        },
        "");
}

// The whole text must be the number: "80x" stops before the end and fails, as do an empty text and
// one too big for int. The port may already be overwritten when this returns false, as with 70000.
bool parsePort(std::string_view text, int& port) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), port);
    return ec == std::errc() && end == text.data() + text.size() && port >= 1 && port <= 65535;
}

// "host:port", or "[v6 address]:port".
bool splitHostPort(const std::string& value, std::string& host, int& port) {
    // The last colon parts host from port, so "[::1]:8080" splits into "[::1]" and "8080". A value
    // without a colon, or with nothing before it, returns before host and port are touched.
    const auto colon = value.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    host = value.substr(0, colon);
    if (host.front() == '[') {
        // The brackets must close around at least one character; they are then stripped, so
        // "[::1]" is kept as "::1".
        if (host.size() < 3 || host.back() != ']') return false;
        host = host.substr(1, host.size() - 2);
    } else if (host.find(':') != std::string::npos) {
        // A bare v6 address is refused, since its last group could be taken for a port: "::1:8080"
        // leaves the host "::1", which still holds a colon.
        return false;
    }
    return parsePort(std::string_view(value).substr(colon + 1), port);
}

// The split results are thrown away here; parseSettings runs the same split again to fill the
// settings.
const CLI::Validator kServer(
    [](std::string& value) -> std::string {
        std::string host;
        int port = 0;
        if (value == "local" || value == "none" || splitHostPort(value, host, port)) return {};
        return "expected local, none or HOST:PORT with a port from 1 to 65535, not \"" + value + "\"";
    },
    "");

// "HOST" alone takes the service's usual port.
const CLI::Validator kRankService(
    [](std::string& value) -> std::string {
        std::string host;
        int port = 0;
        const bool plainHost = !value.empty() && value.find_first_of(":[]/ ") == std::string::npos;
        if (plainHost || splitHostPort(value, host, port)) return {};
        return "expected HOST or HOST:PORT with a port from 1 to 65535, not \"" + value + "\"";
    },
    "");

const CLI::Validator kSeed(
    [](std::string& value) -> std::string {
        // Reading into an unsigned 64-bit number refuses a minus sign and reports overflow, so
        // 18446744073709551616 fails.
        std::uint64_t n = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
        if (!value.empty() && ec == std::errc() && end == value.data() + value.size()) return {};
        return "expected a whole number from 0 to 18446744073709551615, not \"" + value + "\"";
    },
    "");

const CLI::Validator kPassword(
    [](std::string& value) -> std::string {
        if (value.size() == 6 &&
            std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return {};
        return "expected six decimal digits";  // the value itself is a secret: never repeated
    },
    "");

const CLI::Validator kSalt(
    [](std::string& value) -> std::string {
        std::int32_t n = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
        if (!value.empty() && ec == std::errc() && end == value.data() + value.size()) return {};
        // Unlike the seed's message, this one leaves out the value that was given.
        return "expected a whole number from -2147483648 to 2147483647";
    },
    "");

const CLI::Validator kCipherSalt(
    [](std::string& value) -> std::string {
        if (value.size() >= 8) return {};
        return "expected at least 8 characters";
    },
    "");

const CLI::Validator kSeconds(
    [](std::string& value) -> std::string {
        double s = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), s);
        // from_chars also reads "inf" and "nan" as doubles, so the finite check is needed besides
        // the range. Fractions and exponents pass: "1.5e9" is 1500000000 seconds.
        if (!value.empty() && ec == std::errc() && end == value.data() + value.size() && std::isfinite(s) &&
            s >= 0)
            return {};
        return "expected seconds since 1970, 0 or more, not \"" + value + "\"";
    },
    "");

// Says what is wrong with a key without repeating it: it is a secret.
const CLI::Validator kAdvertKey(
    [](std::string& value) -> std::string {
        // The character is taken as unsigned char because isalnum is undefined for negative
        // values, which bytes above 127 would give where char is signed.
        const bool ok = !value.empty() && std::all_of(value.begin(), value.end(), [](unsigned char c) {
            return std::isalnum(c) || c == '-' || c == '_';
        });
        return ok ? std::string() : "expected letters, digits, - and _ only (the key is not shown)";
    },
    "");

const CLI::Validator kUnitId(
    [](std::string& value) -> std::string {
        const bool ok = value.size() == 16 && std::all_of(value.begin(), value.end(),
                                                          [](unsigned char c) { return std::isxdigit(c); });
        return ok ? std::string() : "expected 16 hexadecimal digits, not \"" + value + "\"";
    },
    "");

// A relative XDG_CONFIG_HOME is ignored, as the XDG rules ask, and HOME is tried next. With
// neither usable the path is empty, and parseSettings then sets no default file.
std::filesystem::path defaultSettingsFile() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "brackenloop" / "settings.ini";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".config" / "brackenloop" / "settings.ini";
    return {};
}

// CLI11's messages, on one line, with a pointer to the help.
std::string oneLine(Program program, const std::string& what) {
    std::string line = what;
    // Inner line breaks become spaces and those left at the end are cut, so "a\nb\n" is reported
    // as "a b".
    for (char& c : line)
        if (c == '\n') c = ' ';
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return std::string(programName(program)) + ": " + line + " (see --help)\n";
}

}  // namespace

const char* programName(Program program) { return program == Program::Game ? "brackenloop" : "playtest"; }

ParsedSettings parseSettings(Program program, int argc, const char* const* argv) {
    const bool driver = program == Program::Playtest;
    CLI::App cli(driver ? "Brackenloop's test driver: the game without a window, driven by commands on "
                          "standard input."
                        : "Brackenloop: a snake game.",
                 programName(program));
    // CLI11 keeps references to these variables and writes to them in cli.parse, so they must live
    // until then. For those that start empty, empty means not given.
    std::string dataDir, server = "local", adverts = "house", language, seed, clock;
    std::string advertKey = kDefaultAdvertKey, interstitialUnit, rewardedUnit;
    bool realtime = false;
    bool window = false;
    cli.add_option("--data-dir", dataDir,
                   "profile, preferences and caches (default: brackenloop in the XDG data folder)")
        ->type_name("DIR");
    cli.add_option("--server", server, "local: a private server in the game; none: no log-in; or HOST:PORT")
        ->check(kServer)
        ->type_name("local|none|HOST:PORT");
    std::string rankService;
    cli.add_option("--rank-service", rankService, "the HTTP rank service (default: none)")
        ->check(kRankService)
        ->type_name("HOST[:PORT]");
    cli.add_option("--adverts", adverts, "house: the game's own cards; none: never an advert")
        ->check(oneOf({"house", "none"}))
        ->type_name("house|none");
    cli.add_option("--language", language, "the system language (default: from the locale)")
        ->check(oneOf({"en", "zh", "ar"}))
        ->type_name("en|zh|ar");
    cli.add_option("--seed", seed, "seed of all randomness (default: random)")->check(kSeed)->type_name("N");
    std::string password, packageId, prefsSalt, cipherSalt, clientAccount, clientPassword;
    cli.add_option("--account-password", password, "the game-server account's password, six digits")
        ->check(kPassword)
        ->type_name("DIGITS");
    cli.add_option("--client-account", clientAccount,
                   "the game-server client's account name before any log-in")
        ->type_name("NAME");
    cli.add_option("--client-password", clientPassword, "the game-server client's password before any log-in")
        ->type_name("TEXT");
    cli.add_option("--package-id", packageId, "the package identifier of the store page")->type_name("ID");
    cli.add_option("--prefs-salt", prefsSalt, "mixed into the password of every stored preference")
        ->check(kSalt)
        ->type_name("N");
    cli.add_option("--prefs-cipher-salt", cipherSalt, "salt of the stored preferences' cipher keys")
        ->check(kCipherSalt)
        ->type_name("TEXT");
    cli.add_option("--advert-key", advertKey, "the advert SDK's key (default: the game's own)")
        ->check(kAdvertKey)
        ->type_name("KEY");
    cli.add_option("--interstitial-unit", interstitialUnit, "the interstitial advert unit")
        ->check(kUnitId)
        ->type_name("HEX16");
    cli.add_option("--rewarded-unit", rewardedUnit, "the rewarded-video advert unit")
        ->check(kUnitId)
        ->type_name("HEX16");
    // The game does not know these three options and refuses them on its command line; their
    // variables then keep the values set above.
    if (driver) {
        cli.add_flag("--realtime", realtime, "pace frames by the real clock");
        cli.add_flag("--window", window,
                     "draw in a real window on the display (the same pictures at its size)");
        cli.add_option("--clock", clock, "start the wall clock here and move it with game time")
            ->check(kSeconds)
            ->type_name("SECONDS");
    }
    // The driver reads no file unless told to, so that one list of commands always gives one game.
    const std::filesystem::path defaultFile = driver ? std::filesystem::path() : defaultSettingsFile();
    auto* file = cli.set_config("--settings", "", "read options from this file (INI or TOML)");
    file->type_name("FILE");
    // The default is named only when the file exists, so a player without one starts normally.
    // Options on the command line win over the same ones in the file.
    if (!defaultFile.empty() && std::filesystem::is_regular_file(defaultFile))
        file->default_str(defaultFile.string());

    ParsedSettings out;
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a ParseError, so its handler has to come first; otherwise --help
        // would be reported as a mistake with status 2.
        out.output = cli.help();
        return out;
    } catch (const CLI::ParseError& e) {
        out.exitCode = 2;
        out.output = oneLine(program, e.what());
        return out;
    }

    Settings s;
    // If this path ends up empty, App::start refuses to start and asks for --data-dir.
    s.dataDir = dataDir.empty() ? engine::DataFolder::defaultPath() : std::filesystem::path(dataDir);
    if (server == "local") {
        s.server = ServerMode::Local;
    } else if (server == "none") {
        s.server = ServerMode::None;
    } else {
        s.server = ServerMode::Remote;
        // The result can be ignored: kServer let the value through, and it is neither of the two
        // words, so the split succeeds.
        splitHostPort(server, s.serverHost, s.serverPort);
    }
    // After kRankService the split fails only for a plain host or for no option at all. Both have
    // no colon, so rankPort keeps its default; "host" becomes the rank host, and an empty string
    // stays empty.
    if (!splitHostPort(rankService, s.rankHost, s.rankPort)) s.rankHost = rankService;
    s.adverts = adverts == "none" ? AdvertMode::None : AdvertMode::House;
    s.language = language;
    s.advertKey = advertKey;
    if (!interstitialUnit.empty()) s.interstitialUnit = interstitialUnit;
    if (!rewardedUnit.empty()) s.rewardedUnit = rewardedUnit;
    if (!seed.empty()) {
        std::uint64_t n = 0;
        // kSeed has already proved that the whole string fits, so the result is not checked.
        // Without a seed the field stays unset and App::start draws one from random_device.
        std::from_chars(seed.data(), seed.data() + seed.size(), n);
        s.seed = n;
    }
    // An option not given must leave its field unset, not empty: applyServiceSettings overwrites
    // the game's own password, package identifier and salts whenever the field holds a value.
    if (!password.empty()) s.accountPassword = password;
    if (!packageId.empty()) s.packageId = packageId;
    if (!clientAccount.empty()) s.clientAccount = clientAccount;
    if (!clientPassword.empty()) s.clientPassword = clientPassword;
    if (!prefsSalt.empty()) {
        std::int32_t n = 0;
        std::from_chars(prefsSalt.data(), prefsSalt.data() + prefsSalt.size(), n);
        s.prefsSalt = n;
    }
    if (!cipherSalt.empty()) s.prefsCipherSalt = cipherSalt;
    s.realtime = realtime;
    s.window = window;
    if (!clock.empty()) {
        double c = 0;
        std::from_chars(clock.data(), clock.data() + clock.size(), c);
        s.clock = c;
    }
    // Only this path fills in settings; readSettings takes their absence as the sign that there is
    // text to print.
    out.settings = std::move(s);
    return out;
}

std::optional<Settings> readSettings(Program program, int argc, const char* const* argv, int& exitCode) {
    ParsedSettings parsed = parseSettings(program, argc, argv);
    exitCode = parsed.exitCode;
    // Help goes to standard output and errors to standard error, so the exit code decides the
    // stream. The caller returns that code when it gets no settings.
    if (!parsed.settings) (parsed.exitCode == 0 ? std::cout : std::cerr) << parsed.output << std::flush;
    return std::move(parsed.settings);
}

}  // namespace app
