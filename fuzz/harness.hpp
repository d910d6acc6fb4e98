// What the fuzz targets feed: the message reader with every handler behind it, and the three
// table imports. Shared with the test that replays what the fuzzers found, so a case kept from a
// run is checked on every build.
#pragma once

#include "netclient/client_handlers.hpp"
#include "netclient/dbg.hpp"
#include "netclient/entity.hpp"
#include "netclient/entity_def.hpp"
#include "netclient/event.hpp"
#include "netclient/memory_stream.hpp"
#include "netclient/message.hpp"
#include "netclient/message_reader.hpp"
#include "netclient/net_app.hpp"
#include "netclient/script_class.hpp"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

namespace fuzzing {

struct Script : Net::Entity {
    using Net::Entity::Entity;
    void onCall(const Net::Event::Args&) {}
    static const Net::Methods<Script>& netMethods() {
        static const Net::Methods<Script> m{
            {"set_common_prop", [](Script*) { return Net::EventMethod([](const Net::Event::Args&) {}); }},
            {"onCall", &Script::onCall}};
        return m;
    }
};

// A client with a player and the definitions of one entity type, every handler reachable by an
// id of its own: 1000 + its place in the handler list.
class Harness {
public:
    Harness() {
        Net::Dbg::setDebugLevel(Net::DEBUGLEVEL::NOLOG);
        Net::ScriptClass::add<Script>("Net.Avatar");
        Net::ScriptClass::add<Script>("Net.Account");
        app_ = std::make_unique<Net::NetApp>(Net::NetArgs{});
    }

    static Harness& get() {
        static Harness h;
        return h;
    }

    void reader(const std::uint8_t* data, std::size_t size) {
        prepare();
        Net::MessageReader r;
        r.process(data, 0, static_cast<std::uint32_t>(size));
        // The rest of a step: in events, and the connections the step left behind.
        app_->process();
        Net::Event::processOutEvents();
    }

    void messageTable(const std::uint8_t* data, std::size_t size, bool baseapp) {
        Net::NetApp::resetMessages();
        Net::NetApp::loadingLocalMessages_ = true;
        app_->currserver = baseapp ? "baseapp" : "loginapp";
        guarded(data, size, [&](Net::MemoryStream& s) { app_->onImportClientMessages(s); });
        app_->currserver.clear();
    }
    void errorTable(const std::uint8_t* data, std::size_t size) {
        guarded(data, size, [&](Net::MemoryStream& s) { app_->onImportServerErrorsDescr(s); });
    }
    void entityDefs(const std::uint8_t* data, std::size_t size) {
        Net::NetApp::resetMessages();
        Net::NetApp::loadingLocalMessages_ = true;
        guarded(data, size, [&](Net::MemoryStream& s) { app_->onImportClientEntityDef(s); });
        Net::NetApp::resetMessages();
    }

private:
    template <class F>
    void guarded(const std::uint8_t* data, std::size_t size, F&& f) {
        Net::MemoryStream s;
        s.append(data, 0, static_cast<std::uint32_t>(size));
        try {
            f(s);
        } catch (const std::exception&) {
            // Refused input is the expected outcome; only crashes, hangs and leaks are faults.
        }
        Net::NetApp::loadingLocalMessages_ = false;
    }

    void prepare() {
        Net::Event::clear();
        Net::NetApp::resetMessages();
        Net::NetApp::loadingLocalMessages_ = true;
        app_->reset();
        // Avatar (script id 2): a name, a position, a list of names and a call taking an int.
        std::vector<std::uint8_t> defs;
        auto u16 = [&](std::uint16_t v) {
            defs.push_back(static_cast<std::uint8_t>(v));
            defs.push_back(static_cast<std::uint8_t>(v >> 8));
        };
        auto u32 = [&](std::uint32_t v) {
            u16(static_cast<std::uint16_t>(v));
            u16(static_cast<std::uint16_t>(v >> 16));
        };
        auto str = [&](const char* t) {
            while (*t) defs.push_back(static_cast<std::uint8_t>(*t++));
            defs.push_back(0);
        };
        u16(1), u16(40), str("ARRAY"), str("L"), u16(1);                // ARRAY of STRING as type 40
        str("Avatar"), u16(2), u16(3), u16(1), u16(0), u16(0);          // three properties, one call
        u16(1), u32(4), u16(0), str("name"), str(""), u16(12);          // UNICODE, alias 0
        u16(2), u32(1), u16(1), str("position"), str(""), u16(16);      // VECTOR3, alias 1
        u16(3), u32(64), u16(2), str("l"), str(""), u16(40);            // a base list, alias 2
        u16(9), u16(0xFFFF), str("onCall"), defs.push_back(1), u16(8);  // onCall(INT32)
        Net::MemoryStream s;
        s.append(defs);
        try {
            app_->onImportClientEntityDef(s);
        } catch (const std::exception&) {
        }
        Net::NetApp::loadingLocalMessages_ = false;
        const auto handlers = Net::allClientHandlers();
        for (std::size_t i = 0; i < handlers.size(); ++i) {
            // The move to the baseapp would connect to whatever address the bytes name.
            if (handlers[i]->name == "Client_onLoginSuccessfully") continue;
            const auto id = static_cast<std::uint16_t>(1000 + i);
            Net::Message::tables().clientMessages[id] = std::make_shared<Net::Message>(
                id, "Client_fuzzed", -1, -1, std::vector<std::uint8_t>{}, handlers[i]);
        }
        // The login and import handlers would reach for a server; they stay out of reach here.
        app_->entity_id = 0;
        app_->Client_onCreatedProxies(1, 7, "Avatar");
        // Another avatar, 8, whose position comes first and which then enters the view.
        Net::MemoryStream u;
        u.append(std::vector<std::uint8_t>{8, 0, 0, 0, 1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        app_->Client_onUpdatePropertys(u);
        Net::MemoryStream e;
        e.append(std::vector<std::uint8_t>{8, 0, 0, 0, 2});
        app_->Client_onEntityEnterWorld(e);
    }

    std::unique_ptr<Net::NetApp> app_;
};

}  // namespace fuzzing
