#include "arena/snake/body_manager.hpp"

#include "engine/input/joystick.hpp"
#include "engine/object/game_object.hpp"
#include "engine/physics/collider.hpp"

void BodyManager::setBodyPrefabList(const std::string& /*skin*/) {}
void BodyManager::add_body_len(engine::GameObject* /*root*/, int /*num*/) {}
void BodyManager::sub_body_len(engine::GameObject* /*root*/, int /*num*/) {}
int BodyManager::get_shoud_body_count(int /*length*/) const { return 0; }
void BodyManager::check_update_body(engine::GameObject* /*root*/) {}
void BodyManager::createBody(engine::GameObject* /*root*/) {}
void BodyManager::destroyBody(engine::GameObject& /*segment*/) {}
void BodyManager::countTimeRepeat() {}
void BodyManager::manager_move_opt_body() {}
void BodyManager::forceMove() {}
void BodyManager::random_all_body() {}
void BodyManager::random_all_body_for_player_die_effect() {}
float BodyManager::scaleForLength(int /*length*/) { return 0; }
void BodyManager::awake() {}
void BodyManager::start() {}
void BodyManager::scatter(engine::GameObject& /*piece*/, float /*offset*/, float /*inset*/) const {}
