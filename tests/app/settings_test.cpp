/*
 * Checks how a command line, a settings file and the environment turn into app::Settings, or into
 * output and an exit code. Each test goes through parse(), which builds an argv for the game or
 * the playtest driver and hands it to app::parseSettings. The result carries settings on success;
 * after a mistake or a call for help it has none, and the output and exit code tell the two apart.
 * Settings files are written into a TempDir that lasts as long as its scope. The XDG variables
 * belong to the whole process, so they are unset again once the checks that need them are done.
 */
#include "app/settings.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using app::Program;

namespace {

// Puts the program's name in as argv[0], so args holds the options alone: {"--seed", "-1"} reaches
// the parser with a count of 3.
app::ParsedSettings parse(Program program, std::vector<std::string> args) {
    args.insert(args.begin(), app::programName(program));
    // These pointers borrow from the strings in args, so args must not change between this loop
    // and the end of the call. There is no closing null pointer as main would get; the count alone
    // marks the end.
    std::vector<const char*> argv;
    for (auto& a : args) argv.push_back(a.c_str());
    return app::parseSettings(program, static_cast<int>(argv.size()), argv.data());
}

// Owns a fresh folder and removes it with its contents at the end of the scope, also when a failed
// ASSERT leaves the test early.
struct TempDir {
    std::filesystem::path path;
    TempDir() {
        // mkdtemp writes the folder's real name over the six X's, so it needs a string it can
        // change.
        std::string templ = (std::filesystem::temp_directory_path() / "bl-settings-XXXXXX").string();
        path = mkdtemp(templ.data());
    }
    ~TempDir() { std::filesystem::remove_all(path); }
};

TEST(Settings, OptionsAndTheirDefaults) {
    // Fixes the base folder so that the default data folder can be foretold on any machine.
    setenv("XDG_DATA_HOME", "/data/home", 1);
    auto plain = parse(Program::Game, {});
    ASSERT_TRUE(plain.settings);
    // A reference into plain, read again further down for the rank service's default, so plain has
    // to live until then.
    const app::Settings& d = *plain.settings;
    EXPECT_EQ(d.dataDir, "/data/home/brackenloop");
    EXPECT_EQ(d.server, app::ServerMode::Local);
    EXPECT_EQ(d.adverts, app::AdvertMode::House);
    EXPECT_EQ(d.language, "");
    EXPECT_FALSE(d.seed);
    EXPECT_FALSE(d.realtime);
    EXPECT_FALSE(d.clock);
    unsetenv("XDG_DATA_HOME");

    // Covers the three ways an option is written: its value as the next argument, its value after
    // an equals sign (--clock), and no value (--realtime).
    auto all = parse(Program::Playtest,
                     {"--data-dir", "here", "--server", "none", "--adverts", "none", "--language", "ar",
                      "--seed", "18446744073709551615", "--realtime", "--clock=1700000000.5"});
    ASSERT_TRUE(all.settings) << all.output;
    const app::Settings& s = *all.settings;
    EXPECT_EQ(s.dataDir, "here");
    EXPECT_EQ(s.server, app::ServerMode::None);
    EXPECT_EQ(s.adverts, app::AdvertMode::None);
    EXPECT_EQ(s.language, "ar");
    // The largest 64-bit unsigned number, 2^64 - 1; one more is among the mistakes in the next
    // test.
    EXPECT_EQ(s.seed, 18446744073709551615ull);
    EXPECT_TRUE(s.realtime);
    EXPECT_EQ(s.clock, 1700000000.5);

    struct Server {
        const char* value;
        const char* host;
        int port;
    };
    // Ports 1 and 65535 are the two ends of the range. An IPv6 address stands in brackets so that
    // its own colons are not taken for the port's, and the host is kept without them:
    // "[::1]:65535" gives "::1".
    for (const Server& c :
         {Server{"127.0.0.1:20013", "127.0.0.1", 20013}, Server{"game.example:1", "game.example", 1},
          Server{"[::1]:65535", "::1", 65535}}) {
        auto r = parse(Program::Game, {"--server", c.value});
        ASSERT_TRUE(r.settings) << r.output;
        EXPECT_EQ(r.settings->server, app::ServerMode::Remote);
        EXPECT_EQ(r.settings->serverHost, c.host);
        EXPECT_EQ(r.settings->serverPort, c.port);
    }

    // The rank service: none unless given, from the command line or a settings file.
    EXPECT_EQ(d.rankHost, "");
    // Unlike --server, this option may leave the port out, and 80 is filled in.
    for (const Server& c :
         {Server{"ranks.example", "ranks.example", 80}, Server{"127.0.0.1:8088", "127.0.0.1", 8088}}) {
        auto r = parse(Program::Game, {"--rank-service", c.value});
        ASSERT_TRUE(r.settings) << r.output;
        EXPECT_EQ(r.settings->rankHost, c.host);
        EXPECT_EQ(r.settings->rankPort, c.port);
    }
    TempDir dir;
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before parse() reads it. A key in the file is the option's name without its dashes.
    std::ofstream(dir.path / "settings.ini") << "rank-service = \"ranks.example:9000\"\n";
    auto fromFile = parse(Program::Playtest, {"--settings", (dir.path / "settings.ini").string()});
    ASSERT_TRUE(fromFile.settings) << fromFile.output;
    EXPECT_EQ(fromFile.settings->rankHost, "ranks.example");
    EXPECT_EQ(fromFile.settings->rankPort, 9000);
}

TEST(Settings, AMistakeGivesOneLineNamingItAndAnExitCode) {
    struct Case {
        Program program;
        std::vector<std::string> args;
        const char* mentions;
    };
    // Among the values refused are ports outside 1 to 65535, an empty host, a host with a bare
    // colon in it, a URL where a host belongs, and 2^64, one past the largest seed. Some cases
    // hang on the program: --clock 5 is a mistake for the game, while the driver accepts a clock
    // and refuses only a negative or unreadable one.
    const std::vector<Case> cases = {
        {Program::Game, {"--server", "remote"}, "--server"},
        {Program::Game, {"--server", "host:0"}, "--server"},
        {Program::Game, {"--server", "host:70000"}, "--server"},
        {Program::Game, {"--server", ":80"}, "--server"},
        {Program::Game, {"--server", "a:b:80"}, "--server"},
        {Program::Game, {"--rank-service", "ranks.example:0"}, "--rank-service"},
        {Program::Game, {"--rank-service", "http://ranks.example"}, "--rank-service"},
        {Program::Game, {"--adverts", "all"}, "--adverts"},
        {Program::Game, {"--language", "fr"}, "--language"},
        {Program::Game, {"--seed", "-1"}, "--seed"},
        {Program::Game, {"--seed", "12x"}, "--seed"},
        {Program::Game, {"--seed", "18446744073709551616"}, "--seed"},
        {Program::Game, {"--seed"}, "--seed"},
        {Program::Game, {"--colour", "red"}, "--colour"},
        {Program::Game, {"stray"}, "stray"},
        {Program::Game, {"--realtime"}, "--realtime"},  // the driver's alone
        {Program::Game, {"--clock", "5"}, "--clock"},
        {Program::Playtest, {"--clock", "-5"}, "--clock"},
        {Program::Playtest, {"--clock", "soon"}, "--clock"},
        {Program::Playtest, {"--settings", "/no/such/file.ini"}, "file.ini"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.args.front());
        auto r = parse(c.program, c.args);
        EXPECT_FALSE(r.settings);
        EXPECT_NE(r.exitCode, 0);
        // One newline in all, and that one at the end, means the output is a single whole line.
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
        EXPECT_EQ(r.output.back(), '\n');
        EXPECT_NE(r.output.find(c.mentions), std::string::npos) << r.output;
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the line begins with the program's name.
        EXPECT_EQ(r.output.rfind(app::programName(c.program), 0), 0u) << r.output;
    }

    // Help gives no settings either, so a caller has to look at the exit code to tell it from a
    // mistake.
    auto help = parse(Program::Playtest, {"--help"});
    EXPECT_FALSE(help.settings);
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option :
         {"--data-dir", "--server", "--adverts", "--language", "--seed", "--realtime", "--clock"})
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
}

