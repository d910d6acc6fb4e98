// The protocol's tables as the server sends them: the message tables of both servers, the error
// table and the entity definitions, live or replayed from the cache.
#include "netclient/client_handlers.hpp"
#include "netclient/dbg.hpp"
#include "netclient/entity_def.hpp"
#include "netclient/event.hpp"
#include "netclient/memory_stream.hpp"
#include "netclient/message.hpp"
#include "netclient/net_app.hpp"
#include "netclient/persistent_infos.hpp"

#include "engine/core/utf8.hpp"

#include <fmt/format.h>

#include <stdexcept>

namespace Net {

void NetApp::Client_onImportClientMessages(MemoryStream& stream) {
    const std::vector<std::uint8_t> copy = stream.getbuffer();
    // Kept before the import continues the log-in road, which may move to another server.
    const std::string server = currserver;
    onImportClientMessages(stream);
    if (_persistentInfos) _persistentInfos->onImportClientMessages(server, copy);
}

void NetApp::onImportClientMessages(MemoryStream& stream) {
    const std::uint16_t count = stream.readUint16();
    Dbg::DEBUG_MSG(fmt::format("Net::Client_onImportClientMessages: start currserver={}(msgsize={})...",
                               currserver, count));
    Message::Tables& t = Message::tables();
    for (std::uint16_t i = 0; i < count; ++i) {
        const std::uint16_t msgid = stream.readUint16();
        const std::int16_t msglen = stream.readInt16();
        std::string msgname = stream.readString();
        const std::int8_t argtype = stream.readInt8();
        const std::uint8_t argsize = stream.readUint8();
        std::vector<std::uint8_t> argstypes(argsize);
        for (std::uint8_t& a : argstypes) a = stream.readUint8();

        const bool isClient = msgname.find("Client_") != std::string::npos;
        const ClientHandler* handler = nullptr;
        if (isClient) {
            handler = findClientHandler(msgname);
            if (!handler)
                Dbg::WARNING_MSG(
                    fmt::format("Net::onImportClientMessages[{}]: interface({}/{}/{}) no implement!",
                                currserver, msgname, msgid, msglen));
        }
        auto m = std::make_shared<Message>(msgid, msgname, msglen, argtype, argstypes, handler);
        if (!msgname.empty()) {
            t.messages[msgname] = m;
            if (isClient) {
                t.clientMessages[msgid] = m;
                continue;
            }
        }
        if (currserver == "loginapp")
            t.loginappMessages[msgid] = m;
        else
            t.baseappMessages[msgid] = m;
    }
    onImportClientMessagesCompleted();
}

void NetApp::onImportClientMessagesCompleted() {
    Dbg::DEBUG_MSG(
        fmt::format("Net::onImportClientMessagesCompleted: successfully! currserver={}, currstate={}",
                    currserver, currstate));
    if (currserver == "loginapp") {
        if (!isImportServerErrorsDescr_ && !loadingLocalMessages_) {
            Dbg::DEBUG_MSG("Net::onImportClientMessagesCompleted(): send importServerErrorsDescr!");
            isImportServerErrorsDescr_ = true;
            sendEmpty("Loginapp_importServerErrorsDescr");
        }
        if (currstate == "login")
            login_loginapp(false);
        else if (currstate == "resetpassword")
            resetpassword_loginapp(false);
        else if (currstate == "createAccount")
            createAccount_loginapp(false);
        loginappMessageImported_ = true;
        return;
    }
    baseappMessageImported_ = true;
    if (!entitydefImported_ && !loadingLocalMessages_) {
        Dbg::DEBUG_MSG("Net::onImportClientMessagesCompleted: send importEntityDef(False) ...");
        sendEmpty("Baseapp_importClientEntityDef");
        Event::fireOut("Baseapp_importClientEntityDef");
    } else {
        onImportEntityDefCompleted();
    }
}

void NetApp::Client_onImportServerErrorsDescr(MemoryStream& stream) {
    const std::vector<std::uint8_t> copy = stream.getbuffer();
    onImportServerErrorsDescr(stream);
    if (_persistentInfos) _persistentInfos->onImportServerErrorsDescr(copy);
}

void NetApp::onImportServerErrorsDescr(MemoryStream& stream) {
    // Parsed whole before the table changes, so a damaged payload leaves the old one.
    std::map<std::uint16_t, ServerErr> parsed;
    const std::uint16_t count = stream.readUint16();
    for (std::uint16_t i = 0; i < count; ++i) {
        ServerErr e;
        e.id = stream.readUint16();
        const Value::Bytes name = stream.readBlob();
        const Value::Bytes descr = stream.readBlob();
        // Shown to the player in the status line, so made valid text here.
        e.name = engine::validUtf8(std::string_view(reinterpret_cast<const char*>(name.data()), name.size()));
        e.descr =
            engine::validUtf8(std::string_view(reinterpret_cast<const char*>(descr.data()), descr.size()));
        if (!parsed.emplace(e.id, e).second)
            throw std::runtime_error(
                fmt::format("Net::onImportServerErrorsDescr: error id({}) given twice", e.id));
    }
    for (auto& [id, e] : parsed) serverErrs.get()[id] = std::move(e);
}

void NetApp::Client_onImportClientEntityDef(MemoryStream& stream) {
    const std::vector<std::uint8_t> copy = stream.getbuffer();
    onImportClientEntityDef(stream);
    if (_persistentInfos) _persistentInfos->onImportClientEntityDef(copy);
}

void NetApp::createDataTypeFromStreams(MemoryStream& stream, bool canprint) {
    const std::uint16_t aliassize = stream.readUint16();
    Dbg::DEBUG_MSG(fmt::format("Net::createDataTypeFromStreams: importAlias(size={})!", aliassize));
    for (std::uint16_t i = 0; i < aliassize; ++i) createDataTypeFromStream(stream, canprint);
    // No container may contain itself or nest absurdly deep; checked before anything is bound, so
    // a refused table never ties its types into a loop.
    for (const auto& [name, type] : EntityDef::datatypes.get())
        if (type) EntityDef::checkNesting(*type);
    for (const auto& [name, type] : EntityDef::datatypes.get())
        if (type) type->bind();
}

void NetApp::createDataTypeFromStream(MemoryStream& stream, bool /*canprint*/) {
    const std::uint16_t utype = stream.readUint16();
    const std::string valname = stream.readString();
    std::string name = stream.readString();
    if (name.empty()) name = "Null_" + std::to_string(utype);

    TypePtr type;
    if (valname == "FIXED_DICT") {
        auto dict = std::make_shared<NETTYPE_FIXED_DICT>();
        const std::uint8_t keysize = stream.readUint8();
        dict->implementedBy = stream.readString();
        for (std::uint8_t i = 0; i < keysize; ++i) {
            std::string key = stream.readString();
            const std::uint16_t keyutype = stream.readUint16();
            dict->dicttype.emplace_back(std::move(key), keyutype);
        }
        type = dict;
    } else if (valname == "ARRAY") {
        auto array = std::make_shared<NETTYPE_ARRAY>();
        array->vtype = stream.readUint16();
        type = array;
    } else {
        auto found = EntityDef::datatypes->find(valname);
        if (found != EntityDef::datatypes->end()) type = found->second;
    }
    EntityDef::datatypes.get()[name] = type;
    EntityDef::id2datatypes.get()[utype] = type;
    EntityDef::datatype2id.get()[name] = utype;
}

namespace {

std::shared_ptr<Method> readMethod(MemoryStream& stream) {
    auto m = std::make_shared<Method>();
    m->methodUtype = stream.readUint16();
    m->aliasID = stream.readInt16();
    m->name = stream.readString();
    const std::uint8_t argssize = stream.readUint8();
    for (std::uint8_t i = 0; i < argssize; ++i) {
        const std::uint16_t t = stream.readUint16();
        TypePtr type = EntityDef::typeById(t);
        if (!type)
            throw std::runtime_error(fmt::format("method {}: argument type({}) is not known", m->name, t));
        m->args.push_back(std::move(type));
    }
    return m;
}

}  // namespace

void NetApp::onImportClientEntityDef(MemoryStream& stream) {
    createDataTypeFromStreams(stream, true);
    while (!stream.readEOF()) {
        const std::string scriptmodule_name = stream.readString();
        const std::uint16_t scriptUtype = stream.readUint16();
        const std::uint16_t propertysize = stream.readUint16();
        const std::uint16_t methodsize = stream.readUint16();
        const std::uint16_t base_methodsize = stream.readUint16();
        const std::uint16_t cell_methodsize = stream.readUint16();
        Dbg::DEBUG_MSG(
            fmt::format("Net::Client_onImportClientEntityDef: import({}), propertys({}), clientMethods({}), "
                        "baseMethods({}), cellMethods({})!",
                        scriptmodule_name, propertysize, methodsize, base_methodsize, cell_methodsize));

        auto module = std::make_shared<ScriptModule>(scriptmodule_name);
        EntityDef::moduledefs.get()[scriptmodule_name] = module;
        EntityDef::idmoduledefs.get()[scriptUtype] = module;

        for (std::uint16_t i = 0; i < propertysize; ++i) {
            auto p = std::make_shared<Property>();
            p->properUtype = stream.readUint16();
            p->properFlags = stream.readUint32();
            p->aliasID = stream.readInt16();
            p->name = stream.readString();
            p->defaultValStr = stream.readString();
            const std::uint16_t utype = stream.readUint16();
            p->utype = EntityDef::typeById(utype);
            if (!p->utype)
                throw std::runtime_error(
                    fmt::format("Net::Client_onImportClientEntityDef: {}.{}: type({}) is not known",
                                scriptmodule_name, p->name, utype));
            if (module->script) p->setmethod = module->script->has("set_" + p->name);
            p->val = p->utype->parseDefaultValStr(p->defaultValStr);
            module->propertys[p->name] = p;
            module->utypepropertys[p->properUtype] = p;
            if (p->aliasID >= 0) {
                module->usePropertyDescrAlias = true;
                module->idpropertys[static_cast<std::uint16_t>(p->aliasID)] = p;
            } else {
                module->usePropertyDescrAlias = false;
                module->idpropertys[p->properUtype] = p;
            }
        }
        for (std::uint16_t i = 0; i < methodsize; ++i) {
            std::shared_ptr<Method> m = readMethod(stream);
            if (module->script) m->handler = module->script->has(m->name);
            module->methods[m->name] = m;
            if (m->aliasID >= 0) {
                module->useMethodDescrAlias = true;
                module->idmethods[static_cast<std::uint16_t>(m->aliasID)] = m;
            } else {
                module->useMethodDescrAlias = false;
                module->idmethods[m->methodUtype] = m;
            }
        }
        for (std::uint16_t i = 0; i < base_methodsize; ++i) {
            std::shared_ptr<Method> m = readMethod(stream);
            module->base_methods[m->name] = m;
            module->idbase_methods[m->methodUtype] = m;
        }
        for (std::uint16_t i = 0; i < cell_methodsize; ++i) {
            std::shared_ptr<Method> m = readMethod(stream);
            module->cell_methods[m->name] = m;
            module->idcell_methods[m->methodUtype] = m;
        }
        if (!module->script) {
            Dbg::ERROR_MSG(
                fmt::format("Net::Client_onImportClientEntityDef: module({}) not found!", scriptmodule_name));
            continue;
        }
        for (const auto& [name, m] : module->methods)
            if (!m->handler)
                Dbg::WARNING_MSG(fmt::format("{}({}):: method({}) no implement!", scriptmodule_name,
                                             module->script->fullName, name));
    }
    onImportEntityDefCompleted();
}

void NetApp::onImportEntityDefCompleted() {
    Dbg::DEBUG_MSG("Net::onImportEntityDefCompleted: successfully!");
    entitydefImported_ = true;
    if (!loadingLocalMessages_) login_baseapp(false);
}

bool NetApp::importMessagesFromMemoryStream(const std::vector<std::uint8_t>& loginapp_clientMessages,
                                            const std::vector<std::uint8_t>& baseapp_clientMessages,
                                            const std::vector<std::uint8_t>& entitydefMessages,
                                            const std::vector<std::uint8_t>& serverErrorsDescr) {
    resetMessages();
    loadingLocalMessages_ = true;
    auto replay = [](const std::vector<std::uint8_t>& bytes, auto&& step) {
        std::unique_ptr<MemoryStream> s = MemoryStream::createObject();
        s->append(bytes);
        try {
            step(*s);
        } catch (...) {
            MemoryStream::reclaimObject(std::move(s));
            throw;
        }
        MemoryStream::reclaimObject(std::move(s));
    };
    try {
        currserver = "loginapp";
        replay(loginapp_clientMessages, [this](MemoryStream& s) { onImportClientMessages(s); });
        currserver = "baseapp";
        replay(baseapp_clientMessages, [this](MemoryStream& s) { onImportClientMessages(s); });
        currserver = "loginapp";
        replay(serverErrorsDescr, [this](MemoryStream& s) { onImportServerErrorsDescr(s); });
        replay(entitydefMessages, [this](MemoryStream& s) { onImportClientEntityDef(s); });
    } catch (...) {
        loadingLocalMessages_ = false;
        currserver.clear();
        throw;
    }
    loadingLocalMessages_ = false;
    loginappMessageImported_ = true;
    baseappMessageImported_ = true;
    entitydefImported_ = true;
    isImportServerErrorsDescr_ = true;
    currserver.clear();
    Dbg::DEBUG_MSG("Net::importMessagesFromMemoryStream(): is successfully!");
    return true;
}

}  // namespace Net
