// The "colorScene": the snake, its body line and effects, the generator of the course with its
// block, line and win templates, the camera over a calm light field on which all four snake
// colours stand out, and the manager with its screens.
#include "scenes/color_scene.hpp"

#include "config/localized_terms.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/game_object.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/panel_group.hpp"
#include "modes/color/color_generator.hpp"
#include "modes/color/color_main_game_manager.hpp"
#include "modes/color/color_mode_music_manager.hpp"
#include "modes/color/color_skin_mgr.hpp"
#include "modes/color/color_snake.hpp"
#include "scenes/block_scene_panels.hpp"
#include "scenes/color_scene_parts.hpp"
#include "scenes/services.hpp"
#include "scenes/theme.hpp"

namespace scenes {

using namespace engine;

namespace {

// The field: a soft lilac grey, light enough for pure blue and dark green to stand out and dark
// enough for yellow, which the blocks' rims hold as well.
constexpr Color kField = rgb(0xc9c3dd);
// The last byte is the opacity: 0x2e is 46 of 255, about 18 per cent.
constexpr Color kStripe = rgba(0xffffff2e);
// The change lines and the finish use this width for both their pictures and their colliders, so
// what is drawn across the field is also what the head meets.
constexpr float kFieldWidth = 6;
// The snake starts this far below the middle of the view, clear of the menu's buttons.
constexpr float kSnakeStart = -2;

// The head is drawn 0.62 across but its collider is 0.4 across, so a block has to reach 0.11 into
// the picture before it touches. Enlarging one without the other changes how forgiving the game
// feels.
constexpr float kHeadSize = 0.62f;
constexpr float kHeadRadius = 0.2f;
constexpr float kBodyWidth = 0.36f;
// This is added to the whole width, so 0.035 of the rim shows on either side of the body.
constexpr float kRimWidth = 0.07f;
constexpr float kLineDepth = 0.34f;
constexpr float kWinDepth = 0.8f;

// Drawing order, back to front.
constexpr int kStripeOrder = -100, kWinOrder = -10, kLineOrder = -5, kBlockOrder = 10, kBodyOrder = 20,
              kHeadOrder = 30, kFaceOrder = 31, kGraceOrder = 29, kBurstOrder = 40;

// The same tracks as the other games play, at the same level, so that the music does not drop when
// the colour game starts.
constexpr float kMusicVolume = 0.6f;
const char* const kTracks[] = {"music_calm", "music_bright", "music_drift"};

// Without an audio system the result is an empty reference, so the scene can still be built and
// whatever receives the clip must cope with having none.
Ref<AudioClip> clip(const char* name) {
    return Audio::exists() ? Audio::current().clip(name) : Ref<AudioClip>();
}

// Sets up a single burst at time 0 that waits to be played. Particle speeds run from 0.4 of the
// given speed up to all of it, so 5 gives 2 to 5. The system is returned so that a caller can
// replace these settings afterwards, as the fireworks do.
ParticleSystem& burst(GameObject& o, int count, Color from, Color to, float speed = 3.5f) {
    ParticleSystem& p = o.addComponent<ParticleSystem>();
    p.playOnAwake = false;
    p.duration = 0.4f;
    p.bursts = {{0, count}};
    p.lifetime = {0.35f, 0.8f};
    p.speed = {speed * 0.4f, speed};
    p.startSize = {0.08f, 0.2f};
    p.startColor = from;
    p.startColorMax = to;
    p.drag = 1.5f;
    p.sizeOverLife = {1, 0.2f};
    // Particles keep their full colour for the first 70 per cent of their life and then fade to
    // nothing, so they do not vanish abruptly.
    p.colorOverLife = {{0, kWhite}, {0.7f, kWhite}, {1, rgba(0xffffff00)}};
    p.sortingOrder = kBurstOrder;
    return p;
}

GameObject& buildCamera(Scene& s) {
    GameObject& cam = s.create("Main Camera");
    cam.setTag("MainCamera");
    Camera& camera = cam.addComponent<Camera>();
    // The starting view is worked out for a 720 by 1280 portrait screen by the manager's own
    // function, which keeps the two in agreement.
    camera.orthographicSize = ColorMainGameManager::viewHalfHeight(720, 1280);
    camera.background = kField;
    cam.transform().setPosition({0, 0, -10});
    // Soft stripes down the field that move with the view.
    for (int k = -1; k <= 1; k += 2) {
        // The camera is the parent, which is what makes the stripe follow the view.
        GameObject& stripe = s.create("stripe", &cam);
        auto& sprite = stripe.addComponent<SpriteRenderer>("color/stripe", glm::vec2(1.2f, 24));
        sprite.tint = kStripe;
        sprite.sortingOrder = kStripeOrder;
        // The camera stands at z -10, so a local z of 10 puts the stripe back on the plane of the
        // game. The two stand at x -1.5 and 1.5, each 1.2 wide.
        stripe.transform().setLocalPosition({1.5f * static_cast<float>(k), 0, 10});
    }
    return cam;
}

// Builds the root with the Snake component, then the head, the body template and the effects,
// storing each in the snake's fields. The generator and the manager ask the finished snake for its
// head, so this has to run before both.
color::Snake& buildSnake(Scene& s) {
    GameObject& root = s.create("Snake");
    root.setTag(color::kPlayerTag);
    root.transform().setPosition({0, kSnakeStart, 0});
    root.addComponent<AudioSource>();
    color::Snake& snake = root.addComponent<color::Snake>();
    // These are the layers given to the three templates in buildGenerator. A new kind of thing on
    // the course needs its layer added here as well, or the snake's contact filter leaves it out.
    snake.ContactFilter.layers = {color::kObstacleLayer, color::kChangeColorLayer, color::kWinLayer};
    snake.eatObstacleAC = clip("eat");
    snake.collideLineAC = clip("goal");
    snake.levelWinAC = clip("win");
    snake.dieAC = clip("die");

    GameObject& head = s.create("head", &root);
    head.setLayer("Player");
    head.addComponent<CircleCollider2D>(kHeadRadius, true);
    // The picture is a child of the object with the collider, so the look can be changed or hidden
    // without touching the contact shape.
    GameObject& look = s.create(color::kSnakeHeadName, &head);
    look.addComponent<SpriteRenderer>(color_parts::headSprite(ColorSkinMgr::kDefaultSkin),
                                      glm::vec2(kHeadSize))
        .sortingOrder = kHeadOrder;
    // The face hangs under the coloured shape and moves with it. buildManager finds it by the name
    // "face", so the two must be renamed together.
    GameObject& face = s.create("face", &look);
    face.addComponent<SpriteRenderer>(color_parts::faceSprite(ColorSkinMgr::kDefaultSkin),
                                      glm::vec2(kHeadSize))
        .sortingOrder = kFaceOrder;
    snake.snakeHeadObj = &look;

    // The circle follows the head and is drawn at 29, just behind the head at 30 and in front of
    // the body at 20. It stays hidden until switched on through the snake's field.
    GameObject& grace = s.create("fReliveCircle", &head);
    grace.addComponent<SpriteRenderer>("color/grace", glm::vec2(1.4f)).sortingOrder = kGraceOrder;
    grace.setActive(false);
    snake.fReliveCircle = &grace;

    GameObject& body = s.createTemplate("body");
    LineRenderer& line = body.addComponent<LineRenderer>();
    line.startWidth = kBodyWidth;
    // The body narrows from 0.36 to 0.216 at its end.
    line.endWidth = kBodyWidth * 0.6f;
    line.roundCaps = true;
    line.sortingOrder = kBodyOrder;
    // A darker rim under the body, in a shade of its colour.
    GameObject& rim = s.create("rim", &body);
    // The rim is a second line inside the same template, so a copy of the body brings its rim
    // along. It has to be given the same points as the body to stay under it. Its widths are 0.43
    // and 0.286, the same margin at both ends.
    LineRenderer& under = rim.addComponent<LineRenderer>();
    under.startWidth = kBodyWidth + kRimWidth;
    under.endWidth = kBodyWidth * 0.6f + kRimWidth;
    under.roundCaps = true;
    under.sortingOrder = kBodyOrder - 1;
    snake.bodyPrefab = &body;

    // These effects have no parent, so moving or hiding the snake does not carry them along; they
    // have to be put in place before they are played.
    auto effect = [&s](const char* name, int count, Color a, Color b, float speed = 3.5f) {
        GameObject& o = s.create(name);
        return Ref<ParticleSystem>(&burst(o, count, a, b, speed));
    };
    snake.SnakeParticle = effect("SnakeParticle", 30, kWhite, kWhite, 5);
    snake.DieParticle = effect("DieParticle", 26, kWhite, kWhite, 4);
    snake.bigExplodePS = effect("bigExplodePS", 40, rgb(0xfff3a8), rgb(0xff8a5b), 6);
    snake.CollideLineParticle = effect("CollideLineParticle", 22, kWhite, kWhite, 4);
    snake.EatEndParticle = effect("EatEndParticle", 10, kWhite, kWhite, 2.2f);

    // Fireworks: three bursts of bright colours, a little apart, over the head at a win.
    GameObject& fireworks = s.create("YanHuaObj");
    struct Shell {
        glm::vec3 at;
        Color from, to;
    };
    const Shell shells[] = {{{-1.7f, -0.6f, 0}, rgb(0xffe14d), rgb(0xff8a3d)},
                            {{0, 0.3f, 0}, rgb(0xff4d8d), rgb(0xff9de0)},
                            {{1.7f, -0.9f, 0}, rgb(0x4dd2ff), rgb(0x7ee05a)}};
    for (const Shell& k : shells) {
        GameObject& shell = s.create("shell", &fireworks);
        // The settings below must follow this call, which would otherwise overwrite them with its
        // own lifetime, size and drag. The shells live longer, up to 1.6 seconds, and gravity
        // pulls their sparks down.
        ParticleSystem& p = burst(shell, 90, k.from, k.to, 6);
        p.lifetime = {0.9f, 1.6f};
        p.startSize = {0.14f, 0.3f};
        p.gravity = {0, -2.5f, 0};
        p.drag = 1.2f;
        shell.transform().setLocalPosition(k.at);
    }
    // The snake holds the parent, so the three shells are reached together through one object.
    snake.YanHuaObj = &fireworks;
    return snake;
}

// Makes the three templates from which the course is built and hands them to the generator. Their
// layers and tag, together with the name of the line's band, are constants shared with the game's
// code, so contacts can be told apart by them.
ColorGenerator& buildGenerator(Scene& s, color::Snake& snake) {
    GameObject& o = s.create("ColorGenerator");
    ColorGenerator& generator = o.addComponent<ColorGenerator>();
    generator.HeadSnake = snake.head();

    GameObject& block = s.createTemplate("Obstacle");
    block.setLayer(color::kObstacleLayer);
    block.addComponent<SpriteRenderer>("color/block", glm::vec2(0.92f)).sortingOrder = kBlockOrder;
    block.addComponent<BoxCollider2D>(glm::vec2(0.92f), true);
    generator.blockPrefab = &block;

    GameObject& line = s.createTemplate("Line");
    line.setTag(color::kLineTag);
    line.setLayer(color::kChangeColorLayer);
    // The collider is 0.204 deep against a drawn 0.34, so the head goes about 0.07 into the band
    // before it touches the line.
    line.addComponent<BoxCollider2D>(glm::vec2(kFieldWidth, kLineDepth * 0.6f), true);
    line.addComponent<ChangeColorLine>();
    // The coloured band is a child under a fixed name, apart from the root that carries the tag,
    // the collider and the ChangeColorLine component.
    GameObject& band = s.create(color::kColorLineName, &line);
    band.addComponent<SpriteRenderer>("color/line", glm::vec2(kFieldWidth, kLineDepth)).sortingOrder =
        kLineOrder;
    generator.Line = &line;

    GameObject& win = s.createTemplate("GuanQiaWin");
    win.setLayer(color::kWinLayer);
    win.addComponent<SpriteRenderer>("color/finish", glm::vec2(kFieldWidth, kWinDepth)).sortingOrder =
        kWinOrder;
    // Half the drawn depth, so the head is 0.2 inside the finish strip at the first contact.
    win.addComponent<BoxCollider2D>(glm::vec2(kFieldWidth, kWinDepth * 0.5f), true);
    generator.GuanQiaWinObs = &win;
    return generator;
}

void buildMusic(Scene& s) {
    GameObject& o = s.create("ColorModeMusicManager");
    o.addComponent<AudioSource>().setVolume(kMusicVolume);
    auto& music = o.addComponent<ColorModeMusicManager>();
    // The list has one entry for each name in kTracks even when there is no audio; the entries are
    // then empty.
    for (const char* name : kTracks) music.arrBgMusic.push_back(clip(name));
}

// Connects the manager to the snake and the generator first, then builds the screens, which write
// their panels back into the manager. Some of them rely on what an earlier one has stored.
void buildManager(Scene& s, color::Snake& snake, ColorGenerator& generator) {
    GameObject& canvas = theme::canvas(s, "ColorCanvas");
    ColorMainGameManager& gm = canvas.addComponent<ColorMainGameManager>();
    gm.snake = &snake;
    gm.generator = &generator;
    gm.SnakeHead = snake.head();
    gm.snakeHeadObj = snake.snakeHeadObj;
    gm.snakeFaceObj = snake.snakeHeadObj.get()->find("face");

    ColorSkinMgr& skins = canvas.addComponent<ColorSkinMgr>();
    // Heads and faces are added in step, so one index means the same skin in both lists. buildShop
    // walks kSkins in this order for its cards too.
    for (const char* skin : color_parts::kSkins) {
        skins.arrImageAllSkinHead.push_back(color_parts::headSprite(skin));
        skins.arrImageAllSkinFace.push_back(color_parts::faceSprite(skin));
    }

    mode_panels::buildHud(canvas, gm);
    // On the light field a dark band would only grey the course beneath; the counters carry their
    // own outlines, as in the sky game.
    if (PanelGroup* hud = gm.GAME_CG.get())
        if (GameObject* band = hud->gameObject().find("band")) band->setActive(false);
    mode_panels::buildMenu(
        canvas, gm, {LocalizedTerms::Color_Mode(), LocalizedTerms::Get("Eat your colour, dodge the rest")});
    // This needs the menu panel that buildMenu stores in MENU_CG, and takes it without a check, so
    // it has to come after that call.
    color_parts::buildMenuExtras(gm.MENU_CG.get()->gameObject(), gm);
    color_parts::buildShop(canvas, gm, skins);
    mode_panels::buildRelive(canvas, gm);
    mode_panels::buildResult(canvas, gm);
    mode_panels::buildGifts(canvas, gm);
    color_parts::buildFreeSkin(canvas, gm);
}

}  // namespace

// The order matters: the generator needs the snake's head, and the manager needs both the snake
// and the generator.
void buildColorScene(Scene& scene) {
    buildSceneServices(scene, false);
    buildCamera(scene);
    color::Snake& snake = buildSnake(scene);
    ColorGenerator& generator = buildGenerator(scene, snake);
    buildMusic(scene);
    buildManager(scene, snake, generator);
}

}  // namespace scenes
