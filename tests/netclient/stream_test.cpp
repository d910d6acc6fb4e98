// The byte stream and the message builder, byte for byte.
#include "log_capture.hpp"
#include "wire.hpp"

#include "netclient/bundle.hpp"
#include "netclient/memory_stream.hpp"
#include "netclient/message.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace testing_support;
using Net::MemoryStream;

Bytes written(const MemoryStream& s) { return s.getbuffer(); }

MemoryStream streamOf(const Bytes& b) {
    MemoryStream s;
    s.append(b);
    return s;
}

TEST(MemoryStream, WritesAndReadsTheWireForms) {
    MemoryStream s;
    s.writeUint16(0x1234);
    s.writeInt32(-2);
    s.writeString("héllo");
    s.writeFloat(1.5f);
    s.writeInt64(-3);
    // Numbers go out low byte first and signed ones in two's complement, so -3 has the bits of
    // ~2ull. The two UTF-8 bytes of é become a single question mark.
    EXPECT_EQ(written(s),
              Bytes(Wire{}.raw({0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF}).str("h?llo").f32(1.5f).u64(~2ull)));

    MemoryStream r = streamOf(Wire{}.raw({'a', 'b', 'c', 0, 'd', 0xE9, 0}).blob(Bytes{}));
    EXPECT_EQ(r.readString(), "abc");
    // The terminator is consumed with the text: three letters and the zero leave the read position
    // at 4.
    EXPECT_EQ(r.rpos, 4u);
    // Reading replaces a byte beyond ASCII as well, here the lone 0xE9.
    EXPECT_EQ(r.readString(), "d?");
    EXPECT_TRUE(r.readBlob().empty());
    EXPECT_TRUE(r.readEOF());
    EXPECT_EQ(r.length(), 0u);
}

TEST(MemoryStream, WritesOneQuestionMarkForEachCharacterBeyondAscii) {
    const struct {
        std::string text;
        Bytes wire;
    } cases[] = {
        {"\xC3\xA9", {0x3F, 0}},                            // a two-byte character
        {"\xE4\xB8\xAD", {0x3F, 0}},                        // a three-byte one
        {"a\xF0\x9F\x90\x8D!", {'a', 0x3F, '!', 0}},        // a four-byte one between ASCII
        {"Vi\xFFper", {'V', 'i', 0x3F, 'p', 'e', 'r', 0}},  // a byte that is no character counts as one
        {"\xE4\xB8", {0x3F, 0x3F, 0}},                      // so does each byte of a cut-off one
    };
    for (const auto& c : cases) {
        MemoryStream s;
        // The wire form can be shorter than the text: the six bytes of the four-byte case go out
        // as three characters and a terminator, so a size taken from the text would be wrong.
        ASSERT_TRUE(s.writeString(c.text));
        EXPECT_EQ(written(s), c.wire) << c.text;
    }
}

TEST(MemoryStream, ReadsStopAtTheEndOfTheMessageNotOfTheBuffer) {
    // A reused stream still holds an earlier message's bytes past its end.
    MemoryStream s;
    // These eight bytes stay in the buffer after clear(). Once the uint16 has replaced the first
    // two, six remain, enough for a uint32 or a terminated string if reads were bounded by the
    // buffer instead of the write position.
    s.writeUint32(0x01020304);
    s.writeString("old");
    s.clear();
    s.writeUint16(7);
    EXPECT_EQ(s.readUint16(), 7);
    EXPECT_THROW(s.readUint32(), Net::StreamError);
    EXPECT_THROW(s.readString(), Net::StreamError);

    // A blob count the message cannot hold fails before anything is taken or allocated.
    MemoryStream b = streamOf(Wire{}.u32(0xFFFFFFF0).raw({1, 2, 3}));
    EXPECT_THROW(b.readBlob(), Net::StreamError);
    // The four bytes of the count are not consumed either, so a failed read leaves the stream
    // where it was.
    EXPECT_EQ(b.rpos, 0u);
    MemoryStream fits = streamOf(Wire{}.blob(Bytes{1, 2, 3}));
    EXPECT_EQ(fits.readBlob(), (Bytes{1, 2, 3}));
}

