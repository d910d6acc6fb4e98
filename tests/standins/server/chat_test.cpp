// Chat: lines to everybody online under the sender's own name, a short history, and the names
// players give themselves.
#include "server_fixture.hpp"

using namespace testing_support;
using namespace testing_support::local_server;

namespace {

class ChatTest : public ServerFixture {};

TEST_F(ChatTest, ALineReachesEveryoneUnderTheSendersOwnNameAndStaysInTheHistory) {
    RawPeer other;
    // A second player on a bare connection, there to show that a line reaches others and not only
    // its sender.
    ASSERT_TRUE(other.login(srv->port(), "u-kai", "pw", "Kai"));
    logIn();
    // The game sends the line with the name in front; a wrong name is put right.
    player()->baseCall("sendChatMsg", {std::string("[Someone]say:  hello 你好")});
    ASSERT_TRUE(awaitCall("Avatar.onSendChatMsg"));
    // The server puts the sender's real name in place of "Someone" and leaves the rest alone,
    // including the two spaces and the Chinese text.
    EXPECT_EQ(lastCall("Avatar.onSendChatMsg")->args[0].toString(), "[Ann]say:  hello 你好");
    auto heard = other.awaitCall("Avatar", "onSendChatMsg");
    ASSERT_TRUE(heard);
    EXPECT_EQ(server::Reader(heard->body).blob(), "[Ann]say:  hello 你好");

    for (int i = 0; i < 35; ++i) player()->baseCall("sendChatMsg", {fmt::format("[Ann]say:  line {}", i)});
    player()->baseCall("reqChatHistory", {});
    ASSERT_TRUE(awaitCall("Avatar.onReqChatHistory"));
    const auto& lines = lastCall("Avatar.onReqChatHistory")->args[0].as<Net::Value::List>();
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(lines.front().toString(), "[Ann]say:  line 5");
    EXPECT_EQ(lines.back().toString(), "[Ann]say:  line 34");
}

TEST_F(ChatTest, OverlongLinesAndNamesAreRefused) {
    logIn();
    player()->baseCall("sendChatMsg", {"[Ann]say:  " + std::string(241, 'x')});
    player()->baseCall("sendChatMsg", {std::string("[Ann]say:  ")});
    player()->cellCall("updateUserName", {std::string(37, 'n')});
    player()->cellCall("updateUserName", {std::string("")});
    player()->cellCall("updateUserName", {std::string("Ana\nBel")});
    // Asked for after all the refused calls, so that its answer marks the moment to check that
    // nothing was stored, sent out or renamed.
    player()->baseCall("reqChatHistory", {});
    ASSERT_TRUE(awaitCall("Avatar.onReqChatHistory"));
    EXPECT_TRUE(lastCall("Avatar.onReqChatHistory")->args[0].as<Net::Value::List>().empty());
    // Null means that no chat line came back to the sender at all.
    EXPECT_EQ(lastCall("Avatar.onSendChatMsg"), nullptr);
    EXPECT_EQ(prop("name").toString(), "Ann");

    // Letters outside ASCII and a symbol are allowed in a name, and the earlier refusals do not
    // stop a later valid change.
    player()->cellCall("updateUserName", {std::string("Анна ✿")});
    ASSERT_TRUE(awaitCall("Avatar.onUpdateUserName"));
    EXPECT_EQ(prop("name").toString(), "Анна ✿");
}

}  // namespace
