// brackenloop: the game in a window.
#include "app/app.hpp"
#include "engine/platform/screen.hpp"

#include <cstdio>

int main(int argc, char** argv) {
    int exitCode = 0;
    std::optional<app::Settings> settings = app::readSettings(app::Program::Game, argc, argv, exitCode);
    // No settings means --help (status 0) or a refused option (status 2); the text is already
    // printed.
    if (!settings) return exitCode;
    engine::Screen::catchSignals();
    std::string error;
    auto game = app::App::create(*settings, app::Program::Game, {}, &error);
    if (!game) {
        std::fprintf(stderr, "brackenloop: %s\n", error.c_str());
        return 1;
    }
    game->run();
    // Close the game first: endProcess checks for client threads its teardown left behind.
    game.reset();
    return app::endProcess(0);
}