TEST(MemoryStream, TextsAndBlobsNeedRoomAndAppendGrows) {
    LogCapture log;
    MemoryStream s;
    // A blob takes four bytes for its count, so 5836 is the most that a 5840-byte stream holds. A
    // refused write leaves the write position alone.
    EXPECT_FALSE(s.writeBlob(Bytes(5837)));
    EXPECT_EQ(s.wpos, 0u);
    EXPECT_EQ(log.count(engine::LogKind::Error, "memorystream::writeBlob: no free!"), 1);
    EXPECT_TRUE(s.writeBlob(Bytes(5836)));
    EXPECT_EQ(s.space(), 0u);
    s.clear();
    // The terminator needs room too: 5840 characters make 5841 bytes, while 5839 fill the stream
    // exactly.
    EXPECT_FALSE(s.writeString(std::string(5840, 'x')));
    EXPECT_EQ(log.count(engine::LogKind::Error, "memorystream::writeString: no free!"), 1);
    EXPECT_TRUE(s.writeString(std::string(5839, 'x')));

    s.clear();
    s.append(Bytes(5790, 1));
    // Unlike the text and blob writes, append() enlarges the buffer when it runs out: 5790 + 100
    // is 50 bytes too many. The bytes on both sides of the seam show that the old content survives
    // the growth.
    s.append(Bytes(100, 2));
    EXPECT_EQ(s.data().size(), 5840u + 200u);
    EXPECT_EQ(s.data()[5789], 1);
    EXPECT_EQ(s.data()[5790], 2);
    EXPECT_EQ(s.length(), 5890u);
    // length() is what is still unread, so skipping lowers it and done() brings it to zero.
    s.readSkip(4);
    EXPECT_EQ(s.length(), 5886u);
    s.done();
    EXPECT_EQ(s.length(), 0u);
    // clear() also takes a grown buffer back to its normal size.
    s.clear();
    EXPECT_EQ(s.data().size(), 5840u);
}

TEST(MemoryStream, PackedPositions) {
    struct Case {
        Bytes bytes;
        float x, z;
    };
    const Case xz[] = {
        {{0x00, 0x00, 0x00}, 0.0f, 0.0f},
        // 1 in the x bits, 1 with the sign in the z bits.
        {{0x08, 0x08, 0x80}, 1.0f, -1.0f},
        {{0x80, 0x00, 0x00}, -0.0f, 0.0f},
    };
    for (const Case& c : xz) {
        MemoryStream s = streamOf(c.bytes);
        const auto [x, z] = s.readPackXZ();
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(z, c.z);
        // -0.0f compares equal to 0.0f, so the sign has to be checked by itself.
        EXPECT_EQ(std::signbit(x), std::signbit(c.x));
    }
    // The top bit is the sign and 0x0400 stands for 1. The three values use up the stream, so a
    // fourth read must throw.
    MemoryStream y = streamOf(Wire{}.u16(0x0000).u16(0x8000).u16(0x0400));
    EXPECT_EQ(y.readPackY(), 0.0f);
    const float negativeZero = y.readPackY();
    EXPECT_TRUE(negativeZero == 0.0f && std::signbit(negativeZero));
    EXPECT_EQ(y.readPackY(), 1.0f);
    EXPECT_THROW(y.readPackY(), Net::StreamError);
}

// 65532 bytes of uint32s, then `extra` single bytes.
void fill(Net::Bundle& b, int extra) {
    for (int i = 0; i < 16383; ++i) b.writeUint32(static_cast<std::uint32_t>(i));
    for (int i = 0; i < extra; ++i) b.writeUint8(1);
}

// A length of -1 marks a message whose id is followed by a 16-bit body length; the fixed one has
// its four body bytes straight after the id. Neither has a handler, since they are only written
// here.
class BundleTest : public ::testing::Test {
protected:
    Net::Message::Ptr var =
        std::make_shared<Net::Message>(300, "Baseapp_var", -1, -1, std::vector<std::uint8_t>{}, nullptr);
    Net::Message::Ptr fixed =
        std::make_shared<Net::Message>(301, "Baseapp_fixed", 4, 0, std::vector<std::uint8_t>{}, nullptr);
    LogCapture log;

