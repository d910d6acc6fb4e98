// The log stream. Any thread may write; listeners (the debug console, the test driver) run on the
// writing thread under the stream's lock, so they must be quick and must not log themselves.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogKind { Log, Warning, Error, Assert, Exception };

struct LogEntry {
    LogKind kind;
    std::string message;
    std::string stackTrace;  // where it was raised, as far as we know it; often empty
};

class Log {
public:
    using Listener = std::function<void(const LogEntry&)>;

    static void write(LogKind kind, std::string message, std::string stackTrace = {});
    static void info(std::string message) { write(LogKind::Log, std::move(message)); }
    static void warning(std::string message) { write(LogKind::Warning, std::move(message)); }
    static void error(std::string message) { write(LogKind::Error, std::move(message)); }
    static void exception(std::string message) { write(LogKind::Exception, std::move(message)); }

    template <class... A>
    static void infof(fmt::format_string<A...> f, A&&... a) {
        info(fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void warnf(fmt::format_string<A...> f, A&&... a) {
        warning(fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void errorf(fmt::format_string<A...> f, A&&... a) {
        error(fmt::format(f, std::forward<A>(a)...));
    }

    // Returns an id for removeListener.
    static int addListener(Listener listener);
    static void removeListener(int id);

    // Whether lines go to standard error as well (on by default).
    static void setEcho(bool echo);
};

const char* toString(LogKind kind);

}  // namespace engine
