// Programs of the build run as separate processes, as players run them: the game server alone,
// and the test driver of a game, spoken to one command a line. They are stopped, by their own
// process id, when the test lets go of them.
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace testing_support {

// A program of this build, beside the test program.
inline std::string buildProgram(const std::string& name) {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

// A loopback port nobody listens on just now.
inline int freePort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(s);
    return ntohs(a.sin_port);
}

class Process {
public:
    // With `talk`, its standard input and output are the test's; its log goes to `logFile`.
    Process(const std::vector<std::string>& argv, bool talk, const std::string& logFile) {
        int in[2] = {-1, -1}, out[2] = {-1, -1};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (talk) {
            // Close-on-exec, so that a second game started later holds no copy of this one's input.
            if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) return;
            posix_spawn_file_actions_adddup2(&actions, in[0], 0);
            posix_spawn_file_actions_adddup2(&actions, out[1], 1);
            posix_spawn_file_actions_addclose(&actions, in[1]);
            posix_spawn_file_actions_addclose(&actions, out[0]);
        } else {
            posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        }
        posix_spawn_file_actions_addopen(&actions, 2, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        if (posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        if (talk) {
            ::close(in[0]);
            ::close(out[1]);
            to_ = ::fdopen(in[1], "w");
            from_ = ::fdopen(out[0], "r");
        }
    }
    ~Process() { stop(); }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool running() const { return pid_ > 0; }
    // How it ended, as waitpid tells it, once stop() or endWithin() has seen it end.
    int waitStatus() const { return status_; }

    // One command and its answer.
    nlohmann::json run(const std::string& command) {
        if (!to_ || !from_) return {};
        std::fprintf(to_, "%s\n", command.c_str());
        std::fflush(to_);
        std::string line;
        for (int c; (c = std::fgetc(from_)) != EOF && c != '\n';) line += static_cast<char>(c);
        EXPECT_FALSE(line.empty()) << command << ": no answer";
        return line.empty() ? nlohmann::json() : nlohmann::json::parse(line, nullptr, false);
    }

    // Asks it to end, by the end of its input or, with a signal, by that signal with its input still
    // open, and waits at most `seconds`: true when it has ended, with its exit status in `status`.
    bool endWithin(double seconds, int& status, int signal = 0) {
        if (pid_ <= 0) return false;
        if (signal) {
            ::kill(pid_, signal);
        } else if (to_) {
            std::fclose(to_);
            to_ = nullptr;
        }
        for (int i = 0; i <= static_cast<int>(seconds * 100); ++i) {
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                status_ = status;
                pid_ = -1;
                if (to_) std::fclose(to_);
                if (from_) std::fclose(from_);
                to_ = from_ = nullptr;
                return true;
            }
            ::usleep(10000);
        }
        return false;
    }

    // Ends it: a game by the end of its input, anything else by a signal.
    void stop(int signal = SIGTERM) {
        if (pid_ <= 0) return;
        if (to_) {
            std::fclose(to_);
            to_ = nullptr;
        } else {
            ::kill(pid_, signal);
        }
        // A program that does not end within half a minute is ended the hard way.
        int status = 0;
        for (int i = 0; i < 300 && ::waitpid(pid_, &status, WNOHANG) == 0; ++i) ::usleep(100000);
        if (::waitpid(pid_, &status, WNOHANG) == 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
        }
        status_ = status;
        pid_ = -1;
        if (from_) std::fclose(from_);
        from_ = nullptr;
    }

private:
    pid_t pid_ = -1;
    int status_ = -1;
    std::FILE* to_ = nullptr;
    std::FILE* from_ = nullptr;
};

}  // namespace testing_support
