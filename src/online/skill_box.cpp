/*
 * Holds the skills, their targets and the box that stores them by id, and sends casts and refresh
 * requests to the server through cellCall.
 */
#include "online/skill_box.hpp"

#include "netclient/dbg.hpp"
#include "netclient/entity.hpp"
#include "netclient/net_app.hpp"
#include "online/vocabulary.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace Net {

bool SCObject::valid(const Entity&) const { return true; }
glm::vec3 SCObject::getPosition() const { return glm::vec3(0); }

glm::vec3 SCEntityObject::getPosition() const {
    if (NetApp* app = NetApp::app)
        if (std::shared_ptr<Entity> e = app->findEntity(targetID)) return e->position();
    return glm::vec3(0);
}

bool SRObject::valid(const Entity&) const { return true; }

bool Skill::validCast(const Entity& caster, const SCObject& target) const {
    // The limit itself still counts: with a reach of 3, a target at 3.0 passes and one at 3.1 does
    // not.
    return glm::distance(target.getPosition(), caster.position()) <= canUseDistMax;
}

void Skill::use(Entity& caster, const SCEntityObject& target) const {
    caster.cellCall(vocab::in::useTargetSkill, {id, target.targetID});
}

void SkillBox::add(Skill skill) {
    // The first skill with an id stays, and a later one is dropped with a debug message.
    if (get(skill.id)) {
        Dbg::DEBUG_MSG(fmt::format("SkillBox::add: {} is exist!", skill.id));
        return;
    }
    skills.push_back(std::move(skill));
}

void SkillBox::remove(std::int32_t id) {
    auto it = std::find_if(skills.begin(), skills.end(), [&](const Skill& s) { return s.id == id; });
    if (it != skills.end()) skills.erase(it);
}

const Skill* SkillBox::get(std::int32_t id) const {
    for (const Skill& s : skills)
        if (s.id == id) return &s;
    return nullptr;
}

void SkillBox::clear() { skills.clear(); }

void SkillBox::pull() {
    // Emptied first, because add() would refuse the server's fresh copies of ids still in the box.
    clear();
    if (NetApp* app = NetApp::app)
        if (std::shared_ptr<Entity> p = app->player()) p->cellCall(vocab::call::requestPull, {});
}

}  // namespace Net
