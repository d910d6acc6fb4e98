/*
 * The tests start tweens on objects in a live runtime, step it frame by frame and compare the
 * result with values worked out by hand, sixty frames making one second. A path is found by the
 * name of its object, so road() has to run before a tween can follow "Road". Completions are
 * watched through counters captured by reference. Positions on the way are compared within a
 * tolerance, several end states exactly.
 */
#include "anim_fixture.hpp"

#include "engine/anim/path.hpp"
#include "engine/anim/tween.hpp"
#include "engine/anim/tweener.hpp"

#include <glm/gtc/quaternion.hpp>

#include <vector>

using namespace engine;
using animtest::AnimFixture;
using animtest::Swatch;

namespace {

void expectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Roll is the turn about z and comes back between -180 and 180 degrees, so an object turned to 350
// reads as -10.
float zDegrees(const GameObject& o) { return glm::degrees(glm::roll(o.transform().localRotation())); }

struct TweenTest : AnimFixture {
    // A closed square of side 3 around the origin's corner, counterclockwise: perimeter 12.
    Path& road() {
        GameObject& o = createObject("Road");
        // The last argument closes the road: the side from (0, 3, 0) back to the start brings the
        // length from 9 to 12.
        return o.addComponent<Path>(std::vector<glm::vec3>{{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {0, 3, 0}}, true);
    }
    // Frames until the condition holds, at most `limit`.
    template <class F>
    int framesUntil(F done, int limit = 2000) {
        // A condition that already holds gives 0, and one that never does gives the limit, so a
        // tween that never completes makes the caller's comparison fail instead of hanging the
        // run.
        int n = 0;
        while (!done() && n < limit) {
            rt.frame();
            ++n;
        }
        return n;
    }
};

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (Ease e :
         {Ease::Linear, Ease::QuadIn, Ease::QuadOut, Ease::QuadInOut, Ease::BackOut, Ease::ElasticOut}) {
        EXPECT_EQ(eased(e, 0), 0.0f) << static_cast<int>(e);
        EXPECT_EQ(eased(e, 1), 1.0f) << static_cast<int>(e);
        EXPECT_EQ(eased(e, -0.5f), 0.0f) << static_cast<int>(e);
        EXPECT_EQ(eased(e, 1.5f), 1.0f) << static_cast<int>(e);
    }
    // By hand: QuadIn is t squared, 0.25 at one half; QuadInOut is 2 * 0.25 * 0.25 = 0.125 in its
    // first half and mirrors that to 1 - 0.125 = 0.875 in its second.
    const struct {
        Ease ease;
        float t, value;
    } middles[] = {{Ease::Linear, 0.3f, 0.3f},
                   {Ease::QuadIn, 0.5f, 0.25f},
                   {Ease::QuadOut, 0.5f, 0.75f},
                   {Ease::QuadInOut, 0.25f, 0.125f},
                   {Ease::QuadInOut, 0.75f, 0.875f}};
    for (const auto& m : middles) EXPECT_NEAR(eased(m.ease, m.t), m.value, 1e-6f);
    // The springy ones go past the end on the way.
    for (Ease e : {Ease::BackOut, Ease::ElasticOut}) {
        float top = 0;
        for (int i = 0; i <= 100; ++i) top = std::max(top, eased(e, i / 100.0f));
        EXPECT_GT(top, 1.05f) << static_cast<int>(e);
    }
}

TEST_F(TweenTest, ALapOfAClosedSquareAtSpeedTwoTakesHalfThePerimeter) {
    Path& path = road();
    EXPECT_FLOAT_EQ(path.length(), 12);
    GameObject& plane = createObject("plane");
    int completions = 0;
    tween::moveAlong(plane, "Road", 2).onComplete([&] { ++completions; });
    frames(90);  // 1.5 s: 3 units, the first corner
    expectNear(plane.transform().position(), {3, 0, 0});
    frames(30);
    // Two seconds at speed 2 make 4 units: 3 along the bottom and 1 up the right side.
    expectNear(plane.transform().position(), {3, 1, 0});
    const int rest = framesUntil([&] { return completions > 0; });
    EXPECT_EQ(120 + rest, 360);  // 6 s
    expectNear(plane.transform().position(), {0, 0, 0});
    frames(60);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween::isTweening(plane));
}

