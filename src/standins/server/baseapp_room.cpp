// Spaces and the online room: moving a player between the lobby and the room, showing the
// avatars of the room to each other, and relaying what they do there.
#include "standins/server/baseapp.hpp"
#include "standins/server/catalogue.hpp"
#include "standins/server/log.hpp"
#include "standins/server/messages.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace server {

namespace {

// How far a player may move before the server gives its client a new base for the offsets of
// the others, which keeps those offsets small and so precise.
constexpr float kRebase = 2.0f;
// Where the room's players start, inside the arena's walls.
constexpr float kSpawnHalfWidth = 8.0f;

}  // namespace

void Baseapp::toRoom(const Session& from, const Bytes& message, bool self) {
    if (from.space != Space::Room) {
        if (self) from.conn->send(message);
        return;
    }
    for (Session* other : room_)
        if (other != &from || self) other->conn->send(message);
}

void Baseapp::relay(const Session& owner, const std::vector<std::string_view>& names) {
    std::vector<std::string_view> own, shown;
    for (std::string_view name : names) {
        const Flags flags = avatarProperty(name).flags;
        if (reachesOwner(flags)) own.push_back(name);
        if (reachesOthers(flags)) shown.push_back(name);
    }
    const Avatar& av = *owner.avatar;
    if (!own.empty()) owner.conn->send(propertyUpdate(av, own));
    if (shown.empty() || owner.space != Space::Room) return;
    const Bytes update = propertyUpdate(av, shown);
    for (Session* other : room_)
        if (other != &owner) other->conn->send(update);
}

void Baseapp::showTo(Session& viewer, const Avatar& a) {
    viewer.conn->send(propertyUpdate(a, sharedProperties()));
    viewer.conn->send(
        message(msg::Client_onEntityEnterWorld,
                Writer{}.i32(a.eid).u8(static_cast<std::uint8_t>(entityType("Avatar").utype)).i8(1)));
    viewer.aliases.push_back(a.eid);
}

void Baseapp::hideFrom(Session& viewer, std::int32_t eid) {
    viewer.conn->send(message(msg::Client_onEntityLeaveWorld, Writer{}.i32(eid)));
    std::erase(viewer.aliases, eid);
}

// The order the client needs: leave the old space, the new space's data with its map, the
// position and direction, then enter the new space.
void Baseapp::enterSpace(Session& s, Space space, Vec3 at) {
    Avatar& av = *s.avatar;
    av.position = at;
    av.direction = {0, 0, 0};
    s.conn->send(message(msg::Client_onEntityLeaveSpace, Writer{}.i32(av.eid)));
    const std::string_view map = space == Space::Room ? kRoomMap : kLobbyMap;
    s.conn->send(message(msg::Client_initSpaceData,
                         Writer{}.u32(static_cast<std::uint32_t>(space)).str("_mapping").str(map)));
    Writer pos;
    pos.i32(av.eid).f32(at[0]).f32(at[1]).f32(at[2]).f32(0).f32(0).f32(0);
    s.conn->send(message(msg::Client_onSetEntityPosAndDir, pos));
    s.conn->send(message(msg::Client_onEntityEnterSpace,
                         Writer{}.i32(av.eid).u32(static_cast<std::uint32_t>(space)).i8(1)));
    s.space = space;
    s.aliases.clear();
    s.base = at;
}

void Baseapp::wantEnterPvpFreeRoom(Session& s, const Args&) {
    leaveRoom(s);
    Avatar& av = *s.avatar;
    av.iAllKill = 0;
    av.continueKill = 0;
    std::uniform_real_distribution<float> spread(-kSpawnHalfWidth, kSpawnHalfWidth);
    const float x = spread(random_);
    const float y = spread(random_);
    enterSpace(s, Space::Room, {x, y, 0});
    // The others see the count with the rest of the avatar, as it is shown to them below.
    s.conn->send(propertyUpdate(av, {"iAllKill"}));
    for (Session* other : room_) {
        showTo(s, *other->avatar);
        showTo(*other, av);
    }
    room_.push_back(&s);
    logLine(fmt::format("'{}' entered the room ({} there)", av.row.name, room_.size()));
}

void Baseapp::playerGameOver(Session& s, const Args&) {
    if (s.space != Space::Room) return;
    leaveRoom(s);
    enterSpace(s, Space::Lobby, {0, 0, 0});
}

void Baseapp::leaveRoom(Session& s) {
    auto it = std::find(room_.begin(), room_.end(), &s);
    if (it == room_.end()) return;
    room_.erase(it);
    for (Session* other : room_) hideFrom(*other, s.avatar->eid);
}

