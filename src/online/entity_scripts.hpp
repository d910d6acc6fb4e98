// The common base of the game's entity scripts. The client calls "set_" + a property's name after
// it stores a new value; this base turns each such change into an out event of the same name with
// the entity and the new value, so that the main thread applies it in its next event pass.
#pragma once

#include "netclient/entity.hpp"
#include "netclient/event_binding.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace Net {

// The intermediate base between the client's entity and the game's scripts.
class ScriptEntity : public Entity {
public:
    using Entity::Entity;
};

class GameObject : public ScriptEntity {
public:
    using ScriptEntity::ScriptEntity;

    static const Methods<GameObject>& netMethods();

    // A property without a setter of its own.
    void set_common_prop(const std::string& name, const Value& old);
    // The setters the game hears about, each firing its own event.
    void set_name(const Value& old);
    void set_bodyLen(const Value& old);
    void set_iAllKill(const Value& old);
    // Any other property of that kind; the setters of the records and the unheard properties.
    void firePropertyEvent(std::string_view propertyName);

    // The server tells of a hit; nothing in the game listens, but the event is there.
    void recvDamage(std::int32_t attackerID, std::int32_t skillID, std::int32_t damageType,
                    std::int32_t damage);
};

// Scripts for the server's other entity types, with nothing of their own.
class Gate : public GameObject {
public:
    using GameObject::GameObject;
    static const Methods<Gate>& netMethods();
};
class Monster : public GameObject {
public:
    using GameObject::GameObject;
    static const Methods<Monster>& netMethods();
};
class NPC : public GameObject {
public:
    using GameObject::GameObject;
    static const Methods<NPC>& netMethods();
};
// A bare script that only hears its model change.
class EntityCommon : public ScriptEntity {
public:
    using ScriptEntity::ScriptEntity;
    static const Methods<EntityCommon>& netMethods();
    void set_modelID(const Value& old);
};

// Makes the scripts known to the client by their type names; the app calls it once per game.
void registerEntityScripts();

}  // namespace Net
