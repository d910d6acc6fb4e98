// Fifty matches in a row from the menu, as a player who dies and goes again: what the game holds
// after the fifth and after the fiftieth, back in the menu each time. Heap bytes in use, the
// resident set and the live objects of the scenes must not creep up from match to match.
#include "engine/core/log.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/scene/scene.hpp"
#include "playtest/game_session.hpp"
#include "scenes/mode_table.hpp"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// Drives a game session through text commands and samples the process's memory after matches 5, 25
// and 50. A trial pass first taps the button of each arena mode and keeps those that reach the
// fight and come back to the menu; the measured matches then take turns among them. A sample is
// taken only after a match has ended with the scene "main", so the readings compare the same
// resting state. One session lives through all of it, and a match that does not return to the menu
// stops the run with an error.
constexpr int kMatches = 50;
// Baseline for both growth percentages. Whatever the trial pass and the first five matches
// allocate and keep is already in it, so only what is added later counts as growth.
constexpr int kSettled = 5;

struct Footprint {
    double heapBytes = 0;
    double residentBytes = 0;
    double objects = 0;
};

Footprint measure() {
    Footprint f;
    // Bytes in blocks malloc has handed out and not got back. Memory that was freed but is still
    // held by the allocator is left out here, though it can still show in the resident set.
    f.heapBytes = static_cast<double>(mallinfo2().uordblks);
    long pages = 0, resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        // The second number of statm is the resident set in pages, not bytes. If the file cannot
        // be opened or read, the count stays 0.
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    // With pages of 4096 bytes, 25600 resident pages give 104857600 bytes.
    f.residentBytes = static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE));
    engine::Runtime& rt = engine::Runtime::current();
    f.objects = static_cast<double>(rt.persistentScene().objects().size());
    if (rt.activeScene()) f.objects += static_cast<double>(rt.activeScene()->objects().size());
    return f;
}

// The result's panels and the wheel are closed, or given up, by buttons named for it.
bool leadsOut(std::string name) {
    // The name is a copy, so the caller's string keeps its case. The parameter is unsigned char
    // because tolower is undefined for negative values. "clickGiveUpButton" becomes
    // "clickgiveupbutton" and matches "giveup".
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* word : {"close", "giveup", "back"})
        if (name.find(word) != std::string::npos) return true;
    return false;
}

struct Player {
    playtest::GameSession& game;
    json run(const std::string& command) {
        auto answer = game.answer(command);
        return answer ? json::parse(*answer) : json();
    }
    json state() { return run("state"); }
    static bool has(const json& s, const char* button) {
        return std::find(s["buttons"].begin(), s["buttons"].end(), button) != s["buttons"].end();
    }
    bool waitForScene(const std::string& scene, float seconds) {
        // Time is counted in the waits asked of the game, not by a clock: 3 seconds are 12 looks,
        // each made before its wait.
        for (float t = 0; t < seconds; t += 0.25f) {
            if (state()["scene"] == scene) return true;
            run("wait 0.25");
        }
        return false;
    }
    // Into the mode from the menu, into the wall, and back to the menu past the result's panels.
    bool match(const std::string& mode) {
        run("tap " + mode);
        return waitForScene("fight", 3) && finish();
    }
    // Expects the fight scene to be up already. Holding Right carries the snake into the wall, and
    // both loops have a limit, so a stuck match ends in false instead of hanging the benchmark.
    bool finish() {
        run("wait 0.5");
        run("key Right down");
        for (float t = 0; t < 120 && state()["scene"] == "fight"; t += 0.25f) {
            // The give-up button can appear while the scene is still "fight", which the second
            // loop does not handle until this one is over.
            if (has(state(), "clickGiveUpButton")) run("tap clickGiveUpButton");
            run("wait 0.25");
        }
        // Released after a timeout too, so the key is not still held when the next match begins.
        run("key Right up");
        for (float t = 0; t < 20 && state()["scene"] != "main"; t += 0.25f) {
            const json s = state();
            // Taps at most one button per pass, the first in the list that leads out, and then
            // reads the state anew, since a tap can change which buttons there are.
            const auto out = std::find_if(s["buttons"].begin(), s["buttons"].end(),
                                          [](const json& b) { return leadsOut(b.get<std::string>()); });
            if (out != s["buttons"].end()) run("tap " + out->get<std::string>());
            run("wait 0.25");
        }
        run("wait 0.5");
        // Asks once more after the last wait, so the answer holds for the moment the caller
        // measures or taps the next mode.
        return state()["scene"] == "main";
    }
};

void BM_FiftyMatchesInARow(benchmark::State& state) {
    namespace fs = std::filesystem;
    engine::Log::setEcho(false);
    const fs::path dir = fs::temp_directory_path() / fmt::format("brackenloop-matches-bench-{}", ::getpid());
    for (auto _ : state) {
        fs::remove_all(dir);
        app::Settings settings;
        settings.dataDir = dir;
        settings.seed = 50;
        settings.server = app::ServerMode::None;
        std::string error;
        auto game = playtest::GameSession::create(settings, &error);
        if (!game) {
            state.SkipWithError(error.c_str());
            return;
        }
        Player player{*game};
        player.run("wait 0.5");
        // The arena's modes that play without a server, taken in turn.
        std::vector<std::string> modes;
        for (const scenes::ModeLine& m : scenes::modeLines())
            if (m.controls == scenes::Controls::Arena || m.controls == scenes::Controls::ArenaItems) {
                player.run(std::string("tap ") + m.button);
                // finish runs only if the fight came up within 2 seconds; a mode that fails either
                // part is left out of the rotation.
                if (player.waitForScene("fight", 2) && player.finish()) modes.emplace_back(m.button);
            }
        if (modes.empty()) {
            state.SkipWithError("no mode plays without a server");
            return;
        }
        Footprint settled, half, last;
        for (int i = 0; i < kMatches; ++i) {
            // The remainder walks the list round and round: with three modes, i = 4 plays
            // modes[1]. The check for an empty list above keeps the divisor from being zero.
            if (!player.match(modes[static_cast<std::size_t>(i) % modes.size()])) {
                state.SkipWithError(
                    fmt::format("match {} did not come back to the menu: {}", i + 1, player.state().dump())
                        .c_str());
                return;
            }
            if (i + 1 == kSettled) settled = measure();
            if (i + 1 == kMatches / 2) half = measure();
        }
        last = measure();
        state.counters["heap_MB_after_5"] = settled.heapBytes / 1e6;
        state.counters["heap_MB_after_25"] = half.heapBytes / 1e6;
        state.counters["heap_MB_after_50"] = last.heapBytes / 1e6;
        state.counters["heap_growth_pct"] = 100 * (last.heapBytes - settled.heapBytes) / settled.heapBytes;
        state.counters["rss_MB_after_5"] = settled.residentBytes / 1e6;
        state.counters["rss_MB_after_50"] = last.residentBytes / 1e6;
        state.counters["rss_growth_pct"] =
            100 * (last.residentBytes - settled.residentBytes) / settled.residentBytes;
        state.counters["objects_after_5"] = settled.objects;
        state.counters["objects_after_50"] = last.objects;
        state.counters["errors"] = static_cast<double>(player.state()["errors"].size());
        // The session is closed before the folder with its data is removed.
        game.reset();
    }
    fs::remove_all(dir);
}
// One iteration already holds all fifty matches, and the counters are plain assignments that a
// further iteration would overwrite.
BENCHMARK(BM_FiftyMatchesInARow)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
