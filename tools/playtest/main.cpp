// playtest: the game without a window, driven by commands on standard input, one JSON answer a
// line on standard output; the log goes to standard error.
#include "game_session.hpp"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

std::atomic<bool> stopAsked{false};
extern "C" void onStop(int) { stopAsked = true; }

// SIGINT and SIGTERM end the game as the end of its input does; the wait for the next command is
// cut short rather than taken up again.
void catchStops() {
    struct sigaction action {};
    action.sa_handler = onStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    int exitCode = 0;
    std::optional<app::Settings> settings = app::readSettings(app::Program::Playtest, argc, argv, exitCode);
    if (!settings) return exitCode;
    catchStops();
    std::string error;
    auto session = playtest::GameSession::create(*settings, &error);
    if (!session) {
        std::fprintf(stderr, "playtest: %s\n", error.c_str());
        return 1;
    }
    std::string line;
    while (!stopAsked && !session->driver().finished() && std::getline(std::cin, line)) {
        if (std::optional<std::string> answer = session->answer(line)) {
            std::fwrite(answer->data(), 1, answer->size(), stdout);
            std::fputc('\n', stdout);
            std::fflush(stdout);
        }
    }
    return 0;
}
