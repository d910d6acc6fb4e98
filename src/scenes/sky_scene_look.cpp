#include "scenes/sky_scene_look.hpp"

#include "engine/core/time.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "modes/sky/sky_mode_game_config.hpp"
#include "modes/sky/sky_mode_game_manager.hpp"
#include "modes/sky/sky_mode_snake_move.hpp"

#include <cmath>

namespace scenes {

namespace {
// Just over the tiles' tops, so the shadow is never lost in them.
constexpr float kShadowY = 0.01f;
// Where the arc of a jump meets the track again, in rows from where it began, at any speed.
constexpr float kJumpLength = 6;
}  // namespace

void SkyTileShade::onEnable() {
    const glm::vec3 p = transform().position();
    const auto cell = static_cast<long>(std::lround(p.x + 10)) + static_cast<long>(std::lround(p.z));
    const engine::Color c = cell % 2 == 0 ? even : odd;
    for (engine::GameObject* child : gameObject().children())
        if (auto* mesh = child->getComponent<engine::MeshRenderer>()) mesh->tint = c;
}

void SkyShadow::start() { place(); }

void SkyShadow::fixedUpdate() { place(); }

void SkyShadow::place() {
    const SkyModeSnakeMove* snake = SkyModeSnakeMove::_instance->get();
    const engine::GameObject* head = snake ? snake->head() : nullptr;
    if (!head) return;
    const glm::vec3 h = head->transform().position();
    // Sunk into a hole, the head has no ground under it.
    const bool falling = h.y < SkyModeSnakeMove::fDefaultBodyH - 0.01f;
    for (engine::GameObject* child : gameObject().children()) child->setActive(!falling);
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
}

}  // namespace scenes
