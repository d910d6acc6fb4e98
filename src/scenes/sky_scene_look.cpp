#include "scenes/sky_scene_look.hpp"

#include "engine/core/time.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "modes/sky/sky_mode_game_config.hpp"
#include "modes/sky/sky_mode_game_manager.hpp"
#include "modes/sky/sky_mode_generator.hpp"
#include "modes/sky/sky_mode_snake_move.hpp"

#include <algorithm>
#include <cmath>

namespace scenes {

namespace {
// Just over the tiles' tops, so the shadow is never lost in them.
constexpr float kShadowY = 0.01f;
// Where the arc of a jump meets the track again, in rows from where it began, at any speed.
constexpr float kJumpLength = 6;
constexpr engine::Color kLandsOnGround = engine::rgba(0xffffffb0), kLandsInHole = engine::rgba(0xff4a3cc0);

// Whether the course has a hole in the cell of this point.
bool holeAt(float x, float z) {
    const SkyModeGenerator* course = SkyModeGenerator::_instance->get();
    if (!course) return false;
    const auto holes = course->dictShowObj.find(SkyModeGenerator::ObjType::Empty);
    if (holes == course->dictShowObj.end()) return false;
    for (const auto& r : holes->second) {
        const engine::GameObject* o = r.get();
        if (!o || !o->activeSelf()) continue;
        const glm::vec3 p = o->transform().position();
        if (std::abs(p.x - x) < 0.5f && std::abs(p.z - z) < 0.5f) return true;
    }
    return false;
}

void tint(engine::GameObject& o, engine::Color c) {
    for (engine::GameObject* child : o.children())
        if (auto* mesh = child->getComponent<engine::MeshRenderer>()) mesh->tint = c;
}

}  // namespace

void SkyTileShade::onEnable() {
    const glm::vec3 p = transform().position();
    const auto cell = static_cast<long>(std::lround(p.x + 10)) + static_cast<long>(std::lround(p.z));
    if (engine::GameObject* top = gameObject().find("tile"))
        if (auto* mesh = top->getComponent<engine::MeshRenderer>()) mesh->tint = cell % 2 == 0 ? even : odd;
}

void SkyShadow::start() { place(); }

void SkyShadow::fixedUpdate() { place(); }

void SkyShadow::place() {
    const SkyModeSnakeMove* snake = SkyModeSnakeMove::_instance->get();
    const engine::GameObject* head = snake ? snake->head() : nullptr;
    if (!head) return;
    const glm::vec3 h = head->transform().position();
    // Over a hole, or sunk into one, the head has no ground to throw a shadow on.
    const bool ground = h.y >= SkyModeSnakeMove::fDefaultBodyH - 0.01f && !holeAt(h.x, h.z);
    for (engine::GameObject* child : gameObject().children()) child->setActive(ground);
    transform().setPosition({h.x, kShadowY, h.z});
    engine::GameObject* ring = landing.get();
    if (!ring) return;
    const float now = engine::Time::time();
    const bool jumping = snake->fJumpEndTime >= now && h.y > SkyModeSnakeMove::fDefaultBodyH + 0.01f &&
                         SkyModeGameManager::gameStatus == SkyModeGameManager::GameStatus::PLAYING;
    ring->setActive(jumping);
    if (!jumping) return;
    const float t = now - (snake->fJumpEndTime - SkyModeSnakeMove::iJumpMaxTime);
    const float z = h.z + kJumpLength - SkyModeSnakeMove::fCurSpeed * t;
    ring->transform().setPosition({h.x, kShadowY, z});
    // Red where the jump would come down in a hole.
    tint(*ring, holeAt(h.x, z) ? kLandsInHole : kLandsOnGround);
}

void SkyLineGlide::lateUpdate() {
    const SkyModeSnakeMove* snake = SkyModeSnakeMove::_instance->get();
    auto* line = getComponent<engine::LineRenderer>();
    if (!snake || !line) return;
    const float blend = engine::Time::stepBlend();
    // As the rules lay it: through the body objects, a little below their centres.
    const glm::vec3 drop{0, 0.1f, 0};
    const std::size_t n = std::min(line->points.size(), snake->snakeBodyList.size());
    for (std::size_t i = 0; i < n; ++i)
        if (const engine::GameObject* part = snake->snakeBodyList[i].get())
            line->points[i] = part->transform().blendedPosition(blend) - drop;
}

}  // namespace scenes
