// The log-in road: loginapp, hello, tables, log-in, baseapp, hello, tables, definitions, baseapp
// log-in; and the account requests that share its first steps.
#include "netclient/bundle.hpp"
#include "netclient/dbg.hpp"
#include "netclient/event.hpp"
#include "netclient/memory_stream.hpp"
#include "netclient/message.hpp"
#include "netclient/net_app.hpp"
#include "netclient/network_interface.hpp"
#include "netclient/persistent_infos.hpp"

#include <fmt/format.h>

namespace Net {

namespace {

// Starts a message of the table by name; a message the server's table lacks is logged and skipped.
BundlePtr start(const std::string& name) {
    Message::Ptr m = Message::find(name);
    if (!m) {
        Dbg::ERROR_MSG(fmt::format("Net: message({}) is not in the message table!", name));
        return nullptr;
    }
    BundlePtr b = Bundle::createObject();
    b->newMessage(m);
    return b;
}

}  // namespace

void NetApp::login(const std::string& name, const std::string& pass, const Value::Bytes& datas) {
    username = name;
    password = pass;
    _clientdatas = datas;
    reset();
    login_loginapp(true);
}

void NetApp::login_loginapp(bool noconnect) {
    if (noconnect) {
        _networkInterface->connectTo(_args.ip, _args.port,
                                     [this](const std::string& ip, int port, bool ok, const Value&) {
                                         onConnectTo_loginapp_callback(ip, port, ok);
                                     });
        return;
    }
    Dbg::DEBUG_MSG("Net::login_loginapp(): send login! username=" + username);
    if (BundlePtr b = start("Loginapp_login")) {
        b->writeInt8(static_cast<std::int8_t>(_args.clientType));
        b->writeBlob(_clientdatas);
        b->writeString(username);
        b->writeString(password);
        b->send(_networkInterface.get());
    }
}

void NetApp::hello(const char* messageName) {
    if (BundlePtr b = start(messageName)) {
        b->writeString(clientVersion);
        b->writeString(clientScriptVersion);
        b->writeBlob(_encryptedKey);
        b->send(_networkInterface.get());
    }
}

void NetApp::onConnectTo_loginapp_callback(const std::string& ip, int port, bool success) {
    if (!success) {
        Dbg::ERROR_MSG(fmt::format("Net::login_loginapp(): connect {}:{} is error!", ip, port));
        return;
    }
    _lastTickCBTime = Clock::now();
    currserver = "loginapp";
    currstate = "login";
    Dbg::DEBUG_MSG(fmt::format("Net::login_loginapp(): connect {}:{} is success!", ip, port));
    hello("Loginapp_hello");
}

void NetApp::Client_onHelloCB(MemoryStream& stream) {
    serverVersion = stream.readString();
    serverScriptVersion = stream.readString();
    serverProtocolMD5 = stream.readString();
    serverEntitydefMD5 = stream.readString();
    const std::int32_t ctype = stream.readInt32();
    Dbg::DEBUG_MSG(
        fmt::format("Net::Client_onHelloCB: verInfo({}), scriptVersion({}), srvProtocolMD5({}), "
                    "srvEntitydefMD5({}), + ctype({})!",
                    serverVersion, serverScriptVersion, serverProtocolMD5, serverEntitydefMD5, ctype));
    if (_persistentInfos) _persistentInfos->onServerDigest(currserver, serverProtocolMD5, serverEntitydefMD5);
    if (currserver == "baseapp")
        onLogin_baseapp();
    else
        onLogin_loginapp();
}

void NetApp::onLogin_loginapp() {
    _lastTickCBTime = Clock::now();
    if (loginappMessageImported_) {
        onImportClientMessagesCompleted();
        return;
    }
    Dbg::DEBUG_MSG("Net::onLogin_loginapp: send importClientMessages ...");
    sendEmpty("Loginapp_importClientMessages");
    Event::fireOut("Loginapp_importClientMessages");
}

void NetApp::Client_onLoginFailed(MemoryStream& stream) {
    const std::uint16_t failedcode = stream.readUint16();
    _serverdatas = stream.readBlob();
    Dbg::ERROR_MSG(fmt::format("Net::Client_onLoginFailed: failedcode({}), datas({})!", failedcode,
                               _serverdatas.size()));
    Event::fireAll("onLoginFailed", {failedcode});
}

void NetApp::Client_onLoginSuccessfully(MemoryStream& stream) {
    const std::string accountName = stream.readString();
    username = accountName;
    baseappIP = stream.readString();
    baseappPort = stream.readUint16();
    _serverdatas = stream.readBlob();
    Dbg::DEBUG_MSG(fmt::format("Net::Client_onLoginSuccessfully: accountName({}), addr({}:{}), datas({})!",
                               accountName, baseappIP, baseappPort, _serverdatas.size()));
    login_baseapp(true);
}

void NetApp::login_baseapp(bool noconnect) {
    if (noconnect) {
        Event::fireOut("onLoginBaseapp");
        replaceInterface();
        _networkInterface->connectTo(baseappIP, baseappPort,
                                     [this](const std::string& ip, int port, bool ok, const Value&) {
                                         onConnectTo_baseapp_callback(ip, port, ok);
                                     });
        return;
    }
    if (BundlePtr b = start("Baseapp_loginBaseapp")) {
        b->writeString(username);
        b->writeString(password);
        b->send(_networkInterface.get());
    }
}

void NetApp::onConnectTo_baseapp_callback(const std::string& ip, int port, bool success) {
    if (!success) {
        Dbg::ERROR_MSG(fmt::format("Net::login_baseapp(): connect {}:{} is error!", ip, port));
        return;
    }
    _lastTickCBTime = Clock::now();
    currserver = "baseapp";
    currstate.clear();
    Dbg::DEBUG_MSG(fmt::format("Net::login_baseapp(): connect {}:{} is successfully!", ip, port));
    hello("Baseapp_hello");
}

void NetApp::onLogin_baseapp() {
    _lastTickCBTime = Clock::now();
    if (baseappMessageImported_) {
        onImportClientMessagesCompleted();
        return;
    }
    Dbg::DEBUG_MSG("Net::onLogin_baseapp: send importClientMessages ...");
    sendEmpty("Baseapp_importClientMessages");
    Event::fireOut("Baseapp_importClientMessages");
}

void NetApp::Client_onLoginBaseappFailed(std::uint16_t failedcode) {
    Dbg::ERROR_MSG(fmt::format("Net::Client_onLoginBaseappFailed: failedcode({})!", failedcode));
    Event::fireAll("onLoginBaseappFailed", {failedcode});
}

void NetApp::reLoginBaseapp() {
    Event::fireAll("onReLoginBaseapp");
    _networkInterface->connectTo(baseappIP, baseappPort,
                                 [this](const std::string& ip, int port, bool ok, const Value&) {
                                     relogin_baseapp_callback(ip, port, ok);
                                 });
}

void NetApp::relogin_baseapp_callback(const std::string& ip, int port, bool success) {
    if (!success) {
        Dbg::ERROR_MSG(fmt::format("Net::reLoginBaseapp(): connect {}:{} is error!", ip, port));
        return;
    }
    Dbg::DEBUG_MSG(fmt::format("Net::relogin_baseapp(): connect {}:{} is successfully!", ip, port));
    if (BundlePtr b = start("Baseapp_reLoginBaseapp")) {
        b->writeString(username);
        b->writeString(password);
        b->writeUint64(entity_uuid);
        b->writeInt32(entity_id.load());
        b->send(_networkInterface.get());
    }
    _lastTickCBTime = Clock::now();
}

void NetApp::Client_onReLoginBaseappFailed(std::uint16_t failedcode) {
    Dbg::ERROR_MSG(fmt::format("Net::Client_onReLoginBaseappFailed: failedcode({})!", failedcode));
    Event::fireAll("onReLoginBaseappFailed", {failedcode});
}

void NetApp::Client_onReLoginBaseappSuccessfully(MemoryStream& stream) {
    entity_uuid = stream.readUint64();
    Dbg::DEBUG_MSG(fmt::format("Net::Client_onReLoginBaseappSuccessfully: name({})!", username));
    Event::fireAll("onReLoginBaseappSuccessfully");
}

void NetApp::Client_onKicked(std::uint16_t failedcode) {
    Dbg::DEBUG_MSG(fmt::format("Client_onKicked: failedcode={}", failedcode));
    Event::fireAll("onKicked", {failedcode});
}

void NetApp::Client_onVersionNotMatch(MemoryStream& stream) {
    serverVersion = stream.readString();
    Dbg::ERROR_MSG(
        fmt::format("Client_onVersionNotMatch: verInfo={}(server: {})", clientVersion, serverVersion));
    Event::fireAll("onVersionNotMatch", {clientVersion, serverVersion});
    if (_persistentInfos) _persistentInfos->onVersionNotMatch(clientVersion, serverVersion);
}

void NetApp::Client_onScriptVersionNotMatch(MemoryStream& stream) {
    serverScriptVersion = stream.readString();
    Dbg::ERROR_MSG(fmt::format("Client_onScriptVersionNotMatch: verInfo={}(server: {})", clientScriptVersion,
                               serverScriptVersion));
    Event::fireAll("onScriptVersionNotMatch", {clientScriptVersion, serverScriptVersion});
    if (_persistentInfos) _persistentInfos->onScriptVersionNotMatch(clientScriptVersion, serverScriptVersion);
}

// Account requests.

void NetApp::createAccount(const std::string& name, const std::string& pass, const Value::Bytes& datas) {
    username = name;
    password = pass;
    _clientdatas = datas;
    reset();
    createAccount_loginapp(true);
}

void NetApp::resetPassword(const std::string& name) {
    username = name;
    reset();
    resetpassword_loginapp(true);
}

void NetApp::onOpenLoginapp(const std::string& state, const char* route, bool success, const std::string& ip,
                            int port) {
    if (!success) {
        Dbg::ERROR_MSG(fmt::format("Net::{}_loginapp(): connect {}:{} is error!", route, ip, port));
        return;
    }
    _lastTickCBTime = Clock::now();
    Dbg::DEBUG_MSG(fmt::format("Net::{}_loginapp(): connect {}:{} is success!", route, ip, port));
    Dbg::DEBUG_MSG(fmt::format("Net::onOpenLoginapp_{}: successfully!", route));
    currserver = "loginapp";
    currstate = state;
    _lastTickCBTime = Clock::now();
    if (!loginappMessageImported_) {
        Dbg::DEBUG_MSG(fmt::format("Net::onOpenLoginapp_{}: send importClientMessages ...", route));
        sendEmpty("Loginapp_importClientMessages");
    } else {
        onImportClientMessagesCompleted();
    }
}

void NetApp::createAccount_loginapp(bool noconnect) {
    if (noconnect) {
        _networkInterface->connectTo(_args.ip, _args.port,
                                     [this](const std::string& ip, int port, bool ok, const Value&) {
                                         onOpenLoginapp("createAccount", "createAccount", ok, ip, port);
                                     });
        return;
    }
    if (BundlePtr b = start("Loginapp_reqCreateAccount")) {
        b->writeString(username);
        b->writeString(password);
        b->writeBlob(_clientdatas);
        b->send(_networkInterface.get());
    }
}

void NetApp::resetpassword_loginapp(bool noconnect) {
    if (noconnect) {
        _networkInterface->connectTo(_args.ip, _args.port,
                                     [this](const std::string& ip, int port, bool ok, const Value&) {
                                         onOpenLoginapp("resetpassword", "resetpassword", ok, ip, port);
                                     });
        return;
    }
    if (BundlePtr b = start("Loginapp_reqAccountResetPassword")) {
        b->writeString(username);
        b->send(_networkInterface.get());
    }
}

void NetApp::bindAccountEmail(const std::string& email) {
    if (BundlePtr b = start("Baseapp_reqAccountBindEmail")) {
        b->writeInt32(entity_id.load());
        b->writeString(password);
        b->writeString(email);
        b->send(_networkInterface.get());
    }
}

void NetApp::newPassword(const std::string& oldPassword, const std::string& newPass) {
    if (BundlePtr b = start("Baseapp_reqAccountNewPassword")) {
        b->writeInt32(entity_id.load());
        b->writeString(oldPassword);
        b->writeString(newPass);
        b->send(_networkInterface.get());
    }
}

void NetApp::Client_onCreateAccountResult(MemoryStream& stream) {
    const std::uint16_t retcode = stream.readUint16();
    const Value::Bytes datas = stream.readBlob();
    Event::fireOut("onCreateAccountResult", {retcode, datas});
    if (retcode != 0) {
        Dbg::WARNING_MSG(fmt::format("Net::Client_onCreateAccountResult: {} create is failed! code={}!",
                                     username, retcode));
        return;
    }
    Dbg::DEBUG_MSG(fmt::format("Net::Client_onCreateAccountResult: {} create is successfully!", username));
}

namespace {
void logResult(const char* what, const std::string& user, std::uint16_t code) {
    if (code == 0)
        Dbg::DEBUG_MSG(fmt::format("Net::{}: {} is successfully!", what, user));
    else
        Dbg::ERROR_MSG(fmt::format("Net::{}: {} is failed! code={}!", what, user, code));
}
}  // namespace

void NetApp::Client_onReqAccountResetPasswordCB(std::uint16_t failcode) {
    logResult("Client_onReqAccountResetPasswordCB", username, failcode);
}
void NetApp::Client_onReqAccountBindEmailCB(std::uint16_t failcode) {
    logResult("Client_onReqAccountBindEmailCB", username, failcode);
}
void NetApp::Client_onReqAccountNewPasswordCB(std::uint16_t failcode) {
    logResult("Client_onReqAccountNewPasswordCB", username, failcode);
}

}  // namespace Net
