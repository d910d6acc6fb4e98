// playtest: the game without a window, driven by commands on standard input, one JSON answer a
// line on standard output; the log goes to standard error.
#include "game_session.hpp"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>

namespace {

// SIGINT and SIGTERM end the game as the end of its input does. The handler only wakes the wait
// for the next command through a pipe: a flag alone would be missed by a wait that begins just after
// the signal, or by one on the main thread when another thread took the signal.
int stopPipe[2] = {-1, -1};
extern "C" void onStop(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(stopPipe[1], &byte, 1);
}

bool catchStops() {
    if (::pipe2(stopPipe, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    struct sigaction action {};
    action.sa_handler = onStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    return true;
}

// The next line of standard input, without its line break; none at the end of the input or once a
// stop was asked for. A last line without a line break still counts.
bool nextLine(std::string& pending, std::string& line) {
    for (bool inputEnded = false;;) {
        const std::size_t end = pending.find('\n');
        const bool ready = end != std::string::npos || inputEnded;
        pollfd fds[2] = {{stopPipe[0], POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
        if (::poll(fds, ready ? 1 : 2, ready ? 0 : -1) < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (fds[0].revents) return false;
        if (ready) {
            if (pending.empty()) return false;
            line.assign(pending, 0, end);
            pending.erase(0, end == std::string::npos ? end : end + 1);
            return true;
        }
        char buffer[4096];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            inputEnded = true;
        else
            pending.append(buffer, static_cast<std::size_t>(n));
    }
}

}  // namespace

int main(int argc, char** argv) {
    int exitCode = 0;
    std::optional<app::Settings> settings = app::readSettings(app::Program::Playtest, argc, argv, exitCode);
    if (!settings) return exitCode;
    if (!catchStops()) {
        std::fprintf(stderr, "playtest: no pipe for the stop signals\n");
        return 1;
    }
    std::string error;
    auto session = playtest::GameSession::create(*settings, &error);
    if (!session) {
        std::fprintf(stderr, "playtest: %s\n", error.c_str());
        return 1;
    }
    std::string pending, line;
    while (!session->driver().finished() && nextLine(pending, line)) {
        if (std::optional<std::string> answer = session->answer(line)) {
            std::fwrite(answer->data(), 1, answer->size(), stdout);
            std::fputc('\n', stdout);
            std::fflush(stdout);
        }
    }
    session.reset();
    return app::endProcess(0);
}
