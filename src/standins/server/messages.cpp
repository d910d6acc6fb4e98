/*
 * Holds the message lists of both apps and turns them, the error list and the entity definitions
 * into the byte tables a client imports. messageDefs() builds the lists once, and ById indexes
 * them by id for clientMessage() and isVariable(). message() frames by the same length field that
 * messageTable() sends out, so the client's view of a message and the server's framing agree. The
 * same bytes feed the digests in the hello answer, so a change of content or order changes those
 * too.
 */
#include "standins/server/messages.hpp"

#include "standins/server/entity_defs.hpp"

#include <algorithm>
#include <map>

namespace server {

namespace {

// messageTable() writes an argument type as one byte, while entityDefTable() uses two. The values
// here, up to 13 for FLOAT, fit.
constexpr std::uint8_t kU16 = static_cast<std::uint8_t>(WireType::UINT16);
constexpr std::uint8_t kI32 = static_cast<std::uint8_t>(WireType::INT32);
constexpr std::uint8_t kU64 = static_cast<std::uint8_t>(WireType::UINT64);
constexpr std::uint8_t kStr = static_cast<std::uint8_t>(WireType::STRING);
constexpr std::uint8_t kF32 = static_cast<std::uint8_t>(WireType::FLOAT);

// What both apps send back alike.
std::vector<MessageDef> common() {
    // The number after the name is the body's length in bytes: -1 when it varies, 0 for no body,
    // and 2 for Client_onKicked, whose one argument is a UINT16.
    return {
        {msg::Client_onHelloCB, "Client_onHelloCB", -1, {}},
        {msg::Client_onImportClientMessages, "Client_onImportClientMessages", -1, {}},
        {msg::Client_onVersionNotMatch, "Client_onVersionNotMatch", -1, {}},
        {msg::Client_onScriptVersionNotMatch, "Client_onScriptVersionNotMatch", -1, {}},
        {msg::Client_onAppActiveTickCB, "Client_onAppActiveTickCB", 0, {}},
        {msg::Client_onKicked, "Client_onKicked", 2, {kU16}},
    };
}

std::vector<MessageDef> loginapp() {
    std::vector<MessageDef> m = {
        {msg::Loginapp_hello, "Loginapp_hello", -1, {}},
        {msg::Loginapp_importClientMessages, "Loginapp_importClientMessages", 0, {}},
        {msg::Loginapp_importServerErrorsDescr, "Loginapp_importServerErrorsDescr", 0, {}},
        {msg::Loginapp_login, "Loginapp_login", -1, {}},
        {msg::Loginapp_onClientActiveTick, "Loginapp_onClientActiveTick", 0, {}},
        {msg::Loginapp_reqCreateAccount, "Loginapp_reqCreateAccount", -1, {}},
        {msg::Client_onLoginFailed, "Client_onLoginFailed", -1, {}},
        {msg::Client_onLoginSuccessfully, "Client_onLoginSuccessfully", -1, {}},
        {msg::Client_onImportServerErrorsDescr, "Client_onImportServerErrorsDescr", -1, {}},
        {msg::Client_onCreateAccountResult, "Client_onCreateAccountResult", -1, {}},
    };
    // The vector from common() lives until the loop ends, so its rows can be moved out. Both apps
    // thus list these messages with the same ids and lengths.
    for (MessageDef& d : common()) m.push_back(std::move(d));
    return m;
}

// A fixed length has to equal the sum of its argument sizes: Client_onUpdateBasePos has three
// floats of 4 bytes, so 12. Client_onCreatedProxies carries a STRING and is therefore -1 although
// its arguments are typed.
std::vector<MessageDef> baseapp() {
    std::vector<MessageDef> m = {
        {msg::Baseapp_hello, "Baseapp_hello", -1, {}},
        {msg::Baseapp_importClientMessages, "Baseapp_importClientMessages", 0, {}},
        {msg::Baseapp_importClientEntityDef, "Baseapp_importClientEntityDef", 0, {}},
        {msg::Baseapp_loginBaseapp, "Baseapp_loginBaseapp", -1, {}},
        {msg::Base_onRemoteMethodCall, "Base_onRemoteMethodCall", -1, {}},
        {msg::Baseapp_onRemoteCallCellMethodFromClient, "Baseapp_onRemoteCallCellMethodFromClient", -1, {}},
        {msg::Baseapp_onUpdateDataFromClient, "Baseapp_onUpdateDataFromClient", -1, {}},
        {msg::Baseapp_onClientActiveTick, "Baseapp_onClientActiveTick", 0, {}},
        {msg::Baseapp_reLoginBaseapp, "Baseapp_reLoginBaseapp", -1, {}},
        {msg::Client_onImportClientEntityDef, "Client_onImportClientEntityDef", -1, {}},
        {msg::Client_onLoginBaseappFailed, "Client_onLoginBaseappFailed", 2, {kU16}},
        {msg::Client_onCreatedProxies, "Client_onCreatedProxies", -1, {kU64, kI32, kStr}},
        {msg::Client_onEntityDestroyed, "Client_onEntityDestroyed", 4, {kI32}},
        {msg::Client_onEntityEnterWorld, "Client_onEntityEnterWorld", -1, {}},
        {msg::Client_onEntityLeaveWorld, "Client_onEntityLeaveWorld", 4, {kI32}},
        {msg::Client_onEntityEnterSpace, "Client_onEntityEnterSpace", -1, {}},
        {msg::Client_onEntityLeaveSpace, "Client_onEntityLeaveSpace", 4, {kI32}},
        {msg::Client_onUpdatePropertys, "Client_onUpdatePropertys", -1, {}},
        {msg::Client_onRemoteMethodCall, "Client_onRemoteMethodCall", -1, {}},
        {msg::Client_initSpaceData, "Client_initSpaceData", -1, {}},
        {msg::Client_onSetEntityPosAndDir, "Client_onSetEntityPosAndDir", -1, {}},
        {msg::Client_onUpdateBasePos, "Client_onUpdateBasePos", 12, {kF32, kF32, kF32}},
        {msg::Client_onUpdateData_xyz, "Client_onUpdateData_xyz", -1, {}},
        {msg::Client_onReLoginBaseappFailed, "Client_onReLoginBaseappFailed", 2, {kU16}},
        {msg::Client_onReLoginBaseappSuccessfully, "Client_onReLoginBaseappSuccessfully", 8, {kU64}},
    };
    for (MessageDef& d : common()) m.push_back(std::move(d));
    return m;
}

}  // namespace

// The first call builds both lists, whichever app it asks for. They do not change afterwards,
// which lets ById keep pointers to their rows.
const std::vector<MessageDef>& messageDefs(App app) {
    static const std::vector<MessageDef> login = loginapp();
    static const std::vector<MessageDef> base = baseapp();
    return app == App::Loginapp ? login : base;
}

namespace {

// Looked up for every message that comes in or goes out, so by id in a table.
struct ById {
    // Index 0 is the loginapp, 1 the baseapp.
    std::map<std::uint16_t, const MessageDef*> client[2];
    // One map serves both apps, since a message they share comes from common() and has the same
    // length in each.
    std::map<std::uint16_t, bool> variable;
    ById() {
        for (App app : {App::Loginapp, App::Baseapp})
            for (const MessageDef& d : messageDefs(app)) {
                // The prefix of the name decides the direction: Client_onKicked is sent by the
                // server and is stored as not variable, while Loginapp_login comes from the client
                // and goes into client[0]. A new row with the wrong prefix would land in the wrong
                // map.
                if (d.name.starts_with("Client_"))
                    variable[d.id] = d.length < 0;
                else
                    client[app == App::Loginapp ? 0 : 1][d.id] = &d;
            }
    }
    static const ById& get() {
        static const ById table;
        return table;
    }
};

}  // namespace

// Null when this app takes no client message of that id. The server's own Client_ rows are not in
// these maps, so they do not count as something a client may send.
const MessageDef* clientMessage(App app, std::uint16_t id) {
    const auto& t = ById::get().client[app == App::Loginapp ? 0 : 1];
    auto it = t.find(id);
    return it == t.end() ? nullptr : it->second;
}

bool isVariable(std::uint16_t serverMessageId) {
    const auto& t = ById::get().variable;
    auto it = t.find(serverMessageId);
    // An id that neither app lists counts as variable.
    return it == t.end() || it->second;
}

// Layout: a 16-bit count, then for each message its id, length, name, argument kind, argument
// count and one byte per argument type. Client_onKicked gives length 2, its name, kind 0, count 1
// and type 3. Messages of both directions are listed.
Bytes messageTable(App app) {
    const std::vector<MessageDef>& defs = messageDefs(app);
    Writer w;
    w.u16(static_cast<std::uint16_t>(defs.size()));
    for (const MessageDef& d : defs) {
        w.u16(d.id).i16(d.length).str(d.name);
        // Arguments typed by the table, or read by the handler itself.
        w.i8(d.argTypes.empty() ? -1 : 0).u8(static_cast<std::uint8_t>(d.argTypes.size()));
        for (std::uint8_t t : d.argTypes) w.u8(t);
    }
    return w.take();
}

Bytes errorTable() {
    struct E {
        std::uint16_t id;
        std::string_view name, descr;
    };
    static constexpr E kErrors[] = {
        {err::SUCCESS, "SUCCESS", "success"},
        {err::SERVER_ERR_NAME_PASSWORD, "SERVER_ERR_NAME_PASSWORD", "wrong account name or password"},
        {err::SERVER_ERR_ACCOUNT_CREATE_FAILED, "SERVER_ERR_ACCOUNT_CREATE_FAILED",
         "the account was not made"},
        {err::SERVER_ERR_BUSY, "SERVER_ERR_BUSY", "the server is busy"},
        {err::SERVER_ERR_ACCOUNT_IS_ONLINE, "SERVER_ERR_ACCOUNT_IS_ONLINE", "the account is online"},
        {err::SERVER_ERR_NAME, "SERVER_ERR_NAME", "the name is not allowed"},
        {err::SERVER_ERR_SRV_NO_READY, "SERVER_ERR_SRV_NO_READY", "the server is not ready"},
        {err::SERVER_ERR_ACCOUNT_LOGIN_ANOTHER, "SERVER_ERR_ACCOUNT_LOGIN_ANOTHER",
         "the account logged in elsewhere"},
        {err::SERVER_ERR_ACCOUNT_NOT_EXIST, "SERVER_ERR_ACCOUNT_NOT_EXIST", "no such account"},
        {err::SERVER_ERR_ILLEGAL_LOGIN, "SERVER_ERR_ILLEGAL_LOGIN", "log in at the loginapp first"},
    };
    Writer w;
    w.u16(static_cast<std::uint16_t>(std::size(kErrors)));
    // Name and text go out as blobs here, not as strings like the names in the other tables.
    for (const E& e : kErrors) w.u16(e.id).blob(e.name).blob(e.descr);
    return w.take();
}

namespace {

// Layout: utype, alias, name, a one-byte argument count and two bytes per type. killSoundInfo
// gives 206, 5, its name, 4, then 8, 8, 12, 12. The alias is signed because base and cell methods
// carry -1.
void writeMethod(Writer& w, const MethodDef& m) {
    w.u16(m.utype).i16(m.alias).str(m.name).u8(static_cast<std::uint8_t>(m.args.size()));
    for (WireType t : m.args) w.u16(static_cast<std::uint16_t>(t));
}

}  // namespace

// The container types come first, with a count in front, and the entity types follow. These have
// no count, so a reader goes on until the bytes run out.
Bytes entityDefTable() {
    Writer w;
    const std::vector<AliasType>& aliases = aliasTypes();
    w.u16(static_cast<std::uint16_t>(aliases.size()));
    for (const AliasType& a : aliases) {
        w.u16(static_cast<std::uint16_t>(a.id)).str(a.kind).str(a.name);
        // The kind is compared as text, and whatever is not exactly "FIXED_DICT" is written as an
        // array, with nothing but its element type.
        if (a.kind == "FIXED_DICT") {
            w.u8(static_cast<std::uint8_t>(a.members.size())).str("");
            for (const AliasType::Member& m : a.members) w.str(m.key).u16(static_cast<std::uint16_t>(m.type));
        } else {
            w.u16(static_cast<std::uint16_t>(a.element));
        }
    }
    for (const EntityTypeDef& t : entityTypes()) {
        w.str(t.name).u16(t.utype);
        // The four counts stand ahead of the rows, in the same order as the loops below: 0, 3, 4,
        // 0 for Account and 26, 11, 7, 15 for Avatar. Changing one order without the other would
        // make a reader take rows of one kind for another.
        w.u16(static_cast<std::uint16_t>(t.properties.size()));
        w.u16(static_cast<std::uint16_t>(t.clientMethods.size()));
        w.u16(static_cast<std::uint16_t>(t.baseMethods.size()));
        w.u16(static_cast<std::uint16_t>(t.cellMethods.size()));
        for (const PropertyDef& p : t.properties)
            w.u16(p.utype)
                .u32(static_cast<std::uint32_t>(p.flags))
                .i16(p.alias)
                .str(p.name)
                .str(p.defaultValue)
                .u16(static_cast<std::uint16_t>(p.type));
        for (const MethodDef& m : t.clientMethods) writeMethod(w, m);
        for (const MethodDef& m : t.baseMethods) writeMethod(w, m);
        for (const MethodDef& m : t.cellMethods) writeMethod(w, m);
    }
    return w.take();
}

// Callers give only an id and a body; whether the length varies is looked up here, so an answer
// cannot be framed against its table row.
Bytes message(std::uint16_t id, const Bytes& body) { return frame(id, isVariable(id), body); }

}  // namespace server
