// Collects what is logged while a test runs, and keeps it off the terminal.
#pragma once

#include "engine/core/log.hpp"

#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// Gathers log entries through a listener that is registered for as long as the object lives, with
// the log's echo off meanwhile. The listener and the readers share one mutex, so entries may
// arrive from another thread. The readers hand out copies, which a test can examine while logging
// goes on.
class LogCapture {
public:
    LogCapture() {
        engine::Log::setEcho(false);
        id_ = engine::Log::addListener([this](const engine::LogEntry& e) {
            std::lock_guard guard(lock_);
            entries_.push_back(e);
        });
    }
    // The listener holds this object's address, so it has to be removed before the members it
    // writes to are destroyed.
    ~LogCapture() {
        engine::Log::removeListener(id_);
        engine::Log::setEcho(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<engine::LogEntry> entries() const {
        std::lock_guard guard(lock_);
        return entries_;
    }
    std::vector<std::string> lines(engine::LogKind kind) const {
        std::vector<std::string> out;
        // entries() locks and returns a copy, so the loop runs unlocked. Holding lock_ here too
        // would deadlock, as std::mutex is not recursive.
        for (const auto& e : entries())
            if (e.kind == kind) out.push_back(e.message);
        return out;
    }
    // Lines of this kind that contain the text.
    int count(engine::LogKind kind, std::string_view text) const {
        auto l = lines(kind);
        return static_cast<int>(std::count_if(
            l.begin(), l.end(), [&](const std::string& s) { return s.find(text) != std::string::npos; }));
    }
    std::size_t size() const {
        std::lock_guard guard(lock_);
        return entries_.size();
    }
    void clear() {
        std::lock_guard guard(lock_);
        entries_.clear();
    }

private:
    mutable std::mutex lock_;
    std::vector<engine::LogEntry> entries_;
    int id_ = 0;
};

}  // namespace testing_support
