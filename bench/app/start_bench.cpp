// How the game starts, as a new player's first start: the playtest program beside this one is run
// as its own process with a fresh data folder and the game's own server, and asked to draw its
// first frame. Measured: the time from starting the process to the menu drawn, and the most memory
// the process held (its peak resident set) before it drew and once it had.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path playtestProgram() { return fs::read_symlink("/proc/self/exe").parent_path() / "playtest"; }

// The playtest program, with a pipe each way; its log goes nowhere.
class Child {
public:
    bool start(const std::vector<std::string>& args, std::string* error) {
        int in[2];
        int out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0) {
            *error = "no pipe";
            return false;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        const int failed = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        if (failed) {
            ::close(in[1]);
            ::close(out[0]);
            *error = fmt::format("cannot run {}", args[0]);
            return false;
        }
        to_ = ::fdopen(in[1], "w");
        from_ = ::fdopen(out[0], "r");
        return true;
    }
    ~Child() {
        if (to_) std::fclose(to_);
        if (from_) std::fclose(from_);
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    }
    // One command, and its answer.
    std::string ask(const std::string& command) {
        std::fputs((command + "\n").c_str(), to_);
        std::fflush(to_);
        char line[4096];
        return std::fgets(line, sizeof line, from_) ? std::string(line) : std::string();
    }
    // The process's peak resident set so far, in MB.
    double peakMegabytes() const {
        std::ifstream status(fmt::format("/proc/{}/status", pid_));
        std::string key;
        while (status >> key) {
            if (key == "VmHWM:") {
                double kb = 0;
                status >> kb;
                return kb / 1024;
            }
            status.ignore(4096, '\n');
        }
        return 0;
    }

private:
    pid_t pid_ = -1;
    FILE* to_ = nullptr;
    FILE* from_ = nullptr;
};

void BM_MenuDrawnFromStart(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / fmt::format("brackenloop-start-bench-{}", ::getpid());
    const std::string program = playtestProgram().string();
    double worst = 0;
    double peak = 0;
    double peakBeforeDrawing = 0;
    for (auto _ : state) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        const auto start = std::chrono::steady_clock::now();
        Child game;
        std::string error;
        if (!game.start({program, "--data-dir", (dir / "data").string(), "--seed", "3"}, &error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        // One frame of the menu, then the menu drawn.
        bool ok = game.ask("wait 0.0167").find("\"ok\":true") != std::string::npos;
        peakBeforeDrawing = std::max(peakBeforeDrawing, game.peakMegabytes());
        ok = ok && game.ask("shot " + (dir / "menu.png").string()).find("\"ok\":true") != std::string::npos;
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double megabytes = game.peakMegabytes();
        game.ask("quit");
        if (!ok) {
            state.SkipWithError("the menu was not drawn");
            return;
        }
        state.SetIterationTime(seconds);
        worst = std::max(worst, seconds);
        peak = std::max(peak, megabytes);
    }
    state.counters["worst_s"] = worst;
    state.counters["peak_rss_before_drawing_MB"] = peakBeforeDrawing;
    state.counters["peak_rss_MB"] = peak;
    fs::remove_all(dir);
}
BENCHMARK(BM_MenuDrawnFromStart)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
