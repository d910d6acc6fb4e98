#include "engine/core/time.hpp"
#include "engine/object/game_object.hpp"
#include "engine/scene/runtime.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {

void expectNear(glm::vec3 a, glm::vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

struct Walker : Behaviour<Walker> {
    glm::vec3 step{0.075f, 0, 0};
    void fixedUpdate() override { transform().translate(step); }
};

struct TransformTest : ::testing::Test {
    Runtime rt;
    TransformTest() {
        rt.registerScene("s", [](Scene&) {});
        rt.loadSceneNow("s");
    }
};

TEST_F(TransformTest, ChildrenFollowTheirParentsPositionTurnAndScale) {
    GameObject& root = createObject("root");
    GameObject& head = createObject("head", &root);
    head.transform().setLocalPosition({0, 1, 0});
    root.transform().setPosition({2, 3, 0});
    root.transform().setLocalScale(2.0f);
    expectNear(head.transform().position(), {2, 5, 0});
    root.transform().rotate({0, 0, 1}, 90);  // counterclockwise: up turns to -x
    expectNear(head.transform().position(), {0, 3, 0});
    expectNear(head.transform().up(), {-1, 0, 0});
    head.transform().setPosition({10, 10, 0});
    expectNear(head.transform().position(), {10, 10, 0});
    // Reparenting keeps the world place unless asked otherwise.
    head.setParent(nullptr);
    expectNear(head.transform().position(), {10, 10, 0});
}

TEST_F(TransformTest, SetUpTurnsTheUpAxisAlongTheDirection) {
    GameObject& o = createObject("o");
    for (glm::vec3 dir : {glm::vec3(1, 0, 0), glm::vec3(0, -1, 0), glm::normalize(glm::vec3(-1, 1, 0))}) {
        o.transform().setUp(dir);
        expectNear(o.transform().up(), dir);
    }
}

TEST_F(TransformTest, StepMovesAreDrawnBlendedAndJumpsAreNot) {
    GameObject& o = createObject("o");
    o.addComponent<Walker>();
    // Run until a step has just happened, then one more frame: a third of the way to the next.
    while (Time::frameCount() < 3) rt.frame();
    const float x = o.transform().position().x;
    rt.frame();
    const float blend = Time::stepBlend();
    EXPECT_NEAR(blend, 1.0f / 3.0f, 1e-4f);
    EXPECT_NEAR(o.transform().blendedPosition(blend).x, x - 0.075f + 0.075f * blend, 1e-5f);
    // Moving outside a step is a jump: drawn where it is.
    o.transform().setPosition({5, 0, 0});
    EXPECT_NEAR(o.transform().blendedPosition(blend).x, 5.0f, 1e-6f);
}

}  // namespace
