#include "netclient/dbg.hpp"

#include "engine/core/class_state.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "netclient/left_behind.hpp"

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <ctime>

namespace Net {

namespace {

constexpr DEBUGLEVEL kStartLevel = DEBUGLEVEL::DEBUG;

// Atomic, since the client thread and the socket workers read it while the main thread may set
// it; put back with the rest of the class-wide state when an app starts.
std::atomic<DEBUGLEVEL> gLevel{kStartLevel};
const bool gLevelRegistered = [] {
    engine::ClassStateRegistry::add([] { gLevel.store(kStartLevel); });
    return true;
}();

bool writes(DEBUGLEVEL line) {
    const DEBUGLEVEL level = gLevel.load(std::memory_order_relaxed);
    return level != DEBUGLEVEL::NOLOG && static_cast<int>(level) <= static_cast<int>(line);
}

void write(DEBUGLEVEL line, engine::LogKind kind, std::string_view s) {
    // The log's listeners belong to the game, which may be gone by the time such a thread writes.
    if (!writes(line) || LeftBehind::here()) return;
    engine::Log::write(kind, Dbg::getHead() + std::string(s));
}

}  // namespace

DEBUGLEVEL Dbg::debugLevel() { return gLevel.load(); }
void Dbg::setDebugLevel(DEBUGLEVEL level) { gLevel.store(level); }

void Dbg::DEBUG_MSG(std::string_view s) { write(DEBUGLEVEL::DEBUG, engine::LogKind::Log, s); }
void Dbg::INFO_MSG(std::string_view s) { write(DEBUGLEVEL::INFO, engine::LogKind::Log, s); }
void Dbg::WARNING_MSG(std::string_view s) { write(DEBUGLEVEL::WARNING, engine::LogKind::Warning, s); }
void Dbg::ERROR_MSG(std::string_view s) { write(DEBUGLEVEL::ERROR, engine::LogKind::Error, s); }

std::string Dbg::getHead() {
    (void)gLevelRegistered;
    using namespace std::chrono;
    const system_clock::time_point now = engine::WallClock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    return fmt::format("[{:04}-{:02}-{:02} {:02}:{:02}:{:02} {:03}] ", local.tm_year + 1900, local.tm_mon + 1,
                       local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                       millis < 0 ? millis + 1000 : millis);
}

}  // namespace Net
