// Positions and directions: the server's volatile updates and base position coming in, the
// player's own position and that of controlled entities going out.
#include "netclient/bundle.hpp"
#include "netclient/dbg.hpp"
#include "netclient/entity.hpp"
#include "netclient/event.hpp"
#include "netclient/memory_stream.hpp"
#include "netclient/message.hpp"
#include "netclient/net_app.hpp"
#include "netclient/position_fields.hpp"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <cmath>
#include <numbers>

namespace Net {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDegreesPerRadian = 360.0f / (2.0f * kPi);

float toRadians(float degrees) {
    float r = degrees / 360.0f * (2.0f * kPi);
    if (r > kPi) r -= 2.0f * kPi;
    return r;
}

}  // namespace

template <unsigned F>
void NetApp::Client_onUpdateData_variant(MemoryStream& stream) {
    using namespace PositionFields;
    const std::int32_t eid = getAoiEntityIDFromStream(stream);
    float x = 0, y = 0, z = 0;
    float yaw = NETTYPE_BASE::NET_FLT_MAX, pitch = NETTYPE_BASE::NET_FLT_MAX,
          roll = NETTYPE_BASE::NET_FLT_MAX;
    if constexpr ((F & XZ) != 0) {
        const auto [px, pz] = stream.readPackXZ();
        x = px;
        z = pz;
    }
    if constexpr ((F & Y) != 0) y = stream.readPackY();
    if constexpr ((F & YAW) != 0) yaw = stream.readInt8();
    if constexpr ((F & PITCH) != 0) pitch = stream.readInt8();
    if constexpr ((F & ROLL) != 0) roll = stream.readInt8();
    const std::int32_t ground = (F & Y) != 0 ? 0 : (F & XZ) != 0 ? 1 : -1;
    _updateVolatileData(eid, x, y, z, yaw, pitch, roll, ground);
}

#define NET_POSITION_VARIANT(F) template void NetApp::Client_onUpdateData_variant<F>(MemoryStream&);
#define NET_EACH_VARIANT(i) NET_POSITION_VARIANT(PositionFields::kVariants[i].fields)
NET_EACH_VARIANT(0)
NET_EACH_VARIANT(1)
NET_EACH_VARIANT(2)
NET_EACH_VARIANT(3)
NET_EACH_VARIANT(4)
NET_EACH_VARIANT(5)
NET_EACH_VARIANT(6)
NET_EACH_VARIANT(7)
NET_EACH_VARIANT(8)
NET_EACH_VARIANT(9)
NET_EACH_VARIANT(10)
NET_EACH_VARIANT(11)
NET_EACH_VARIANT(12)
NET_EACH_VARIANT(13)
NET_EACH_VARIANT(14)
NET_EACH_VARIANT(15)
NET_EACH_VARIANT(16)
NET_EACH_VARIANT(17)
NET_EACH_VARIANT(18)
NET_EACH_VARIANT(19)
NET_EACH_VARIANT(20)
NET_EACH_VARIANT(21)
NET_EACH_VARIANT(22)
#undef NET_EACH_VARIANT
#undef NET_POSITION_VARIANT

void NetApp::_updateVolatileData(std::int32_t entityID, float x, float y, float z, float yaw, float pitch,
                                 float roll, std::int32_t isOnGround) {
    std::shared_ptr<Entity> entity = findEntity(entityID);
    if (!entity) {
        Dbg::ERROR_MSG(fmt::format("Net::_updateVolatileData: entity({}) not found!", entityID));
        return;
    }
    if (isOnGround >= 0) entity->setOnGround(isOnGround > 0);
    bool changed = false;
    glm::vec3 dir = entity->direction();
    bool turned = false;
    auto angle = [&](float v, float& component) {
        if (v == NETTYPE_BASE::NET_FLT_MAX) return;
        const auto a = static_cast<std::int32_t>(v);
        component = static_cast<float>(a) * (kPi / 128.0f) * kDegreesPerRadian;
        turned = true;
    };
    angle(roll, dir.x);
    angle(pitch, dir.y);
    angle(yaw, dir.z);
    if (turned) {
        entity->setDirection(dir);
        Event::fireOut("set_direction", {entity});
        changed = true;
    }
    // Any component counts: offsets such as (1, -1, 0) sum to zero and still move the entity.
    if (x != 0.0f || y != 0.0f || z != 0.0f) {
        entity->setPosition(_entityServerPos + glm::vec3(x, y, z));
        Event::fireOut("updatePosition", {entity});
        changed = true;
    }
    if (changed) entity->onUpdateVolatileData();
}

