/*
 * Registers a pull with the food spawner at the first touch of a magnet; bRun then blocks further
 * touches until the spawner ends the pull through stop_pull().
 */
#include "arena/food/pull_food.hpp"

#include "arena/food/food_spawn.hpp"
#include "arena/snake/body.hpp"
#include "arena/tags.hpp"
#include "engine/object/game_object.hpp"
#include "engine/physics/collider.hpp"

void PullFood::onTriggerEnter(engine::Collider& other) {
    if (bRun) return;
    // Segments of a living snake stay in place; only dead ones can be drawn away.
    if (compareTag(tags::body))
        if (auto* segment = getComponent<body>(); segment && !segment->isDie) return;
    if (!other.gameObject().compareTag(tags::pullFood)) return;
    bRun = true;
    targetObj = other.gameObject();
    FoodSpawn::add_move_food(gameObject(), other.gameObject(), Step);
}
