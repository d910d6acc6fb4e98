// The server's writers read back by the game's client's own reader: the packed positions and the
// tables the client imports.
#include "standins/server/wire.hpp"
#include "standins/server/messages.hpp"

#include "netclient/memory_stream.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

Net::MemoryStream streamOf(const server::Bytes& b) {
    Net::MemoryStream s;
    s.append(b);
    return s;
}

TEST(WireTest, PackedPositionsComeBackCloseEnoughToDrawBy) {
    struct Case {
        float x, y;
        float xError;  // what eight mantissa bits allow at that size
    };
    for (const Case c :
         {Case{0.0f, 0.0f, 0.0f}, Case{0.5f, -0.25f, 0.005f}, Case{-3.3f, 7.7f, 0.02f},
          Case{19.9f, -19.9f, 0.05f}, Case{-120.0f, 300.0f, 0.3f}, Case{700.0f, -700.0f, 200.0f}}) {
        server::Writer w;
        w.packXZ(c.x, 0.0f).packY(c.y);
        Net::MemoryStream s = streamOf(w.bytes());
        const auto [x, z] = s.readPackXZ();
        const float y = s.readPackY();
        EXPECT_NEAR(x, c.x, c.xError) << c.x;
        EXPECT_EQ(z, 0.0f);
        EXPECT_NEAR(y, c.y, std::max(0.002f, std::fabs(c.y) / 2048)) << c.y;
        // Far past what the form holds, a value is clamped rather than wrapped round.
        if (std::fabs(c.x) > 510) {
            EXPECT_GT(std::fabs(x), 500.0f);
        }
        EXPECT_EQ(std::signbit(x), std::signbit(c.x) && c.x != 0.0f);
    }
}

TEST(WireTest, LongMessagesUseTheLongLength) {
    const server::Bytes body(70000, 7);
    Net::MemoryStream s = streamOf(server::frame(600, true, body));
    EXPECT_EQ(s.readUint16(), 600);
    EXPECT_EQ(s.readUint16(), 0xFFFF);
    EXPECT_EQ(s.readUint32(), 70000u);
}

TEST(WireTest, TextsLoseNoFieldToAZeroInside) {
    server::Writer w;
    w.str(std::string("a\0b", 3)).u8(9);
    Net::MemoryStream s = streamOf(w.bytes());
    EXPECT_EQ(s.readString(), "ab");
    EXPECT_EQ(s.readUint8(), 9);
}

}  // namespace
