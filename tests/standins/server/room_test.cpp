// The online room: two players see each other come, move, grow, rename and go, and a kill is
// credited to the winner and announced to both.
#include "server_fixture.hpp"

#include <set>

using namespace testing_support;
using namespace testing_support::local_server;
namespace msg = server::msg;

namespace {

class RoomTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        logIn();
        player()->baseCall("wantEnterPvpFreeRoom", {});
        ASSERT_TRUE(
            pumpUntil([&] { return client->spaceResPath == "spaces/gameMap" && player()->inWorld.load(); }));
        ASSERT_TRUE(other.login(srv->port(), "u-alba", "pw", "Alba"));
        other.enterRoom();
        ASSERT_TRUE(pumpUntil([&] { return seen() != nullptr; }));
    }
    std::shared_ptr<Net::Entity> seen() const { return client->findEntity(other.avatarEid); }
    Net::Value seenProp(const char* name) const {
        auto e = seen();
        return e ? e->getDefinedProperty(name).value_or(Net::Value()) : Net::Value();
    }

    RawPeer other;
};

TEST_F(RoomTest, PlayersSeeEachOtherMoveAndGrow) {
    EXPECT_EQ(seenProp("name").toString(), "Alba");
    EXPECT_EQ(seenProp("useSkin").toString(), "red");
    // The other player's moves, as its client reports them.
    for (const auto& [x, y] :
         std::vector<std::pair<float, float>>{{3.5f, -2.25f}, {-9.75f, 9.5f}, {0.125f, 0.0f}}) {
        other.sendPosition(x, y);
        ASSERT_TRUE(pumpUntil([&, x = x, y = y] {
            const glm::vec3 p = seen()->position();
            return std::abs(p.x - x) < 0.05f && std::abs(p.y - y) < 0.01f;
        })) << x
            << "," << y << " seen at " << seen()->position().x << "," << seen()->position().y;
    }
    other.cellCall(other.avatarEid, "updatePlayerLen", server::Writer{}.i32(42));
    other.cellCall(other.avatarEid, "updatePlayerExtInfo",
                   server::Writer{}.f64(0.6).f64(-0.8).f64(4.5).f64(12.25));
    ASSERT_TRUE(pumpUntil([&] {
        return seenProp("bodyLen").toString() == "42" && seenProp("sendTime").toString() == "12.25";
    }));
    EXPECT_EQ(seenProp("speed").toString(), "4.5");

    // And this player's moves reach the other one, relative to where the other one stands.
    player()->setPosition({4.0f, 5.0f, 0.0f});
    EXPECT_TRUE(pumpUntil([&] {
        auto m = other.await(msg::Client_onUpdateData_xyz, std::chrono::milliseconds(1));
        return m.has_value();
    }));
}

// The names of the properties of that entity that the peer was sent, from the updates it has read.
std::set<std::string> updatedProperties(const RawPeer& peer, std::int32_t eid) {
    std::set<std::string> names;
    const auto& defs = server::entityType("Avatar").properties;
    for (const RawPeer::Message& m : peer.seen) {
        if (m.id != msg::Client_onUpdatePropertys) continue;
        server::Reader r(m.body);
        if (r.i32() != eid) continue;
        while (r.left() > 0) {
            const std::uint8_t alias = r.u8();
            auto def =
                std::find_if(defs.begin(), defs.end(), [&](const auto& d) { return d.alias == alias; });
            if (def == defs.end()) throw std::logic_error("no property of that alias");
            switch (def->type) {
                case server::WireType::UNICODE: r.blob(); break;
                case server::WireType::STRING: r.str(); break;
                case server::WireType::VECTOR3: r.u32(), r.f32(), r.f32(), r.f32(); break;
                default: r.u32(); break;
            }
            names.emplace(def->name);
        }
    }
    return names;
}

// Whatever this player changes of its avatar comes back to its own client when the property's
// flag names the owner, and reaches the other player when the flag names the others.
TEST_F(RoomTest, EveryChangedPropertyGoesWhereItsFlagSays) {
    // The other one has been shown this player whole before anything changes.
    ASSERT_TRUE(other.await(msg::Client_onEntityEnterWorld));
    other.seen.clear();
    player()->cellCall("updatePlayerLen", {std::int32_t{47}});
    player()->cellCall("updatePlayerExtInfo", {0.6, -0.8, 4.5, 12.25});
    player()->cellCall("updateUserName", {std::string("Ann Reed")});
    player()->cellCall("setUseSkin", {std::string("red")});
    player()->cellCall("addGoldMoney", {std::string("10")});
    // The jump reaches the other one after everything before it.
    player()->cellCall("jump", {});

    ASSERT_TRUE(pumpUntil([&] {
        return prop("bodyLen").toString() == "47" && prop("name").toString() == "Ann Reed" &&
               prop("goldMoney").toString() == "10";
    })) << prop("bodyLen").toString();
    // The heading went to the others only; the name, sent after it, has come back already.
    EXPECT_EQ(prop("speed").toString(), "0");
    ASSERT_TRUE(other.awaitCall("Avatar", "onJump"));
    std::set<std::string> expected;
    for (const char* name : {"bodyLen", "directionX", "directionY", "speed", "sendTime", "name", "useSkin",
                             "goldMoney", "hadSkinListJson"})
        if (server::reachesOthers(server::avatarProperty(name).flags)) expected.emplace(name);
    EXPECT_EQ(updatedProperties(other, player()->id), expected);
    EXPECT_TRUE(expected.contains("bodyLen") && expected.contains("speed") &&
                !expected.contains("goldMoney"));
}

