// How many volatile position messages the client takes a second on one core: from the received
// bytes through the message reader and the handler to the entity's new position and its queued
// "updatePosition" out event. The main thread's pass that runs the events is not counted.
#include "netclient/client_handlers.hpp"
#include "netclient/entity.hpp"
#include "netclient/entity_def.hpp"
#include "netclient/event.hpp"
#include "netclient/memory_stream.hpp"
#include "netclient/message.hpp"
#include "netclient/message_reader.hpp"
#include "netclient/net_app.hpp"
#include "netclient/script_class.hpp"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct Avatar : Net::Entity {
    using Net::Entity::Entity;
    static const Net::Methods<Avatar>& netMethods() {
        static const Net::Methods<Avatar> m{};
        return m;
    }
};

struct Bytes {
    std::vector<std::uint8_t> b;
    Bytes& u8(std::uint8_t v) {
        b.push_back(v);
        return *this;
    }
    Bytes& u16(std::uint16_t v) { return u8(v & 0xFF).u8(v >> 8); }
    Bytes& u32(std::uint32_t v) { return u16(v & 0xFFFF).u16(v >> 16); }
    Bytes& i32(std::int32_t v) { return u32(static_cast<std::uint32_t>(v)); }
    Bytes& i16(std::int16_t v) { return u16(static_cast<std::uint16_t>(v)); }
    Bytes& str(const char* s) {
        while (*s) u8(static_cast<std::uint8_t>(*s++));
        return u8(0);
    }
};

constexpr std::uint16_t kXz = 616;
constexpr int kEntities = 64;

void BM_PositionMessages(benchmark::State& state) {
    Net::Event::clear();
    Net::NetApp::resetMessages();
    Net::ScriptClass::add<Avatar>("Net.Avatar");
    {
        Net::NetApp app{Net::NetArgs{}};
        Net::NetApp::loadingLocalMessages_ = true;
        // One module with a position and a direction, as the server would define it.
        Bytes defs;
        defs.u16(0).str("Avatar").u16(2).u16(2).u16(0).u16(0).u16(0);
        defs.u16(1).u32(4).i16(0).str("position").str("").u16(16);
        defs.u16(2).u32(4).i16(1).str("direction").str("").u16(16);
        Net::MemoryStream s;
        s.append(defs.b);
        app.onImportClientEntityDef(s);
        Net::Message::tables().clientMessages[kXz] =
            std::make_shared<Net::Message>(kXz, "Client_onUpdateData_xz", -1, -1, std::vector<std::uint8_t>{},
                                           Net::findClientHandler("Client_onUpdateData_xz"));
        Net::Message::tables().clientMessages[613] = std::make_shared<Net::Message>(
            613, "Client_onEntityEnterWorld", -1, -1, std::vector<std::uint8_t>{},
            Net::findClientHandler("Client_onEntityEnterWorld"));
        Net::Message::tables().clientMessages[614] = std::make_shared<Net::Message>(
            614, "Client_onUpdatePropertys", -1, -1, std::vector<std::uint8_t>{},
            Net::findClientHandler("Client_onUpdatePropertys"));
        app.entity_id = 1;

        // The entities enter the view the way the server brings them.
        Net::MessageReader reader;
        Bytes enter;
        for (int i = 0; i < kEntities; ++i) {
            enter.u16(614).u16(21).i32(100 + i).u8(0).u32(3).u32(0).u32(0).u32(0);
            enter.u16(613).u16(6).i32(100 + i).u8(2).u8(1);
        }
        reader.process(enter.b.data(), 0, static_cast<std::uint32_t>(enter.b.size()));

        struct {
        } listener;
        std::int64_t heard = 0;
        Net::Event::registerOut("updatePosition", &listener, "updatePosition",
                                [&](Net::Entity*) { ++heard; });

        // A burst of 4096 messages as it would sit in the receive ring.
        constexpr int kBurst = 4096;
        Bytes burst;
        for (int i = 0; i < kBurst; ++i)
            burst.u16(kXz)
                .u16(4)
                .u8(static_cast<std::uint8_t>(i % kEntities))
                .u8(0x08)
                .u8(0x08)
                .u8(static_cast<std::uint8_t>(i));
        for (auto _ : state) {
            reader.process(burst.b.data(), 0, static_cast<std::uint32_t>(burst.b.size()));
            state.PauseTiming();
            Net::Event::processOutEvents();
            state.ResumeTiming();
        }
        state.SetItemsProcessed(state.iterations() * kBurst);
        state.counters["entities"] = static_cast<double>(app.entities().size());
        if (heard == 0) state.SkipWithError("no position reached its entity");
        Net::Event::clear();
        Net::NetApp::loadingLocalMessages_ = false;
    }
    Net::ScriptClass::remove("Net.Avatar");
}
BENCHMARK(BM_PositionMessages);

}  // namespace
