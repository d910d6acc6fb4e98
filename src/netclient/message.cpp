#include "netclient/message.hpp"

#include "netclient/client_handlers.hpp"
#include "netclient/dbg.hpp"
#include "netclient/entity_def.hpp"
#include "netclient/memory_stream.hpp"
#include "netclient/net_app.hpp"

#include <fmt/format.h>

#include <array>

namespace Net {

namespace {

struct Fixed {
    const char* key;
    std::uint16_t id;
    const char* name;
    std::int16_t length;
    std::int8_t argsType;
};

// What the client must know before it can ask the server for the rest.
constexpr std::array<Fixed, 9> kBootstrap = {{
    {"Loginapp_importClientMessages", 5, "importClientMessages", 0, 0},
    {"Loginapp_hello", 4, "hello", -1, -1},
    {"Baseapp_importClientMessages", 207, "importClientMessages", 0, 0},
    {"Baseapp_importClientEntityDef", 208, "importClientMessages", 0, 0},
    {"Baseapp_hello", 200, "hello", -1, -1},
    {"Client_onHelloCB", 521, "Client_onHelloCB", -1, -1},
    {"Client_onScriptVersionNotMatch", 522, "Client_onScriptVersionNotMatch", -1, -1},
    {"Client_onVersionNotMatch", 523, "Client_onVersionNotMatch", -1, -1},
    {"Client_onImportClientMessages", 518, "Client_onImportClientMessages", -1, -1},
}};

}  // namespace

Message::Message(std::uint16_t msgid, std::string msgname, std::int16_t length, std::int8_t argstype,
                 const std::vector<std::uint8_t>& msgargtypes, const ClientHandler* msghandler)
    : id(msgid), name(std::move(msgname)), msglen(length), handler(msghandler), argsType(argstype) {
    EntityDef::ensure();
    argtypes.reserve(msgargtypes.size());
    for (std::uint8_t t : msgargtypes) {
        TypePtr type = EntityDef::typeById(t);
        if (!type) Dbg::ERROR_MSG(fmt::format("Message::Message(): argtype({}) is not found!", t));
        argtypes.push_back(std::move(type));
    }
}

std::vector<Value> Message::createFromStream(MemoryStream& msgstream) const {
    std::vector<Value> args;
    args.reserve(argtypes.size());
    for (std::size_t i = 0; i < argtypes.size(); ++i) {
        if (!argtypes[i])
            throw TypeError(
                fmt::format("Message::createFromStream: {} has no type for argument {}", name, i));
        args.push_back(argtypes[i]->createFromStream(msgstream));
    }
    return args;
}

void Message::handleMessage(MemoryStream& msgstream) const {
    NetApp* app = NetApp::app;
    if (!handler || !app) return;
    if (handler->takesStream || argtypes.empty()) {
        // A handler of fixed arguments whose types the server left out reads them itself.
        handler->call(*app, msgstream, nullptr);
        return;
    }
    const std::vector<Value> args = createFromStream(msgstream);
    handler->call(*app, msgstream, &args);
}

Message::Ptr Message::find(std::string_view n) {
    auto it = tables().messages.find(n);
    return it == tables().messages.end() ? nullptr : it->second;
}

Message::Ptr Message::findClient(std::uint16_t msgid) {
    auto it = tables().clientMessages.find(msgid);
    return it == tables().clientMessages.end() ? nullptr : it->second;
}

void Message::clear() {
    tables() = Tables{};
    bindFixedMessage();
}

void Message::bindFixedMessage() {
    Tables& t = tables();
    for (const Fixed& f : kBootstrap) {
        const std::string key = f.key;
        const bool client = key.starts_with("Client_");
        auto m = std::make_shared<Message>(f.id, f.name, f.length, f.argsType, std::vector<std::uint8_t>{},
                                           client ? findClientHandler(f.name) : nullptr);
        t.messages[key] = m;
        if (client) t.clientMessages[f.id] = m;
    }
}

}  // namespace Net
