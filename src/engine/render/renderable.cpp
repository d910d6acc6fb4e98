/*
 * Keeps the list of enabled renderables, which onEnable() joins and onDisable() leaves, each
 * object remembering its index in slot_. Both change the list, so neither may run while a caller
 * iterates over listed().
 */
#include "engine/render/renderable.hpp"

#include "engine/core/time.hpp"
#include "engine/object/game_object.hpp"
#include "engine/scene/runtime.hpp"

namespace engine {
namespace {
std::vector<Renderable*>& registry() {
    static std::vector<Renderable*> r;
    return r;
}
}  // namespace

Renderable::~Renderable() {
    if (slot_ >= 0) onDisable();
}

void Renderable::onEnable() {
    if (slot_ >= 0) return;
    auto& r = registry();
    slot_ = static_cast<int>(r.size());
    r.push_back(this);
}

// Moves the last entry into the gap, so removal takes constant time but loses order: removing B
// from A, B, C, D leaves A, D, C. slot_ is reset last because this may itself be the last entry.
void Renderable::onDisable() {
    if (slot_ < 0) return;
    auto& r = registry();
    Renderable* last = r.back();
    r[static_cast<std::size_t>(slot_)] = last;
    last->slot_ = slot_;
    r.pop_back();
    slot_ = -1;
}

const std::vector<Renderable*>& Renderable::listed() { return registry(); }

glm::mat4 Renderable::drawMatrix() const {
    return transform().blendedLocalToWorld(Runtime::exists() ? Time::stepBlend() : 1.0f);
}

float maxScale(const glm::mat4& m) {
    return std::sqrt(
        std::max({glm::dot(glm::vec3(m[0]), glm::vec3(m[0])), glm::dot(glm::vec3(m[1]), glm::vec3(m[1])),
                  glm::dot(glm::vec3(m[2]), glm::vec3(m[2]))}));
}

}  // namespace engine
