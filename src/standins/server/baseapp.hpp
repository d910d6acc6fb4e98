// The baseapp: the account proxy and the avatars of logged-in players, the lobby and the one
// online room, and every call a client makes on its own entities. It runs on the server's thread
// alone, so it holds no locks.
#pragma once

#include "standins/server/avatar.hpp"
#include "standins/server/connection.hpp"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace server {

class Store;

// A name or chat line a player may give: not empty, not past `maxBytes`, on one line.
bool validText(const std::string& text, std::size_t maxBytes);

enum class Space : std::uint32_t { None = 0, Lobby = 1, Room = 2 };

struct Session {
    std::shared_ptr<Connection> conn;
    std::string account;
    std::uint64_t uuid = 0;
    std::int32_t accountEid = 0;  // while the account proxy lives
    std::unique_ptr<Avatar> avatar;
    Space space = Space::None;
    // The client's list of entity id aliases, kept in step with it: the n-th avatar that entered
    // its world since it last changed space is alias n.
    std::vector<std::int32_t> aliases;
    // What the client adds the relayed position offsets to.
    Vec3 base{};
    // Sent away by a newer log-in of the same account: it may not come back with a re-login.
    bool replaced = false;
    // When its connection dropped, for a session kept for a re-login.
    std::chrono::steady_clock::time_point droppedAt;
};

class Baseapp {
public:
    explicit Baseapp(Store& store, std::string advertKey = {});
    ~Baseapp();

    void accept(const std::shared_ptr<Connection>& conn);
    void closeAll();

    // For the tests and the host: who is online and where.
    std::size_t sessionCount() const { return sessions_.size(); }
    std::size_t roomSize() const { return room_.size(); }
    const Avatar* avatarNamed(std::string_view name) const;

    static constexpr std::string_view kLobbyMap = "spaces/lobby";
    static constexpr std::string_view kRoomMap = "spaces/gameMap";
    static constexpr int kChatHistory = 30;
    static constexpr std::size_t kMaxNameBytes = 36;
    static constexpr std::size_t kMaxChatBytes = 240;
    static constexpr int kMaxAvatarsPerAccount = 3;
    // How long a player whose connection dropped may take its avatar back with a re-login.
    static constexpr std::chrono::seconds kReloginWindow{60};

private:
    using Args = std::vector<Arg>;
    using Call = void (Baseapp::*)(Session&, const Args&);

    void onMessage(Session& s, std::uint16_t id, Reader& body);
    void onClose(Session& s);
    void login(Session& s, Reader& body);
    void relogin(Session& s, Reader& body);
    void sendAway(Session& other, const char* why);
    void forgetDropped();
    void remoteCall(Session& s, Reader& body, bool cell);

    // Account calls.
    void reqAvatarList(Session& s, const Args& a);
    void reqCreateAvatar(Session& s, const Args& a);
    void reqRemoveAvatar(Session& s, const Args& a);
    void selectAvatarGame(Session& s, const Args& a);
    Bytes avatarListCall(const Session& s);

    // Spaces and the room.
    void enterSpace(Session& s, Space space, Vec3 at);
    void wantEnterPvpFreeRoom(Session& s, const Args& a);
    void playerGameOver(Session& s, const Args& a);
    void leaveRoom(Session& s);
    void showTo(Session& viewer, const Avatar& a);
    void hideFrom(Session& viewer, std::int32_t eid);
    void onPosition(Session& s, Reader& body);
    void updatePlayerExtInfo(Session& s, const Args& a);
    void updatePlayerLen(Session& s, const Args& a);
    void addPlayerKill(Session& s, const Args& a);
    void jump(Session& s, const Args& a);
    void useTargetSkill(Session& s, const Args& a);
    void requestPull(Session& s, const Args& a);
    // The message to everybody else in the room, or to the player alone when not in it.
    void toRoom(const Session& from, const Bytes& message, bool self);
    // The named properties of the owner's avatar, each to the clients its flag names: the owner's
    // own, and those of the others in the room, who see the avatar there.
    void relay(const Session& owner, const std::vector<std::string_view>& names);

    // Player data.
    void sendUserRecord(Session& s, const Args& a);
    void sendUserRecordToBase(Session& s, const Args& a);
    void record(Session& s, const std::string& key, std::int64_t value);
    void loadRecords(Avatar& a);
    void reqRankList(Session& s, const Args& a);
    void updateUserName(Session& s, const Args& a);
    void reqEnemyName(Session& s, const Args& a);
    void reqChatHistory(Session& s, const Args& a);
    void sendChatMsg(Session& s, const Args& a);
    void addGoldMoney(Session& s, const Args& a);
    void buySkin(Session& s, const Args& a);
    void setUseSkin(Session& s, const Args& a);
    void getLuckSkin(Session& s, const Args& a);
    void relive(Session& s, const Args& a);
    void rateInGooglePlay(Session& s, const Args& a);
    void onFinishRewardedVideo(Session& s, const Args& a);
    void publicCall(Session& s, std::string_view name, std::string_view data);
    void sendConfiguration(Session& s);

    static const std::map<std::string, Call, std::less<>>& accountCalls();
    static const std::map<std::string, Call, std::less<>>& avatarCalls();

    Store& store_;
    std::string advertKey_;
    std::map<std::uint64_t, std::unique_ptr<Session>> sessions_;  // by connection serial
    // Players whose connection dropped, by account, kept for a while for their re-login.
    std::map<std::string, std::unique_ptr<Session>, std::less<>> dropped_;
    std::vector<Session*> room_;  // in the order they came in
    std::int32_t nextEid_ = 1;
    bool stopping_ = false;
    std::mt19937_64 random_;
};

}  // namespace server