    // The finished messages as one run of bytes each.
    std::vector<Bytes> messages(const Net::Bundle& b) {
        // finished() keeps a list of streams for each message; joining them gives the bytes as the
        // server would see them, wherever the stream boundaries fall.
        std::vector<Bytes> out;
        for (const auto& m : b.finished()) {
            Bytes all;
            for (const auto& s : m) {
                const Bytes part = s->getbuffer();
                all.insert(all.end(), part.begin(), part.end());
            }
            out.push_back(all);
        }
        return out;
    }
    // Starting a message closes the one before it. The new one stays open and so does not show up
    // in finished().
    void finish(Net::Bundle& b) { b.newMessage(fixed); }
};

TEST_F(BundleTest, EachMessageStartsItsOwnStreamWithItsLengthPatchedIn) {
    Net::BundlePtr b = Net::Bundle::createObject();
    b->newMessage(var);
    b->writeUint8(1);
    b->writeUint16(2);
    b->newMessage(fixed);
    b->writeInt32(-1);
    b->newMessage(var);
    // Starting this third message finished the second; abandoning it leaves just the two.
    b->abandonMessage();
    EXPECT_EQ(b->finished().size(), 2u);
    // The length counts the body alone, 1 + 2 = 3, without the id or the length field itself.
    EXPECT_EQ(messages(*b)[0], Bytes(Wire{}.u16(300).u16(3).u8(1).u16(2)));
    EXPECT_EQ(messages(*b)[1], Bytes(Wire{}.u16(301).i32(-1)));
}

TEST_F(BundleTest, ALongMessageSpansStreamsAndCountsAllOfItsBody) {
    Net::BundlePtr b = Net::Bundle::createObject();
    b->newMessage(var);
    // 8000 bytes of body and four of header exceed one 5840-byte stream, which has room for 1459
    // of the numbers. The length sits in the first stream but must include what went into the
    // second.
    for (std::uint32_t i = 0; i < 2000; ++i) b->writeUint32(i);
    finish(*b);
    ASSERT_EQ(b->finished().size(), 1u);
    EXPECT_EQ(b->finished()[0].size(), 2u);
    const Bytes m = messages(*b)[0];
    ASSERT_EQ(m.size(), 4u + 8000u);
    EXPECT_EQ(Bytes(m.begin(), m.begin() + 4), Bytes(Wire{}.u16(300).u16(8000)));
    EXPECT_EQ(Bytes(m.end() - 4, m.end()), Bytes(Wire{}.u32(1999)));
}

TEST_F(BundleTest, AStringCountsWhatItPutsOnTheWireAlsoWhereAMessageSpansTwoStreams) {
    const struct {
        const char* what;
        std::string text;
        Bytes wire;
    } cases[] = {
        {"ASCII", "ann", {'a', 'n', 'n', 0}},
        {"a two-byte character", "j\xC3\xBCrgen", {'j', '?', 'r', 'g', 'e', 'n', 0}},
        {"a three-byte one", "\xE4\xB8\xAD", {'?', 0}},
        {"a four-byte one", "a\xF0\x9F\x90\x8D", {'a', '?', 0}},
        {"a stray byte", "Vi\xFFper", {'V', 'i', '?', 'p', 'e', 'r', 0}},
        {"a cut-off sequence", "z\xE4\xB8", {'z', '?', '?', 0}},
    };
    for (const auto& c : cases) {
        // Alone in one stream, and after a blob that leaves the first stream just room for the text,
        // so that the number after it opens the second.
        for (const bool spans : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (spans ? ", spanning two streams" : ""));
            // The header and the blob's count take four bytes each. For "ann", with four bytes on
            // the wire, the filler is 5840 - 4 - 4 - 4 = 5828, and the text ends on the stream's
            // last byte.
            const Bytes filler = spans ? Bytes(MemoryStream::BUFFER_MAX - 4 - 4 - c.wire.size(), 7) : Bytes{};
            Net::BundlePtr b = Net::Bundle::createObject();
            b->newMessage(var);
            if (spans) b->writeBlob(filler);
            b->writeString(c.text);
            b->writeInt32(-5);
            finish(*b);
            Wire body;
            if (spans) body.blob(filler);
            body.raw(c.wire).i32(-5);
            ASSERT_EQ(b->finished().size(), 1u);
            ASSERT_EQ(b->finished()[0].size(), spans ? 2u : 1u);
            EXPECT_EQ(messages(*b)[0],
                      Bytes(Wire{}.u16(300).u16(static_cast<std::uint16_t>(body.b.size())).raw(body)));
            if (spans) {
                // If the room needed were judged by the UTF-8 size, the longer texts would not fit
                // the first stream, and the second would hold more than this number.
                EXPECT_EQ(b->finished()[0][1]->getbuffer(), Bytes(Wire{}.i32(-5)));
            }
        }
    }
}

