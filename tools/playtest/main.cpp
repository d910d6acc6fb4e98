// playtest: the game without a window, driven by commands on standard input, one JSON answer a
// line on standard output; the log goes to standard error.
#include "demo_scene.hpp"
#include "driver.hpp"

#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/ui/ui_system.hpp"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <random>
#include <string>

namespace {

bool validServer(const std::string& s) {
    if (s == "local" || s == "none") return true;
    const auto colon = s.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == s.size()) return false;
    const std::string port = s.substr(colon + 1);
    if (port.find_first_not_of("0123456789") != std::string::npos || port.size() > 5) return false;
    const int p = std::stoi(port);
    return p > 0 && p < 65536;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"playtest: runs the game headless and answers commands read on standard input"};
    std::string dataDir, server = "local", adverts = "house", language;
    std::optional<std::uint64_t> seed;
    std::optional<double> clock;
    bool realtime = false;
    app.add_option("--data-dir", dataDir, "profile, preferences and the local server's database");
    app.add_option("--server", server, "local, none or HOST:PORT")->check([](const std::string& s) {
        return validServer(s) ? std::string() : "must be local, none or HOST:PORT";
    });
    app.add_option("--adverts", adverts, "house or none")->check(CLI::IsMember({"house", "none"}));
    app.add_option("--language", language, "en, zh or ar")->check(CLI::IsMember({"en", "zh", "ar"}));
    app.add_option("--seed", seed, "seed of all randomness");
    app.add_flag("--realtime", realtime, "pace frames by the real clock");
    app.add_option("--clock", clock, "start the wall clock at these seconds since 1970");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "playtest: %s\n", e.what());
        return 2;
    }

    engine::Random::seed(seed ? *seed : std::random_device{}());
    engine::Input::reset();
    engine::Input::setScreenSize({1280, 720});

    engine::Runtime runtime;
    engine::UiSystem ui(runtime);
    playtest::registerDemoScene(runtime);
    runtime.loadSceneNow("demo");

    playtest::Options options;
    options.realtime = realtime;
    options.clock = clock;
    playtest::Driver driver(runtime, ui, {}, options);

    std::string line;
    while (!driver.finished() && std::getline(std::cin, line)) {
        if (std::optional<std::string> answer = driver.answer(line)) {
            std::fwrite(answer->data(), 1, answer->size(), stdout);
            std::fputc('\n', stdout);
            std::fflush(stdout);
        }
    }
    driver.quit();
    return 0;
}
