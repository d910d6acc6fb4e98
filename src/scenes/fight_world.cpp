// The world of the "fight" scene: the patterned floor of the map, the wall of rocks around it,
// the food and its spawner, the snakes' magnet and shield templates, the body registry and the
// snake creator. The HUD and the view are built after it and find its objects by name.
#include "scenes/fight_world.hpp"
#include "arena/creation/create_head_mgr.hpp"
#include "arena/food/food_spawn.hpp"
#include "arena/food/pull_food.hpp"
#include "arena/snake/all_body_manager.hpp"
#include "arena/tags.hpp"
#include "config/game_config.hpp"
#include "engine/object/game_object.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "scenes/fight_parts.hpp"
#include "scenes/royale_world.hpp"
#include "shell/services/skin_config_data.hpp"

#include <array>
#include <cmath>
#include <string>

namespace scenes {
namespace {

using engine::GameObject;
using engine::SphereCollider;
using engine::SpriteRenderer;

constexpr float kMapHalf = GameConfig::maxX;
constexpr float kFloorTile = 2.048f;
constexpr float kOutsideTile = 4.096f;
// The ground's art runs on past its tile by 2/64 on every side with the same pattern, so where
// two tiles overlap both show the same colours and no seam can show.
constexpr float kTileBleed = 68.0f / 64.0f;
// The ground beyond the wall lies on a grid whose lines meet the map's edge, in rings of tiles
// reaching far enough that the camera never sees past them at the corners.
constexpr int kOutsideRings = 3;

// Rocks stand on a ring just outside the bounds: their inner edge lies on the map's edge, so the
// spawner's food and a dead snake's scatter never touch one.
constexpr float kRockSize = 0.7f;
constexpr float kRockRadius = kRockSize * 0.38f;
constexpr float kRockRing = kMapHalf + kRockRadius - 0.04f;
constexpr float kRockSpacing = 0.42f;
constexpr std::array<const char*, 3> kRockLooks = {"arena/rock1", "arena/rock2", "arena/rock3"};

constexpr float kFruitSize = 0.24f;
constexpr float kOrbSize = 0.17f;
// Food is eaten once the head's circle meets the middle of its picture.
constexpr float kFoodRadius = 0.06f;
// How far a snake's magnet reaches at body scale 1.
constexpr float kMagnetRadius = 0.55f;
constexpr float kShieldSize = 0.62f;

constexpr int kOutsideOrder = -1001;
constexpr int kFloorOrder = -1000;
constexpr int kRockOrder = -10;
constexpr int kFoodOrder = -5;
constexpr int kShieldOrder = 10002;

constexpr std::array<const char*, 6> kFruitLooks = {"fruit/apple",  "fruit/orange", "fruit/grape",
                                                    "fruit/cherry", "fruit/pear",   "fruit/banana"};
constexpr std::array<const char*, 5> kOrbLooks = {"food/orb_pink", "food/orb_blue", "food/orb_yellow",
                                                  "food/orb_green", "food/orb_violet"};
constexpr std::array<const char*, 4> kSnackLooks = {"snack/donut", "snack/candy", "snack/cookie",
                                                    "snack/jelly"};

void tile(engine::Scene& scene, GameObject& parent, const char* sprite, float size, float x, float y,
          int order) {
    GameObject& t = scene.create("tile", &parent);
    t.transform().setLocalPosition({x, y, 0});
    t.addComponent<SpriteRenderer>(sprite, glm::vec2(size * kTileBleed)).sortingOrder = order;
}

void buildFloor(engine::Scene& scene) {
    GameObject& floor = scene.create(std::string(kFloorName));
    const int inner = static_cast<int>(std::lround(2 * kMapHalf / kFloorTile));
    for (int i = 0; i < inner; ++i)
        for (int j = 0; j < inner; ++j)
            tile(scene, floor, "arena/floor", kFloorTile, -kMapHalf + kFloorTile * (i + 0.5f),
                 -kMapHalf + kFloorTile * (j + 0.5f), kFloorOrder);
    // Tiles are chosen by whole index, never by comparing a float centre with the edge: a centre
    // that lands a rounding short of the edge would put an outside tile half over the floor. The
    // outside ground also draws beneath the floor, so an overlap could never show.
    const int across = static_cast<int>(std::lround(2 * kMapHalf / kOutsideTile));
    for (int i = -kOutsideRings; i < across + kOutsideRings; ++i)
        for (int j = -kOutsideRings; j < across + kOutsideRings; ++j) {
            if (i >= 0 && i < across && j >= 0 && j < across) continue;
            tile(scene, floor, "arena/outside", kOutsideTile, -kMapHalf + kOutsideTile * (i + 0.5f),
                 -kMapHalf + kOutsideTile * (j + 0.5f), kOutsideOrder);
        }
}

void rock(engine::Scene& scene, GameObject& wall, int n, float x, float y) {
    GameObject& r = scene.create("rock", &wall);
    r.setTag(std::string(tags::rock));
    r.transform().setLocalPosition({x, y, 0});
    // A few looks and turns in a fixed order, so the wall looks piled up rather than printed.
    r.transform().setLocalRotation(
        glm::angleAxis(glm::radians(static_cast<float>((n * 67) % 360)), glm::vec3(0, 0, 1)));
    r.addComponent<SpriteRenderer>(kRockLooks[static_cast<std::size_t>(n) % kRockLooks.size()],
                                   glm::vec2(kRockSize))
        .sortingOrder = kRockOrder;
    r.addComponent<SphereCollider>(kRockRadius);
}

void buildWall(engine::Scene& scene) {
    GameObject& wall = scene.create(std::string(kWallName));
    const int perSide = static_cast<int>(std::ceil(2 * kRockRing / kRockSpacing));
    const float step = 2 * kRockRing / static_cast<float>(perSide);
    int n = 0;
    for (int i = 0; i < perSide; ++i) {
        const float a = -kRockRing + step * static_cast<float>(i);
        rock(scene, wall, n++, a, -kRockRing);
        rock(scene, wall, n++, kRockRing, a);
        rock(scene, wall, n++, -a, kRockRing);
        rock(scene, wall, n++, -kRockRing, -a);
    }
}

GameObject& foodTemplate(engine::Scene& scene, const char* name, const char* look, float size) {
    GameObject& food = scene.createTemplate(name);
    food.setTag(std::string(tags::food));
    food.addComponent<SphereCollider>(kFoodRadius, true);
    food.addComponent<PullFood>();
    GameObject& picture = scene.create("foodbg", &food);
    picture.addComponent<SpriteRenderer>(look, glm::vec2(size)).sortingOrder = kFoodOrder;
    return food;
}

void buildFood(engine::Scene& scene) {
    auto& spawn = scene.create("FoodSpawn").addComponent<FoodSpawn>();
    spawn.shuiguoFoodPrefab = foodTemplate(scene, "shuiGuoFood", kFruitLooks[0], kFruitSize);
    spawn.midFoodPrefab = foodTemplate(scene, "midFood", kOrbLooks[0], kOrbSize);
    spawn.arrShuiGuoFood.assign(kFruitLooks.begin(), kFruitLooks.end());
    spawn.arrMidFood.assign(kOrbLooks.begin(), kOrbLooks.end());
    spawn.arrLingShiFood.assign(kSnackLooks.begin(), kSnackLooks.end());
}

void buildSnakeParts(engine::Scene& scene) {
    GameObject& magnet = scene.createTemplate("pullFoodObj");
    magnet.setTag(std::string(tags::pullFood));
    magnet.addComponent<SphereCollider>(kMagnetRadius, true);

    GameObject& shield = scene.createTemplate(std::string(kShieldName));
    shield.addComponent<SpriteRenderer>("arena/shield", glm::vec2(kShieldSize)).sortingOrder = kShieldOrder;

    scene.create("AllBodyManager").addComponent<AllBodyManager>();

    auto& creator = scene.create("CreateHeadMgr").addComponent<CreateHeadMgr>();
    if (skinConfigData* catalogue = skinConfigData::instance.get().get())
        creator.defaultSkinPrefab = engine::Ref<GameObject>(catalogue->getUserPrefab("red"));
}

}  // namespace

void buildFightWorld(engine::Scene& scene) {
    buildFloor(scene);
    buildWall(scene);
    // The square map with its wall, which the match manager swaps for the Royale map in Royale.
    GameObject& classic = scene.create(std::string(kClassicSceneName));
    scene.find(std::string(kFloorName))->setParent(&classic);
    scene.find(std::string(kWallName))->setParent(&classic);
    buildFood(scene);
    buildRoyaleWorld(scene);
    buildSnakeParts(scene);
}

}  // namespace scenes
