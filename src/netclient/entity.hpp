// A server entity as the client knows it: its id and class, where it is and which way it faces,
// and the values of the properties the server defined for it. The game's entity scripts derive
// from it and override its hooks. The client's thread writes it; the game reads it on the main
// thread, so everything that changes after creation is read and written under the entity's lock.
#pragma once

#include "netclient/mailbox.hpp"
#include "netclient/value.hpp"

#include <glm/glm.hpp>

#include <any>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Net {

class ScriptModule;

class Entity : public std::enable_shared_from_this<Entity> {
public:
    explicit Entity(std::int32_t entityId = 0) : id(entityId) {}
    virtual ~Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    const std::int32_t id;
    // Set by the client before anyone else sees the entity, and never changed after.
    std::string className;

    // Current position; x and y are the place on the map.
    glm::vec3 position() const;
    void setPosition(const glm::vec3& p);
    // Degrees: x roll, y pitch, z yaw.
    glm::vec3 direction() const;
    void setDirection(const glm::vec3& d);
    std::int32_t bodyLen() const;
    void setBodyLen(std::int32_t len);
    std::string name() const;
    bool isOnGround() const { return isOnGround_.load(); }
    void setOnGround(bool ground) { isOnGround_.store(ground); }
    // The game's scene object for this entity; only the game reads or writes it.
    std::any renderObj() const;
    void setRenderObj(std::any obj);

    std::atomic<bool> inWorld{false};
    std::atomic<bool> isControlled{false};
    std::atomic<bool> inited{false};
    float velocity = 0;

    // Position and direction last sent to the server; the client's thread alone uses them.
    glm::vec3 _entityLastLocalPos{0};
    glm::vec3 _entityLastLocalDir{0};

    std::unique_ptr<Mailbox> baseMailbox;
    std::unique_ptr<Mailbox> cellMailbox;

    // The current value of a defined property, or nothing when the entity has no such property.
    std::optional<Value> getDefinedProperty(std::string_view name) const;
    void setDefinedProperty(const std::string& name, Value value);
    std::optional<Value> getDefinedPropertyByUType(std::uint16_t utype) const;
    void setDefinedPropertyByUType(std::uint16_t utype, Value value);
    void addDefinedProperty(const std::string& name, Value value);

    // The local player's own entity.
    bool isPlayer() const;
    // For entities the game makes itself (tests, the debug console): marks one as the player's.
    void setPlayer(bool player);

    // Calls on the entity's base or cell part on the server; refused calls are logged and send
    // nothing.
    void baseCall(const std::string& methodName, const std::vector<Value>& args);
    void cellCall(const std::string& methodName, const std::vector<Value>& args);

    void enterWorld();
    void leaveWorld();

    // Hooks for the game's entity scripts.
    virtual void onDestroy() {}
    virtual void __init__() {}
    virtual void callPropertysSetMethods();
    virtual void onEnterWorld() {}
    virtual void onLeaveWorld() {}
    virtual void enterSpace();
    virtual void onEnterSpace() {}
    virtual void leaveSpace();
    virtual void onLeaveSpace() {}
    virtual void set_position(const Value& old);
    virtual void onUpdateVolatileData() {}
    virtual void set_direction(const Value& old);
    virtual void onControlled(bool /*isControlled*/) {}
    virtual void clear() {}

    // The module the server defined for this entity's class; the client sets it at creation.
    void bindModule(std::shared_ptr<const ScriptModule> module);
    const std::shared_ptr<const ScriptModule>& module() const { return module_; }

    // Runs the script's setter of a property (or its common one) with the old value, when it has
    // either. For the client's update handling.
    void callSetter(const std::string& propertyName, bool ownSetter, const Value& old);

private:
    void call(bool base, const std::string& methodName, const std::vector<Value>& args);

    mutable std::mutex lock_;
    glm::vec3 position_{0};
    glm::vec3 direction_{0};
    std::int32_t bodyLen_ = 18;
    std::any renderObj_;
    std::map<std::string, Value, std::less<>> properties_;
    std::atomic<bool> isOnGround_{true};
    bool player_ = false;
    std::shared_ptr<const ScriptModule> module_;
};

}  // namespace Net