TEST_F(TweenTest, EachCompletionCanStartTheNextLap) {
    road();
    GameObject& plane = createObject("plane");
    plane.transform().setPosition({0, 0, 0});
    int laps = 0;
    // The function captures itself by reference so that a completion can start the next lap, which
    // means a tween is added from inside the old one's callback. It must stay in scope for as long
    // as frames run.
    std::function<void()> fly = [&] {
        tween::moveAlong(plane, "Road", 4).onComplete([&] {
            ++laps;
            fly();
        });
    };
    fly();
    frames(3 * 180 + 1);  // three laps of 3 s
    EXPECT_EQ(laps, 3);
    EXPECT_TRUE(tween::isTweening(plane));
}

TEST_F(TweenTest, MoversFaceAlongTheirWay) {
    road();
    // A side takes 1.5 s or 90 frames, so 30, 120, 210 and 300 each fall 30 frames into a side,
    // well clear of the corners where the direction changes.
    const struct {
        Facing facing;
        int frames;      // into the lap at speed 2
        glm::vec3 axis;  // where the facing axis points then
    } cases[] = {{Facing::Up, 30, {1, 0, 0}},      {Facing::Up, 120, {0, 1, 0}},
                 {Facing::Up, 210, {-1, 0, 0}},    {Facing::Up, 300, {0, -1, 0}},
                 {Facing::Right, 30, {1, 0, 0}},   {Facing::Right, 120, {0, 1, 0}},
                 {Facing::Right, 210, {-1, 0, 0}}, {Facing::Right, 300, {0, -1, 0}}};
    for (const auto& c : cases) {
        GameObject& plane = createObject("plane");
        tween::moveAlong(plane, "Road", 2).face(c.facing);
        frames(c.frames);
        const glm::vec3 axis = c.facing == Facing::Up ? plane.transform().up() : plane.transform().right();
        expectNear(axis, c.axis);
        destroy(plane);
        // Destruction takes effect with a frame, so this clears the old plane before the next case
        // makes one of the same name.
        frames(1);
    }
}

TEST_F(TweenTest, MovesOverATimeOrAtASpeedWithTheirEasing) {
    GameObject& a = createObject("a");
    GameObject& b = createObject("b");
    tween::moveTo(a, {4, 0, 0}, 1).ease(Ease::QuadOut);
    b.transform().setPosition({0, 10, 0});
    int arrived = 0;
    tween::moveAtSpeed(b, {0, 0, 0}, 20).onComplete([&] { ++arrived; });
    frames(30);
    expectNear(a.transform().position(), {3, 0, 0});  // three quarters of the way at half time
    EXPECT_EQ(arrived, 1);                            // 10 units at 20 a second
    expectNear(b.transform().position(), {0, 0, 0});
    frames(30);
    EXPECT_EQ(a.transform().position(), glm::vec3(4, 0, 0));  // exactly there
}

TEST_F(TweenTest, ScaleTurnAndColourReachTheirTargets) {
    GameObject& o = createObject("o");
    auto& paint = o.addComponent<Swatch>();
    paint.c = {1, 0, 0, 1};
    GameObject& spinner = createObject("spinner");
    GameObject& needle = createObject("needle");
    needle.transform().rotate({0, 0, 1}, 350);
    tween::scaleTo(o, 2, 1);
    tween::fadeTo(paint, 0.5f, 1);
    tween::rotateBy(spinner, 720, 1);
    tween::rotateTo(needle, 10, 1);
    frames(10);
    EXPECT_NEAR(zDegrees(spinner), 120, 1e-2f);             // a sixth of two turns
    // The needle starts at -10 as roll reads it and has 20 degrees to go, of which a sixth is
    // about 3.33, giving -6.67.
    EXPECT_NEAR(zDegrees(needle), -10 + 20.0f / 6, 1e-2f);  // from 350 forward through 0, the short way
    frames(50);
    EXPECT_EQ(o.transform().localScale(), glm::vec3(2));
    EXPECT_EQ(paint.c, Color(1, 0, 0, 0.5f));  // alpha only
    EXPECT_NEAR(zDegrees(needle), 10, 1e-3f);
    tween::colorTo(paint, {0, 0, 1, 1}, 0.5f);
    frames(30);
    EXPECT_EQ(paint.c, Color(0, 0, 1, 1));
}

