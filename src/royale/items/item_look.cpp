/*
 * Small helpers for switching looks, flattening positions to the plane and playing one-off
 * effects; empty references are skipped without error.
 */
#include "royale/items/item_look.hpp"

#include "engine/render/particle_system.hpp"

#include <algorithm>

namespace royale_items {

void show(const ObjectRef& o, bool on) {
    if (engine::GameObject* g = o.get()) g->setActive(on);
}

glm::vec2 planeOf(const engine::GameObject& o) {
    const glm::vec3 p = o.transform().position();
    return {p.x, p.y};
}

glm::vec2 normalisedOrZero(glm::vec2 v) {
    const float len = glm::length(v);
    // A zero vector stays zero instead of dividing by zero; (3, 4) has length 5 and gives (0.6,
    // 0.8).
    return len > 0 ? v / len : glm::vec2(0);
}

void spawnEffect(const ObjectRef& effectTemplate, const engine::GameObject& at) {
    engine::GameObject* templ = effectTemplate.get();
    if (!templ) return;
    engine::GameObject& fx = engine::instantiate(*templ, at.transform().position(), glm::quat(1, 0, 0, 0));
    fx.setActive(true);
    // The clone goes once its last particle has died, so effects never pile up over a match.
    float life = 0;
    for (auto* ps : fx.getComponentsInChildren<engine::ParticleSystem>()) {
        ps->play();
        // The longest-running system decides: 1 + 1.5 and 2 + 0.2 give 2.5 seconds.
        life = std::max(life, ps->duration + ps->lifetime.y);
    }
    engine::destroy(fx, life);
}

}  // namespace royale_items
