// The small skill model that rides along with the avatars: a box of skills, each usable on a
// target up to some distance away. The server may add and remove skills; the game never casts one.
#pragma once

#include "engine/core/class_state.hpp"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Net {

class Entity;

// Where a skill is aimed.
class SCObject {
public:
    virtual ~SCObject() = default;
    virtual bool valid(const Entity& caster) const;
    virtual glm::vec3 getPosition() const;
};
class SCEntityObject : public SCObject {
public:
    explicit SCEntityObject(std::int32_t id) : targetID(id) {}
    std::int32_t targetID = 0;
    glm::vec3 getPosition() const override;
};
class SCPositionObject : public SCObject {
public:
    explicit SCPositionObject(glm::vec3 p) : targetPos(p) {}
    glm::vec3 targetPos{0};
    glm::vec3 getPosition() const override { return targetPos; }
};
// Who a skill lands on; nothing uses it yet.
class SRObject {
public:
    virtual ~SRObject() = default;
    virtual bool valid(const Entity& receiver) const;
};

class Skill {
public:
    static constexpr float kDefaultReach = 3.0f;
    static constexpr float kLongReach = 20.0f;

    std::string name;
    std::string descr;
    std::int32_t id = 0;
    float canUseDistMin = 0;
    float canUseDistMax = kDefaultReach;

    bool validCast(const Entity& caster, const SCObject& target) const;
    void use(Entity& caster, const SCEntityObject& target) const;
};

class SkillBox {
public:
    static inline engine::ClassState<SkillBox*> inst{nullptr};

    SkillBox() { inst = this; }
    ~SkillBox() {
        if (inst.get() == this) inst = nullptr;
    }
    SkillBox(const SkillBox&) = delete;
    SkillBox& operator=(const SkillBox&) = delete;

    std::vector<Skill> skills;

    void add(Skill skill);
    void remove(std::int32_t id);
    const Skill* get(std::int32_t id) const;
    void clear();
    // Empties the box and asks the server for the player's skills again.
    void pull();
};

// An avatar's fighting side; it only knows whose it is.
class Combat {
public:
    explicit Combat(Entity& e) : entity(&e) {}
    Entity* entity;
};

}  // namespace Net
