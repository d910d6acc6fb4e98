// A server entity as the client knows it: its id, where it is, and the properties the server has
// defined for it. The network side writes them; the game reads them on the main thread (the online
// world, the arena's snakes), so every field that changes is read and written under a lock.
#pragma once

#include "netclient/value.hpp"

#include <glm/glm.hpp>

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Net {

class Entity {
public:
    explicit Entity(std::int32_t entityId = 0) : id(entityId) {}
    virtual ~Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    const std::int32_t id;

    // x and y are the place on the map.
    glm::vec3 position() const;
    void setPosition(const glm::vec3& p);

    // The current value of a defined property, or nothing when the entity has no such property.
    std::optional<Value> getDefinedProperty(std::string_view name) const;
    void setDefinedProperty(const std::string& name, Value value);

    // The local player's own entity.
    bool isPlayer() const;
    void setPlayer(bool player);

private:
    mutable std::mutex lock_;
    glm::vec3 position_{0};
    std::map<std::string, Value, std::less<>> properties_;
    bool player_ = false;
};

}  // namespace Net
