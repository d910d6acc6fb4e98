#include "arena/food/food_spawn.hpp"

#include "engine/input/joystick.hpp"
#include "engine/object/game_object.hpp"
#include "engine/physics/collider.hpp"

void FoodSpawn::generate_init_food() {}
glm::vec2 FoodSpawn::get_random_pos() const { return {}; }
void FoodSpawn::foodFindAnotherPos(engine::GameObject& /*food*/) {}
void FoodSpawn::destroyFood(engine::GameObject& /*food*/) {}
void FoodSpawn::create_food_pos(engine::GameObject* /*segment*/, int /*bodySpriteIndex*/) {}
std::string FoodSpawn::get_random_lingshi_sprite() const { return {}; }
void FoodSpawn::add_move_food(engine::GameObject& /*food*/, engine::GameObject& /*targetObj*/,
                              float /*endTime*/) {}
void FoodSpawn::remove_move_food(engine::GameObject* /*food*/) {}
void FoodSpawn::remove_move_id(int /*id*/) {}
bool FoodSpawn::isPull(int /*id*/) { return false; }
int FoodSpawn::normalFoodNum() { return 0; }
void FoodSpawn::start() {}
void FoodSpawn::fixedUpdate() {}
void FoodSpawn::pullStep() {}
