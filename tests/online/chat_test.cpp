// The chat screen: what it sends, how it shows what the server sends, and that a line is drawn as
// the plain text it is, whatever bytes it holds.
#include "../shell/screens/screens_fixture.hpp"

#include "config/game_save_data.hpp"
#include "engine/platform/device.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/ui/input_field.hpp"
#include "online/chat.hpp"
#include "online/chat_text.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct ChatScreen : testing_support::ScreensGame {
    void openChat() {
        loggedIn();
        ASSERT_TRUE(ok("tap jumpChat"));
        ok("wait 0.5");
        ASSERT_EQ(state()["scene"], "chat");
    }
    Chat& chat() {
        return *engine::Runtime::current().activeScene()->find("ChatCanvas")->getComponent<Chat>();
    }
};

TEST(ChatLines, TheMarkerIsShownInTheReadersLanguage) {
    struct Case {
        const char* language;
        const char* line;
        const char* shown;
    };
    const Case cases[] = {
        {"en", "[Lily]say:  hello", "[Lily]say:  hello"},
        {"zh", "[Lily]say:  hello", "[Lily]说:  hello"},
        {"zh", "[Mo]說: hi [Al]说: yo", "[Mo]说: hi [Al]说: yo"},
        // On an Arabic device the marker shrinks and the second blank stays before the text.
        {"ar", "[Lily]say:  hello", "[Lily]:  hello"},
        {"ar", "[Mo]說: hi", "[Mo]: hi"},
        {"en", "no marker at all", "no marker at all"},
    };
    for (const Case& c : cases) {
        engine::Device::setLanguage(c.language);
        EXPECT_EQ(Chat::convertSayTag(c.line), c.shown) << c.language << " " << c.line;
    }
    engine::Device::setLanguage("");
}

TEST(ChatLines, PlayersTextIsMadeSafeToDraw) {
    struct Case {
        std::string raw, shown;
    };
    const Case cases[] = {
        {"<b>bold</b> &amp;", "<b>bold</b> &amp;"},                // markup stays text
        {"caf\xC3\xA9 \xE4\xBD\xA0", "caf\xC3\xA9 \xE4\xBD\xA0"},  // valid UTF-8 is untouched
        {"a\xFF"
         "b",
         "a\xEF\xBF\xBD"
         "b"},                                                     // a stray byte
        {"\xC3", "\xEF\xBF\xBD"},                                  // a cut sequence at the end
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate is not UTF-8
        {"two\nlines\tand\x01", "two lines and "},
    };
    for (const Case& c : cases) EXPECT_EQ(online::plainDisplayText(c.raw), c.shown);
    EXPECT_EQ(online::firstChars("h\xC3\xA9llo", 2), "h\xC3\xA9");
}

TEST_F(ChatScreen, SendsTheTypedLineAndClearsTheField) {
    openChat();
    GameSaveData::cPlayerName = "Lily";
    takeFired();
    ok("tap clickSendChatMsg");
    EXPECT_TRUE(firedNamed(takeFired(), "sendChatMsg").empty()) << "an empty field sends nothing";

    ok("tap input");
    ok("type hello");
    ok("tap clickSendChatMsg");
    const auto sent = firedNamed(takeFired(), "sendChatMsg");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].args, (std::vector<std::string>{"[Lily]say:  hello"}));
    EXPECT_EQ(chat().inputTextLabel->text(), "");
    // Only what the server sends back is listed.
    EXPECT_FALSE(shows("[Lily]say:  hello"));
}

TEST_F(ChatScreen, ShowsTheHistoryAndNewLinesAndSaysSoWhenEmpty) {
    openChat();
    EXPECT_EQ(firedNamed(takeFired(), "reqChatHistory").size(), 1u);
    EXPECT_TRUE(shows("No messages yet. Say hello!"));

    // Another player's history and an empty one change nothing.
    answer("onReqChatHistory", {stranger, Net::Value::List{"[X]say:  not mine"}});
    answer("onReqChatHistory", {player, Net::Value::List{}});
    EXPECT_FALSE(shows("[X]say:  not mine"));
    EXPECT_TRUE(shows("No messages yet. Say hello!"));

    answer("onReqChatHistory", {player, Net::Value::List{"[Ann]say:  hi", "[Bo]say:  <i>yo</i>\xFF"}});
    auto shown = texts();
    EXPECT_TRUE(has(shown, "[Ann]say:  hi"));
    EXPECT_TRUE(has(shown, "[Bo]say:  <i>yo</i>\xEF\xBF\xBD"));
    EXPECT_FALSE(has(shown, "No messages yet. Say hello!"));

    // A line from anyone is added after them; a fresh history replaces the list.
    answer("onAddAChatMsg", {stranger, "[Cy]say:  late"});
    shown = texts();
    const auto at = [&](const std::string& t) {
        return std::find(shown.begin(), shown.end(), t) - shown.begin();
    };
    EXPECT_LT(at("[Bo]say:  <i>yo</i>\xEF\xBF\xBD"), at("[Cy]say:  late"));
    shot("chat_lines");
    answer("onReqChatHistory", {player, Net::Value::List{"[Dee]say:  new"}});
    EXPECT_FALSE(shows("[Ann]say:  hi"));
    EXPECT_TRUE(shows("[Dee]say:  new"));
    EXPECT_TRUE(state()["errors"].empty()) << state()["errors"].dump();
}

TEST_F(ChatScreen, AsksForTheHistoryOncePerOpeningAndStopsListeningWhenLeft) {
    openChat();
    ok("tap jumpBackMain");
    ok("wait 0.5");
    ASSERT_EQ(state()["scene"], "main");
    openChat();
    EXPECT_EQ(firedNamed(takeFired(), "reqChatHistory").size(), 2u);
    ok("tap jumpBackMain");
    ok("wait 0.5");
    // A line for a screen that is gone goes nowhere and harms nothing.
    answer("onAddAChatMsg", {player, "[Ann]say:  anyone?"});
    EXPECT_EQ(state()["scene"], "main");
    EXPECT_TRUE(state()["errors"].empty());
}

}  // namespace
