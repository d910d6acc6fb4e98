// Cutting received bytes into messages, whatever pieces they come in.
#include "log_capture.hpp"
#include "wire.hpp"

#include "netclient/client_handlers.hpp"
#include "netclient/event.hpp"
#include "netclient/message.hpp"
#include "netclient/message_reader.hpp"
#include "netclient/net_app.hpp"

#include <gtest/gtest.h>

namespace {

using namespace testing_support;

// Feeds hand-built bytes to a MessageReader and judges by the events that come out which messages
// were read. SetUp puts five ids into the static message tables, and the reader takes its body
// lengths and handlers from there. Handlers report through out events, so kicks and failures
// change only once processOutEvents has run. The last test sends its bytes through a socket pair
// and a PacketReceiver instead.
class Reader : public ::testing::Test {
protected:
    void SetUp() override {
        // Events and message tables are static and outlast a test, so both are emptied before this
        // one fills them.
        Net::Event::clear();
        Net::NetApp::resetMessages();
        app = std::make_unique<Net::NetApp>(Net::NetArgs{});
        // 700 and 701 share a handler but differ in framing: 700 has a fixed body of 2 bytes,
        // while -1 means that a length field follows the id.
        add(700, 2, "Client_onKicked", 0, {3});
        add(701, -1, "Client_onKicked", -1, {});
        add(702, -1, "Client_onSomethingNew", -1, {});
        add(703, -1, "Client_onLoginFailed", -1, {});
        add(704, 0, "Client_onSomethingNew", 0, {});
        Net::Event::registerOut("onKicked", &owner, "onKicked",
                                [this](std::uint16_t code) { kicks.push_back(code); });
        Net::Event::registerOut("onLoginFailed", &owner, "onLoginFailed",
                                [this](std::uint16_t code) { failures.push_back(code); });
    }
    void TearDown() override {
        app.reset();
        Net::Event::clear();
    }
    void add(std::uint16_t id, std::int16_t len, const char* name, std::int8_t argsType,
             std::vector<std::uint8_t> args) {
        // The message is entered even if no handler has that name, so that the reader still knows
        // its length and can skip it.
        Net::Message::tables().clientMessages[id] =
            std::make_shared<Net::Message>(id, name, len, argsType, args, Net::findClientHandler(name));
    }
    // Feeds the bytes in runs of the given size.
    void feed(const Bytes& bytes, std::size_t run) {
        // The last run is cut to what is left: 10 bytes in runs of 3 go in as 3, 3, 3 and 1.
        for (std::size_t at = 0; at < bytes.size(); at += run)
            reader.process(bytes.data(), static_cast<std::uint32_t>(at),
                           static_cast<std::uint32_t>(std::min(run, bytes.size() - at)));
        Net::Event::processOutEvents();
    }

