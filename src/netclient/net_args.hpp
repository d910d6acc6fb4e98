// The settings the game-server client is built with.
#pragma once

#include <cstdint>
#include <string>

namespace Net {

enum CLIENT_TYPE : std::int32_t {
    CLIENT_TYPE_MOBILE = 1,
    CLIENT_TYPE_WIN = 2,
    CLIENT_TYPE_LINUX = 3,
    CLIENT_TYPE_MAC = 4,
    CLIENT_TYPE_BROWSER = 5,
    CLIENT_TYPE_BOTS = 6,
    CLIENT_TYPE_MINI = 7,
};

struct NetArgs {
    std::string ip = "127.0.0.1";
    std::int32_t port = 20013;
    CLIENT_TYPE clientType = CLIENT_TYPE_MINI;
    // Folder of the protocol cache; empty means no cache.
    std::string persistentDataPath;
    bool syncPlayer = true;
    bool useAliasEntityID = true;
    bool isOnInitCallPropertysSetMethods = true;
    std::uint32_t SEND_BUFFER_MAX = 1460;
    std::uint32_t RECV_BUFFER_MAX = 1460;
    bool isMultiThreads = false;
    std::int32_t threadUpdateHZ = 10;

    std::uint32_t getSendBufferSize() const { return SEND_BUFFER_MAX; }
    std::uint32_t getRecvBufferSize() const { return RECV_BUFFER_MAX; }
};

}  // namespace Net
