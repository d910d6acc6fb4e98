// The block snake on a course laid by hand: what a block costs, that no block is ever passed
// before it is broken, food, bars, walls, the laid trail and the camera.
#include "block_game.hpp"

#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/text_mesh.hpp"
#include "modes/block/block_tags.hpp"
#include "modes/block/food_behavior.hpp"
#include "modes/block/food_manager.hpp"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>

namespace {

using blocktest::BlockGame;
using G = GameController;

// A screen of 720 pixels shows this many world units across.
constexpr float kUnitsAcross = 5.625f;

struct BlockSnake : BlockGame {
    void SetUp() override {
        BlockGame::SetUp();
        ASSERT_TRUE(must("tap clickEndlessModeBtn"));
        // The generators stand still, and what they laid at the start goes: the tests lay their own.
        BlocksManager::bCreateGuanQiaEnd = true;
        clearCourse();
        wait(0.05f);
    }
    void clearCourse() {
        for (const char* tag :
             {block_tags::kBox, block_tags::kSimpleBox, block_tags::kBar, block_tags::kFood})
            for (engine::GameObject* o : scene().findWithTag(tag)) engine::destroy(*o);
    }
    float lane() const { return 2 * BlocksManager::columnStep(); }
    float headX() {
        engine::GameObject* h = snake().head();
        return h ? h->transform().position().x : NAN;
    }
    // A block of the course at a place of the test's choosing, with that life.
    AutoDestroy& blockAt(glm::vec2 at, int life) {
        engine::GameObject& o = engine::instantiate(*blocks().BlockPrefab.get(), glm::vec3(at, 0),
                                                    glm::quat(1, 0, 0, 0), &blocks().gameObject());
        run("wait 0.02");
        auto* block = o.getComponent<AutoDestroy>();
        block->life = life;
        block->UpdateText();
        for (engine::GameObject* bar : scene().findWithTag(block_tags::kBar)) engine::destroy(*bar);
        return *block;
    }
    // Runs the game until the snake has this many parts or fewer, for at most `seconds`.
    void waitForParts(std::size_t parts, float seconds) {
        for (float t = 0; t < seconds && snake().BodyParts.size() > parts; t += 0.05f) wait(0.05f);
    }
    // Pointer commands take fractions of the screen.
    static std::string at(float fx, float fy) { return fmt::format("{} {}", fx, fy); }
};

TEST_F(BlockSnake, ABlockCostsItsLifeInPartsAndTheLastPartLosesTheGame) {
    ASSERT_EQ(snake().BodyParts.size(), 12u);
    struct Case {
        int life;
        std::size_t partsLeft;
    };
    int score = 0;
    for (Case c : {Case{3, 9}, Case{8, 1}}) {
        AutoDestroy& block = blockAt({headX(), headY() + 1.5f}, c.life);
        const engine::Ref<engine::GameObject> stands(block.gameObject());
        waitForParts(c.partsLeft, 5);
        wait(1);
        score += c.life;
        EXPECT_EQ(snake().BodyParts.size(), c.partsLeft) << c.life;
        EXPECT_EQ(G::SCORE, score);
        EXPECT_FALSE(stands.get()) << "a block without life bursts and goes";
        EXPECT_EQ(G::gameState, G::GameState::GAME);
    }
    // One part against a block of five: it is spent, the block keeps four and the game is over.
    AutoDestroy& last = blockAt({headX(), headY() + 1.0f}, 5);
    const engine::Ref<AutoDestroy> block(last);
    for (float t = 0; t < 3 && !snake().BodyParts.empty(); t += 1.0f / 60) run("wait 0.0166");
    ASSERT_TRUE(block.get());
    EXPECT_EQ(block->life, 4);
    EXPECT_EQ(G::SCORE, score + 1);
    wait(0.3f);
    EXPECT_NE(G::gameState, G::GameState::GAME);
    skipInterstitial();
    EXPECT_TRUE(scene().findWithTag(block_tags::kBox).empty()) << "the game over clears the course";
}

TEST_F(BlockSnake, NoBlockIsPassedBeforeItBreaksAtAnySpeedOrDrag) {
    for (int i = 0; i < 400; ++i) snake().AddBodyPart();
    // The manager would keep the speed in bounds; here the snake is driven far past them.
    gm().SM = {};
    const float rowY = headY() + 2;
    for (int k = -2; k <= 2; ++k) blockAt({lane() * static_cast<float>(k), rowY}, 1000);
    // Pressed against the row, with a block on either side of its lane.
    wait(1);
    blockAt({-lane(), rowY - lane()}, 1000);
    blockAt({lane(), rowY - lane()}, 1000);
    const float radius = snake().head()->getComponent<engine::CircleCollider2D>()->radius();
    const float reach = lane() / 2 - radius + 0.05f;

    ASSERT_TRUE(must("press " + at(0.5f, 0.8f)));
    for (float speed : {3.0f, 9.0f, 60.0f, 600.0f}) {
        snake().speed = speed;
        for (int f = 0; f < 60; ++f) {
            // Wild drags of half and whole screens in a single frame.
            const float x = (f % 4 == 0) ? 0.0f : (f % 4 == 1) ? 1.0f : (f % 4 == 2) ? 0.3f : 0.75f;
            run("move " + at(x, 0.8f));
            ASSERT_FALSE(snake().BodyParts.empty());
            EXPECT_LE(headY() + radius, rowY - lane() / 2 + 0.05f) << "speed " << speed << " frame " << f;
            EXPECT_LE(std::abs(headX()), reach) << "speed " << speed << " frame " << f;
        }
    }
    run("release");
    EXPECT_GT(G::SCORE, 20) << "the head kept being spent against the blocks";
}

TEST_F(BlockSnake, FoodAddsItsValueAtTheTail) {
    const engine::GameObject& food = engine::instantiate(
        *gm().FM->FoodPrefab.get(), glm::vec3(headX(), headY() + 1, 0), glm::quat(1, 0, 0, 0));
    run("wait 0.02");
    food.getComponent<FoodBehavior>()->foodAmount = 9;
    wait(1);
    EXPECT_EQ(snake().BodyParts.size(), 21u);
    EXPECT_EQ(engine::worldTextOf(*snake().PartsAmountTextMesh.get()), "21");
    EXPECT_EQ(G::SCORE, 0) << "food scores nothing";
}

TEST_F(BlockSnake, ABarStopsTheDragAndTheLostDragIsNotMadeUp) {
    engine::GameObject& bar = engine::createObject("FreeBar");
    bar.setTag(block_tags::kBar);
    bar.addComponent<engine::BoxCollider2D>(glm::vec2(0.1f, 40), true);
    bar.transform().setPosition({0.5f, headY() + 10, 0});
    run("wait 0.02");
    const float x0 = headX();
    ASSERT_TRUE(must("press " + at(0.5f, 0.8f)));
    ASSERT_TRUE(must("move " + at(0.5f + 1.0f / kUnitsAcross, 0.8f)));
    EXPECT_FLOAT_EQ(headX(), x0) << "the bar is in the way";
    engine::destroy(bar);
    wait(0.2f);
    EXPECT_FLOAT_EQ(headX(), x0) << "the drag the bar stopped is lost";
    ASSERT_TRUE(must("move " + at(0.5f - 1.0f / kUnitsAcross, 0.8f)));
    EXPECT_NEAR(headX(), x0 - 2, 0.01f) << "with the bar gone it follows the finger from where it is";
    // Far past the wall, the head stays just inside it.
    for (float x : {0.9f, 0.0f, 0.9f, 0.0f}) ASSERT_TRUE(must("move " + at(x, 0.8f)));
    wait(0.1f);
    EXPECT_NEAR(headX(), -SnakeMovement::halfWidth() + SnakeMovement::kWallInset, 0.02f);
    run("release");
}

TEST_F(BlockSnake, OnlyTheFirstFortyPartsAreLaidOnTheTrail) {
    for (int i = 0; i < 48; ++i) snake().AddBodyPart();
    ASSERT_EQ(snake().BodyParts.size(), 60u);
    wait(1);
    const glm::vec3 behind = snake().BodyParts[50]->transform().position();
    wait(4);
    EXPECT_EQ(snake().BodyParts[50]->transform().position(), behind);
    // The laid ones stand exactly their spacing apart along the trail.
    EXPECT_NEAR(headY() - snake().BodyParts[39]->transform().position().y, 39 * snake().minDistance, 0.01f);
}

TEST_F(BlockSnake, TheHeadRidesLowAndRowsComeFromAboveTheScreen) {
    BlocksManager::bCreateGuanQiaEnd = false;
    const engine::Camera* camera = engine::Camera::main();
    std::vector<engine::GameObject*> seen;
    for (int step = 0; step < 100; ++step) {
        wait(0.1f);
        if (snake().BodyParts.empty()) break;
        const glm::vec3 head = camera->worldToScreenPoint(snake().head()->transform().position());
        if (step > 10) {
            EXPECT_GT(head.y, 640) << "the head rides below the middle";
        }
        for (engine::GameObject* o : scene().findWithTag(block_tags::kBox)) {
            if (std::find(seen.begin(), seen.end(), o) != seen.end()) continue;
            seen.push_back(o);
            // Laid in the last tenth of a second: its lower edge is still above the top of the screen.
            const glm::vec3 low = o->transform().position() - glm::vec3(0, lane() / 2, 0);
            EXPECT_LT(camera->worldToScreenPoint(low).y, 60) << "a row appears off-screen";
        }
    }
    EXPECT_GE(seen.size(), 5u);
}

}  // namespace