void Baseapp::onPosition(Session& s, Reader& body) {
    Vec3 p{body.f32(), body.f32(), body.f32()};
    const Vec3 dir{body.f32(), body.f32(), body.f32()};
    body.u8();
    const std::uint32_t space = body.u32();
    body.expectEnd();
    if (!s.avatar || space != static_cast<std::uint32_t>(s.space)) return;
    if (!std::all_of(p.begin(), p.end(), [](float v) { return std::isfinite(v) && std::fabs(v) < 1e5f; }))
        return;
    Avatar& av = *s.avatar;
    av.position = p;
    av.direction = dir;
    if (s.space != Space::Room) return;
    if (std::hypot(p[0] - s.base[0], p[1] - s.base[1]) > kRebase) {
        s.base = p;
        s.conn->send(message(msg::Client_onUpdateBasePos, Writer{}.f32(p[0]).f32(p[1]).f32(p[2])));
    }
    for (Session* other : room_) {
        if (other == &s) continue;
        auto alias = std::find(other->aliases.begin(), other->aliases.end(), av.eid);
        if (alias == other->aliases.end()) continue;
        Writer w;
        // The client reads a one-byte alias while its list is short enough to hold them.
        if (other->aliases.size() > 255)
            w.i32(av.eid);
        else
            w.u8(static_cast<std::uint8_t>(alias - other->aliases.begin()));
        // The plane is x and y; y rides in the finer of the two packed forms.
        w.packXZ(p[0] - other->base[0], p[2] - other->base[2]).packY(p[1] - other->base[1]);
        other->conn->send(message(msg::Client_onUpdateData_xyz, w));
    }
}

void Baseapp::updatePlayerExtInfo(Session& s, const Args& a) {
    Avatar& av = *s.avatar;
    const double dx = realArg(a, 0), dy = realArg(a, 1), speed = realArg(a, 2), sent = realArg(a, 3);
    if (!std::isfinite(dx) || !std::isfinite(dy) || !std::isfinite(speed) || !std::isfinite(sent)) return;
    av.directionX = static_cast<float>(dx);
    av.directionY = static_cast<float>(dy);
    av.speed = static_cast<float>(speed);
    av.sendTime = static_cast<float>(sent);
    relay(s, {"directionX", "directionY", "speed", "sendTime"});
}

void Baseapp::updatePlayerLen(Session& s, const Args& a) {
    const std::int64_t len = intArg(a, 0);
    if (len < 0 || len > 1000000) return;
    s.avatar->bodyLen = static_cast<std::int32_t>(len);
    relay(s, {"bodyLen"});
}

// The loser's client reports the kill; the winner is credited by the server, which also names
// both sides itself rather than take the client's word for them.
void Baseapp::addPlayerKill(Session& s, const Args& a) {
    const std::int64_t winnerEid = intArg(a, 0);
    if (s.space != Space::Room || intArg(a, 1) != 1) return;
    auto winner = std::find_if(room_.begin(), room_.end(),
                               [&](Session* o) { return o != &s && o->avatar->eid == winnerEid; });
    if (winner == room_.end()) return;
    Avatar& w = *(*winner)->avatar;
    w.iAllKill += 1;
    w.continueKill += 1;
    s.avatar->continueKill = 0;
    relay(**winner, {"iAllKill"});
    for (Session* o : room_) {
        ClientCall call("Avatar", o->avatar->eid, "killSoundInfo");
        call.args().i32(w.iAllKill).i32(w.continueKill).blob(w.row.name).blob(s.avatar->row.name);
        o->conn->send(call.message());
    }
    logLine(fmt::format("'{}' killed '{}'", w.row.name, s.avatar->row.name));
}

// Everybody else who sees the avatar sees it jump.
void Baseapp::jump(Session& s, const Args&) {
    if (s.space != Space::Room) return;
    ClientCall call("Avatar", s.avatar->eid, "onJump");
    toRoom(s, call.message(), false);
}

// A skill reaches only another avatar of the room, and only as far as it goes; everybody in the
// room sees the target take it. A snake has no health, so the damage is a token one.
void Baseapp::useTargetSkill(Session& s, const Args& a) {
    const auto skill = static_cast<std::int32_t>(intArg(a, 0));
    const std::int64_t targetEid = intArg(a, 1);
    if (s.space != Space::Room) return;
    auto target = std::find_if(room_.begin(), room_.end(),
                               [&](Session* o) { return o != &s && o->avatar->eid == targetEid; });
    if (target == room_.end()) {
        logLine(
            fmt::format("'{}' aimed a skill at {}, who is not in the room", s.avatar->row.name, targetEid));
        return;
    }
    const Avatar& t = *(*target)->avatar;
    const Vec3& from = s.avatar->position;
    if (std::hypot(t.position[0] - from[0], t.position[1] - from[1]) > skillReach(skill)) {
        logLine(fmt::format("'{}' aimed skill {} too far", s.avatar->row.name, skill));
        return;
    }
    ClientCall call("Avatar", t.eid, "recvDamage");
    call.args().i32(s.avatar->eid).i32(skill).i32(0).i32(1);
    toRoom(s, call.message(), true);
}

// The skill box is emptied by the game and filled again from what the server holds.
void Baseapp::requestPull(Session& s, const Args&) {
    for (std::int32_t skill : avatarSkills()) {
        ClientCall call("Avatar", s.avatar->eid, "onAddSkill");
        call.args().i32(skill);
        s.conn->send(call.message());
    }
}

}  // namespace server
