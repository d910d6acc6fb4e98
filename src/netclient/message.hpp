// The protocol's messages: one descriptor per message (its id, its length form and the types of
// its arguments) and the process-wide tables that find a descriptor by name to send it and by id
// to dispatch it. Only a bootstrap set is known by heart; the rest comes from the server. A
// descriptor is shared, so a table swapped out while a message is being handled stays alive until
// that handler returns.
#pragma once

#include "engine/core/class_state.hpp"
#include "netclient/net_types.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Net {

class NetApp;
class MemoryStream;
struct ClientHandler;

class Message {
public:
    Message(std::uint16_t msgid, std::string msgname, std::int16_t length, std::int8_t argstype,
            const std::vector<std::uint8_t>& msgargtypes, const ClientHandler* msghandler);

    std::uint16_t id = 0;
    std::string name;
    std::int16_t msglen = -1;
    const ClientHandler* handler = nullptr;
    // An id the type registry did not know leaves its slot empty.
    std::vector<TypePtr> argtypes;
    std::int8_t argsType = 0;

    void handleMessage(MemoryStream& msgstream) const;
    std::vector<Value> createFromStream(MemoryStream& msgstream) const;

    using Ptr = std::shared_ptr<const Message>;
    struct Tables {
        std::map<std::string, Ptr, std::less<>> messages;
        std::map<std::uint16_t, Ptr> clientMessages;
        std::map<std::uint16_t, Ptr> loginappMessages;
        std::map<std::uint16_t, Ptr> baseappMessages;
    };
    static Tables& tables() { return _tables.get(); }
    static Ptr find(std::string_view name);
    static Ptr findClient(std::uint16_t id);

    // New empty tables with the bootstrap set bound again.
    static void clear();
    static void bindFixedMessage();

private:
    static inline engine::ClassState<Tables> _tables{};
};

}  // namespace Net
