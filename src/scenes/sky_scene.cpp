// The "skyScene": a five-lane track of thick tiles floating in a turning sky, seen in perspective
// from behind and above the snake. The world holds the sky, the follow camera, the snake with its
// shadow, and the course generator with one template per kind of cell; the manager's menu, HUD and
// dialogs are built over it.
//
// Collider sizes are chosen against the fastest step a player reaches (about 0.4 units at level
// 100): every hole, obstacle and pad is deeper than that plus the head, so none is stepped over;
// the head is small enough to run a one-lane path with a third of a lane to spare on each side.
#include "scenes/sky_scene.hpp"

#include "config/localized_terms.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/game_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/sky_box.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/panel_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "modes/sky/sky_mode_camera_manager.hpp"
#include "modes/sky/sky_mode_game_manager.hpp"
#include "modes/sky/sky_mode_generator.hpp"
#include "modes/sky/sky_mode_obstacle_control.hpp"
#include "modes/sky/sky_mode_prefab_config.hpp"
#include "modes/sky/sky_mode_snake_body.hpp"
#include "modes/sky/sky_mode_snake_move.hpp"
#include "modes/sky/sky_tags.hpp"
#include "scenes/block_scene_panels.hpp"
#include "scenes/services.hpp"
#include "scenes/sky_scene_look.hpp"
#include "scenes/theme.hpp"

#include <glm/gtc/quaternion.hpp>

