// The rules of contact reports: enter, stay and exit on both objects in a fixed order; objects
// that are destroyed, switched off or inactive drop their contacts without an exit; handlers may
// change the world while others are still to be told; height counts in 3D; 2D collisions need an
// awake body and tell where they touch.

#include "physics_probe.hpp"

#include "engine/physics/box_collider.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/physics/sphere_collider.hpp"

#include <glm/gtc/quaternion.hpp>

namespace physics_test {
namespace {

// Builds spheres that log what they hear and turns a pair of objects into the report a test
// expects. Listener3D logs colliders by their order(), so objects compared here need a collider.
struct Contacts : PhysicsFixture {
    // A trigger by default, because two solids make no 3D contact. At the default radius two balls
    // touch while their centres are less than 1 apart. A ball that does not listen is still heard
    // about by the other side.
    GameObject& ball(const glm::vec3& at, float radius = 0.5f, bool trigger = true, bool listens = true,
                     GameObject* parent = nullptr) {
        GameObject& o = createObject("ball", parent);
        o.transform().setPosition(at);
        o.addComponent<SphereCollider>(radius, trigger);
        if (listens) o.addComponent<Listener3D>();
        return o;
    }
    // The collider is used unchecked, so the object must still have one and must not have been
    // removed yet.
    static std::uint64_t id(const GameObject& o) { return o.getComponent<Collider>()->order(); }
    // Means that self heard about other; a contact between two listeners takes two of these, with
    // the sides swapped.
    static Heard h(const char* what, const GameObject& self, const GameObject& other) {
        return {what, id(self), id(other)};
    }
};

TEST_F(Contacts, EnterStayAndExitReachBothObjectsOlderFirstExitsFirst) {
    GameObject& a = ball({0, 0, 0});
    GameObject& b = ball({5, 0, 0});
    GameObject& c = ball({-5, 0, 0});
    ball({30, 0, 0}, 0.5f, false, true);  // solid; so is the next: 3D solids never touch
    ball({30.4f, 0, 0}, 0.5f, false, true);
    step();
    EXPECT_EQ(takeLog(), (std::vector<Heard>{}));
    // The centres are now 0.8 apart and the radii add up to 1, so the pair overlaps by 0.2.
    b.transform().setPosition({0.8f, 0, 0});
    // step() runs three frames but one physics step; a second one would put a stay behind the
    // enter in the same log.
    step();
    EXPECT_EQ(takeLog(), (std::vector<Heard>{h("enter", a, b), h("enter", b, a)}));
    step();
    EXPECT_EQ(takeLog(), (std::vector<Heard>{h("stay", a, b), h("stay", b, a)}));
    // a leaves b and meets c in one step: the exit is told first.
    a.transform().setPosition({-4.2f, 0, 0});
    // With a at -4.2, c at -5 is 0.8 away and b at 0.8 is 5 away. a was made first, so it is the
    // older side of both pairs and hears first.
    step();
    EXPECT_EQ(takeLog(),
              (std::vector<Heard>{h("exit", a, b), h("exit", b, a), h("enter", a, c), h("enter", c, a)}));
}

// Each case stops one ball of a touching pair, expects silence, and, where the change can be
// undone, expects the pair to enter afresh instead of carrying on as a stay.
TEST_F(Contacts, AnObjectThatStopsTakingContactsDropsThemWithoutExit) {
    struct Case {
        const char* what;
        bool changeOlder;  // the older object of the pair, or the newer
        // resume is empty where the object is destroyed, and the second half of the test is then
        // skipped.
        std::function<void(GameObject&)> stop, resume;
    } cases[] = {
        {"destroyed", false, [](GameObject& o) { destroy(o); }, nullptr},
        {"destroyed, the older", true, [](GameObject& o) { destroy(o); }, nullptr},
        {"deactivated", false, [](GameObject& o) { o.setActive(false); },
         [](GameObject& o) { o.setActive(true); }},
        {"parent deactivated", false, [](GameObject& o) { o.parent()->setActive(false); },
         [](GameObject& o) { o.parent()->setActive(true); }},
        {"collider off", false, [](GameObject& o) { o.getComponent<Collider>()->setEnabled(false); },
         [](GameObject& o) { o.getComponent<Collider>()->setEnabled(true); }},
        {"collider off, the older", true,
         [](GameObject& o) { o.getComponent<Collider>()->setEnabled(false); },
         [](GameObject& o) { o.getComponent<Collider>()->setEnabled(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Gives the parent case something to switch off, and destroying it at the end clears away
        // both balls.
        GameObject& holder = createObject("holder");
        GameObject& older = ball({0, 0, 0}, 0.5f, true, true, &holder);
        GameObject& newer = ball({0.5f, 0, 0}, 0.5f, true, true, &holder);
        step();
        // Shows that the pair really was in contact; without this the silence below would also
        // pass for balls that never met.
        ASSERT_EQ(takeLog().size(), 2u);
        GameObject& changed = c.changeOlder ? older : newer;
        GameObject& other = c.changeOlder ? newer : older;
        c.stop(changed);
        step();
        // The second step would catch an exit that is told one step late.
        step();
        EXPECT_EQ(takeLog(), (std::vector<Heard>{}));
        if (c.resume) {
            c.resume(changed);
            step();
            auto log = takeLog();
            EXPECT_EQ(log.size(), 2u);
            // Looked up instead of compared in order, because the changed ball is the older one in
            // some cases and the newer in others, which moves this report within the log.
            EXPECT_NE(std::find(log.begin(), log.end(), h("enter", other, changed)), log.end());
        }
        destroy(holder);
        step();
        takeLog();
    }
}

// Three groups, too far apart to touch one another, each change the world from inside onEnter.
// Neighbours stand 0.9 or 0.5 apart, so they touch, while eater and nextToFood are 1.8 apart and
// do not.
TEST_F(Contacts, HandlersMayChangeTheWorldWhileOthersAreStillToBeTold) {
    GameObject& eater = ball({0, 0, 0});  // destroys whatever it meets
    GameObject& food = ball({0.9f, 0, 0});
    GameObject& nextToFood = ball({1.8f, 0, 0});
    GameObject& bot = ball({10, 0, 0});  // destroys itself when it meets another: a head-on
    GameObject& otherBot = ball({10.9f, 0, 0});
    GameObject& spawner = ball({20, 0, 0});   // makes many objects where it stands
    GameObject& mover = ball({20.5f, 0, 0});  // is moved away by the spawner
    // Turns false once the object is gone, which a plain reference cannot show.
    Ref<GameObject> foodRef(food);
    eater.getComponent<Listener3D>()->onEnter = [](Collider& other) { destroy(other.gameObject()); };
    bot.getComponent<Listener3D>()->onEnter = [&](Collider&) { destroy(bot); };
    std::vector<GameObject*> made;
    spawner.getComponent<Listener3D>()->onEnter = [&](Collider& other) {
        // The new balls overlap the spawner too and enter it in the next step; without this check
        // each of them would set off another 200.
        if (&other.gameObject() != &mover) return;
        mover.transform().setPosition({50, 0, 0});
        // At 0.1 from the spawner they overlap it and one another. They do not listen, so the
        // contacts among the 200 add nothing to the log.
        for (int i = 0; i < 200; ++i) made.push_back(&ball({20.1f, 0, 0}, 0.2f, true, false));
        // Ends in the state it began in. The one neighbour of nextToFood was the destroyed food,
        // so this must add no report.
        nextToFood.setActive(false);
        nextToFood.setActive(true);
    };

    // Called directly, not through step(): no frame runs, so the destroyed objects can still be
    // asked for their ids in the expected list below.
    world.step();
    // food goes before it is told of the eater, and takes no part in its contact with its
    // neighbour; a bot that destroys itself still tells the other side of the same contact.
    EXPECT_EQ(takeLog(), (std::vector<Heard>{h("enter", eater, food), h("enter", bot, otherBot),
                                             h("enter", otherBot, bot), h("enter", spawner, mover),
                                             h("enter", mover, spawner)}));
    step();
    EXPECT_FALSE(foodRef);
    // Nobody hears of the gone: the only exits are of the object that moved away. The new
    // objects are met from the next step on.
    std::size_t spawnerEnters = 0;
    std::vector<Heard> exits;
    for (const Heard& e : takeLog()) {
        if (e.what == "exit") exits.push_back(e);
        spawnerEnters += e.what == "enter" && e.self == id(spawner);
    }
    EXPECT_EQ(exits, (std::vector<Heard>{h("exit", spawner, mover), h("exit", mover, spawner)}));
    // All 200 enters fall in this one step; one told already in the step that made the balls would
    // have failed the first expectation.
    EXPECT_EQ(spawnerEnters, made.size());
}

// The hole has no listener, so a pass of the head over it logs one enter, not two.
TEST_F(Contacts, ASphereAboveABoxDoesNotTouchIt) {
    // A hole in the course: a flat box whose top is at y = 0.1, turned with its object.
    GameObject& hole = createObject("hole");
    hole.transform().setRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)));
    hole.addComponent<BoxCollider>(glm::vec3(1, 0.2f, 1), true);
    // The top is at 0.1 and the head's radius is 0.1, so they touch below a height of 0.2: 0.19
    // reaches the box and 0.21 misses it by 0.01.
    struct Case {
        float height;
        bool touches;
    } cases[] = {{0.15f, true}, {0.19f, true}, {0.21f, false}, {2.1f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        GameObject& head = ball({0, c.height, -2}, 0.1f);
        int enters = 0;
        // Steps of 0.25 are exact in binary, so z lands on 2 after 17 positions. At the touching
        // heights the head overlaps the box from z = -0.5 to 0.5, which makes one enter and four
        // stays.
        for (float z = -2; z <= 2; z += 0.25f) {
            head.transform().setPosition({0, c.height, z});
            step();
            for (const Heard& e : takeLog()) enters += e.what == "enter";
        }
        EXPECT_EQ(enters, c.touches ? 1 : 0);
        destroy(head);
        step();
        takeLog();
    }
}

// The 2D counterpart. Its shapes are solid by default, and neither helper adds a body, so a test
// that wants a collision must add one itself.
struct Contacts2D : PhysicsFixture {
    GameObject& head(const glm::vec2& at, bool trigger = false) {
        GameObject& o = createObject("head");
        o.transform().setPosition({at, 0});
        o.addComponent<CircleCollider2D>(0.25f, trigger);
        o.addComponent<Listener2D>();
        return o;
    }
    GameObject& block(const glm::vec2& at, float degrees = 0) {
        GameObject& o = createObject("Box");
        o.transform().setPosition({at, 0});
        o.transform().rotate({0, 0, 1}, degrees);
        o.addComponent<BoxCollider2D>(glm::vec2(1, 1));
        o.addComponent<Listener2D>();
        return o;
    }
    static std::uint64_t id(const GameObject& o) { return o.getComponent<Collider2D>()->order(); }
    static Heard h(const char* what, const GameObject& self, const GameObject& other) {
        return {what, id(self), id(other)};
    }
};

// The block has no body in any case, so the outcome rests on what setUp gives the head. The
// block's lower edge is at y = 0.2 and the head reaches up to 0.25, so they always overlap.
TEST_F(Contacts2D, CollisionsNeedASimulatedAwakeBody) {
    struct Case {
        const char* what;
        std::function<void(GameObject&)> setUp;
        bool trigger;
        const char* expected;  // what both sides hear, or nothing
    } cases[] = {
        {"awake dynamic body", [](GameObject& o) { o.addComponent<Rigidbody2D>(); }, false, "enterC2D"},
        {"awake kinematic body",
         [](GameObject& o) { o.addComponent<Rigidbody2D>().setBodyType(BodyType2D::Kinematic); }, false,
         "enterC2D"},
        {"sleeping body", [](GameObject& o) { o.addComponent<Rigidbody2D>().sleep(); }, false, nullptr},
        {"static body", [](GameObject& o) { o.addComponent<Rigidbody2D>().setBodyType(BodyType2D::Static); },
         false, nullptr},
        {"no body", [](GameObject&) {}, false, nullptr},
        {"trigger, no body", [](GameObject&) {}, true, "enter2D"},
        {"trigger on a body that is not simulated",
         [](GameObject& o) { o.addComponent<Rigidbody2D>().setSimulated(false); }, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& b = block({0, 0.7f});
        GameObject& a = head({0, 0}, c.trigger);
        c.setUp(a);
        step();
        std::vector<Heard> expected;
        // The block is made first, so it is the older side and hears first. With no expected name
        // the list stays empty, which demands silence.
        if (c.expected) expected = {h(c.expected, b, a), h(c.expected, a, b)};
        EXPECT_EQ(takeLog(), expected);
        destroy(a);
        destroy(b);
        step();
        takeLog();
    }
}

// One contact taken through its states. The test moves neither object, so the later enters and
// exits come from the body's sleep and the ignore setting.
TEST_F(Contacts2D, ACollisionTellsWhereItTouchesAndEndsWhenTheBodySleepsOrIsIgnored) {
    GameObject& b = block({0.1f, 0.7f}, 10);
    GameObject& a = head({0, 0});
    auto& body = a.addComponent<Rigidbody2D>();
    step();
    ASSERT_EQ(takeLog(), (std::vector<Heard>{h("enterC2D", b, a), h("enterC2D", a, b)}));

    // Both references point into vectors that the next step appends to and may reallocate, so they
    // are read before it; the exit further down fetches back() anew.
    const Collision2D& toHead = a.getComponent<Listener2D>()->collisions.back();
    const Collision2D& toBlock = b.getComponent<Listener2D>()->collisions.back();
    EXPECT_EQ(toHead.gameObject.get(), &b);
    // In a report collider is the other side's and otherCollider is the listener's own.
    EXPECT_EQ(toHead.collider.get(), b.getComponent<Collider2D>());
    EXPECT_EQ(toHead.otherCollider.get(), a.getComponent<Collider2D>());
    ASSERT_GE(toHead.contactCount, 1);
    // The first point lies on the block's outline, within the head, and the normals push apart.
    const Box2 box = b.getComponent<BoxCollider2D>()->worldBox();
    const glm::vec2 p = toHead.contact(0).point - box.center;
    // Zero on the outline, negative inside, positive beyond a side. The middle of the lower edge
    // is (0, -0.5) along the box's axes: the terms are -0.5 and 0, and the larger is 0.
    const float outside = std::max(std::abs(glm::dot(p, box.axisX)) - box.half.x,
                                   std::abs(glm::dot(p, box.axisY)) - box.half.y);
    EXPECT_NEAR(outside, 0, 1e-4f);
    // The head is centred on the origin, so the length of the point is its distance from the
    // centre.
    EXPECT_LE(glm::length(toHead.contact(0).point), 0.25f + 1e-4f);
    // The block lies above, so the head's normal points down and the block's up. The turn of 10
    // degrees leaves about 0.985 of it along y, hence the bound of 0.9.
    EXPECT_LT(toHead.contact(0).normal.y, -0.9f);
    EXPECT_GT(toBlock.contact(0).normal.y, 0.9f);
    EXPECT_EQ(toBlock.contact(0).point, toHead.contact(0).point);

    step();
    EXPECT_EQ(takeLog(), (std::vector<Heard>{h("stayC2D", b, a), h("stayC2D", a, b)}));
    body.sleep();
    step();
    EXPECT_EQ(takeLog(), (std::vector<Heard>{h("exitC2D", b, a), h("exitC2D", a, b)}));
    // An exit carries no points, so contact(0) must not be read from it.
    EXPECT_EQ(a.getComponent<Listener2D>()->collisions.back().contactCount, 0);
    body.wakeUp();
    step();
    EXPECT_EQ(takeLog(), (std::vector<Heard>{h("enterC2D", b, a), h("enterC2D", a, b)}));

    Physics2D::ignoreCollision(*a.getComponent<Collider2D>(), *b.getComponent<Collider2D>());
    // Asked with the colliders swapped: the setting belongs to the pair, whichever is named first.
    EXPECT_TRUE(Physics2D::isIgnoringCollision(*b.getComponent<Collider2D>(), *a.getComponent<Collider2D>()));
    step();
    EXPECT_EQ(takeLog(), (std::vector<Heard>{h("exitC2D", b, a), h("exitC2D", a, b)}));
    step();
    EXPECT_EQ(takeLog(), (std::vector<Heard>{}));
    Physics2D::ignoreCollision(*a.getComponent<Collider2D>(), *b.getComponent<Collider2D>(), false);
    step();
    EXPECT_EQ(takeLog(), (std::vector<Heard>{h("enterC2D", b, a), h("enterC2D", a, b)}));
}

// The parts are 0.2 apart with radii adding up to 0.6, and one is a trigger, so the shared body is
// what keeps them silent. The object with two colliders has no body, so there the shared object
// does it.
TEST_F(Contacts2D, CollidersOfOneObjectOrOneBodyNeverTouchEachOther) {
    GameObject& snake = createObject("snake");
    snake.addComponent<Rigidbody2D>();
    GameObject& part1 = createObject("part", &snake);
    part1.addComponent<CircleCollider2D>(0.3f);
    part1.addComponent<Listener2D>();
    GameObject& part2 = createObject("part", &snake);
    part2.transform().setPosition({0.2f, 0, 0});
    part2.addComponent<CircleCollider2D>(0.3f, true);
    part2.addComponent<Listener2D>();
    GameObject& both = createObject("both");
    both.transform().setPosition({5, 0, 0});
    both.addComponent<CircleCollider2D>(0.3f, true);
    both.addComponent<BoxCollider2D>();
    both.addComponent<Listener2D>();
    step();
    EXPECT_EQ(takeLog(), (std::vector<Heard>{}));
}

}  // namespace
}  // namespace physics_test
