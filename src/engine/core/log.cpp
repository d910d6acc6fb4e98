/*
 * Sends each log entry to standard error, if echo is on, and then to the listeners in the order
 * they were added. One mutex guards the list, the id counter and the echo flag.
 */
#include "engine/core/log.hpp"

#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct Stream {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Listener>> listeners;
    int nextId = 1;
    bool echo = true;
};

Stream& stream() {
    static Stream s;
    return s;
}

}  // namespace

const char* toString(LogKind kind) {
    switch (kind) {
        case LogKind::Log: return "log";
        case LogKind::Warning: return "warning";
        case LogKind::Error: return "error";
        case LogKind::Assert: return "assert";
        case LogKind::Exception: return "exception";
    }
    return "log";
}

void Log::write(LogKind kind, std::string message, std::string stackTrace) {
    auto& s = stream();
    LogEntry entry{kind, std::move(message), std::move(stackTrace)};
    // Held until the last listener returns. The mutex is not recursive, so a listener must not add
    // or remove listeners or change the echo either.
    std::lock_guard lock(s.mutex);
    if (s.echo) std::fprintf(stderr, "[%s] %s\n", toString(kind), entry.message.c_str());
    for (auto& [id, listener] : s.listeners) listener(entry);
}

int Log::addListener(Listener listener) {
    auto& s = stream();
    std::lock_guard lock(s.mutex);
    // The id is stored before the increment below, so the caller gets the same number; ids start
    // at 1 and are not reused after a removal.
    s.listeners.emplace_back(s.nextId, std::move(listener));
    return s.nextId++;
}

void Log::removeListener(int id) {
    auto& s = stream();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.listeners, [id](auto& l) { return l.first == id; });
}

void Log::setEcho(bool echo) {
    auto& s = stream();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

}  // namespace engine