TEST_F(RoomTest, TheWinnerOfAKillIsCreditedAndBothHearOfIt) {
    // This player ran into the other one: its client reports the other as the winner.
    player()->cellCall("addPlayerKill",
                       {other.avatarEid, std::int32_t{1}, std::string("fake"), std::string("fake")});
    ASSERT_TRUE(awaitCall("Avatar.killSoundInfo"));
    const ScriptCall* heard = lastCall("Avatar.killSoundInfo");
    EXPECT_EQ(heard->args[0].toString(), "1");
    EXPECT_EQ(heard->args[2].toString(), "Alba");
    EXPECT_EQ(heard->args[3].toString(), "Ann");
    EXPECT_TRUE(pumpUntil([&] { return seenProp("iAllKill").toString() == "1"; }));
    auto toWinner = other.awaitCall("Avatar", "killSoundInfo");
    ASSERT_TRUE(toWinner);
    EXPECT_EQ(server::Reader(toWinner->body).i32(), 1);

    // Nobody is credited for a kill of itself, of nobody, or for several at once.
    for (std::int32_t winner : {player()->id, 9999})
        player()->cellCall("addPlayerKill", {winner, std::int32_t{1}, std::string("x"), std::string("y")});
    player()->cellCall("addPlayerKill",
                       {other.avatarEid, std::int32_t{5}, std::string("x"), std::string("y")});
    EXPECT_TRUE(serverUntil([](server::Baseapp& b) { return b.avatarNamed("Alba")->iAllKill == 1; }));
}

TEST_F(RoomTest, AJumpIsSeenAndASkillReachesOnlyAsFarAsItGoes) {
    player()->cellCall("jump", {});
    auto jumped = other.awaitCall("Avatar", "onJump");
    ASSERT_TRUE(jumped);

    // The other player stands 5 units away: a short skill misses it, a long one does not.
    player()->setPosition({0.0f, 0.0f, 0.0f});
    other.sendPosition(3.0f, 4.0f);
    ASSERT_TRUE(serverUntil([](server::Baseapp& b) {
        const server::Avatar* ann = b.avatarNamed("Ann");
        const server::Avatar* alba = b.avatarNamed("Alba");
        return ann->position[0] == 0 && ann->position[1] == 0 && alba->position[1] == 4.0f;
    }));
    player()->cellCall("useTargetSkill", {std::int32_t{1000102}, other.avatarEid});
    player()->cellCall("useTargetSkill", {std::int32_t{2000101}, other.avatarEid});
    auto hit = other.awaitCall("Avatar", "recvDamage");
    ASSERT_TRUE(hit);
    server::Reader r(hit->body);
    EXPECT_EQ(r.i32(), player()->id);
    EXPECT_EQ(r.i32(), 2000101);

    // The skill box pulls what the server holds.
    other.cellCall(other.avatarEid, "requestPull");
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(other.awaitCall("Avatar", "onAddSkill")) << i;
}

TEST_F(RoomTest, APlayerThatLeavesIsGoneForTheOthers) {
    other.cellCall(other.avatarEid, "updateUserName", server::Writer{}.blob("Alba Rose"));
    ASSERT_TRUE(pumpUntil([&] { return seenProp("name").toString() == "Alba Rose"; }));
    other.disconnect();
    EXPECT_TRUE(pumpUntil([&] { return seen() == nullptr; }));
    EXPECT_TRUE(serverUntil([](server::Baseapp& b) { return b.roomSize() == 1; }));

    // After its game over the player is back in the lobby.
    player()->baseCall("playerGameOver", {});
    EXPECT_TRUE(
        pumpUntil([&] { return client->spaceResPath == "spaces/lobby" && player()->inWorld.load(); }));
    EXPECT_TRUE(serverUntil([](server::Baseapp& b) { return b.roomSize() == 0; }));
}

}  // namespace
