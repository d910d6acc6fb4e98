// What the four item kinds share: the looks that a lying, thrown or exploding item switches
// between, and the name and side of the snake that threw it.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/object/game_object.hpp"

#include <glm/glm.hpp>

#include <string>

namespace royale_items {

using ObjectRef = engine::Ref<engine::GameObject>;

void show(const ObjectRef& o, bool on);
glm::vec2 planeOf(const engine::GameObject& o);
glm::vec2 normalisedOrZero(glm::vec2 v);
// Clones an effect template where the item is and lets it run; the effect removes itself.
void spawnEffect(const ObjectRef& effectTemplate, const engine::GameObject& at);

}  // namespace royale_items
