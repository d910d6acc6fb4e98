// A thread of the client that cannot be started, as in a process out of threads: each start the
// client makes is refused in turn, and what the thread was for fails, logged, with no exception
// out of the step.
#include "client_fixture.hpp"

#include "netclient/thread_start.hpp"

#include <system_error>

namespace {

using namespace testing_support;
using Kind = Net::ThreadStart::Kind;

class RefusedThread : public ClientFixture {
protected:
    void TearDown() override {
        Net::ThreadStart::beforeStart = nullptr;
        ClientFixture::TearDown();
    }
    static void refuse(Kind refused) {
        Net::ThreadStart::beforeStart = [refused](Kind kind) {
            if (kind == refused)
                throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        };
    }
};

TEST_F(RefusedThread, AConnectThatCannotStartAThreadFailsAndASendIsDropped) {
    struct Case {
        Kind kind;
        const char* host;
        const char* error;  // the line that says what could not start
        bool reaches;       // the connection reaches the server
        bool connects;      // and the connect succeeds
    };
    const Case cases[] = {
        {Kind::Connect, "127.0.0.1", "the connect could not start", false, false},
        {Kind::Lookup, "localhost", "host name lookup of 'localhost' could not start", false, false},
        {Kind::Receive, "127.0.0.1", "the receiver could not start", true, false},
        {Kind::Send, "127.0.0.1", "the sender could not start", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        events.clear();
        log.clear();
        // Stepped here, so that anything thrown out of a step would end the test.
        Net::NetArgs args;
        args.ip = c.host;
        args.port = loginapp.port();
        args.isMultiThreads = false;
        app = std::make_unique<Net::NetApp>(args);
        threaded_ = false;
        refuse(c.kind);
        Net::Event::fireIn("login", {"ann", "secret", Net::Value::Bytes{}});
        EXPECT_TRUE(awaitEvent(c.connects ? "onConnectStatus(True)" : "onConnectStatus(False)"));
        EXPECT_TRUE(pumpUntil([&] { return log.count(engine::LogKind::Error, c.error) >= 1; }));
        // The log-in heard of it as of any connect that failed.
        EXPECT_EQ(log.count(engine::LogKind::Error, "Net::login_loginapp(): connect"), c.connects ? 0 : 1);
        if (c.reaches) {
            ASSERT_TRUE(accept(loginapp));
        }
        if (c.connects) {
            // The hello was dropped; once threads start again the next message goes out.
            EXPECT_FALSE(loginapp.next(std::chrono::milliseconds(0)));
            Net::ThreadStart::beforeStart = nullptr;
            Net::Event::fireIn("login", {"ann", "secret", Net::Value::Bytes{}});
            ASSERT_TRUE(accept(loginapp));
            EXPECT_EQ(receive(loginapp).id, server::Loginapp_hello);
        }
        Net::ThreadStart::beforeStart = nullptr;
        app.reset();
        Net::NetApp::resetMessages();
    }
}

}  // namespace
