#include "arena/snake/all_body_manager.hpp"

#include "engine/input/joystick.hpp"
#include "engine/object/game_object.hpp"
#include "engine/physics/collider.hpp"

void AllBodyManager::add_all_body_man(BodyManager& /*manager*/) {}
void AllBodyManager::remove_all_body_man(BodyManager* /*manager*/) {}
void AllBodyManager::awake() {}
void AllBodyManager::fixedUpdate() {}
