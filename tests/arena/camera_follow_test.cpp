// The arena camera: it widens its view in bands as the followed snake grows by 4 % or more, never
// narrows again, and in Royale eases out for a telescope and back.
#include "arena/view/camera_follow.hpp"
#include "arena/match/fight_manager.hpp"
#include "arena/snake/body_manager.hpp"
#include "config/game_config.hpp"
#include "engine/core/class_state.hpp"
#include "engine/core/time.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/runtime.hpp"

#include <gtest/gtest.h>

namespace {

// The scale runs straight between the band edges, more slowly in each later band: 1000 lies
// halfway from 0 to 2000 and gives 1.125, halfway from 1.0 to 1.25.
TEST(CameraFollowScale, BandsJoinAndTheLongestKeepTheirZoom) {
    const std::pair<int, float> cases[] = {{0, 1.0f},    {1000, 1.125f}, {2000, 1.25f},
                                           {6000, 1.5f}, {13000, 1.75f}, {19999, 1.99996f}};
    for (auto [length, scale] : cases)
        EXPECT_NEAR(CameraFollow::scaleForLength(length), scale, 1e-4f) << length;
    // Zero is no scale but the sign that no band fits; the camera must not divide by it.
    EXPECT_EQ(CameraFollow::scaleForLength(25000), 0) << "past the last band the zoom stays";
}

// The pointers are filled while build() loads the scene and point at objects the runtime owns, so
// a test calls build() before it touches them.
struct ArenaCamera : ::testing::Test {
    engine::Runtime rt;
    engine::GameObject* snake = nullptr;
    BodyManager* body = nullptr;
    CameraFollow* follow = nullptr;
    engine::Camera* camera = nullptr;

    void build(int mode) {
        engine::ClassStateRegistry::resetAll();
        // Set after the reset, so that the reset cannot undo it, and before the scene loads, so
        // that its components start in this mode.
        FightManager::mode = mode;
        rt.registerScene("fight", [this](engine::Scene& s) {
            snake = &s.create("headAll");
            body = &s.create("head", snake).addComponent<BodyManager>();
            engine::GameObject& cam = s.create("Main Camera");
            camera = &cam.addComponent<engine::Camera>();
            follow = &cam.addComponent<CameraFollow>();
            follow->headAll = snake;
        });
        rt.loadSceneNow("fight");
    }
    void seconds(float s) {
        // Sixty frames to the second; the added half rounds to the nearest frame, so 0.15 s runs 9
        // frames.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) rt.frame();
    }
};

TEST_F(ArenaCamera, FollowsTheSnakeAndZoomsOutAsItGrows) {
    build(GameConfig::classicMode);
    body->bodyLen = 1000;
    snake->transform().setPosition({3, -2, 0});
    seconds(2.05f);
    EXPECT_EQ(follow->transform().position(), glm::vec3(3, -2, CameraFollow::kCameraZ));
    EXPECT_NEAR(camera->zoom, 1 / 1.125f, 1e-5f);

    // Below 4 % of growth nothing changes; at 4 % it does; shrinking never zooms back in.
    body->bodyLen = 1039;
    seconds(2);
    EXPECT_NEAR(camera->zoom, 1 / 1.125f, 1e-5f);
    // 1040 is exactly 4 % above 1000, and its scale is 1 + 1040 / 8000 = 1.13; the zoom is one
    // divided by that.
    body->bodyLen = 1040;
    seconds(2);
    EXPECT_NEAR(camera->zoom, 1 / 1.13f, 1e-5f);
    body->bodyLen = 400;
    seconds(2);
    EXPECT_NEAR(camera->zoom, 1 / 1.13f, 1e-5f);
    body->bodyLen = 25000;
    seconds(2);
    EXPECT_NEAR(camera->zoom, 1 / 1.13f, 1e-5f);
    // The length is still noted although it lies past the last band and left the zoom alone.
    EXPECT_EQ(follow->lastBodyLen, 25000);
}

TEST_F(ArenaCamera, ATelescopeWidensTheRoyaleViewForTenSeconds) {
    build(GameConfig::pveRoyaleMode);
    seconds(1);
    EXPECT_EQ(camera->zoom, 1);
    const float used = engine::Time::time();
    follow->setRoyaleTelescopeEndTime();
    // Half of the 0.3 s that easing out takes, so the scale is still on its way to 1.5.
    seconds(0.15f);
    EXPECT_GT(CameraFollow::fRoyaleCameraScale, 1.2f);
    EXPECT_LT(CameraFollow::fRoyaleCameraScale, 1.5f);
    seconds(0.15f);
    EXPECT_EQ(CameraFollow::fRoyaleCameraScale, 1.5f);
    EXPECT_NEAR(camera->zoom, 1 / 1.5f, 1e-6f);
    // Worked out from the clock, so the time already spent easing counts: this stops 0.05 s before
    // the ten seconds are over.
    seconds(used + 10 - engine::Time::time() - 0.05f);
    EXPECT_EQ(CameraFollow::fRoyaleCameraScale, 1.5f);
    // Covers the 0.05 s that remain and the 0.3 s of easing back.
    seconds(0.35f);
    EXPECT_EQ(CameraFollow::fRoyaleCameraScale, 1.0f);
    // The length zoom does not run in Royale.
    body->bodyLen = 5000;
    seconds(2.1f);
    EXPECT_EQ(camera->zoom, 1);
}

}  // namespace
