// The server's log: one line per event worth knowing, to standard error unless the host program
// hands it somewhere else.
#pragma once

#include <functional>
#include <string_view>

namespace server {

void logLine(std::string_view line);
// Empty: standard error again.
void setLogSink(std::function<void(std::string_view)> sink);

}  // namespace server
