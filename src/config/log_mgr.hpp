// The game's shortest way to the log, for development lines.
#pragma once

#include "engine/core/log.hpp"

#include <string>

class LogMgr {
public:
    static void debugInfo(const std::string& cMsg) { engine::Log::info(cMsg); }
};
