// The tables a made-up game server sends, laid out by hand: its message ids (other than the nine
// the client knows by heart), its error codes and its entity definitions. The ids are the
// server's own choice, so a client that assumed any of them would fail these tests.
#pragma once

#include "wire.hpp"

#include <cstdint>
#include <string>

namespace testing_support::server {

// Type ids of the registry the client starts with.
enum : std::uint8_t {
    T_STRING = 1,
    T_UINT8 = 2,
    T_UINT16 = 3,
    T_UINT32 = 4,
    T_UINT64 = 5,
    T_INT8 = 6,
    T_INT32 = 8,
    T_UNICODE = 12,
    T_FLOAT = 13,
    T_VECTOR3 = 16
};

// What the client sends. Bootstrap ids are the same on every server.
enum : std::uint16_t {
    Loginapp_hello = 4,
    Loginapp_importClientMessages = 5,
    Loginapp_login = 33,
    Loginapp_importServerErrorsDescr = 34,
    Loginapp_onClientActiveTick = 35,
    Baseapp_hello = 200,
    Baseapp_importClientMessages = 207,
    Baseapp_importClientEntityDef = 208,
    Baseapp_loginBaseapp = 230,
    Base_onRemoteMethodCall = 231,
    Baseapp_onRemoteCallCellMethodFromClient = 232,
    Baseapp_onUpdateDataFromClient = 233,
    Baseapp_onClientActiveTick = 234,
};

// What the server sends.
enum : std::uint16_t {
    Client_onHelloCB = 521,
    Client_onImportClientMessages = 518,
    Client_onLoginFailed = 602,
    Client_onLoginSuccessfully = 603,
    Client_onImportServerErrorsDescr = 604,
    Client_onImportClientEntityDef = 610,
    Client_onLoginBaseappFailed = 611,
    Client_onCreatedProxies = 612,
    Client_onEntityEnterWorld = 613,
    Client_onUpdatePropertys = 614,
    Client_onRemoteMethodCall = 615,
    Client_onUpdateData_xz = 616,
    Client_onEntityLeaveWorld = 617,
    Client_onEntityEnterSpace = 619,
    Client_onUpdatePropertysOptimized = 620,
    Client_onUpdateData_y = 621,
    Client_onKicked = 624,
    Client_onUpdateData_xyz = 625,
};

// The lengths the script server frames the client's messages by.
inline std::map<std::uint16_t, int> clientLengths() {
    return {{Loginapp_hello, -1},
            {Loginapp_importClientMessages, 0},
            {Loginapp_login, -1},
            {Loginapp_importServerErrorsDescr, 0},
            {Loginapp_onClientActiveTick, 0},
            {Baseapp_hello, -1},
            {Baseapp_importClientMessages, 0},
            {Baseapp_importClientEntityDef, 0},
            {Baseapp_loginBaseapp, -1},
            {Base_onRemoteMethodCall, -1},
            {Baseapp_onRemoteCallCellMethodFromClient, -1},
            {Baseapp_onUpdateDataFromClient, -1},
            {Baseapp_onClientActiveTick, 0}};
}

// One entry of a message table: id, length, name, argsType, argument type ids.
inline Wire& entry(Wire& w, std::uint16_t id, std::int16_t len, const char* name, std::int8_t argsType,
                   std::initializer_list<std::uint8_t> args = {}) {
    w.u16(id).i16(len).str(name).i8(argsType).u8(static_cast<std::uint8_t>(args.size()));
    for (std::uint8_t a : args) w.u8(a);
    return w;
}

inline Bytes loginappTable() {
    Wire w;
    w.u16(13);
    entry(w, Loginapp_hello, -1, "Loginapp_hello", -1);
    entry(w, Loginapp_importClientMessages, 0, "Loginapp_importClientMessages", 0);
    entry(w, Loginapp_login, -1, "Loginapp_login", -1);
    entry(w, Loginapp_importServerErrorsDescr, 0, "Loginapp_importServerErrorsDescr", 0);
    entry(w, Loginapp_onClientActiveTick, 0, "Loginapp_onClientActiveTick", 0);
    entry(w, Client_onHelloCB, -1, "Client_onHelloCB", -1);
    entry(w, Client_onImportClientMessages, -1, "Client_onImportClientMessages", -1);
    entry(w, Client_onLoginFailed, -1, "Client_onLoginFailed", -1);
    entry(w, Client_onLoginSuccessfully, -1, "Client_onLoginSuccessfully", -1);
    entry(w, Client_onImportServerErrorsDescr, -1, "Client_onImportServerErrorsDescr", -1);
    // A message this client has no handler for, which it must skip in step.
    entry(w, 640, -1, "Client_onSomethingNew", -1);
    entry(w, Client_onKicked, 2, "Client_onKicked", 0, {T_UINT16});
    // An entry without a name is kept by id only.
    entry(w, 41, 0, "", 0);
    return w;
}

inline Bytes baseappTable() {
    Wire w;
    w.u16(23);
    entry(w, Baseapp_hello, -1, "Baseapp_hello", -1);
    entry(w, Baseapp_importClientMessages, 0, "Baseapp_importClientMessages", 0);
    entry(w, Baseapp_importClientEntityDef, 0, "Baseapp_importClientEntityDef", 0);
    entry(w, Baseapp_loginBaseapp, -1, "Baseapp_loginBaseapp", -1);
    entry(w, Base_onRemoteMethodCall, -1, "Base_onRemoteMethodCall", -1);
    entry(w, Baseapp_onRemoteCallCellMethodFromClient, -1, "Baseapp_onRemoteCallCellMethodFromClient", -1);
    entry(w, Baseapp_onUpdateDataFromClient, -1, "Baseapp_onUpdateDataFromClient", -1);
    entry(w, Baseapp_onClientActiveTick, 0, "Baseapp_onClientActiveTick", 0);
    entry(w, Client_onHelloCB, -1, "Client_onHelloCB", -1);
    entry(w, Client_onImportClientMessages, -1, "Client_onImportClientMessages", -1);
    entry(w, Client_onImportClientEntityDef, -1, "Client_onImportClientEntityDef", -1);
    entry(w, Client_onLoginBaseappFailed, 2, "Client_onLoginBaseappFailed", 0, {T_UINT16});
    entry(w, Client_onCreatedProxies, -1, "Client_onCreatedProxies", 0, {T_UINT64, T_INT32, T_STRING});
    entry(w, Client_onEntityEnterWorld, -1, "Client_onEntityEnterWorld", -1);
    entry(w, Client_onUpdatePropertys, -1, "Client_onUpdatePropertys", -1);
    entry(w, Client_onRemoteMethodCall, -1, "Client_onRemoteMethodCall", -1);
    entry(w, Client_onUpdateData_xz, -1, "Client_onUpdateData_xz", -1);
    entry(w, Client_onEntityLeaveWorld, 4, "Client_onEntityLeaveWorld", 0, {T_INT32});
    entry(w, Client_onEntityEnterSpace, -1, "Client_onEntityEnterSpace", -1);
    entry(w, Client_onUpdatePropertysOptimized, -1, "Client_onUpdatePropertysOptimized", -1);
    entry(w, Client_onUpdateData_y, -1, "Client_onUpdateData_y", -1);
    entry(w, Client_onKicked, 2, "Client_onKicked", 0, {T_UINT16});
    entry(w, Client_onUpdateData_xyz, -1, "Client_onUpdateData_xyz", -1);
    return w;
}

inline Bytes errorTable() {
    return Wire{}
        .u16(2)
        .u16(7)
        .blob("LOGIN_FAILED")
        .blob("wrong name or password")
        .u16(9)
        .blob("BUSY")
        .blob("服务器忙");
}

// Property and method ids of the definitions below.
enum : std::uint16_t { P_ACCOUNT_NAME = 2, P_AVATAR_NAME = 11, P_POSITION = 12, P_BODYLEN = 13, P_GOLD = 14 };
enum : std::uint16_t { M_ON_AVATARS = 5, M_UNKNOWN = 6, M_REQ_AVATARS = 7, M_JUMP = 8 };
enum : std::uint16_t { T_NAMES = 40 };

// Types first (an ARRAY of STRING as id 40), then an Account with two-byte property ids and an
// Avatar whose properties travel as one-byte aliases.
inline Bytes entityDefs() {
    Wire w;
    w.u16(1).u16(T_NAMES).str("ARRAY").str("NAMES").u16(T_STRING);
    // Account: script id 1, one property, two client methods (the second one the script lacks),
    // one base method, no cell methods.
    w.str("Account").u16(1).u16(1).u16(2).u16(1).u16(0);
    w.u16(P_ACCOUNT_NAME).u32(32).i16(-1).str("accountName").str("").u16(T_UNICODE);
    w.u16(M_ON_AVATARS).i16(-1).str("onReqAvatarList").u8(1).u16(T_NAMES);
    w.u16(M_UNKNOWN).i16(-1).str("onSomethingNew").u8(0);
    w.u16(M_REQ_AVATARS).i16(-1).str("reqAvatarList").u8(0);
    // Avatar: script id 2, four properties, no client methods, no base methods, one cell method.
    // Its aliases do not follow its property ids: the name, the first by id, travels as 2.
    w.str("Avatar").u16(2).u16(4).u16(0).u16(0).u16(1);
    w.u16(P_AVATAR_NAME).u32(4).i16(2).str("name").str("nobody").u16(T_UNICODE);
    w.u16(P_POSITION).u32(1).i16(1).str("position").str("").u16(T_VECTOR3);
    w.u16(P_BODYLEN).u32(4).i16(0).str("bodyLen").str("18").u16(T_INT32);
    w.u16(P_GOLD).u32(16).i16(3).str("goldMoney").str("0").u16(T_UINT32);
    w.u16(M_JUMP).i16(-1).str("jump").u8(1).u16(T_FLOAT);
    return w;
}

inline Bytes helloCB(const std::string& protocolDigest, const std::string& defsDigest) {
    return varMsg(Client_onHelloCB,
                  Wire{}.str("2.1.0").str("0.1.0").str(protocolDigest).str(defsDigest).i32(5));
}

}  // namespace testing_support::server
