// The profile screen: the records it shows and the rename, with the limits counted as the server
// counts them.
#include "screens_fixture.hpp"

#include "config/game_save_data.hpp"
#include "config/user_game_data.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/label.hpp"
#include "shell/screens/name.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// Opens the profile screen from the menu and works it as a player would: rename() puts text into
// the input field, taps the confirm button and lets a moment pass, then result() reads the
// message. The name lives in GameSaveData, so tests compare both the message and the stored name.
// openProfile() has to run before the other helpers, which look for the canvas in the active
// scene.
struct ProfileScreen : testing_support::ScreensGame {
    void openProfile() {
        ASSERT_TRUE(ok("tap jumpName"));
        ok("wait 0.5");
        ASSERT_EQ(state()["scene"], "name");
    }
    Name& screen() {
        // Looked up on every call and not kept, because a scene change or a restarted game would
        // leave an old reference dangling.
        return *engine::Runtime::current().activeScene()->find("NameCanvas")->getComponent<Name>();
    }
    std::string result() { return screen().retMsgLabel->text(); }
    void rename(const std::string& name) {
        screen().inputTextLabel->setText(name);
        ASSERT_TRUE(ok("tap confirmName"));
        ok("wait 0.05");
    }
};

TEST_F(ProfileScreen, ShowsEveryRecordAndTheCoins) {
    // Every value differs from the others, so a record written to the wrong label would be
    // noticed.
    GameSaveData::maxClassicLength = 321;
    GameSaveData::maxLimitKill = 4;
    GameSaveData::maxPvpFreeKill = 9;
    GameSaveData::maxPveRoyaleChicken = 2;
    GameSaveData::maxPveColorScore = 77;
    userGameData::goldMoney = 250;
    openProfile();
    EXPECT_EQ(screen().classicLengthLabel->text(), "321");
    EXPECT_EQ(screen().limitKillLabel->text(), "4");
    EXPECT_EQ(screen().pvpFreeKillLabel->text(), "9");
    EXPECT_EQ(screen().pveRoyaleChickenLabel->text(), "2");
    EXPECT_EQ(screen().pveColorScore->text(), "77");
    EXPECT_EQ(screen().goldMoneyLabel->text(), "250");
    EXPECT_EQ(screen().inputTextLabel->text(), GameSaveData::cPlayerName.get());
    EXPECT_EQ(result(), "");
}

TEST_F(ProfileScreen, NamesOfOneToSixteenUnitsAreTakenAsTyped) {
    struct Case {
        std::string name;
        bool taken;
    };
    // Lengths count UTF-16 units, not bytes or characters. The snake is one character of four
    // UTF-8 bytes but two units, so 15 + 2 = 17 is refused and 14 + 2 = 16 is taken. The two
    // Chinese characters are six bytes and still only two units.
    const Case cases[] = {
        {"", false},
        {"Sixteen chars ok", true},
        {"Seventeen chars!!", false},
        {"   ", true},                               // blanks are a name too
        {"\xE5\xB0\x8F\xE8\x9B\x87", true},          // two Chinese characters, two units
        {"abcdefghijklmno\xF0\x9F\x90\x8D", false},  // 15 + a snake that takes two units
        {"abcdefghijklmn\xF0\x9F\x90\x8D", true},
    };
    openProfile();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, taken before the rename, so a refused name can be shown to have left the old one
        // alone.
        const std::string before = GameSaveData::cPlayerName;
        rename(c.name);
        if (c.taken) {
            EXPECT_EQ(result(), "Rename successful");
            EXPECT_EQ(GameSaveData::cPlayerName.get(), c.name);
        } else {
            EXPECT_EQ(result(), c.name.empty() ? "Input is too short, please input again...."
                                               : "Input is too long, please input again....");
            EXPECT_EQ(GameSaveData::cPlayerName.get(), before);
        }
    }
}

TEST_F(ProfileScreen, ARenameWhileOfflineIsKeptAfterARestartAndTellsNoServer) {
    openProfile();
    rename("Bramble");
    EXPECT_TRUE(firedNamed(takeFired(), "updateUserName").empty()) << "no avatar, no server call";
    // Nothing here calls Save(), so the name can survive the restart only if the rename stored it.
    startGame(offline(11), true);
    ok("wait 0.2");
    EXPECT_EQ(GameSaveData::cPlayerName.get(), "Bramble");
    EXPECT_TRUE(shows("Bramble")) << "the menu shows the new name";
}

}  // namespace

namespace {

TEST_F(ProfileScreen, ANameThatIsNotUtf8IsShownAsPlainText) {
    // The byte FF never occurs in valid UTF-8, so it stands for a damaged save.
    GameSaveData::cPlayerName = std::string("<i>Ann\xFF");
    GameSaveData::Save();
    open("main");
    ok("wait 0.3");
    // The bad byte turns into U+FFFD, the three bytes EF BF BD, while the tag stays visible as
    // typed instead of making the text italic.
    EXPECT_TRUE(shows("<i>Ann\xEF\xBF\xBD")) << state()["texts"].dump();
    openProfile();
    EXPECT_EQ(screen().inputTextLabel->text(), "<i>Ann\xEF\xBF\xBD");
    EXPECT_TRUE(state()["errors"].empty());
}

}  // namespace