void NetApp::Client_onUpdateData(MemoryStream& stream) {
    const std::int32_t eid = getAoiEntityIDFromStream(stream);
    if (!findEntity(eid)) Dbg::ERROR_MSG(fmt::format("Net::Client_onUpdateData: entity({}) not found!", eid));
}

void NetApp::Client_onUpdateBasePos(float x, float y, float z) {
    _entityServerPos = {x, y, z};
    std::shared_ptr<Entity> p = player();
    if (p && p->isControlled.load()) {
        p->setPosition(_entityServerPos);
        Event::fireOut("updatePosition", {p});
        p->onUpdateVolatileData();
    }
}

void NetApp::Client_onUpdateBasePosXZ(float x, float z) {
    _entityServerPos.x = x;
    _entityServerPos.z = z;
    std::shared_ptr<Entity> p = player();
    if (p && p->isControlled.load()) {
        glm::vec3 pos = p->position();
        pos.x = x;
        pos.z = z;
        p->setPosition(pos);
        Event::fireOut("updatePosition", {p});
        p->onUpdateVolatileData();
    }
}

void NetApp::Client_onUpdateBaseDir(MemoryStream& stream) {
    const float yaw = stream.readFloat();
    const float pitch = stream.readFloat();
    const float roll = stream.readFloat();
    std::shared_ptr<Entity> p = player();
    if (p && p->isControlled.load()) {
        p->setDirection(glm::vec3(roll, pitch, yaw) * kDegreesPerRadian);
        Event::fireOut("set_direction", {p});
        p->onUpdateVolatileData();
    }
}

void NetApp::Client_onSetEntityPosAndDir(MemoryStream& stream) {
    const std::int32_t eid = stream.readInt32();
    std::shared_ptr<Entity> entity = findEntity(eid);
    if (!entity) {
        Dbg::ERROR_MSG(fmt::format("Net::Client_onSetEntityPosAndDir: entity({}) not found!", eid));
        return;
    }
    glm::vec3 pos, dir;
    pos.x = stream.readFloat();
    pos.y = stream.readFloat();
    pos.z = stream.readFloat();
    dir.x = stream.readFloat();
    dir.y = stream.readFloat();
    dir.z = stream.readFloat();
    entity->setPosition(pos);
    entity->setDirection(dir);
    const Value oldPos = entity->getDefinedProperty("position").value_or(Value());
    const Value oldDir = entity->getDefinedProperty("direction").value_or(Value());
    entity->setDefinedProperty("position", pos);
    entity->setDefinedProperty("direction", dir);
    entity->_entityLastLocalPos = pos;
    entity->_entityLastLocalDir = dir;
    entity->set_direction(oldDir);
    entity->set_position(oldPos);
}

void NetApp::sendUpdate(Entity& e, bool controlled) {
    const glm::vec3 pos = e.position();
    const glm::vec3 dir = e.direction();
    if (glm::distance(e._entityLastLocalPos, pos) <= 0.001f &&
        glm::distance(e._entityLastLocalDir, dir) <= 0.001f)
        return;
    e._entityLastLocalPos = pos;
    e._entityLastLocalDir = dir;
    Message::Ptr m = Message::find(controlled ? "Baseapp_onUpdateDataFromClientForControlledEntity"
                                              : "Baseapp_onUpdateDataFromClient");
    if (!m) return;
    BundlePtr b = Bundle::createObject();
    b->newMessage(m);
    if (controlled) b->writeInt32(e.id);
    b->writeFloat(pos.x);
    b->writeFloat(pos.y);
    b->writeFloat(pos.z);
    b->writeFloat(toRadians(dir.x));
    b->writeFloat(toRadians(dir.y));
    b->writeFloat(toRadians(dir.z));
    b->writeUint8(e.isOnGround() ? 1 : 0);
    b->writeUint32(spaceID);
    b->send(_networkInterface.get());
}

void NetApp::updatePlayerToServer() {
    if (!_args.syncPlayer || spaceID == 0) return;
    const auto now = Clock::now();
    if (now - _lastUpdateToServerTime < std::chrono::milliseconds(100)) return;
    std::shared_ptr<Entity> p = player();
    if (!p || !p->inWorld.load() || p->isControlled.load()) return;
    _lastUpdateToServerTime += std::chrono::milliseconds(100);
    sendUpdate(*p, false);
    for (const std::shared_ptr<Entity>& e : _controlledEntities) sendUpdate(*e, true);
}

}  // namespace Net