    // Declared first, so it is built before the app and the reader and destroyed after them, and
    // hears what they log.
    LogCapture log;
    std::unique_ptr<Net::NetApp> app;
    Net::MessageReader reader;
    // Holds nothing; only its address is used, as the owner in registerOut.
    struct {
    } owner;
    std::vector<std::uint16_t> kicks, failures;
};

TEST_F(Reader, MessagesArriveWholeWhateverPiecesTheyComeIn) {
    Wire w;
    w.u16(700).u16(1);                                       // fixed, decoded by the table's types
    w.u16(701).u16(2).u16(2);                                // variable, read by the handler itself
    w.u16(704);                                              // no body and no handler: skipped
    w.u16(702).u16(0);                                       // an empty body, dispatched at once
    // 0xFFFF in the length field means that the real length follows in four bytes; 70000 does not
    // fit in 16 bits.
    w.u16(702).u16(0xFFFF).u32(70000).raw(Bytes(70000, 7));  // an extended length
    w.u16(703).u16(4).u16(9).u16(0);                         // a short body: its handler fails alone
    // This third kick arrives only if the reader stepped over exactly the 4 bytes of the failed
    // message before it.
    w.u16(700).u16(3);
    const Bytes all = w;
    // The same reader serves every round, so each must end on a message boundary. The stream is
    // 70036 bytes, which makes 48 calls at 1460 bytes a run.
    for (std::size_t run : {std::size_t{1}, std::size_t{3}, std::size_t{1460}, all.size()}) {
        SCOPED_TRACE(run);
        kicks.clear();
        log.clear();
        feed(all, run);
        EXPECT_EQ(kicks, (std::vector<std::uint16_t>{1, 2, 3}));
        EXPECT_TRUE(failures.empty());
        EXPECT_EQ(log.count(engine::LogKind::Error, "Client_onLoginFailed(703) failed"), 1);
        EXPECT_EQ(reader.state, Net::MessageReader::READ_STATE_MSGID);
        EXPECT_FALSE(reader.broken());
    }
    // One and a half messages: the first now, the rest when its bytes come.
    kicks.clear();
    const Bytes two = Wire{}.u16(700).u16(5).u16(700).u16(6);
    // Five bytes are the first message and one byte of the second one's id, which the reader must
    // keep until the other three come.
    reader.process(two.data(), 0, 5);
    Net::Event::processOutEvents();
    EXPECT_EQ(kicks, (std::vector<std::uint16_t>{5}));
    reader.process(two.data(), 5, 3);
    Net::Event::processOutEvents();
    EXPECT_EQ(kicks, (std::vector<std::uint16_t>{5, 6}));
}

TEST_F(Reader, BytesThatCannotBeFramedStopTheReader) {
    struct Case {
        const char* what;
        Bytes bytes;
    };
    // Each case ends with a valid kick, which would show in kicks if the reader went on past the
    // bad part. The second length is a single byte over the limit.
    const Case cases[] = {
        {"an unknown id", Wire{}.u16(999).u16(700).u16(1)},
        {"a body above 16 MiB", Wire{}.u16(702).u16(0xFFFF).u32(16u * 1024 * 1024 + 1).u16(700).u16(1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new reader for each case, so that broken() cannot carry over from the one before.
        Net::MessageReader r;
        kicks.clear();
        r.process(c.bytes.data(), 0, static_cast<std::uint32_t>(c.bytes.size()));
        Net::Event::processOutEvents();
        EXPECT_TRUE(r.broken());
        EXPECT_TRUE(kicks.empty());
    }
    // One error for each of the two cases; the log is not cleared between them.
    EXPECT_EQ(log.count(engine::LogKind::Error, "the connection cannot be read further"), 2);
}

TEST_F(Reader, EveryHandlerOfTheProtocolIsThere) {
    // An exact count: adding or removing a handler means changing this number.
    EXPECT_EQ(Net::allClientHandlers().size(), 63u);
    for (const char* name :
         {"Client_onUpdateData_xyz_yr", "Client_onUpdateData_ypr", "Client_onCreatedProxies",
          "Client_onRemoteMethodCallOptimized", "Client_onStreamDataCompleted"})
        EXPECT_TRUE(Net::findClientHandler(name)) << name;
    EXPECT_FALSE(Net::findClientHandler("Client_onUpdateData_xy"));
}

}  // namespace

#include "netclient/packet_receiver.hpp"

#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace {

TEST_F(Reader, AStreamMuchLongerThanTheReceiveRingWrapsThroughItWhole) {
    int ends[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    {
        // 13 bytes: messages of 4 never line up with the ring's end.
        Net::PacketReceiver receiver(ends[0], 13, 1);
        receiver.startRecv();
        Bytes all;
        // 500 messages of 4 bytes are 2000 bytes, which go round the 13-byte ring more than 150
        // times.
        for (std::uint16_t i = 0; i < 500; ++i) {
            const Bytes m = Wire{}.u16(700).u16(i);
            all.insert(all.end(), m.begin(), m.end());
        }
        // Pieces of up to 7 bytes split messages as well: the first holds one message and three
        // bytes of the next.
        std::thread server([&] {
            std::size_t done = 0;
            while (done < all.size()) {
                const ssize_t n =
                    ::send(ends[1], all.data() + done, std::min<std::size_t>(7, all.size() - done), 0);
                if (n <= 0) break;
                done += static_cast<std::size_t>(n);
            }
        });
        // If messages go missing, the loop ends after ten seconds and the count below fails, where
        // it would otherwise spin forever.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (kicks.size() < 500 && std::chrono::steady_clock::now() < deadline) {
            receiver.process();
            Net::Event::processOutEvents();
        }
        // Joined before the assertions, because a failing ASSERT returns from the test, and
        // destroying a thread that is still joinable terminates the program.
        server.join();
        ASSERT_EQ(kicks.size(), 500u);
        // Each code equals its position, so a lost, repeated or reordered message shows.
        for (std::uint16_t i = 0; i < 500; ++i) ASSERT_EQ(kicks[i], i);
        ::shutdown(ends[0], SHUT_RDWR);
    }
    ::close(ends[0]);
    ::close(ends[1]);
}

}  // namespace
