// The log-in manager on its own, in a runtime of its own: when it starts attempts, how it makes
// and picks an avatar, and where the server's records, public calls and notices land.
#include "../config/config_fixture.hpp"

#include "config/game_config.hpp"
#include "config/game_save_data.hpp"
#include "config/localized_terms.hpp"
#include "config/status_line.hpp"
#include "engine/core/time.hpp"
#include "engine/object/game_object.hpp"
#include "engine/platform/device.hpp"
#include "engine/scene/scene.hpp"
#include "netclient/event.hpp"
#include "netclient/net_app.hpp"
#include "online/avatar.hpp"
#include "online/cs2lua_interface.hpp"
#include "online/login.hpp"
#include "online/vocabulary.hpp"

#include <cmath>

namespace {

// Runs the real Login component inside a small scene and records the in events it fires, so a test
// can check what would go out without a server. Tests let game time pass with until, then play the
// server's part by calling Login's handlers directly or by firing out events. What Login asks for
// is read back through named, and the rest from the shared statics of GameSaveData, GameConfig and
// StatusLine.
struct LoginFixture : configtest::Fixture {
    struct FiredIn {
        std::string name;
        std::vector<Net::Value> args;
        float at;
    };
    // Grows only while until runs the in pass, and `at` is the game time of that delivery, so a
    // request fired by a direct handler call shows up here only after a further until.
    std::vector<FiredIn> fired;
    // Only its address matters: it is the key under which the in handlers are registered.
    int listener = 0;

    // The handlers are registered before the scene is loaded, so not even the first log-in event
    // can pass unrecorded.
    LoginFixture() {
        Net::Event::clear();
        for (const char* name : {vocab::in::login, vocab::in::reqCreateAvatar, vocab::in::selectAvatarGame,
                                 vocab::in::updateUserName})
            Net::Event::registerIn(name, &listener, name, [this, name](const Net::Event::Args& args) {
                fired.push_back({name, *args, engine::Time::time()});
            });
        // Login is added while its object is off, and the fixture never turns it on;
        // CheckCreateLogin gets the reference to do so.
        rt->registerScene("main", [](engine::Scene& s) {
            engine::GameObject& login = s.create("Login");
            login.setActive(false);
            login.addComponent<Login>();
            s.create("CheckCreateLogin").addComponent<CheckCreateLogin>().LoginObj =
                engine::Ref<engine::GameObject>(&login);
        });
        rt->loadSceneNow("main");
    }
    // The registered handlers hold `this`, so they must be gone before the fixture is.
    ~LoginFixture() override { Net::Event::clear(); }

    // Dereferences the instance unchecked, so a test has to run some frames with until before its
    // first call.
    Login& login() { return *Login::_instance->get(); }
    // Frames until the game clock reaches `seconds`, with the event passes of both sides.
    void until(float seconds) {
        // The target is an absolute clock reading, not a duration: until(2) after until(2.5) runs
        // no frame at all. The clock may pass the target by part of a frame, which is why the
        // timing checks allow a tolerance. Out events go first, so an in event fired by an out
        // handler is still delivered in the same turn.
        while (engine::Time::time() < seconds) {
            rt->frame();
            Net::Event::processOutEvents();
            Net::Event::processInEvents();
        }
    }
    std::vector<FiredIn> named(const std::string& name) const {
        std::vector<FiredIn> out;
        for (const auto& f : fired)
            if (f.name == name) out.push_back(f);
        return out;
    }
    // The player flag is what tells the two kinds apart for Login; the ids 7 and 8 merely keep
    // them distinct.
    std::shared_ptr<Net::Avatar> avatar(bool player) {
        auto a = std::make_shared<Net::Avatar>(player ? 7 : 8);
        a->className = "Avatar";
        a->setPlayer(player);
        return a;
    }
    static Net::Value avatarList(std::initializer_list<std::pair<std::uint64_t, const char*>> entries) {
        Net::AvatarTable t;
        for (auto [id, name] : entries) t.add({{"dbid", id}, {"name", name}});
        return t.toValue();
    }
};

TEST_F(LoginFixture, AttemptsBeginASecondInAndAgainAMinuteAfterTheLastBeganUnlessFinished) {
    until(2.5f);
    auto logins = named(vocab::in::login);
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_NEAR(logins[0].at, 1.0f, 0.05f);
    EXPECT_EQ(logins[0].args[0], Net::Value(GameSaveData::cUniqId.get()));
    EXPECT_EQ(logins[0].args[1], Net::Value(GameConfig::defaultPasswd.get()));
    EXPECT_EQ(logins[0].args[2].as<Net::Value::Bytes>().size(), 21u);

    // Nothing finished: the check at 60 s begins the next attempt.
    until(70);
    // The list is cumulative, so the count of 2 also proves that no extra attempt began between
    // 2.5 s and 70 s.
    logins = named(vocab::in::login);
    ASSERT_EQ(logins.size(), 2u);
    EXPECT_NEAR(logins[1].at, 61.0f, 0.05f);

    // Finished at 70 s, the connection is lost at 100 s: the first check at or after 120 s
    // (a minute after the last attempt began) begins again.
    login().onAvatarEnterWorld(1, 7, avatar(true));
    EXPECT_TRUE(Login::bLoginFinished);
    until(100);
    // This only queues the event; the finished flag falls in the first out pass of the until that
    // follows.
    Net::Event::fireOut(vocab::out::onDisableConnect);
    until(125);
    EXPECT_FALSE(Login::bLoginFinished);
    logins = named(vocab::in::login);
    ASSERT_EQ(logins.size(), 3u);
    EXPECT_NEAR(logins[2].at, 121.0f, 0.05f);
}

TEST_F(LoginFixture, ANewAccountGetsExactlyOneAvatarWithARandomName) {
    until(0.1f);
    login().onReqAvatarList(avatarList({}));
    // The second empty list arrives before the first request has even been delivered, so Login
    // itself has to remember that it already asked.
    login().onReqAvatarList(avatarList({}));
    // Runs the in pass that records the request, while staying short of the first log-in attempt
    // at 1 s.
    until(0.2f);
    auto requests = named(vocab::in::reqCreateAvatar);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].args[0], Net::Value(std::uint8_t{1}));
    const std::string name = requests[0].args[1].as<std::string>();
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(GameSaveData::cPlayerName.get(), name);

    // Result 0 makes the new avatar the one to play, so its id 55 is chosen; a nonzero result, as
    // 4 below, is shown with its code.
    login().onCreateAvatarResult(0, {{"dbid", std::uint64_t{55}}, {"name", name}},
                                 avatarList({{55, name.c_str()}}));
    EXPECT_EQ(login().check_get_enterdbid(), 55u);
    login().onCreateAvatarResult(4, {}, avatarList({}));
    EXPECT_EQ(StatusLine::labelMsg.get(), "Error creating avatar, errcode=4");
}