TEST(Settings, TheAdvertKeyAndUnitsAndNoWordOfTheKey) {
    auto plain = parse(Program::Game, {});
    ASSERT_TRUE(plain.settings);
    EXPECT_EQ(plain.settings->advertKey, app::kDefaultAdvertKey);
    EXPECT_EQ(plain.settings->advertKey.size(), 86u);
    EXPECT_EQ(plain.settings->interstitialUnit.size(), 16u);
    EXPECT_EQ(plain.settings->rewardedUnit.size(), 16u);

    auto given = parse(Program::Playtest, {"--advert-key", "abc-DEF_123", "--interstitial-unit",
                                           "0123456789abcdef", "--rewarded-unit", "FEDCBA9876543210"});
    ASSERT_TRUE(given.settings) << given.output;
    EXPECT_EQ(given.settings->advertKey, "abc-DEF_123");
    EXPECT_EQ(given.settings->interstitialUnit, "0123456789abcdef");
    EXPECT_EQ(given.settings->rewardedUnit, "FEDCBA9876543210");

    // A bad key is refused without being repeated, and the help never shows the default one.
    auto bad = parse(Program::Game, {"--advert-key", "my secret!"});
    EXPECT_FALSE(bad.settings);
    EXPECT_NE(bad.output.find("--advert-key"), std::string::npos) << bad.output;
    EXPECT_EQ(bad.output.find("my secret"), std::string::npos) << bad.output;
    // Too short, a letter past f, and one digit too many: a unit is exactly sixteen hexadecimal
    // digits, in capitals or small letters as the accepted ones above show.
    for (const char* unit : {"0123", "0123456789abcdeg", "0123456789abcdef0"})
        EXPECT_FALSE(parse(Program::Game, {"--rewarded-unit", unit}).settings) << unit;
    auto help = parse(Program::Game, {"--help"});
    EXPECT_NE(help.output.find("--advert-key"), std::string::npos);
    EXPECT_EQ(help.output.find(app::kDefaultAdvertKey), std::string::npos);

    TempDir tmp;
    const auto file = tmp.path / "keys.ini";
    std::ofstream(file) << "advert-key = \"from-the-file\"\nrewarded-unit = \"00000000000000ff\"\n";
    auto fromFile = parse(Program::Playtest, {"--settings", file.string()});
    ASSERT_TRUE(fromFile.settings) << fromFile.output;
    EXPECT_EQ(fromFile.settings->advertKey, "from-the-file");
    EXPECT_EQ(fromFile.settings->rewardedUnit, "00000000000000ff");
}

