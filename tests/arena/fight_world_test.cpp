/*
 * Checks the fight scene's surroundings: the ring of rocks, the ground tiles inside and outside
 * the map, and the picture drawn from them. The first two tests sample points and ask whether a
 * rock or a tile covers each of them. The last one plays a short match through eating, running and
 * death at the wall, draws it at three moments and fails if the log holds an error.
 */
#include "snake_world.hpp"

#include "arena/creation/create_head_mgr.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "scenes/fight_world.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using arena_test::SnakeWorld;

// A head can slip through nowhere: every point of the map's edge lies inside some rock.
TEST_F(SnakeWorld, TheRockWallHasNoGap) {
    auto rocks = engine::Runtime::current().findObjectsWithTag("rock");
    ASSERT_GT(rocks.size(), 100u);
    // One walk serves all four edges, with t as x on the upper and lower ones and as y on the
    // sides, so it relies on the map being square.
    for (float t = GameConfig::minX; t <= GameConfig::maxX; t += 0.05f)
        for (glm::vec2 p : {glm::vec2(t, GameConfig::maxY), glm::vec2(t, GameConfig::minY),
                            glm::vec2(GameConfig::maxX, t), glm::vec2(GameConfig::minX, t)}) {
            bool covered = false;
            for (auto* r : rocks) {
                // A point passes up to 0.1 outside a rock's sphere, so small chinks between
                // neighbours are allowed.
                const auto sphere = r->getComponent<engine::SphereCollider>()->worldSphere();
                if (glm::distance(glm::vec2(sphere.center), p) <= sphere.radius + 0.1f) covered = true;
            }
            EXPECT_TRUE(covered) << p.x << ", " << p.y;
        }
}

// The ground beyond the wall lies wholly outside the map and beneath its floor, and together they
// leave no hole anywhere the camera may look.
TEST_F(SnakeWorld, TheOutsideGroundFramesTheFloorWithoutCoveringIt) {
    auto* floor = engine::Runtime::current().findObject(std::string(scenes::kFloorName));
    ASSERT_NE(floor, nullptr);
    std::vector<const engine::SpriteRenderer*> tiles;
    for (auto* t : floor->children()) tiles.push_back(t->getComponent<engine::SpriteRenderer>());
    int floorOrder = 0;
    for (auto* t : tiles)
        if (t->sprite == "arena/floor") floorOrder = t->sortingOrder;
    constexpr float kSeamAllowance = 0.15f;  // the ground's art runs on a little past its tile
    for (auto* t : tiles) {
        if (t->sprite != "arena/outside") continue;
        const glm::vec2 c(t->transform().position());
        // Distance from the origin to the tile's near side, along the axis where the tile lies
        // further out: one 8 wide at (14, 3) gives 14 - 4 = 10. Only size.x is used, so the tiles
        // are taken as square.
        const float gap = std::max(std::abs(c.x), std::abs(c.y)) - t->size.x / 2;
        EXPECT_GE(gap, GameConfig::maxX - kSeamAllowance) << c.x << ", " << c.y;
        EXPECT_LT(t->sortingOrder, floorOrder);
    }
    for (float x = -20; x <= 20; x += 0.25f)
        for (float y = -20; y <= 20; y += 0.25f) {
            const bool covered =
                std::any_of(tiles.begin(), tiles.end(), [&](const engine::SpriteRenderer* t) {
                    const glm::vec2 c(t->transform().position());
                    return std::abs(x - c.x) <= t->size.x / 2 && std::abs(y - c.y) <= t->size.y / 2;
                });
            EXPECT_TRUE(covered) << x << ", " << y;
        }
}

// The world as a player sees it, drawn headless; shots go to BRACKENLOOP_SHOTS when it is set.
TEST_F(SnakeWorld, TheWorldDrawsWithEveryPictureItNames) {
    engine::ScreenOptions o;
    o.headless = true;
    o.accelerated = true;
    o.orientation = engine::Orientation::Landscape;
    std::string error;
    auto screen = engine::Screen::create(o, &error);
    ASSERT_TRUE(screen) << error;
    engine::Input::setScreenSize(screen->logicalSize());

    auto player = make("Player", {GameConfig::maxX - 3, 0}, 60);
    auto bot = make("enemy", {GameConfig::maxX - 1.5f, -2}, 120);
    bot.input->setDirection({1, 0});
    auto& cam = engine::createObject("Main Camera");
    auto& camera = cam.addComponent<engine::Camera>();
    camera.orthographicSize = 3.5f;
    // Centres the camera on the player and lets a frame run before drawing. The drawing happens
    // even when no folder is set, so that trouble with a picture reaches the log in an ordinary
    // run too.
    auto shot = [&](const char* name) {
        const glm::vec2 at = player.position();
        cam.transform().setPosition({at, -100});
        frames(1);
        screen->draw(*rt);
        if (const char* dir = std::getenv("BRACKENLOOP_SHOTS"))
            screen->savePng(std::string(dir) + "/" + name);
    };
    seconds(4);
    shot("fight_eat.png");
    player.input->startRun();
    seconds(1.5f);
    shot("fight_run.png");
    player.input->stopRun();
    player.input->setDirection({1, 0});
    rt->registerScene("gameOver", [](engine::Scene&) {});
    // The limit of 600 frames turns a player who does not reach the wall into a failed check, not
    // an endless loop.
    for (int i = 0; i < 600 && !player.controller->iGameOver; ++i) frames(1);
    EXPECT_TRUE(bot.dead());
    EXPECT_TRUE(player.controller->iGameOver);
    seconds(0.3f);
    shot("fight_wall.png");
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
