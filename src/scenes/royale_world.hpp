// The Royale map's scene content: the round ground with its deadly edge, the grass and stone
// templates, the danger zone's shade, and the director that lays them out. Built before the
// snake creator, so the layout is down before the player's snake looks for its birth grass.
#pragma once

#include "engine/core/color.hpp"
#include "engine/render/renderable.hpp"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scenes {

inline constexpr std::string_view kRoyaleSceneName = "royaleScene";
inline constexpr std::string_view kRoyaleSpawnName = "RoyaleSpawn";

// Shades everything outside a circle: a solid edge a few pixels wide, a soft glow beyond it and
// a flat fill to the screen's edges. The circle's radius is `innerRadius` times the object's
// scale, so scaling the object moves the edge while the edge keeps its width on screen.
class RingShade : public engine::Behaviour<RingShade, engine::Renderable> {
public:
    float innerRadius = 1;
    engine::Color fill = engine::rgba(0x00000080);
    engine::Color edge = engine::kWhite;
    float edgePixels = 5;
    float glowPixels = 22;
    // Drawn only while the circle's radius in the world is below this.
    float shownBelow = INFINITY;

    void collect(const engine::View& view, std::vector<engine::DrawItem>& out) override;
    void draw(const engine::View& view, engine::Renderer& r, const engine::DrawItem& item) override;

private:
    glm::vec3 centre_{0};
    float radius_ = 0;
};

// One piece of the ground under the Royale map: a flat colour over `size` world units (and
// `bleed` past each edge, so that neighbours meet without a seam), with small marks strewn over
// it on a lattice. Flat colour costs a fraction of a full picture to fill without a GPU, and the
// marks cover only a little of the ground.
struct GroundMark {
    std::string sprite;
    glm::vec2 size{1};
};

class GroundTile : public engine::Behaviour<GroundTile, engine::Renderable> {
public:
    glm::vec2 size{1};
    float bleed = 0;
    engine::Color fill = engine::kWhite;
    // Marks of each kind in turn; the first lattice point, from the top left corner, and the
    // lattice's steps across and down.
    std::vector<GroundMark> marks;
    glm::vec2 first{0}, step{1};
    int columns = 0, rows = 0;

    void collect(const engine::View& view, std::vector<engine::DrawItem>& out) override;
    void draw(const engine::View& view, engine::Renderer& r, const engine::DrawItem& item) override;

private:
    glm::mat4 matrix_{1};
};

void buildRoyaleWorld(engine::Scene& scene);
// The object of this name made by the scene's builders, active or not.
engine::GameObject* builtObject(const engine::Scene& scene, std::string_view name);

}  // namespace scenes