TEST_F(TweenTest, TweensOfDestroyedOrKilledObjectsStopWithoutCalling) {
    enum class End { DestroyObject, DestroyPaint, Kill };
    for (End end : {End::DestroyObject, End::DestroyPaint, End::Kill}) {
        GameObject& o = createObject("o");
        auto& paint = o.addComponent<Swatch>();
        int sets = 0, valueDone = 0, fadeDone = 0;
        // The number belongs to the object and the fade to its Swatch component, so destroying the
        // component alone must end only the fade, while killing by object ends both.
        tween::valueTo(o, 0, 1, 1, [&](float) { ++sets; }).onComplete([&] { ++valueDone; });
        tween::fadeTo(paint, 0, 1).onComplete([&] { ++fadeDone; });
        frames(20);
        const float alpha = paint.c.a;
        switch (end) {
            case End::DestroyObject: destroy(o); break;
            case End::DestroyPaint: destroy(paint); break;
            case End::Kill: tween::kill(o); break;
        }
        const int setsBefore = sets;
        // A destroyed object can still be referred to here, because it goes only when a frame
        // runs; the reference must be empty at the end of the round.
        Ref<GameObject> ref(o);
        frames(60);
        EXPECT_EQ(fadeDone, 0) << static_cast<int>(end);
        if (end == End::DestroyPaint) {
            // The number goes on to its end; only the faded paint is gone.
            EXPECT_EQ(sets, setsBefore + 40);
            EXPECT_EQ(valueDone, 1);
            destroy(o);
        } else {
            EXPECT_EQ(sets, setsBefore) << static_cast<int>(end);
            EXPECT_EQ(valueDone, 0) << static_cast<int>(end);
        }
        if (end == End::Kill) {
            EXPECT_EQ(paint.c.a, alpha);
            EXPECT_FALSE(tween::isTweening(o));
            destroy(o);
        }
        frames(1);
        EXPECT_FALSE(ref);
    }
}

TEST_F(TweenTest, AKilledMoverCanBeSentElsewhereAtOnce) {
    road();
    GameObject& plane = createObject("plane");
    int laps = 0, home = 0;
    tween::moveAlong(plane, "Road", 2).onComplete([&] { ++laps; });
    frames(30);
    tween::kill(plane);
    // After 30 frames the plane is at (1, 0, 0), so the new way runs straight up: 5 units at 20 a
    // second take 15 frames and leave it facing (0, 1, 0). The old mover, if still alive, would
    // pull it off the exact end position.
    tween::moveAtSpeed(plane, {1, 5, 0}, 20).face(Facing::Up).onComplete([&] { ++home; });
    frames(30);
    EXPECT_EQ(laps, 0);
    EXPECT_EQ(home, 1);
    EXPECT_EQ(plane.transform().position(), glm::vec3(1, 5, 0));
    expectNear(plane.transform().up(), {0, 1, 0});
}

TEST_F(TweenTest, RealTimeTweensRunWhileTheGameIsPausedAndDelaysWait) {
    GameObject& hud = createObject("hud");
    GameObject& world = createObject("world");
    GameObject& later = createObject("later");
    tween::moveTo(hud, {1, 0, 0}, 1).realTime();
    tween::moveTo(world, {1, 0, 0}, 1);
    // The delay counts in real time too, though realTime is set after it: 30 frames of waiting and
    // 30 of moving reach the halfway point.
    tween::moveTo(later, {1, 0, 0}, 1).delay(0.5f).realTime();
    rt.setPaused(true);
    frames(30);
    EXPECT_NEAR(hud.transform().position().x, 0.5f, 1e-4f);
    EXPECT_EQ(world.transform().position().x, 0);
    EXPECT_NEAR(later.transform().position().x, 0, 1e-5f);
    frames(30);
    EXPECT_NEAR(later.transform().position().x, 0.5f, 1e-4f);
}

TEST_F(TweenTest, SmoothPathsPassThroughTheirPoints) {
    GameObject& o = createObject("curve");
    o.transform().setPosition({10, 0, 0});
    auto& path =
        o.addComponent<Path>(std::vector<glm::vec3>{{0, 0, 0}, {2, 1, 0}, {4, 0, 0}, {2, -1, 0}}, true);
    path.smooth = true;
    const std::vector<glm::vec3> pts = path.worldPoints();
    ASSERT_GT(pts.size(), 8u);
    expectNear(pts.front(), {10, 0, 0});
    expectNear(pts.back(), {10, 0, 0});
    // Smoothing puts extra points between the given ones, so their places in the list are not
    // fixed and the whole list is searched.
    for (glm::vec3 p : {glm::vec3(12, 1, 0), glm::vec3(14, 0, 0), glm::vec3(12, -1, 0)})
        EXPECT_TRUE(
            std::any_of(pts.begin(), pts.end(), [&](glm::vec3 q) { return glm::distance(p, q) < 1e-4f; }));
    EXPECT_GT(path.length(), 4 * std::sqrt(5.0f));  // rounder, so longer than the straight way
}

}  // namespace
