// Entities over loopback: held-back properties, entering and leaving the world, aliases, volatile
// positions, server calls, the game's cell calls and the player's own position going out.
#include "client_fixture.hpp"

#include <cstring>
#include <numbers>

namespace {

using namespace testing_support;
namespace srv = testing_support::server;

class ServerWorld : public ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        start();
        firstLogin();
        // The account's base property reaches its setter a moment after the log-in's last
        // message, on the client's thread; the tests start once it has, with an empty journal.
        ASSERT_TRUE(pumpUntil([] {
            for (const std::string& line : ScriptJournal::get().take())
                if (line.starts_with("Account.set_common_prop(accountName")) return true;
            return false;
        }));
        events.clear();
    }
    void send(const Bytes& b) { baseapp.send(b); }
    // Waits for the script journal to hold this many lines.
    std::vector<std::string> journal(std::size_t n) {
        std::vector<std::string> got;
        pumpUntil([&] {
            for (auto& l : ScriptJournal::get().take()) got.push_back(std::move(l));
            return got.size() >= n;
        });
        return got;
    }
};

// An avatar enters, moves, changes, calls and is called, and leaves.
TEST_F(ServerWorld, AnAvatarsLifeInTheView) {
    using namespace srv;
    // Properties arrive before the entity and wait for it; their setters then run in the order of
    // the property ids, not in that of the aliases they came by.
    send(varMsg(Client_onUpdatePropertys,
                Wire{}.i32(2002).u8(0).i32(40).u8(1).u32(3).f32(1).f32(2).f32(3).u8(2).blob("Moss")));
    send(varMsg(Client_onEntityEnterWorld, Wire{}.i32(2002).u8(2).i8(1)));
    ASSERT_TRUE(awaitEvent("onEnterWorld(entity 2002 at 1,2,3)"));
    EXPECT_EQ(journal(4),
              (std::vector<std::string>{"Avatar(2002).__init__", "Avatar(2002).set_name(Moss -> Moss)",
                                        "Avatar(2002).set_common_prop(position, (1, 2, 3) -> (1, 2, 3))",
                                        "Avatar(2002).set_common_prop(bodyLen, 40 -> 40)"}));
    std::shared_ptr<Net::Entity> moss = app->findEntity(2002);
    ASSERT_TRUE(moss);

    // Its one-byte alias is 0. An alias past the end is logged and dropped, and the next message
    // is read in step.
    send(varMsg(Client_onUpdatePropertysOptimized, Wire{}.u8(5).u8(0).i32(99)));
    send(varMsg(Client_onUpdatePropertysOptimized, Wire{}.u8(0).u8(0).i32(55)));
    EXPECT_EQ(journal(1), (std::vector<std::string>{"Avatar(2002).set_common_prop(bodyLen, 40 -> 55)"}));
    EXPECT_EQ(log.count(engine::LogKind::Error, "alias(5) is past the end"), 1);

    // An offset of (1, 0, -1) sums to zero and still moves it.
    send(varMsg(Client_onUpdateData_xz, Wire{}.u8(0).raw({0x08, 0x08, 0x80})));
    ASSERT_TRUE(awaitEvent("updatePosition(entity 2002 at 1,0,-1)"));
    send(varMsg(Client_onUpdateData_y, Wire{}.u8(0).i8(64)));
    ASSERT_TRUE(awaitEvent("set_direction(entity 2002"));
    EXPECT_FLOAT_EQ(moss->direction().z, 90.0f);
    EXPECT_TRUE(moss->isOnGround());
    send(varMsg(Client_onUpdateData_xyz, Wire{}.u8(0).raw({0x00, 0x00, 0x00}).u16(0)));
    ASSERT_TRUE(pumpUntil([&] { return !moss->isOnGround(); }));

    // A server call the script lacks is logged and skipped; the next one arrives.
    send(varMsg(Client_onRemoteMethodCall, Wire{}.i32(1001).u16(M_UNKNOWN)));
    send(
        varMsg(Client_onRemoteMethodCall, Wire{}.i32(1001).u16(M_ON_AVATARS).u32(2).str("Moss").str("Fern")));
    EXPECT_EQ(journal(1), (std::vector<std::string>{"Account.onReqAvatarList(2)"}));
    EXPECT_EQ(log.count(engine::LogKind::Error, "Account.onSomethingNew is not implemented"), 1);

    // The game's requests become cell calls; a value of the wrong type sends nothing.
    Net::Event::fireIn("jump", {"high"});
    Net::Event::fireIn("jump", {1.5f});
    auto m = receive(baseapp);
    EXPECT_EQ(m.id, Baseapp_onRemoteCallCellMethodFromClient);
    EXPECT_EQ(m.body, Bytes(Wire{}.i32(2002).u16(M_JUMP).f32(1.5f)));
    EXPECT_EQ(
        log.count(engine::LogKind::Error, "Avatar::cellCall(jump): args is error(arg0: NETTYPE_FLOAT)!"), 1);

    // It leaves: the out event still carries it whole, and its in events are gone with it.
    send(fixedMsg(Client_onEntityLeaveWorld, Wire{}.i32(2002)));
    moss.reset();
    ASSERT_TRUE(awaitEvent("onLeaveWorld(entity 2002 at 1,0,-1)"));
    EXPECT_FALSE(app->findEntity(2002));
    Net::Event::fireIn("ping", {1});
    send(fixedMsg(Client_onKicked, Wire{}.u16(1)));
    ASSERT_TRUE(awaitEvent("onKicked(1)"));
    EXPECT_TRUE(ScriptJournal::get().take().empty());
}

