// Collects what is logged while it lives, for tests that check what the game says.
#pragma once

#include "engine/core/log.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

class LogLines {
public:
    LogLines() {
        // Each message lands in exactly one list: errors in their own, all other kinds in lines.
        // The listener keeps this object's address, so it must be removed before the object dies.
        id_ = engine::Log::addListener([this](const engine::LogEntry& e) {
            (e.kind == engine::LogKind::Error ? errors : lines).push_back(e.message);
        });
    }
    ~LogLines() { engine::Log::removeListener(id_); }
    // A copy would carry the same listener id, and its destructor would cut off the object it was
    // copied from.
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    std::vector<std::string> lines, errors;

    // The whole message has to match, not a part of it; mentions is the one that searches inside
    // messages.
    bool has(std::string_view text) const { return contains(lines, text) || contains(errors, text); }
    bool hasError(std::string_view text) const { return contains(errors, text); }
    // Anything logged that holds `text` anywhere.
    bool mentions(std::string_view text) const {
        auto in = [&](const std::vector<std::string>& v) {
            return std::any_of(v.begin(), v.end(),
                               [&](const std::string& l) { return l.find(text) != l.npos; });
        };
        return in(lines) || in(errors);
    }
    void clear() {
        lines.clear();
        errors.clear();
    }

private:
    static bool contains(const std::vector<std::string>& v, std::string_view text) {
        return std::find(v.begin(), v.end(), text) != v.end();
    }
    int id_ = 0;
};

}  // namespace testing_support
