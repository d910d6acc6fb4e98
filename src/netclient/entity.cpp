#include "netclient/entity.hpp"

namespace Net {

glm::vec3 Entity::position() const {
    std::lock_guard guard(lock_);
    return position_;
}

void Entity::setPosition(const glm::vec3& p) {
    std::lock_guard guard(lock_);
    position_ = p;
}

std::optional<Value> Entity::getDefinedProperty(std::string_view name) const {
    std::lock_guard guard(lock_);
    auto it = properties_.find(name);
    if (it == properties_.end()) return std::nullopt;
    return it->second;
}

void Entity::setDefinedProperty(const std::string& name, Value value) {
    std::lock_guard guard(lock_);
    properties_[name] = std::move(value);
}

bool Entity::isPlayer() const {
    std::lock_guard guard(lock_);
    return player_;
}

void Entity::setPlayer(bool player) {
    std::lock_guard guard(lock_);
    player_ = player;
}

}  // namespace Net
