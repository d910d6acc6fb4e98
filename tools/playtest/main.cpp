// playtest: the game without a window, driven by commands on standard input, one JSON answer a
// line on standard output; the log goes to standard error.
#include "game_session.hpp"

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    int exitCode = 0;
    std::optional<app::Settings> settings = app::readSettings(app::Program::Playtest, argc, argv, exitCode);
    if (!settings) return exitCode;
    std::string error;
    auto session = playtest::GameSession::create(*settings, &error);
    if (!session) {
        std::fprintf(stderr, "playtest: %s\n", error.c_str());
        return 1;
    }
    std::string line;
    while (!session->driver().finished() && std::getline(std::cin, line)) {
        if (std::optional<std::string> answer = session->answer(line)) {
            std::fwrite(answer->data(), 1, answer->size(), stdout);
            std::fputc('\n', stdout);
            std::fflush(stdout);
        }
    }
    return 0;
}
