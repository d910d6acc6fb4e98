/*
 * Hands each log line to the installed sink, or to std::clog without one, under a lock that
 * setLogSink() also takes.
 */
#include "standins/server/log.hpp"

#include <iostream>
#include <mutex>

namespace server {

namespace {
std::mutex gLock;
std::function<void(std::string_view)>& sink() {
    static std::function<void(std::string_view)> s;
    return s;
}
}  // namespace

void logLine(std::string_view line) {
    std::lock_guard guard(gLock);
    if (sink())
        sink()(line);
    else
        std::clog << "server: " << line << '\n';
}

void setLogSink(std::function<void(std::string_view)> s) {
    std::lock_guard guard(gLock);
    sink() = std::move(s);
}

}  // namespace server