TEST_F(LoginFixture, TheFirstAvatarWithAnIdAndANameIsPlayed) {
    until(0.1f);
    // Id 0 and the empty name rule out the first two entries, so 32 is taken, and 33 is ignored
    // although it would fit too.
    login().onReqAvatarList(avatarList({{0, "Zero"}, {31, ""}, {32, "Fern"}, {33, "Reed"}}));
    EXPECT_EQ(login().check_get_enterdbid(), 32u);
    // No entry fits: the earlier choice stands.
    login().onReqAvatarList(avatarList({{0, "Zero"}}));
    EXPECT_EQ(login().check_get_enterdbid(), 32u);
}

TEST_F(LoginFixture, ThePlayersRecordsLandInTheProfileAndNobodyElses) {
    until(0.1f);
    auto me = avatar(true), other = avatar(false);
    for (const vocab::RecordProperty& r : vocab::recordProperties()) {
        SCOPED_TRACE(std::string(r.name));
        const std::string event = "set_" + std::string(r.name);
        // The four firings are delivered in one pass. The other avatar's 5 is ignored, the
        // player's 42 is stored, the 6 must not overwrite it, and the text is refused without
        // touching the field, which leaves 42.
        Net::Event::fireOut(event, {other, std::int32_t{5}});
        Net::Event::fireOut(event, {me, std::int32_t{42}});
        Net::Event::fireOut(event, {other, std::int32_t{6}});
        Net::Event::fireOut(event, {me, "not a number"});
        Net::Event::processOutEvents();
        EXPECT_EQ(r.field->get(), 42);
    }
    // One refused text for each entry of recordProperties, so this count has to change whenever a
    // record is added or removed.
    EXPECT_EQ(logged("not an int"), 14);
}

TEST_F(LoginFixture, PublicCallsGoToTheirReceivers) {
    until(0.1f);
    auto me = avatar(true);
    int bought = -1;
    // The callback refers to the local `bought`, so the shop is detached under the same key before
    // the test returns. Starting at -1 lets the 1 below prove that the callback ran.
    cs2LuaInterface::attachShop({this, {}, [&](int result, const std::string&) { bought = result; }});
    login().onPublicAvatarRPC(me.get(), "serverInitReliveConfig", "1|1|1|1|1|1|1|1");
    EXPECT_TRUE(GameConfig::haveReliveChance(0, 0));
    EXPECT_FALSE(GameConfig::haveReliveChance(0, 1));
    login().onPublicAvatarRPC(me.get(), "onBuySkin", R"({"result": 1, "msg": "blue"})");
    EXPECT_EQ(bought, 1);
    // Text that is no number is not swallowed: the exception reaches whoever delivered the call.
    EXPECT_THROW(login().onPublicAvatarRPC(me.get(), "setInterstitialInterval", "ten"), std::exception);
    cs2LuaInterface::detachShop(this);
}

