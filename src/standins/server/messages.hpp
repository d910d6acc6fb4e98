// The message tables of the loginapp and the baseapp, which the client imports: the ids, lengths
// and argument types of what each side sends, and the error codes the server reports. Ids below
// are this server's own choice except the few the client knows before any import.
#pragma once

#include "standins/server/wire.hpp"

#include <cstdint>
#include <string_view>
#include <vector>

namespace server {

namespace msg {
// What clients send.
enum : std::uint16_t {
    Loginapp_hello = 4,
    Loginapp_importClientMessages = 5,
    Loginapp_importServerErrorsDescr = 10,
    Loginapp_login = 11,
    Loginapp_onClientActiveTick = 12,
    Loginapp_reqCreateAccount = 13,
    Baseapp_hello = 200,
    Baseapp_importClientMessages = 207,
    Baseapp_importClientEntityDef = 208,
    Baseapp_loginBaseapp = 210,
    Base_onRemoteMethodCall = 211,
    Baseapp_onRemoteCallCellMethodFromClient = 212,
    Baseapp_onUpdateDataFromClient = 213,
    Baseapp_onClientActiveTick = 214,
    Baseapp_reLoginBaseapp = 215,
};
// What the server sends.
enum : std::uint16_t {
    Client_onImportClientMessages = 518,
    Client_onHelloCB = 521,
    Client_onScriptVersionNotMatch = 522,
    Client_onVersionNotMatch = 523,
    Client_onLoginFailed = 530,
    Client_onLoginSuccessfully = 531,
    Client_onImportServerErrorsDescr = 532,
    Client_onAppActiveTickCB = 533,
    Client_onCreateAccountResult = 534,
    Client_onKicked = 535,
    Client_onImportClientEntityDef = 540,
    Client_onLoginBaseappFailed = 541,
    Client_onCreatedProxies = 542,
    Client_onEntityDestroyed = 543,
    Client_onEntityEnterWorld = 544,
    Client_onEntityLeaveWorld = 545,
    Client_onEntityEnterSpace = 546,
    Client_onEntityLeaveSpace = 547,
    Client_onUpdatePropertys = 548,
    Client_onRemoteMethodCall = 549,
    Client_initSpaceData = 550,
    Client_onSetEntityPosAndDir = 551,
    Client_onUpdateBasePos = 552,
    Client_onUpdateData_xyz = 553,
    Client_onReLoginBaseappFailed = 554,
    Client_onReLoginBaseappSuccessfully = 555,
};
}  // namespace msg

// Server error codes, as the error table describes them.
namespace err {
enum : std::uint16_t {
    SUCCESS = 0,
    SERVER_ERR_NAME_PASSWORD = 4,
    SERVER_ERR_ACCOUNT_CREATE_FAILED = 5,
    SERVER_ERR_BUSY = 6,
    SERVER_ERR_ACCOUNT_IS_ONLINE = 7,
    SERVER_ERR_NAME = 9,
    SERVER_ERR_SRV_NO_READY = 10,
    SERVER_ERR_ACCOUNT_LOGIN_ANOTHER = 11,
    SERVER_ERR_ACCOUNT_NOT_EXIST = 12,
    SERVER_ERR_ILLEGAL_LOGIN = 23,
};
}  // namespace err

struct MessageDef {
    std::uint16_t id;
    std::string_view name;
    std::int16_t length;  // -1: variable
    std::vector<std::uint8_t> argTypes;
};

enum class App { Loginapp, Baseapp };

const std::vector<MessageDef>& messageDefs(App app);
// The body length of a message the client sends to that app: -1 variable; none when unknown.
const MessageDef* clientMessage(App app, std::uint16_t id);
bool isVariable(std::uint16_t serverMessageId);

// The import payloads.
Bytes messageTable(App app);
Bytes errorTable();
Bytes entityDefTable();

// What a hello answers with, and the versions it accepts.
inline constexpr std::string_view kServerVersion = "0.9.0";
inline constexpr std::string_view kScriptVersion = "0.1.0";

// One whole server message.
Bytes message(std::uint16_t id, const Bytes& body = {});
inline Bytes message(std::uint16_t id, const Writer& body) { return message(id, body.bytes()); }

}  // namespace server
