// The online world: for every avatar that enters the room it has the arena make a snake, moves
// the other players' snakes towards what the server relays, applies names, lengths and kills,
// announces kills, and lets a snake die when its avatar leaves. It lives for the whole run.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"
#include "netclient/event_binding.hpp"

#include <cstdint>
#include <string>

namespace Net {
class Entity;
}

class World : public engine::Behaviour<World> {
public:
    static inline engine::ClassState<engine::Ref<World>> _instance{};
    // A room is a space whose map path holds this.
    static constexpr const char* kRoomMap = "gameMap";

    // The root of the player's own snake in the current room.
    engine::Ref<engine::GameObject> player;

    static const Net::Methods<World>& netMethods();

    // The space the client is in is an online room.
    bool isPvpScene() const;

    void awake() override;
    void start() override;
    void onDestroy() override;

    void addSpaceGeometryMapping(const std::string& respath);
    void onEnterWorld(Net::Entity* entity);
    void onEnterSpace(Net::Entity* entity);
    void onLeaveWorld(Net::Entity* entity);
    void onLeaveSpace(Net::Entity* entity);
    void set_position(Net::Entity* entity);
    void updatePosition(Net::Entity* entity);
    void set_direction(Net::Entity* entity);
    void onControlled(Net::Entity* entity, bool isControlled);
    void onSetSpaceData(std::uint32_t spaceID, const std::string& key, const std::string& value);
    void onDelSpaceData(std::uint32_t spaceID, const std::string& key);
    void set_entityName(Net::Entity* entity, const std::string& name);
    void set_bodyLen(Net::Entity* entity, std::int32_t len);
    void set_iAllKill(Net::Entity* entity, std::int32_t kills);
    void killSoundInfo(Net::Entity* entity, std::int32_t allKill, std::int32_t continueKill,
                       const std::string& winName, const std::string& loseName);

private:
    void enter(Net::Entity* entity);
    void createPlayer();
    // The snake root an entity stands for, when it still exists.
    static engine::GameObject* snakeOf(const Net::Entity* entity);
    // The map path of the space the game was last told of; kept here on the main thread, as the
    // events bring it, rather than read from the client's thread.
    std::string spaceResPath_;
};
