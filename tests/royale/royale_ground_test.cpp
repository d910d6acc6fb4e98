// The ground under the Royale map as a player sees it: tiles meet without a seam, and the
// pattern runs on across them as it does inside one.
#include "../engine/render_fixture.hpp"
#include "royale_world.hpp"

#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "scenes/royale_world.hpp"

#include <gtest/gtest.h>

namespace {

using royale_test::RoyaleWorld;

TEST_F(RoyaleWorld, TheGroundRunsOnUnbrokenAcrossItsTiles) {
    engine::ScreenOptions o;
    o.headless = true;
    o.accelerated = true;
    o.orientation = engine::Orientation::Landscape;
    std::string error;
    auto screen = engine::Screen::create(o, &error);
    ASSERT_TRUE(screen) << error;
    engine::Input::setScreenSize(screen->logicalSize());
    // The ground alone, so that only its pattern tells two places apart.
    std::vector<engine::Renderable*> others;
    for (engine::Renderable* it : engine::Renderable::listed())
        if (!dynamic_cast<scenes::GroundTile*>(it)) others.push_back(it);
    for (engine::Renderable* it : others) it->setEnabled(false);
    auto& cam = engine::createObject("Main Camera");
    cam.addComponent<engine::Camera>().orthographicSize = 3.5f;

    auto look = [&](glm::vec2 at) {
        cam.transform().setPosition({at, -100});
        cam.transform().snap();
        rt->frame();
        screen->draw(*rt);
        return rendertest::Shot(*screen);
    };
    // Four lattice steps across is two whole turns of the pattern: the view on the seam between
    // two tiles must match the view inside the first one.
    const rendertest::Shot seam = look({9.745f, 3});
    const rendertest::Shot inside = look({9.745f - 4 * 2.436f, 3});
    int differ = 0, marks = 0;
    for (int y = 0; y < seam.height(); y += 2)
        for (int x = 0; x < seam.width(); x += 2) {
            const rendertest::Rgb a = seam.at(x, y), b = inside.at(x, y);
            ASSERT_GT(std::abs(a.g - 0x51), 40) << "the outside shows through at " << x << ", " << y;
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 12) ++differ;
            if (a.r != 0xa3 || a.g != 0xd8) ++marks;
        }
    EXPECT_GT(marks, 500) << "no spots or tufts drawn";
    EXPECT_LT(differ, marks / 20);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
