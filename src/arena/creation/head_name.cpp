#include "arena/creation/head_name.hpp"

#include "engine/input/joystick.hpp"
#include "engine/object/game_object.hpp"
#include "engine/physics/collider.hpp"

void HeadName::createPveName() {}
void HeadName::setPvpName(const std::string& /*pvpName*/) {}
std::string HeadName::getEnemyName() const { return {}; }
void HeadName::start() {}
void HeadName::show() {}