TEST_F(BundleTest, AMessageThatCannotBeWrittenWholeIsDroppedWhole) {
    struct Case {
        const char* what;
        std::function<void(Net::Bundle&)> fill;
        bool kept;
    };
    const Case cases[] = {
        // With the byte written first, 65532 + 1 + 1 bytes fill the 16-bit length field exactly.
        {"a body of 65534 bytes", [](Net::Bundle& b) { fill(b, 1); }, true},
        {"a body of 65535 bytes", [](Net::Bundle& b) { fill(b, 2); }, false},
        {"a text longer than a stream", [](Net::Bundle& b) { b.writeString(std::string(6000, 'x')); }, false},
        {"a blob longer than a stream", [](Net::Bundle& b) { b.writeBlob(Bytes(6000)); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share the fixture's log, so it is emptied to count the errors of each one
        // alone.
        log.clear();
        Net::BundlePtr b = Net::Bundle::createObject();
        b->newMessage(var);
        // This byte is in the stream before the failing write, so dropping the message has to take
        // back what was already written.
        b->writeUint8(9);
        c.fill(*b);
        b->newMessage(fixed);
        b->writeInt32(5);
        // Closes the fixed message, which must come out intact whether or not the one before it
        // was dropped.
        b->newMessage(var);
        const auto m = messages(*b);
        ASSERT_EQ(m.size(), c.kept ? 2u : 1u);
        EXPECT_EQ(m.back(), Bytes(Wire{}.u16(301).i32(5)));
        if (c.kept) {
            EXPECT_EQ(Bytes(m[0].begin(), m[0].begin() + 4), Bytes(Wire{}.u16(300).u16(65534)));
        }
        EXPECT_EQ(log.count(engine::LogKind::Error, "Bundle::fini: message(Baseapp_var)"), c.kept ? 0 : 1);
    }
}

TEST_F(BundleTest, SendingOnNoConnectionLogsAndKeepsThePoolsBalanced) {
    { Net::BundlePtr warm = Net::Bundle::createObject(); }
    // The block above has put a builder back in the pool, so the counts start from a state with
    // one to reuse.
    const std::size_t streams = Net::ObjectPool<MemoryStream>::idleCount();
    const std::size_t bundles = Net::ObjectPool<Net::Bundle>::idleCount();
    {
        Net::BundlePtr b = Net::Bundle::createObject();
        b->newMessage(var);
        // 12000 bytes of body need three streams, and all of them have to go back although nothing
        // is sent.
        for (int i = 0; i < 3000; ++i) b->writeUint32(1);
        b->send(nullptr);
    }
    EXPECT_EQ(log.count(engine::LogKind::Error, "Bundle::send: networkInterface invalid!"), 1);
    // The pool may end up larger, because streams made for this long message join it; the builder
    // was taken from the pool and returned, so its count must match exactly.
    EXPECT_GE(Net::ObjectPool<MemoryStream>::idleCount(), streams);
    EXPECT_EQ(Net::ObjectPool<Net::Bundle>::idleCount(), bundles);
    // The same builder comes back for the next message.
    Net::BundlePtr again = Net::Bundle::createObject();
    EXPECT_EQ(Net::ObjectPool<Net::Bundle>::idleCount(), bundles - 1);
}

}  // namespace
