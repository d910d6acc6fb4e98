// The bat: it picks the first other snake within its reach at the throw, homes on it speeding up,
// draws its tracer, and bursts once at the end of its flight; the aiming circle shows its reach.
#include "royale_items_world.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "royale/items/bat.hpp"

namespace {

using namespace royale_test;

// Every test builds its own snakes by hand and throws through the real input path, so targeting,
// flight and burst run as in a match while the test decides who stands where.
struct BatTest : RoyaleItemsWorld {
    Bat& throwBat(Snake& user) {
        carried(user, "batItem");
        // Fetched before the throw, because confirming takes the item out of the bag. The bag must
        // have been empty, or getItem() would return an older item that need not carry a Bat.
        GameObject* o = bag(user).getItem();
        user.input->confirmUseItem();
        return *o->getComponent<Bat>();
    }
};

TEST_F(BatTest, TakesTheFirstRankedSnakeStrictlyWithinReach) {
    Snake user = make("enemy", {0, 0});
    // Distances from the origin are 1.5, 1.49 and 0.5. The first fails the strict comparison, and
    // the 40-long snake outranks the nearer one of default length.
    Snake onEdge = make("enemy", {1.5f, 0}, 60);  // longest: first in the ranking
    Snake within = make("enemy", {0, -1.49f}, 40);
    Snake closest = make("enemy", {-0.5f, 0});
    for (Snake* s : {&user, &onEdge, &within, &closest}) s->controller->setEnabled(false);

    Bat& probe = *item("batItem").getComponent<Bat>();
    EXPECT_EQ(probe.findNearPlayer({0, 0}, user.root), within.root) << "ranking order, not distance";
    EXPECT_FALSE(probe.canUseItem({10, 10}, user.root));

    Bat& bat = throwBat(user);
    EXPECT_EQ(bat.getTargetHeadAll(), within.root) << "the user itself is never a target";
    ASSERT_TRUE(bat.line);
    EXPECT_EQ(bat.line->startWidth, 0.02f);
}

TEST_F(BatTest, SpeedsUpHomesAndFliesOnStraightWhenItsTargetDies) {
    Snake user = make("enemy", {0, 0});
    Snake target = make("enemy", {1, 0});
    user.controller->setEnabled(false);
    target.controller->setEnabled(false);
    Bat& bat = throwBat(user);
    EXPECT_EQ(bat.fCurAttackSpeed, 0.0f);
    // One step is three frames, so this and the 19 below make 60 frames, one second.
    steps(1);
    EXPECT_GT(at(bat.gameObject()).x, 0.0f) << "heads for the target, not along the user's heading";
    // Top speed after about a second of flight.
    steps(19);
    EXPECT_GE(bat.fCurAttackSpeed, Bat::fAttackSpeed - 1e-4f);
    EXPECT_LT(bat.fCurAttackSpeed, Bat::fAttackSpeed * 1.06f);

    target.controller->die();
    engine::destroy(*target.root);
    // The frame lets the destruction take effect before the last direction is read; the bat must
    // then hold that heading.
    frames(1);
    const glm::vec2 dir = bat.vLastDir;
    const glm::vec2 from = at(bat.gameObject());
    steps(4);
    const glm::vec2 moved = glm::normalize(at(bat.gameObject()) - from);
    EXPECT_NEAR(moved.x, dir.x, 1e-4f);
    EXPECT_NEAR(moved.y, dir.y, 1e-4f);
}

TEST_F(BatTest, WithoutATargetItFliesTheUsersWayAndBurstsOnceAtFiveSeconds) {
    Snake user = make("Player", {0, 0});
    user.controller->setEnabled(false);
    Bat& bat = throwBat(user);
    EXPECT_EQ(bat.getTargetHeadAll(), nullptr);
    const engine::Ref<GameObject> ref(bat.gameObject());
    // The line vanishes at the burst while the object still exists, so its position can be read
    // below. Testing the reference first keeps the lambda from touching a destroyed bat.
    ASSERT_TRUE(until([&] { return !ref || bat.line.get() == nullptr; }, 5.2f));
    EXPECT_GT(at(bat.gameObject()).y, 5.0f) << "straight up the user's heading";
    EXPECT_NEAR(at(bat.gameObject()).x, 0, 1e-4f);
    // The husk lingers a moment after its burst; it bursts no more meanwhile.
    seconds(0.2f);
    EXPECT_FALSE(ref);
    auto bursts = [&] {
        int n = 0;
        for (const auto& o : rt->activeScene()->objects())
            if (o->name() == "batExplode" && !o->isTemplate()) ++n;
        return n;
    };
    EXPECT_EQ(bursts(), 1);
    seconds(1);
    EXPECT_EQ(bursts(), 0) << "the burst removes itself";
}

TEST_F(BatTest, TheAimingCircleShowsTheTrueReachAtAnyBodyScale) {
    Snake user = make("Player", {0, 0});
    carried(user, "batItem");
    user.root->transform().setLocalScale(2.5f);
    user.input->wantUseItem();
    frames(2);
    GameObject* circle = user.root->find("checkBatAttackCircle");
    ASSERT_TRUE(circle && circle->activeSelf());
    auto* look = circle->getComponent<engine::SpriteRenderer>();
    // Half the sprite's width times its world scale gives the radius on the map. Without a
    // correction for the body's 2.5 the circle would come out 2.5 times too wide.
    const float drawnRadius = look->size.x / 2 * circle->transform().lossyScale().x;
    EXPECT_NEAR(drawnRadius, Bat::fAttackDistance, 1e-4f);

    user.input->confirmUseItem();
    EXPECT_FALSE(circle->activeSelf());
}

}  // namespace
