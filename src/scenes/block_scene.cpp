// The "blockScene": a portrait climb between five lanes of numbered blocks. The world holds the
// camera with its lanes, the snake, the course and food generators with their templates, and the
// manager, whose menu, HUD and dialogs are built over it.
#include "scenes/block_scene.hpp"

#include "config/localized_terms.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/game_object.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/text_mesh.hpp"
#include "engine/scene/scene.hpp"
#include "modes/block/auto_destroy.hpp"
#include "modes/block/auto_destroy_bar.hpp"
#include "modes/block/block_tags.hpp"
#include "modes/block/blocks_manager.hpp"
#include "modes/block/camera_movement.hpp"
#include "modes/block/food_behavior.hpp"
#include "modes/block/food_manager.hpp"
#include "modes/block/game_controller.hpp"
#include "modes/block/hit_box_behavior.hpp"
#include "modes/block/snake_movement.hpp"
#include "scenes/block_scene_panels.hpp"
#include "scenes/services.hpp"
#include "scenes/theme.hpp"

namespace scenes {

using namespace engine;

namespace {

// The view: ten units high, so on a 9:16 screen the five lanes are 1.125 units wide each.
constexpr float kViewHalfHeight = 5;
constexpr float kDesignHalfWidth = kViewHalfHeight * 0.5625f;
constexpr float kLane = 2 * kDesignHalfWidth / 5;
// The camera starts this high: with the head half the view's half-height below the middle, a new
// row is laid above the top edge and comes into sight from under the header, as far ahead of
// the head as the trail below it is long.
constexpr float kCameraStartHeight = kViewHalfHeight;

// What makes the course: read against the view above. The first row stands just above the first
// food, which the snake meets on its way to it. Rows come 6 to 9 units apart (one every
// two to three seconds at the first speed), single blocks every 1.5 to 3.5 s, and food rows
// every 1.4 s with about one ball in seven lanes.
constexpr float kDistanceSnakeBarrier = 7.6f;
constexpr int kMinSpawnDist = 6, kMaxSpawnDist = 10;
constexpr float kMinSpawnTime = 1.5f, kMaxSpawnTime = 3.5f;
constexpr int kAppearanceFrequency = 93;
constexpr float kTimeBetweenFoodSpawn = 1.4f;
constexpr int kInitialParts = 12;

constexpr float kPartSize = 0.46f;
constexpr float kPartRadius = 0.21f;
constexpr float kBarLength = 1.5f;
constexpr float kBarWidth = 0.14f;
constexpr float kFinishDepth = 0.5f;
constexpr float kFoodSize = 0.46f;

constexpr Color kSky = rgb(0x1d2742);
constexpr Color kLaneLight = rgba(0xffffff0c);
constexpr Color kLaneDark = rgba(0x00000010);
constexpr Color kTextRim = rgba(0x0d1420d0);

// Drawing order, back to front.
constexpr int kLaneOrder = -100, kFinishOrder = -5, kBarOrder = 5, kBlockOrder = 10, kBlockTextOrder = 11,
              kFoodOrder = 20, kBurstOrder = 40, kCountOrder = 100;

Ref<AudioClip> clip(const char* name) {
    return Audio::exists() ? Audio::current().clip(name) : Ref<AudioClip>();
}

TextMesh& worldText(GameObject& o, float size, int order) {
    TextMesh& t = o.addComponent<TextMesh>("", size);
    t.outline = kTextRim;
    t.outlineWidth = size * 0.09f;
    t.sortingOrder = order;
    return t;
}

ParticleSystem& burst(GameObject& o, int count, Color from, Color to) {
    ParticleSystem& p = o.addComponent<ParticleSystem>();
    p.playOnAwake = false;
    p.duration = 0.4f;
    p.bursts = {{0, count}};
    p.lifetime = {0.35f, 0.7f};
    p.speed = {1.5f, 4.0f};
    p.startSize = {0.08f, 0.2f};
    p.startColor = from;
    p.startColorMax = to;
    p.gravity = {0, -6, 0};
    p.drag = 1.5f;
    p.sizeOverLife = {1, 0.2f};
    p.colorOverLife = {{0, kWhite}, {0.7f, kWhite}, {1, rgba(0xffffff00)}};
    p.sortingOrder = kBurstOrder;
    return p;
}

GameObject& buildCamera(Scene& s, GameObject& snake) {
    GameObject& cam = s.create("Main Camera");
    cam.setTag("MainCamera");
    Camera& camera = cam.addComponent<Camera>();
    camera.orthographicSize = kViewHalfHeight;
    camera.background = kSky;
    cam.transform().setPosition({0, kCameraStartHeight, -10});
    cam.addComponent<CameraMovement>().SnakeContainer = &snake;
    // Five lanes that move with the view, a shade apart.
    for (int k = -2; k <= 2; ++k) {
        GameObject& lane = s.create("lane", &cam);
        auto& sprite = lane.addComponent<SpriteRenderer>("block/lane", glm::vec2(kLane, 4 * kViewHalfHeight));
        sprite.tint = k % 2 == 0 ? kLaneLight : kLaneDark;
        sprite.sortingOrder = kLaneOrder;
        lane.transform().setLocalPosition({kLane * static_cast<float>(k), 0, 10});
    }
    return cam;
}

GameObject& buildSnake(Scene& s) {
    GameObject& root = s.create(block_tags::kSnakeManager);
    root.setTag(block_tags::kSnakeManager);
    root.addComponent<AudioSource>();
    SnakeMovement& snake = root.addComponent<SnakeMovement>();
    snake.initialAmount = kInitialParts;
    snake.eatObstacleAC = clip("block_hit");
    snake.foodAC = clip("eat");
    snake.dieAC = clip("die");
    snake.levelWinAC = clip("win");

    GameObject& part = s.createTemplate("BodyPart");
    part.addComponent<SpriteRenderer>("block/part", glm::vec2(kPartSize));
    part.addComponent<CircleCollider2D>(kPartRadius);
    part.addComponent<Rigidbody2D>();
    part.addComponent<HitBoxBehavior>();
    snake.BodyPrefab = &part;

    // The count rides above the head and the eyes on it, both handed on when the head is spent.
    GameObject& count = s.create("PartsAmountTextMesh");
    worldText(count, 0.34f, kCountOrder);
    GameObject& eyes = s.create("eyes", &count);
    eyes.addComponent<SpriteRenderer>("block/eyes", glm::vec2(0.32f, 0.2f)).sortingOrder = kCountOrder - 1;
    eyes.transform().setLocalPosition({0, -SnakeMovement::kCountHeight + 0.06f, 0});
    snake.PartsAmountTextMesh = &count;

    GameObject& sparks = s.create("SnakeParticle");
    snake.SnakeParticle = &burst(sparks, 12, rgb(0xfff3a8), rgb(0x8fe3ff));
    return root;
}

GameObject& blockTemplate(Scene& s) {
    GameObject& block = s.createTemplate("Box");
    block.setTag(block_tags::kBox);
    block.addComponent<SpriteRenderer>("block/block", glm::vec2(kLane * 0.94f)).sortingOrder = kBlockOrder;
    block.addComponent<BoxCollider2D>(glm::vec2(kLane));
    block.addComponent<AudioSource>(clip("block_pop"));
    block.addComponent<AutoDestroy>();
    GameObject& life = s.create("life", &block);
    worldText(life, 0.5f, kBlockTextOrder);
    GameObject& shards = s.create("burst", &block);
    burst(shards, 22, rgb(0xffffff), rgb(0xffe08a));
    // Bars hang below the block on its two sides, so a lane is chosen before the row is reached.
    for (const char* side : {"BarLeft", "BarRight"}) {
        GameObject& bar = s.create(side, &block);
        bar.setTag(block_tags::kBar);
        bar.addComponent<SpriteRenderer>("block/bar", glm::vec2(kBarWidth, kBarLength)).sortingOrder =
            kBarOrder;
        bar.addComponent<BoxCollider2D>(glm::vec2(kBarWidth * 0.6f, kBarLength), true);
        bar.addComponent<AutoDestroyBar>();
        const float x = side[3] == 'L' ? -kLane / 2 : kLane / 2;
        bar.transform().setLocalPosition({x, -kLane / 2 - kBarLength / 2, 0});
    }
    return block;
}

GameObject& levelEndTemplate(Scene& s) {
    GameObject& end = s.createTemplate("LevelEnd");
    end.setTag(block_tags::kLevelEnd);
    end.addComponent<SpriteRenderer>("block/finish", glm::vec2(2 * kDesignHalfWidth, kFinishDepth))
        .sortingOrder = kFinishOrder;
    end.addComponent<BoxCollider2D>(glm::vec2(2 * kDesignHalfWidth, kFinishDepth));
    return end;
}

GameObject& foodTemplate(Scene& s) {
    GameObject& food = s.createTemplate("Food");
    food.setTag(block_tags::kFood);
    food.addComponent<SpriteRenderer>("block/food", glm::vec2(kFoodSize)).sortingOrder = kFoodOrder;
    food.addComponent<CircleCollider2D>(kFoodSize * 0.42f, true);
    food.addComponent<FoodBehavior>();
    GameObject& amount = s.create("amount", &food);
    worldText(amount, 0.3f, kFoodOrder + 1);
    amount.transform().setLocalPosition({0, 0.38f, 0});
    return food;
}

void buildManager(Scene& s, GameObject& snakeRoot) {
    GameObject& blocksObj = s.create("BlocksManager");
    BlocksManager& blocks = blocksObj.addComponent<BlocksManager>();
    blocks.distanceSnakeBarrier = kDistanceSnakeBarrier;
    blocks.minSpawnDist = kMinSpawnDist;
    blocks.maxSpawnDist = kMaxSpawnDist;
    blocks.minSpawnTime = kMinSpawnTime;
    blocks.maxSpawnTime = kMaxSpawnTime;
    blocks.BlockPrefab = &blockTemplate(s);
    blocks.levelEndPrefab = &levelEndTemplate(s);

    GameObject& foodObj = s.create("FoodManager");
    FoodManager& food = foodObj.addComponent<FoodManager>();
    food.appearanceFrequency = kAppearanceFrequency;
    food.timeBetweenFoodSpawn = kTimeBetweenFoodSpawn;
    food.FoodPrefab = &foodTemplate(s);

    SnakeMovement& snake = *snakeRoot.getComponent<SnakeMovement>();
    GameObject& canvas = theme::canvas(s, "BlockCanvas");
    GameController& gm = canvas.addComponent<GameController>();
    gm.SM = &snake;
    gm.BM = &blocks;
    gm.FM = &food;
    snake.GC = &gm;

    // The course comes down through the whole screen above the head, and only below the head has
    // the snake done with it: the counters stand there.
    mode_panels::buildHud(canvas, gm, mode_panels::ScorePlace::Foot);
    mode_panels::buildMenu(canvas, gm,
                           {LocalizedTerms::Blocks(), LocalizedTerms::Swipe_finger_Eat_balls_Break_bricks()});
    mode_panels::buildRelive(canvas, gm);
    mode_panels::buildResult(canvas, gm);
    mode_panels::buildGifts(canvas, gm);
}

}  // namespace

void buildBlockScene(Scene& scene) {
    buildSceneServices(scene, true);
    GameObject& snake = buildSnake(scene);
    buildCamera(scene, snake);
    buildManager(scene, snake);
}

}  // namespace scenes
