/*
 * Builds small scenes in a Runtime, draws most of them on a headless Screen and checks the outcome
 * by pixel colours, by the number of items drawn or by the camera's own arithmetic. The World
 * fixture supplies the scene and a camera of known scale, so that expected pixels can be worked
 * out by hand. Order matters in the drawing tests: the runtime's frame moves the objects on, the
 * screen then draws that state, and a Shot taken afterwards holds the picture to read. The view
 * and particle tests need no picture and ask the engine objects directly.
 */
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/text_mesh.hpp"
#include "render_fixture.hpp"

#include <glm/gtc/quaternion.hpp>

using namespace engine;
using rendertest::Rgb;

namespace {

// kBackground must stay equal to the 0x202020 that World gives its camera, since checks for an
// empty spot compare against it.
constexpr Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kBackground{0x20, 0x20, 0x20};

// A flat camera at z = -10 showing 10 units from top to bottom on a 1280x720 screen: one unit is 72
// pixels and the world's origin is the screen's centre (640, 360).
struct World : ::testing::Test {
    Runtime rt;
    std::unique_ptr<Screen> screen = rendertest::headless();
    // Borrowed from the runtime, which owns the scene; the constructor fills it in after the load.
    Scene* scene = nullptr;

    // The scene's builder is empty because the objects are made here and in the tests, after the
    // immediate load has made a scene to put them in. Half a height of 5 over 360 pixels gives the
    // 72 pixels a unit that the tests count with.
    World() {
        rt.registerScene("test", [](Scene&) {});
        rt.loadSceneNow("test");
        scene = rt.activeScene();
        auto& cam = scene->create("camera");
        cam.transform().setPosition(0, 0, -10);
        auto& c = cam.addComponent<Camera>();
        c.orthographicSize = 5;
        c.background = rgb(0x202020);
    }
    // The name serves twice, as the object's name and as the end of the sprite's path, so it must
    // be one of the flat colours. Names may repeat in a scene. The reference is valid until the
    // object is destroyed.
    SpriteRenderer& sprite(const std::string& name, glm::vec3 at, glm::vec2 size = {1, 1}, int order = 0) {
        auto& o = scene->create(name);
        o.transform().setPosition(at);
        auto& s = o.addComponent<SpriteRenderer>("flat/" + name, size);
        s.sortingOrder = order;
        return s;
    }
    // Updates first and draws second, so the picture shows the state this frame left behind.
    void frame() {
        rt.frame();
        screen->draw(rt);
    }
};

// Half the sprite is 72 pixels, so a point 70 pixels from the centre must be red and one 76 away
// must not. World y points up and screen y down, which is why y = 1 lands at 360 - 72 = 288.
TEST_F(World, ASpriteCoversItsSizeInWorldUnits) {
    sprite("red", {2, 1, 0}, {2, 2});  // 144 pixels wide, centred at (784, 288)
    frame();
    rendertest::Shot shot(*screen);
    EXPECT_TRUE(rendertest::near(shot.at(784, 288), kRed));
    EXPECT_TRUE(rendertest::near(shot.at(784 - 70, 288 + 70), kRed));
    EXPECT_TRUE(rendertest::near(shot.at(784 - 76, 288), kBackground));
    EXPECT_TRUE(rendertest::near(shot.at(784, 288 - 76), kBackground));
    EXPECT_TRUE(rendertest::near(shot.at(640, 360), kBackground));
}

// Both sprites share one spot, so the centre pixel tells which was drawn last. The camera looks
// along +z from -10, so the smaller z is the nearer.
TEST_F(World, SortingOrderThenDistanceDecideWhatIsOnTop) {
    struct Case {
        int redOrder, blueOrder;
        float redZ, blueZ;
        Rgb top;
    };
    const Case cases[] = {
        {1, 0, 0, 0, kRed},                        // higher order on top, whatever was made first
        {0, 1, 0, 0, kBlue}, {0, 0, 0, 0, kBlue},  // equal: the later one
        {0, 0, -1, 0, kRed},                       // equal order: the nearer one
        {5, 0, 3, -3, kRed},                       // order beats distance
    };
    for (const Case& c : cases) {
        auto& red = sprite("red", {0, 0, c.redZ}, {2, 2}, c.redOrder);
        auto& blue = sprite("blue", {0, 0, c.blueZ}, {2, 2}, c.blueOrder);
        frame();
        rendertest::Shot shot(*screen);
        EXPECT_TRUE(rendertest::near(shot.at(640, 360), c.top))
            << "red " << c.redOrder << "@" << c.redZ << " blue " << c.blueOrder << "@" << c.blueZ;
        destroy(red.gameObject());
        destroy(blue.gameObject());
        // Destroyed objects leave at the end of a frame; without this one the pair would still be
        // there when the next case is drawn.
        rt.frame();
    }
}

// Four sprites, one drawn: the view is about 8.89 units wide to either side, so x = 40 lies far
// outside, z = -20 is behind a camera at -10, and the last object is switched off although it
// stands in view.
TEST_F(World, WhatTheCameraCannotSeeIsNotDrawn) {
    sprite("red", {0, 0, 0});
    sprite("blue", {40, 0, 0});    // far right of the view
    sprite("green", {0, 0, -20});  // behind the camera
    auto& hidden = sprite("red", {1, 0, 0});
    hidden.gameObject().setActive(false);
    frame();
    EXPECT_EQ(screen->worldItemsDrawn(), 1);
}

// The sprite is 2 units right of the moved camera, so at zoom 2 it covers 856 to 1000 pixels
// around 928. The second point, 784, is where it would be centred if the zoom were ignored.
TEST_F(World, ZoomAndCameraMovesShowTheWorldElsewhere) {
    sprite("red", {3, 0, 0});
    auto* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    cam->zoom = 2;  // 144 pixels a unit
    cam->transform().setPosition(1, 0, -10);
    frame();
    rendertest::Shot shot(*screen);
    EXPECT_TRUE(rendertest::near(shot.at(640 + 2 * 144, 360), kRed));
    EXPECT_TRUE(rendertest::near(shot.at(640 + 2 * 72, 360), kBackground));
}

// Moved by a step, drawn between the last two steps.
struct Stepper : Behaviour<Stepper> {
    // Moves by 3 units a step, and a step comes once in three frames, so blended drawing should
    // advance about one unit a frame.
    void fixedUpdate() override { transform().setPosition(transform().position() + glm::vec3(3, 0, 0)); }
};

TEST_F(World, StepMotionIsDrawnBlendedBetweenSteps) {
    auto& s = sprite("red", {-6, 0, 0}, {0.5f, 4});
    s.gameObject().addComponent<Stepper>();
    for (int i = 0; i < 4; ++i) frame();  // the first step has moved it to -3
    // The frame after a step: blended a third of the way from the step before.
    std::vector<float> seen;
    // Finds the sprite's left edge on the middle row. Half of its 0.5 units is 18 pixels, hence
    // the 18 added to reach the centre. If no red is found, first stays -1 and the centre comes
    // out near -8.65, which fails the comparison.
    for (int i = 0; i < 3; ++i) {
        frame();
        rendertest::Shot shot(*screen);
        int first = -1;
        for (int x = 0; x < 1280 && first < 0; ++x)
            if (rendertest::near(shot.at(x, 360), kRed)) first = x;
        seen.push_back((static_cast<float>(first) + 18 - 640) / 72.0f);  // the sprite's centre in units
        EXPECT_NEAR(seen.back(), s.transform().blendedPosition(Time::stepBlend()).x, 0.05f);
    }
    // Strict growth is the point of the test: without blending, frames between two steps would
    // show the same place.
    EXPECT_LT(seen[0], seen[1]);
    EXPECT_LT(seen[1], seen[2]);
}

// Sends a screen point out into the world at a given depth and back again, for flat and
// perspective cameras, moved and turned. The z that comes back is the depth along the view, not a
// world coordinate.
TEST(Views, ScreenAndWorldPointsRoundTrip) {
    Runtime rt;
    rt.registerScene("test", [](Scene&) {});
    rt.loadSceneNow("test");
    // The screen size is shared state outside the runtime. An upright screen makes a mix-up of
    // width and height show, and the last line of the test puts the usual size back for later
    // tests.
    Input::setScreenSize({720, 1280});
    struct Case {
        bool ortho;
        glm::vec3 camAt;
        float turnY;  // degrees about the camera's up
        glm::vec2 screen;
        float depth;
    };
    const Case cases[] = {
        {true, {0, 0, -10}, 0, {360, 640}, 10},  {true, {2, 3, -10}, 0, {0, 0}, 10},
        {true, {0, 0, -10}, 30, {700, 1200}, 4}, {false, {0, 5, -3}, 0, {100, 200}, 10},
        {false, {1, 2, 3}, 45, {360, 640}, 7},
    };
    for (const Case& c : cases) {
        auto& o = rt.activeScene()->create("cam");
        o.transform().setPosition(c.camAt);
        o.transform().setRotation(glm::angleAxis(glm::radians(c.turnY), glm::vec3(0, 1, 0)));
        auto& cam = o.addComponent<Camera>();
        cam.orthographic = c.ortho;
        const glm::vec3 world = cam.screenToWorldPoint(c.screen, c.depth);
        const glm::vec3 back = cam.worldToScreenPoint(world);
        EXPECT_NEAR(back.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(back.y, c.screen.y, 1e-2f);
        EXPECT_NEAR(back.z, c.depth, 1e-3f);
        // Removes this case's camera before the next one is made.
        destroy(o);
        rt.frame();
    }
    // The centre of a flat view at the camera's height; the top of the view orthographicSize up.
    auto& o = rt.activeScene()->create("cam");
    o.transform().setPosition(1, 2, -10);
    auto& cam = o.addComponent<Camera>();
    EXPECT_NEAR(cam.screenToWorldPoint({360, 640}, 10).y, 2, 1e-4f);
    // Screen y = 0 is the top edge, so the world height is 2 + 5 = 7. The right edge below it is 1
    // + 5 * 0.5625 = 3.8125, since the half width follows from the screen's shape.
    EXPECT_NEAR(cam.screenToWorldPoint({360, 0}, 10).y, 7, 1e-4f);
    EXPECT_NEAR(cam.screenToWorldPoint({720, 640}, 10).x, 1 + 5 * 720.0f / 1280, 1e-4f);
    EXPECT_NEAR(cam.screenToWorldPoint({360, 640}, 10).z, 0, 1e-4f);
    Input::setScreenSize({1280, 720});
}

// The tag is looked up afresh at each call: it beats the order of creation as soon as it is set,
// and a tagged camera that is switched off no longer counts.
TEST(Views, MainIsTheTaggedCameraElseTheFirst) {
    Runtime rt;
    rt.registerScene("test", [](Scene& s) {
        s.create("a").addComponent<Camera>();
        s.create("b").addComponent<Camera>();
    });
    rt.loadSceneNow("test");
    EXPECT_EQ(Camera::main(), rt.findObject("a")->getComponent<Camera>());
    rt.findObject("b")->setTag("MainCamera");
    EXPECT_EQ(Camera::main(), rt.findObject("b")->getComponent<Camera>());
    rt.findObject("b")->setActive(false);
    EXPECT_EQ(Camera::main(), rt.findObject("a")->getComponent<Camera>());
}

TEST(Views, CullingMatchesTheViewShape) {
    View flat;  // 1280x720, half height 5: half width 8.89
    View deep = flat;
    deep.orthographic = false;
    deep.tanHalfFov = 1;  // 45 degrees up, 60.6 across
    struct Case {
        const View* view;
        glm::vec3 at;
        float radius;
        bool seen;
    };
    // Positions are relative to the camera, with z ahead. A sphere counts as seen while part of it
    // reaches into the view: at x = 9.3 its edge is at 8.8, inside 8.89, but at 9.5 it is at 9. In
    // the deep view the distance to the slanted edge decides: y = 5.5 at depth 5 is 0.5 / 1.414 =
    // 0.35 from it, within the radius, while y = 6 is 0.71 away.
    const Case cases[] = {
        {&flat, {0, 0, 10}, 0.5f, true},     {&flat, {9.3f, 0, 10}, 0.5f, true},
        {&flat, {9.5f, 0, 10}, 0.5f, false}, {&flat, {0, 5.4f, 10}, 0.5f, true},
        {&flat, {0, 5.6f, 10}, 0.5f, false}, {&flat, {0, 0, 0.1f}, 0.1f, false},
        {&deep, {0, 0, 5}, 0.5f, true},      {&deep, {0, 5.5f, 5}, 0.5f, true},
        {&deep, {0, 6, 5}, 0.5f, false},     {&deep, {0, 0, -2}, 1, false},
        {&deep, {0, 0, 2000}, 1, false},     {&deep, {17, 0, 10}, 0.5f, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.view->visible(c.at, c.radius), c.seen)
            << (c.view == &flat ? "flat " : "deep ") << c.at.x << "," << c.at.y << "," << c.at.z;
}

// The points read lie 3.75 units from the middle, a 32nd of the line's length from its ends. Green
// has faded there from 255 to about 247 on the left and 8 on the right. The width is about 70
// pixels on the left and 16 on the right, so 30 pixels below the line is inside it at one end and
// outside at the other.
TEST_F(World, LinesRunFromTheirStartColourAndWidthToTheirEnd) {
    auto& line = scene->create("line").addComponent<LineRenderer>();
    line.points = {{-4, 0, 0}, {4, 0, 0}};
    line.startWidth = 1;  // 72 pixels
    line.endWidth = 0.2f;
    line.startColor = rgb(0xffff00);
    line.endColor = rgb(0xff0000);
    frame();
    rendertest::Shot shot(*screen);
    const Rgb left = shot.at(640 - 270, 360), right = shot.at(640 + 270, 360);
    EXPECT_GT(left.g, 150);
    EXPECT_LT(right.g, 80);
    EXPECT_GT(right.r, 200);
    EXPECT_TRUE(rendertest::near(shot.at(640 - 270, 360 + 30), Rgb{255, 220, 0}, 60));  // wide at the start
    EXPECT_TRUE(rendertest::near(shot.at(640 + 270, 360 + 30), kBackground));           // narrow at the end
}

TEST_F(World, TextInTheWorldIsDrawnAtItsObject) {
    auto& o = scene->create("label");
    o.transform().setPosition(-4, 2, 0);
    auto& t = o.addComponent<TextMesh>("12", 1.0f);
    t.tint = rgb(0xffffff);
    frame();
    rendertest::Shot shot(*screen);
    const int x = 640 - 4 * 72, y = 360 - 2 * 72;
    EXPECT_GT(shot.countUnlike(x - 40, y - 40, x + 40, y + 40, kBackground), 100);
    // An empty patch to the right shows that the text stays around its object's position.
    EXPECT_EQ(shot.countUnlike(x + 60, y - 40, x + 140, y + 40, kBackground), 0);
    // What the test driver reads: the texts shown, an object's own text, where a point shows.
    auto& hidden = scene->create("hidden").addComponent<TextMesh>("secret");
    hidden.gameObject().setActive(false);
    EXPECT_EQ(shownWorldTexts(), std::vector<std::string>{"12"});
    auto& block = scene->create("block");
    // The text now sits on a child, and asking the parent must still find it.
    o.setParent(&block);
    EXPECT_EQ(worldTextOf(block), std::optional<std::string>("12"));
    EXPECT_EQ(worldTextOf(hidden.gameObject()), std::nullopt);
    EXPECT_EQ(screenPointOnMain({-4, 2, 0}), std::optional<glm::vec2>(glm::vec2(x, y)));
    // A point outside the view gives no value rather than coordinates beyond the screen's edge.
    EXPECT_EQ(screenPointOnMain({40, 0, 0}), std::nullopt);
}

// The camera stays at the origin and looks along +z, so the box at 5 is ahead and the sphere at -5
// behind. The count of items and the absence of green at the centre both show that the sphere was
// left out.
TEST(Perspective, BoxesAreShadedAndHiddenBehindTheCamera) {
    Runtime rt;
    rt.registerScene("test", [](Scene&) {});
    rt.loadSceneNow("test");
    auto screen = rendertest::headless();
    auto& camObj = rt.activeScene()->create("camera");
    auto& cam = camObj.addComponent<Camera>();
    cam.orthographic = false;
    cam.background = rgb(0x000000);
    auto& front = rt.activeScene()->create("front");
    front.transform().setPosition(0, 0, 5);
    front.addComponent<MeshRenderer>(Primitive::Box, rgb(0xff0000));
    auto& behind = rt.activeScene()->create("behind");
    behind.transform().setPosition(0, 0, -5);
    behind.addComponent<MeshRenderer>(Primitive::Sphere, rgb(0x00ff00));
    rt.frame();
    screen->draw(rt);
    EXPECT_EQ(screen->worldItemsDrawn(), 1);
    rendertest::Shot shot(*screen);
    const Rgb centre = shot.at(640, 360);
    EXPECT_GT(centre.r, 60);  // the face towards the camera, lit partly
    EXPECT_EQ(centre.g, 0);
    // A unit box 5 ahead, its near face 4.5 away, in a 60 degree view: about 70 pixels either side.
    EXPECT_TRUE(rendertest::near(shot.at(640 + 120, 360), {0, 0, 0}));
}

TEST(Particles, BurstsLiveTheirLifetimeAndTheSystemCanRemoveItself) {
    Runtime rt;
    rt.registerScene("test", [](Scene& s) {
        auto& ps = s.createTemplate("burst").addComponent<ParticleSystem>();
        // Pairs of time and count: 12 particles at the start and 5 more after a quarter of a
        // second. With lifetimes fixed at 0.5 the first group ends at 0.5 s and the second at 0.75
        // s, which gives the counts checked below.
        ps.bursts = {{0, 12}, {0.25f, 5}};
        ps.lifetime = {0.5f, 0.5f};
        ps.seed = 42;
        ps.stopAction = StopAction::Destroy;
    });
    rt.loadSceneNow("test");
    // As an explosion is made: a copy of a template, which plays when it wakes.
    Ref<ParticleSystem> ps(
        instantiate(*rt.activeScene()->findTemplate("burst")).getComponent<ParticleSystem>());
    EXPECT_EQ(ps->particleCount(), 12);  // the first burst shows at once
    EXPECT_TRUE(ps->isPlaying());
    for (int i = 0; i < 18; ++i) rt.frame();  // 0.3 s
    EXPECT_EQ(ps->particleCount(), 17);
    for (int i = 0; i < 24; ++i) rt.frame();  // 0.7 s: the first burst has died
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_TRUE(ps->isPlaying());
    for (int i = 0; i < 30; ++i) rt.frame();
    // By now 72 frames, or 1.2 s, have passed. The Ref has to be used here because a plain pointer
    // would be left pointing at a removed component.
    EXPECT_FALSE(ps);  // done, and removed as asked
}

// Two seconds at 30 a second make 60 particles, and a lifetime of 10 s keeps them alive
// throughout. Without looping, emission would end after 0.5 s with about 15.
TEST(Particles, RateAndLoopKeepEmittingUntilStopped) {
    Runtime rt;
    rt.registerScene("test", [](Scene& s) {
        auto& ps = s.create("trail").addComponent<ParticleSystem>();
        ps.rateOverTime = 30;
        ps.loop = true;
        ps.duration = 0.5f;
        ps.lifetime = {10, 10};
    });
    rt.loadSceneNow("test");
    auto* ps = rt.findObject("trail")->getComponent<ParticleSystem>();
    for (int i = 0; i < 120; ++i) rt.frame();
    EXPECT_NEAR(ps->particleCount(), 60, 2);
    ps->stop();
    for (int i = 0; i < 60; ++i) rt.frame();
    // A plain stop ends the emission but lets living particles go on, so the count holds for
    // another second. Passing true ends the playing at once, with no frame in between.
    EXPECT_NEAR(ps->particleCount(), 60, 2);
    EXPECT_FALSE(ps->isEmitting());
    ps->stop(true);
    EXPECT_FALSE(ps->isPlaying());
}

}  // namespace
