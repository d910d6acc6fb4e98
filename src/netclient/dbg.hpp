// The game-server client's log: every line it writes goes through here, with its level and the
// local time in front, so that a connection's story can be read in order across its threads. The
// level is class-wide and may be read from any thread.
#pragma once

#include <string>
#include <string_view>

namespace Net {

enum class DEBUGLEVEL { DEBUG = 0, INFO = 1, WARNING = 2, ERROR = 3, NOLOG = 4 };

class Dbg {
public:
    // DEBUG until the client's scene component sets its own.
    static DEBUGLEVEL debugLevel();
    static void setDebugLevel(DEBUGLEVEL level);

    static void DEBUG_MSG(std::string_view s);
    static void INFO_MSG(std::string_view s);
    static void WARNING_MSG(std::string_view s);
    static void ERROR_MSG(std::string_view s);

    // "[yyyy-MM-dd HH:mm:ss fff] ", the local wall-clock time.
    static std::string getHead();

    // Kept for the callers that mark spans of work; they measure nothing.
    static void profileStart(std::string_view /*name*/) {}
    static void profileEnd(std::string_view /*name*/) {}
};

}  // namespace Net
