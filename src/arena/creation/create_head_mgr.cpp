#include "arena/creation/create_head_mgr.hpp"

#include "engine/input/joystick.hpp"
#include "engine/object/game_object.hpp"
#include "engine/physics/collider.hpp"

engine::GameObject* CreateHeadMgr::pveCreateHead(bool /*bRoyaleFlag*/) { return nullptr; }
engine::GameObject* CreateHeadMgr::pvpCreateHead(int /*entityId*/, const std::string& /*skinName*/,
                                                 const std::string& /*headName*/, bool /*isPlayer*/,
                                                 int /*iBodyLen*/, float /*vPos_x*/, float /*vPos_y*/) {
    return nullptr;
}
void CreateHeadMgr::start() {}
engine::GameObject* CreateHeadMgr::cloneSnake(const std::string& /*skin*/, glm::vec2 /*at*/) const {
    return nullptr;
}