TEST_F(ServerWorld, ThePlayersOwnPositionGoesOutWhenItChanges) {
    using namespace srv;
    send(varMsg(Client_onEntityEnterWorld, Wire{}.i32(1001).u8(1)));
    send(varMsg(Client_onEntityEnterSpace, Wire{}.i32(1001).u32(5)));
    ASSERT_TRUE(awaitEvent("onEnterWorld(entity 1001"));
    Net::Event::fireIn("move", {glm::vec3(4, 5, 6), glm::vec3(0, 0, 270)});
    auto m = receive(baseapp);
    ASSERT_EQ(m.id, Baseapp_onUpdateDataFromClient);
    // Position, roll, pitch, yaw in radians, ground, space; a yaw of 270 degrees goes out as -pi/2.
    ASSERT_EQ(m.body.size(), 29u);
    EXPECT_EQ(Bytes(m.body.begin(), m.body.begin() + 20), Bytes(Wire{}.f32(4).f32(5).f32(6).f32(0).f32(0)));
    float yaw = 0;
    std::memcpy(&yaw, m.body.data() + 20, 4);
    EXPECT_NEAR(yaw, -std::numbers::pi_v<float> / 2, 1e-6);
    EXPECT_EQ(Bytes(m.body.begin() + 24, m.body.end()), Bytes(Wire{}.u8(1).u32(5)));
    // Standing still sends nothing more.
    EXPECT_FALSE(baseapp.next(std::chrono::milliseconds(300)));
}

}  // namespace

namespace {

using namespace testing_support;
namespace srv = testing_support::server;

TEST_F(ServerWorld, AHeldBackUpdateByAliasKeepsItsEntityId) {
    using namespace srv;
    // Entering without its properties first, it is refused but takes alias 0.
    send(varMsg(Client_onEntityEnterWorld, Wire{}.i32(3003).u8(2)));
    ASSERT_TRUE(pumpUntil([&] { return log.count(engine::LogKind::Error, "entity(3003) not found!") == 1; }));
    send(varMsg(Client_onUpdatePropertysOptimized, Wire{}.u8(0).u8(2).blob("Fern")));
    send(varMsg(Client_onEntityEnterWorld, Wire{}.i32(3003).u8(2)));
    ASSERT_TRUE(awaitEvent("onEnterWorld(entity 3003"));
    EXPECT_EQ(app->findEntity(3003)->getDefinedProperty("name"), Net::Value("Fern"));
}

TEST_F(ServerWorld, AnUnknownMessageIdClosesTheConnection) {
    send(Wire{}.u16(999).u16(0));
    EXPECT_TRUE(awaitEvent("onDisableConnect()"));
    EXPECT_EQ(log.count(engine::LogKind::Error, "message id(999) is not known"), 1);
}

class Spaces : public ClientFixture {};

TEST_F(Spaces, ClearingASpaceWithoutAPlayerIsHarmless) {
    start(false, false);
    Net::MemoryStream s;
    s.append(Wire{}.u32(4).str("_mapping").str("maps/arena").str("weather").str("rain").b);
    app->Client_initSpaceData(s);
    EXPECT_EQ(app->spaceID, 4u);
    EXPECT_EQ(app->getSpaceData("weather"), "rain");
    EXPECT_EQ(app->spaceResPath, "maps/arena");
    app->clearSpace(false);
    EXPECT_EQ(app->spaceID, 0u);
    EXPECT_EQ(app->getSpaceData("weather"), "");
}

}  // namespace

namespace {

using namespace testing_support;
namespace srv = testing_support::server;

TEST_F(ServerWorld, AFailingMessageCostsOnlyItselfAndTheClientThreadGoesOn) {
    using namespace srv;
    // A property id the account does not define makes its handler fail, on the client's thread.
    send(varMsg(Client_onUpdatePropertys, Wire{}.i32(1001).u16(77).u32(1)));
    send(fixedMsg(Client_onKicked, Wire{}.u16(4)));
    ASSERT_TRUE(awaitEvent("onKicked(4)"));
    EXPECT_EQ(log.count(engine::LogKind::Error, "Account has no property(77)"), 1);
    // Later steps still run: a new request is answered.
    send(fixedMsg(Client_onKicked, Wire{}.u16(5)));
    EXPECT_TRUE(awaitEvent("onKicked(5)"));
}

}  // namespace
