// Opaque pictures laid edge to edge, as a tiled floor is, drawn through the GL driver whose
// filtering reaches past a picture's rim: where they overlap no darker seam may show.
#include "engine/object/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "render_fixture.hpp"

using namespace engine;

namespace {

TEST(AtlasEdges, OverlappingOpaqueTilesShowNoSeam) {
    ScreenOptions options;
    options.headless = true;
    options.accelerated = true;
    options.spriteDir = rendertest::spriteFolder();
    std::string error;
    auto screen = Screen::create(options, &error);
    ASSERT_TRUE(screen) << error;

    Runtime rt;
    rt.registerScene("test", [](Scene& s) {
        auto& cam = s.create("camera");
        cam.transform().setPosition(0, 0, -10);
        cam.addComponent<Camera>().orthographicSize = 5;  // 72 pixels a unit, origin at (640, 360)
        // A step of 90.25 pixels puts each joint at another fraction of a pixel.
        for (int k = 0; k < 8; ++k) {
            auto& tile = s.create("tile");
            tile.transform().setPosition(-5 + 1.2535f * static_cast<float>(k), 0, 0);
            tile.addComponent<SpriteRenderer>("flat/red", glm::vec2(1.3f));
        }
    });
    rt.loadSceneNow("test");
    rt.frame();
    screen->draw(rt);
    rendertest::Shot shot(*screen);
    const int left = 640 + static_cast<int>(72 * (-5 + 0.65f)) + 2;
    const int right = 640 + static_cast<int>(72 * (-5 + 1.2535f * 7 - 0.65f)) - 2;
    EXPECT_EQ(shot.countUnlike(left, 340, right, 380, {255, 0, 0}), 0);
}

}  // namespace