namespace scenes {

using namespace engine;

namespace {

using ObjType = SkyModeGenerator::ObjType;

// The sky and the fog that the far track fades into: rows are laid 30 ahead of the head, and
// are all but gone in the haze there, so none pops into view.
constexpr Color kZenith = rgb(0x3d86e0);
constexpr Color kHorizon = rgb(0xcfe9ff);
constexpr Color kBelow = rgb(0xa9d2f5);
constexpr float kFogStart = 14, kFogEnd = 31;

// The view: the camera looks down the track from behind the head at this pitch.
constexpr float kFieldOfView = 62;
constexpr float kPitch = 24;

// Tiles: a lane wide less a seam, with a thickness that shows on their sides.
constexpr float kTile = 0.94f;
constexpr float kTileDepth = 0.42f;
constexpr Color kGroundEven = rgb(0x8ee08a), kGroundOdd = rgb(0x74cf72);
constexpr Color kJump = rgb(0xffb21f), kJumpArrow = rgb(0xffffff);
constexpr Color kEndLight = rgb(0xffffff), kEndDark = rgb(0x2b2f3a);
constexpr Color kObstacle = rgb(0xf0524a), kObstacleTop = rgb(0xff8a7a);
constexpr Color kFood = rgb(0xff4fa0), kFoodLeaf = rgb(0x3fbf4a);
constexpr Color kSnake = rgb(0x39a7ff), kSnakeLine = rgb(0x1f6fc4);

// Colliders (see the top of this file).
constexpr glm::vec3 kHoleBox{0.9f, 0.2f, 0.9f};
constexpr glm::vec3 kPadBox{0.9f, 0.2f, 0.9f};
constexpr glm::vec3 kObstacleBox{0.8f, 0.5f, 0.8f};
constexpr float kFoodRadius = 0.3f;
constexpr float kHeadRadius = 0.2f;

constexpr float kBodySize = 0.34f;
constexpr float kHeadSize = 0.42f;

Ref<AudioClip> clip(const char* name) {
    return Audio::exists() ? Audio::current().clip(name) : Ref<AudioClip>();
}

// Drawing order: the track and all on it first, far to near, then the shadow, the snake's line
// and the snake, which always stands nearest the camera.
constexpr int kTrackOrder = -10, kShadowOrder = -8, kLineOrder = -5, kSnakeOrder = 0;

GameObject& box(Scene& s, GameObject& parent, const char* name, glm::vec3 at, glm::vec3 size, Color c,
                Primitive shape = Primitive::Box, int order = kTrackOrder) {
    GameObject& o = s.create(name, &parent);
    o.addComponent<MeshRenderer>(shape, c).sortingOrder = order;
    o.transform().setLocalPosition(at);
    o.transform().setLocalScale(size);
    return o;
}

// A tile whose top lies on the track's surface; its object sits at the course's height of -0.05.
GameObject& tile(Scene& s, const char* name, const char* tag, Color even, Color odd) {
    GameObject& t = s.createTemplate(name);
    t.setTag(tag);
    box(s, t, "tile", {0, 0.05f - kTileDepth / 2, 0}, {kTile, kTileDepth, kTile}, even);
    SkyTileShade& shade = t.addComponent<SkyTileShade>();
    shade.even = even;
    shade.odd = odd;
    return t;
}

GameObject& emptyTemplate(Scene& s) {
    GameObject& hole = s.createTemplate("Empty");
    hole.setTag(sky_tags::kEmpty);
    hole.addComponent<BoxCollider>(kHoleBox, true);
    return hole;
}

GameObject& jumpTemplate(Scene& s) {
    GameObject& pad = tile(s, "Jump", sky_tags::kJumpGround, kJump, kJump);
    pad.addComponent<BoxCollider>(kPadBox, true);
    // Two white chevrons pointing the way, raised a hair over the pad.
    for (int k = 0; k < 2; ++k) {
        const float z = -0.16f + 0.3f * static_cast<float>(k);
        for (int side = -1; side <= 1; side += 2) {
            GameObject& bar = box(s, pad, "arrow", {0.11f * static_cast<float>(side), 0.07f, z},
                                  {0.34f, 0.04f, 0.1f}, kJumpArrow);
            bar.transform().setLocalRotation(
                glm::angleAxis(glm::radians(35.0f * static_cast<float>(side)), glm::vec3(0, 1, 0)));
        }
    }
    return pad;
}

GameObject& endTemplate(Scene& s) {
    GameObject& end = s.createTemplate("End");
    end.setTag(sky_tags::kLevelEnd);
    end.addComponent<BoxCollider>(kPadBox, true);
    // A chequered flag laid flat: four squares a tile.
    const float q = kTile / 2;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            box(s, end, "square",
                {(static_cast<float>(i) - 0.5f) * q, 0.05f - kTileDepth / 2,
                 (static_cast<float>(j) - 0.5f) * q},
                {q, kTileDepth, q}, (i + j) % 2 == 0 ? kEndLight : kEndDark);
    return end;
}

GameObject& obstacleTemplate(Scene& s) {
    GameObject& obs = s.createTemplate("Obs");
    obs.setTag(sky_tags::kObstacle);
    obs.addComponent<BoxCollider>(kObstacleBox, true);
    obs.addComponent<SkyModeObstacleControl>();
    box(s, obs, "block", {0, -0.02f, 0}, {0.8f, 0.46f, 0.8f}, kObstacle);
    box(s, obs, "cap", {0, 0.22f, 0}, {0.62f, 0.06f, 0.62f}, kObstacleTop);
    return obs;
}

GameObject& foodTemplate(Scene& s) {
    GameObject& food = s.createTemplate("Food");
    food.setTag(sky_tags::kFood);
    food.addComponent<SphereCollider>(kFoodRadius, true);
    box(s, food, "fruit", {0, 0, 0}, glm::vec3(0.4f), kFood, Primitive::Sphere);
    box(s, food, "leaf", {0.05f, 0.22f, 0}, {0.16f, 0.06f, 0.1f}, kFoodLeaf, Primitive::Sphere);
    return food;
}

ParticleSystem& burst(GameObject& o, int count, Color from, Color to, float speed) {
    ParticleSystem& p = o.addComponent<ParticleSystem>();
    p.playOnAwake = false;
    p.duration = 0.5f;
    p.bursts = {{0, count}};
    p.lifetime = {0.35f, 0.8f};
    p.speed = {speed * 0.4f, speed};
    p.startSize = {0.08f, 0.2f};
    p.startColor = from;
    p.startColorMax = to;
    p.gravity = {0, -5, 0};
    p.drag = 1.5f;
    p.shape = EmitShape::Sphere;
    p.sizeOverLife = {1, 0.2f};
    p.colorOverLife = {{0, kWhite}, {0.7f, kWhite}, {1, rgba(0xffffff00)}};
    return p;
}

void buildSky(Scene& s) {
    GameObject& sky = s.create("SkyBox");
    SkyBox& box = sky.addComponent<SkyBox>();
    box.zenith = kZenith;
    box.horizon = kHorizon;
    box.below = kBelow;
    sky.addComponent<SkyModeSkyBoxManager>();
    RenderSettings::fog = true;
    RenderSettings::fogStart = kFogStart;
    RenderSettings::fogEnd = kFogEnd;
}

void buildCamera(Scene& s) {
    GameObject& cam = s.create("Main Camera");
    cam.setTag("MainCamera");
    Camera& camera = cam.addComponent<Camera>();
    camera.orthographic = false;
    camera.fieldOfView = kFieldOfView;
    camera.nearClip = 0.2f;
    // Past the end of the fog everything has the sky's colour: nothing there is worth drawing.
    camera.farClip = kFogEnd + 2;
    camera.background = kHorizon;
    cam.transform().setRotation(glm::angleAxis(glm::radians(kPitch), glm::vec3(1, 0, 0)));
    cam.transform().setPosition({0, SkyModeCameraManager::camX, SkyModeCameraManager::camZ});
    cam.addComponent<SkyModeCameraManager>();
}

GameObject& bodyTemplate(Scene& s) {
    GameObject& part = s.createTemplate("SnakeBody");
    box(s, part, "ball", {0, 0.07f, 0}, glm::vec3(kBodySize), kSnake, Primitive::Sphere, kSnakeOrder);
    part.addComponent<SphereCollider>(kHeadRadius, true);
    part.addComponent<SkyModeSnakeBody>();
    // The face: a bigger ball with two eyes looking down the track.
    GameObject& face = s.create("face", &part);
    box(s, face, "head", {0, 0.1f, 0}, glm::vec3(kHeadSize), kSnake, Primitive::Sphere, kSnakeOrder);
    for (int side = -1; side <= 1; side += 2) {
        const float x = 0.1f * static_cast<float>(side);
        box(s, face, "eye", {x, 0.27f, 0.13f}, glm::vec3(0.14f), kWhite, Primitive::Sphere, kSnakeOrder + 1);
        box(s, face, "pupil", {x, 0.28f, 0.19f}, glm::vec3(0.07f), rgb(0x1c2230), Primitive::Sphere,
            kSnakeOrder + 2)
            .getComponent<MeshRenderer>()
            ->lit = false;
    }
    return part;
}

void buildSnake(Scene& s) {
    GameObject& root = s.create("SkyModeSnake");
    root.addComponent<AudioSource>();
    SkyModeSnakeMove& snake = root.addComponent<SkyModeSnakeMove>();
    snake.snakeBody = &bodyTemplate(s);
    snake.eatObstacleAC = clip("eat");
    snake.collideLineAC = clip("jump");
    snake.dieAC = clip("die");
    snake.levelWinAC = clip("win");

    GameObject& line = s.create("snakeLine");
    LineRenderer& l = line.addComponent<LineRenderer>();
    l.startWidth = 0.3f;
    l.endWidth = 0.14f;
    l.startColor = kSnakeLine;
    l.endColor = kSnakeLine;
    l.roundCaps = true;
    l.sortingOrder = kLineOrder;
    line.addComponent<SkyLineGlide>();
    snake.snakeLine = &line;

    GameObject& boom = s.createTemplate("bigExplode");
    ParticleSystem& b = burst(boom, 36, rgb(0xffe27a), rgb(0xff5a3c), 4.5f);
    b.stopAction = StopAction::Destroy;
    snake.bigExplodePS = &boom;
    GameObject& sparks = s.create("SnakeParticle");
    snake.SnakeParticle = &burst(sparks, 14, rgb(0xfff3a8), rgb(0xff8fc8), 2.5f);

    GameObject& shadow = s.create("shadow");
    box(s, shadow, "disc", {0, 0, 0}, {0.5f, 0.01f, 0.5f}, rgba(0x1a2a1a70), Primitive::Sphere, kShadowOrder)
        .getComponent<MeshRenderer>()
        ->lit = false;
    GameObject& ring = s.create("landing");
    box(s, ring, "mark", {0, 0, 0}, {0.6f, 0.01f, 0.6f}, rgba(0xffffffa0), Primitive::Sphere, kShadowOrder)
        .getComponent<MeshRenderer>()
        ->lit = false;
    ring.setActive(false);
    shadow.addComponent<SkyShadow>().landing = &ring;
}

void buildCourse(Scene& s) {
    GameObject& genObj = s.create("SkyModeGenerator");
    genObj.addComponent<SkyModePrefabConfig>();
    SkyModeGenerator& gen = genObj.addComponent<SkyModeGenerator>();
    auto set = [&gen](ObjType t, GameObject& o) { gen.templates[static_cast<std::size_t>(t)] = &o; };
    set(ObjType::Empty, emptyTemplate(s));
    set(ObjType::Ground, tile(s, "Ground", sky_tags::kGround, kGroundEven, kGroundOdd));
    set(ObjType::Food, foodTemplate(s));
    set(ObjType::Obs, obstacleTemplate(s));
    set(ObjType::Jump, jumpTemplate(s));
    set(ObjType::End, endTemplate(s));
}

void buildManager(Scene& s) {
    GameObject& canvas = theme::canvas(s, "SkyCanvas");
    SkyModeGameManager& gm = canvas.addComponent<SkyModeGameManager>();
    mode_panels::buildHud(canvas, gm);
    // The counters stand against the open sky here, which needs no dark band behind them.
    if (PanelGroup* hud = gm.GAME_CG.get())
        if (GameObject* band = hud->gameObject().find("band")) band->setActive(false);
    mode_panels::buildMenu(
        canvas, gm, {LocalizedTerms::Sky_Mode(), LocalizedTerms::Get("Jump the gaps, dodge the blocks")});
    // The snake lies just under the swipe hint on the menu; the how-to line goes above the hand,
    // so that it does not cover the snake's eyes.
    if (GameObject* hint = gm.fingerLineObj.get())
        if (GameObject* words = hint->find("words")) words->getComponent<RectTransform>()->at({0, -80});
    mode_panels::buildRelive(canvas, gm);
    mode_panels::buildResult(canvas, gm);
    mode_panels::buildGifts(canvas, gm);
}

}  // namespace

void buildSkyScene(Scene& scene) {
    buildSceneServices(scene, true);
    buildSky(scene);
    buildCamera(scene);
    buildCourse(scene);
    buildSnake(scene);
    buildManager(scene);
}

}  // namespace scenes
