// The Royale map of the "fight" scene. Its objects hang from one "royaleScene" object that the
// match manager shows only in Royale; the director object is active only in Royale too.
#include "scenes/royale_world.hpp"

#include "arena/match/fight_manager.hpp"
#include "arena/tags.hpp"
#include "config/game_config.hpp"
#include "engine/object/game_object.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "royale/grassland.hpp"
#include "royale/royale_bg_mgr.hpp"
#include "royale/royale_spawn.hpp"
#include "scenes/skins.hpp"

#include <array>
#include <cmath>
#include <string>

namespace scenes {
namespace {

using engine::GameObject;
using engine::SphereCollider;
using engine::SpriteRenderer;

constexpr float kMapRadius = GameConfig::fDefaultPoisonRadius;

// The ground: a flat green with paler spots and tufts of grass taking turns on a lattice, eight
// across and six down each tile, so that the pattern runs on unbroken from tile to tile.
constexpr engine::Color kGroundFill = engine::rgb(0xa3d88c);
constexpr float kGroundBleed = 0.2f;
constexpr glm::vec2 kGroundSpotSize{1.7f, 1.12f};
constexpr glm::vec2 kGroundTuftSize{0.4f, 0.4f};
constexpr glm::vec2 kGroundMarkFirst{1.218f, 1.233f};
constexpr glm::vec2 kGroundMarkStep{2.436f, 2.4665f};
constexpr int kGroundMarkColumns = 8, kGroundMarkRows = 6;

// Grass is drawn over the snakes, so that it hides whoever lies under it.
constexpr float kGrassSize = 2.4f;
constexpr float kGrassReach = 0.95f;
constexpr int kGrassOrder = 10100;

constexpr float kStoneSize = 1.25f;
constexpr float kStoneRadius = 0.48f;
constexpr int kStoneOrder = -8;

// The edge: a ring of boulders just outside the map over a dark drop. A head dies once it is past
// the edge line: the region ends a head's reach inside it.
constexpr float kHeadReach = kHeadSize * 27.0f / 64.0f;
constexpr float kBoulderSize = 0.8f;
constexpr float kBoulderRing = kMapRadius + kBoulderSize * 0.3f;
constexpr float kBoulderSpacing = 0.5f;
constexpr std::array<const char*, 3> kBoulderLooks = {"arena/rock1", "arena/rock2", "arena/rock3"};
constexpr int kGroundOrder = -1000;
constexpr int kEdgeShadeOrder = -990;
constexpr int kBoulderOrder = -985;

// The danger zone's shade lies over everything in the world, snakes and grass included, so a
// snake in it is plainly in it.
constexpr int kZoneOrder = 10200;
constexpr engine::Color kZoneFill = engine::rgba(0x9b2fc266);
constexpr engine::Color kZoneEdge = engine::rgba(0xff5ae0ff);
constexpr engine::Color kDropFill = engine::rgba(0x1b2631f2);
constexpr engine::Color kDropEdge = engine::rgba(0x4a3323ff);

GameObject& groundTile(engine::Scene& scene) {
    GameObject& tile = scene.createTemplate("juXingBg");
    RoyaleBgMgr defaults;
    GroundTile& ground = tile.addComponent<GroundTile>();
    ground.size = {defaults.xScale, defaults.yScale};
    ground.bleed = kGroundBleed;
    ground.fill = kGroundFill;
    ground.marks = {{"royale/ground_spot", kGroundSpotSize}, {"royale/ground_tuft", kGroundTuftSize}};
    ground.first = kGroundMarkFirst;
    ground.step = kGroundMarkStep;
    ground.columns = kGroundMarkColumns;
    ground.rows = kGroundMarkRows;
    ground.sortingOrder = kGroundOrder;
    return tile;
}

GameObject& grassTemplate(engine::Scene& scene) {
    GameObject& grass = scene.createTemplate("grassland");
    grass.setTag(std::string(tags::grassland));
    grass.addComponent<SphereCollider>(kGrassReach, true);
    grass.addComponent<SpriteRenderer>("royale/grass", glm::vec2(kGrassSize)).sortingOrder = kGrassOrder;
    grass.addComponent<Grassland>();
    return grass;
}

GameObject& stoneTemplate(engine::Scene& scene) {
    GameObject& stone = scene.createTemplate("stone");
    stone.setTag(std::string(tags::rock));
    stone.addComponent<SphereCollider>(kStoneRadius);
    stone.addComponent<SpriteRenderer>("royale/stone", glm::vec2(kStoneSize)).sortingOrder = kStoneOrder;
    return stone;
}

void buildEdge(engine::Scene& scene, GameObject& map) {
    GameObject& drop = scene.create("royaleEdge", &map);
    RingShade& shade = drop.addComponent<RingShade>();
    shade.innerRadius = kMapRadius;
    shade.fill = kDropFill;
    shade.edge = kDropEdge;
    shade.edgePixels = 8;
    shade.glowPixels = 30;
    shade.sortingOrder = kEdgeShadeOrder;

    GameObject& boulders = scene.create("boulders", &map);
    const int count =
        static_cast<int>(std::ceil(2 * static_cast<float>(M_PI) * kBoulderRing / kBoulderSpacing));
    for (int n = 0; n < count; ++n) {
        const float a = 2 * static_cast<float>(M_PI) * static_cast<float>(n) / static_cast<float>(count);
        GameObject& b = scene.create("boulder", &boulders);
        b.transform().setLocalPosition({kBoulderRing * std::cos(a), kBoulderRing * std::sin(a), 0});
        b.transform().setLocalRotation(
            glm::angleAxis(glm::radians(static_cast<float>((n * 67) % 360)), glm::vec3(0, 0, 1)));
        b.addComponent<SpriteRenderer>(kBoulderLooks[static_cast<std::size_t>(n) % kBoulderLooks.size()],
                                       glm::vec2(kBoulderSize * (n % 3 == 0 ? 1.2f : 1.0f)))
            .sortingOrder = kBoulderOrder;
    }

    GameObject& region = scene.create("royaleRock", &map);
    region.setTag(std::string(tags::royaleRock));
    region.addComponent<SphereCollider>(kMapRadius - kHeadReach, true);
}

GameObject& buildZone(engine::Scene& scene, GameObject& map) {
    GameObject& zone = scene.create("poisonArea", &map);
    // Scaled by the safe radius: at scale 20.48 the edge is the map's own.
    zone.transform().setLocalScale(kMapRadius);
    RingShade& shade = zone.addComponent<RingShade>();
    shade.innerRadius = 1;
    shade.fill = kZoneFill;
    shade.edge = kZoneEdge;
    shade.sortingOrder = kZoneOrder;
    // While the zone is the whole map, the map's own edge shows; the zone appears as it moves in.
    shade.shownBelow = kMapRadius - 0.01f;
    return zone;
}

}  // namespace

GameObject* builtObject(const engine::Scene& scene, std::string_view name) {
    for (const auto& o : scene.objects())
        if (!o->isTemplate() && o->name() == name) return o.get();
    return nullptr;
}

void buildRoyaleWorld(engine::Scene& scene) {
    const bool royale = FightManager::mode == GameConfig::pveRoyaleMode;
    GameObject& map = scene.create(std::string(kRoyaleSceneName));
    map.addComponent<RoyaleBgMgr>().juXingBg = engine::Ref<GameObject>(groundTile(scene));
    buildEdge(scene, map);
    GameObject& zone = buildZone(scene, map);

    GameObject& directorObj = scene.create(std::string(kRoyaleSpawnName));
    RoyaleSpawn& director = directorObj.addComponent<RoyaleSpawn>();
    director.grasslandPrefab = engine::Ref<GameObject>(grassTemplate(scene));
    director.stonePrefab = engine::Ref<GameObject>(stoneTemplate(scene));
    director.poisonAreaObj = engine::Ref<GameObject>(zone);

    // Outside Royale neither is ever switched on; in Royale both are on from the first creation
    // pass, so the director lays the map out before the player's snake is made.
    map.setActive(royale);
    directorObj.setActive(royale);
}

}  // namespace scenes