TEST_F(LoginFixture, ProgressStaysQuietButFailuresAndChatLinesShow) {
    until(0.1f);
    ASSERT_FALSE(GameConfig::bShowLoginInfo);
    login().onConnectStatus(true);
    login().onLoginSuccessfully(1, 2, nullptr);
    EXPECT_EQ(StatusLine::labelMsg.get(), "");
    login().onLoginFailed(7);
    EXPECT_EQ(StatusLine::labelMsg.get(), "Login is failed, err=7");
    // A line heard through an avatar that is not the player's is dropped, so the earlier failure
    // text stays in place.
    login().onMainReceiveChatMsg(avatar(false).get(), "Fern: hi");
    EXPECT_EQ(StatusLine::labelMsg.get(), "Login is failed, err=7");
    login().onMainReceiveChatMsg(avatar(true).get(), "Moss: hi");
    EXPECT_EQ(StatusLine::labelMsg.get(), "Moss: hi");
}

// The refusals are shown in the player's language; the server's own word for the error, which
// has no translation, follows as it came.
TEST_F(LoginFixture, RefusalsAreShownInThePlayersLanguageWithTheServersWordKept) {
    until(0.1f);
    struct Case {
        const char* language;
        std::string kicked, failed;
    };
    for (const Case& c : {Case{"en", "Kick, disconnect!, reason=9", "Login is failed, err=7"},
                          Case{"zh", "已被踢出，连接断开！原因：9", "登录失败，错误：7"},
                          Case{"ar", "تم طردك وقُطع الاتصال! السبب: 9", "فشل تسجيل الدخول، الخطأ: 7"}}) {
        engine::Device::setLanguage(c.language);
        login().onKicked(9);
        EXPECT_EQ(StatusLine::labelMsg.get(), c.kicked) << c.language;
        login().onLoginFailed(7);
        EXPECT_EQ(StatusLine::labelMsg.get(), c.failed) << c.language;
        // A translated line that holds the address keeps it.
        GameConfig::bShowLoginInfo = true;
        login().onConnectStatus(false);
        // Only the tail of the address, port 0 and the closing bracket, is looked for, because the
        // wording around it differs by language.
        EXPECT_NE(StatusLine::labelMsg.get().find(":0)"), std::string::npos) << c.language;
        // Off again, so that the next language's refusals are also checked with progress messages
        // disabled.
        GameConfig::bShowLoginInfo = false;
    }
    engine::Device::setLanguage("");

    // A code that the client's error table does not know is still shown, as its number.
    Net::NetApp client{Net::NetArgs{}};
    login().onLoginBaseappFailed(12);
    EXPECT_EQ(StatusLine::labelMsg.get(), "LoginBaseapp is failed, err=12");
}

TEST_F(LoginFixture, TheNoticeThatTheLogInIsNotDoneStaysItsFiveSecondsWhenTheLogInFinishes) {
    until(1.0f);
    const std::string waiting = LocalizedTerms::Connecting_to_server__please_try_again_later();
    StatusLine::info(waiting);
    // Read from the clock rather than taken as 1.0, since until may have run slightly past it; the
    // limits below leave little room around five seconds.
    const float setAt = engine::Time::time();
    until(setAt + 2.0f);
    // The log-in finishes two seconds into the notice, which must neither clear it early nor start
    // its time afresh.
    login().onAvatarEnterWorld(1, 7, avatar(true));
    ASSERT_TRUE(Login::bLoginFinished.get());
    until(setAt + 4.9f);
    EXPECT_EQ(StatusLine::shownText(), waiting);
    until(setAt + 5.05f);
    EXPECT_FALSE(StatusLine::showing());
    EXPECT_EQ(StatusLine::shownText(), "");
}

TEST_F(LoginFixture, ARenameWaitsForAFinishedLogin) {
    until(0.1f);
    // Asked for before the log-in is finished, this name is dropped and not kept for later: the
    // one request recorded below carries "Fern".
    Login::update_avatar_name("Moss");
    auto me = avatar(true);
    login().onAvatarEnterWorld(1, 7, me);
    Login::update_avatar_name("Fern");
    until(0.2f);
    auto renames = named(vocab::in::updateUserName);
    ASSERT_EQ(renames.size(), 1u);
    EXPECT_EQ(renames[0].args[0], Net::Value("Fern"));
}

TEST_F(LoginFixture, ALaterCopyOfTheLogInObjectStaysOff) {
    until(0.1f);
    // Kept from before the scene change, to show that the same Login is still the instance
    // afterwards.
    engine::Ref<Login> first = Login::_instance.get();
    engine::Ref<engine::GameObject> second;
    rt->registerScene("other", [&second](engine::Scene& s) {
        engine::GameObject& login = s.create("Login2");
        second = engine::Ref<engine::GameObject>(&login);
        login.setActive(false);
        login.addComponent<Login>();
        s.create("CheckCreateLogin").addComponent<CheckCreateLogin>().LoginObj =
            engine::Ref<engine::GameObject>(&login);
    });
    // The scene's builder runs during the frames that follow and writes to `second`, which
    // therefore has to outlive them.
    rt->loadScene("other");
    until(0.3f);
    EXPECT_EQ(Login::_instance->get(), first.get());
    // Makes sure that the other scene was built and its object still exists; otherwise the check
    // that it stayed off would have nothing to look at.
    ASSERT_TRUE(second.get());
    EXPECT_FALSE(second->activeSelf());
}

}  // namespace
