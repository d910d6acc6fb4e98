#include "arena/food/pull_food.hpp"

#include "engine/input/joystick.hpp"
#include "engine/object/game_object.hpp"
#include "engine/physics/collider.hpp"

void PullFood::onTriggerEnter(engine::Collider& /*other*/) {}
