// The client's operations that server messages run, found by the message's name. Each entry reads
// its arguments either as the values the message's descriptor decoded or, for the handlers that
// take the body itself, from the stream.
#pragma once

#include "netclient/value.hpp"

#include <string_view>
#include <vector>

namespace Net {

class NetApp;
class MemoryStream;

struct ClientHandler {
    std::string_view name;
    bool takesStream = false;
    // `args` holds the decoded values, or is null when the handler reads the stream.
    void (*call)(NetApp& app, MemoryStream& stream, const std::vector<Value>* args) = nullptr;
};

// The handler of that message name, or none.
const ClientHandler* findClientHandler(std::string_view name);
// Every handler, for tests.
std::vector<const ClientHandler*> allClientHandlers();

}  // namespace Net