TEST(Settings, ASettingsFileGivesDefaultsThatTheCommandLineOverrides) {
    TempDir tmp;
    const auto file = tmp.path / "mine.ini";
    std::ofstream(file) << "seed = 7\nlanguage = \"zh\"\nserver = \"none\"\n";
    // Language is given twice and the command line wins; seed and server come from the file alone.
    auto r = parse(Program::Playtest, {"--settings", file.string(), "--language", "en"});
    ASSERT_TRUE(r.settings) << r.output;
    EXPECT_EQ(r.settings->seed, 7u);
    EXPECT_EQ(r.settings->language, "en");
    EXPECT_EQ(r.settings->server, app::ServerMode::None);

    // Opening the file anew empties it, so the bad seed is its only line. The message names the
    // option as --seed even though the file spells it without dashes.
    std::ofstream(file) << "seed = \"many\"\n";
    r = parse(Program::Playtest, {"--settings", file.string()});
    EXPECT_FALSE(r.settings);
    EXPECT_NE(r.output.find("--seed"), std::string::npos) << r.output;

    // The game reads its settings file from the XDG config folder; the driver never does.
    std::filesystem::create_directories(tmp.path / "brackenloop");
    std::ofstream(tmp.path / "brackenloop" / "settings.ini") << "adverts = \"none\"\n";
    setenv("XDG_CONFIG_HOME", tmp.path.c_str(), 1);
    EXPECT_EQ(parse(Program::Game, {}).settings->adverts, app::AdvertMode::None);
    EXPECT_EQ(parse(Program::Playtest, {}).settings->adverts, app::AdvertMode::House);
    unsetenv("XDG_CONFIG_HOME");
}

}  // namespace

namespace {

TEST(Settings, TheDeploymentsSecretsAndIdentitiesAreSettingsThatAreNeverRepeated) {
    auto none = parse(Program::Game, {});
    ASSERT_TRUE(none.settings);
    // Tests for presence: none of the four has a value until one is given.
    EXPECT_FALSE(none.settings->accountPassword || none.settings->packageId || none.settings->prefsSalt ||
                 none.settings->prefsCipherSalt);

    auto all = parse(Program::Playtest, {"--account-password", "024680", "--package-id", "org.example.snakes",
                                         "--prefs-salt", "-17", "--prefs-cipher-salt", "a salt of ours"});
    ASSERT_TRUE(all.settings) << all.output;
    EXPECT_EQ(all.settings->accountPassword, "024680");
    EXPECT_EQ(all.settings->packageId, "org.example.snakes");
    // A value may begin with a dash: -17 is taken as the salt and not as another option.
    EXPECT_EQ(all.settings->prefsSalt, -17);
    EXPECT_EQ(all.settings->prefsCipherSalt, "a salt of ours");

    struct Case {
        const char* option;
        const char* secret;
    };
    for (const Case& c : {Case{"--account-password", "12345"}, Case{"--account-password", "1234567"},
                          Case{"--account-password", "12a456"}, Case{"--prefs-salt", "99999999999"},
                          Case{"--prefs-cipher-salt", "short"}}) {
        auto r = parse(Program::Game, {c.option, c.secret});
        EXPECT_FALSE(r.settings) << c.option;
        EXPECT_NE(r.output.find(c.option), std::string::npos) << r.output;
        // The value must not appear anywhere in the message, which binds its wording too: for the
        // last case it cannot even contain the word "short".
        EXPECT_EQ(r.output.find(c.secret), std::string::npos) << r.output;
    }
}

}  // namespace
