// The 144 group designs: the pools have their sizes, each design fits its place on the course,
// and a pilot proves that each can be passed whatever colours are drawn for it, through a gap or
// through a block of the snake's own colour. A contact sheet of all of them is drawn as well.
#include "../../tools/offline_game.hpp"

#include "engine/object/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/scene/scene.hpp"
#include "modes/color/color_generator.hpp"
#include "modes/color/color_main_game_manager.hpp"
#include "modes/color/group_design.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <bitset>
#include <cmath>
#include <cstdint>

namespace {

constexpr float kHeadRadius = 0.2f;  // the head's collider in the scene
constexpr float kEdge = 2.9f;        // the head's target stays this far from the middle
constexpr float kCell = 0.1f;
constexpr int kCells = 59;  // -2.9 ... 2.9
constexpr float kFrame = 1.0f / 60;
constexpr float kReach = 3.25f;  // the colour lines stand this far above and below a group

struct Box {
    glm::vec2 centre, half;
    float angle;  // radians
};

bool touches(const Box& b, glm::vec2 p, float r) {
    const glm::vec2 d = p - b.centre;
    const float c = std::cos(-b.angle), s = std::sin(-b.angle);
    const glm::vec2 local{c * d.x - s * d.y, s * d.x + c * d.y};
    const glm::vec2 nearest = glm::clamp(local, -b.half, b.half);
    return glm::distance(local, nearest) <= r;
}

// The design's blocks after `t` seconds of running, as the game moves them frame by frame.
struct Course {
    explicit Course(const ColorGroupDesign& d) : design(d) {
        for (const ColorPiece& p : d.pieces) pieces.push_back({glm::vec3(p.at, 0), p.fMoveSpeed, p.angle});
    }
    void frame() {
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const ColorPiece& part = design.pieces[i];
            Piece& p = pieces[i];
            p.angle += part.fAngleRate * kFrame;
            if (p.speed != 0)
                p.at = ObstacleMove::stepPosition(p.at, part.at, part.fMinX, part.fMaxX, part.fMinY,
                                                  part.fMaxY, p.speed, kFrame);
        }
    }
    std::vector<Box> boxes() const {
        std::vector<Box> out;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const float a = glm::radians(pieces[i].angle);
            const float c = std::cos(a), s = std::sin(a);
            for (const ColorBlock& b : design.pieces[i].blocks)
                out.push_back(
                    {glm::vec2(pieces[i].at) + glm::vec2(c * b.at.x - s * b.at.y, s * b.at.x + c * b.at.y),
                     b.size / 2.0f, a});
        }
        return out;
    }
    struct Piece {
        glm::vec3 at;
        float speed;
        float angle;
    };
    const ColorGroupDesign& design;
    std::vector<Piece> pieces;
};

using Cells = std::bitset<kCells>;

// Which blocks the head would touch at each cell, frame by frame, for one climb through the group.
std::vector<std::array<std::uint64_t, kCells>> touchesOfClimb(const ColorGroupDesign& d, float speed,
                                                              float lead) {
    Course course(d);
    for (float t = 0; t < lead; t += kFrame) course.frame();
    std::vector<std::array<std::uint64_t, kCells>> out;
    for (float y = -kReach; y <= kReach; y += speed * kFrame) {
        course.frame();
        const std::vector<Box> boxes = course.boxes();
        std::array<std::uint64_t, kCells> row{};
        for (int c = 0; c < kCells; ++c) {
            const glm::vec2 head{-kEdge + kCell * static_cast<float>(c), y};
            for (std::size_t b = 0; b < boxes.size(); ++b)
                if (std::abs(boxes[b].centre.y - y) < glm::length(boxes[b].half) + kHeadRadius &&
                    touches(boxes[b], head, kHeadRadius))
                    row[static_cast<std::size_t>(c)] |= std::uint64_t(1) << b;
        }
        out.push_back(row);
    }
    return out;
}

// Whether a head that climbs and slides a cell a frame at most gets through, eating the blocks
// in `edible` and dying on the others.
bool passes(const std::vector<std::array<std::uint64_t, kCells>>& climb, std::uint64_t edible) {
    Cells open;
    open.set();
    for (const auto& row : climb) {
        Cells next = open | (open << 1) | (open >> 1);
        for (int c = 0; c < kCells; ++c)
            if (row[static_cast<std::size_t>(c)] & ~edible) next.reset(static_cast<std::size_t>(c));
        open = next;
        if (open.none()) return false;
    }
    return true;
}

struct Pools {
    const char* name;
    const std::vector<ColorGroupDesign>* designs;
    std::size_t size;
};
const Pools kPools[] = {{"easy", &color_designs::easy(), 44},
                        {"mid", &color_designs::mid(), 46},
                        {"hard", &color_designs::hard(), 35},
                        {"super", &color_designs::superPool(), 19}};

TEST(ColorDesigns, PoolsHaveTheirSizesAndEveryDesignFitsBetweenTheLines) {
    for (const Pools& p : kPools) {
        EXPECT_EQ(p.designs->size(), p.size) << p.name;
        for (const ColorGroupDesign& d : *p.designs) {
            EXPECT_GT(d.blockCount(), 0) << d.name;
            EXPECT_LE(d.blockCount(), 64) << d.name;
            // Wherever its pieces run and turn, no block comes near the lines above and below.
            Course course(d);
            for (int f = 0; f < 60 * 12; ++f, course.frame())
                for (const Box& b : course.boxes()) {
                    const float reach =
                        std::abs(std::cos(b.angle)) * b.half.y + std::abs(std::sin(b.angle)) * b.half.x;
                    ASSERT_LT(std::abs(b.centre.y) + reach, kReach - 0.3f) << p.name << " " << d.name;
                }
        }
    }
}

TEST(ColorDesigns, EveryDesignCanBePassedWhateverColoursAreDrawn) {
    for (const Pools& p : kPools)
        for (const ColorGroupDesign& d : *p.designs) {
            if (d.forceColorFlag && d.haveSnakeColor) continue;  // every block is the snake's colour
            const int n = d.blockCount();
            bool open = true;
            for (float speed : {2.0f, 4.0f})
                for (float lead : {0.0f, 0.9f, 1.8f, 2.7f}) {
                    const auto climb = touchesOfClimb(d, speed, lead);
                    if (!open || passes(climb, 0)) continue;
                    // Without a gap the design must promise a block of the snake's colour, and any
                    // one block that keeps the promise must make a way.
                    open = d.haveSnakeColor;
                    for (int b = 0; open && b < n; ++b) open = passes(climb, std::uint64_t(1) << b);
                    EXPECT_TRUE(open) << p.name << " " << d.name << " is closed at speed " << speed
                                      << " after " << lead << " s";
                }
        }
}

// All 144 designs laid out in a grid in the colour scene and drawn into one picture.
struct ColorContactSheet : testing_support::OfflineGame {};

TEST_F(ColorContactSheet, DrawsEveryDesign) {
    startGame(offline(3));
    ASSERT_EQ(run("tap jumpColorMode")["ok"], true);
    for (int i = 0; i < 30 && !ColorGenerator::_instance->get(); ++i) run("wait 0.1");
    ColorGenerator* generator = ColorGenerator::_instance->get();
    ASSERT_TRUE(generator);
    constexpr int kColumns = 8;
    constexpr glm::vec2 kPitch{6.4f, 5};
    int k = 0;
    for (const Pools& p : kPools)
        for (const ColorGroupDesign& d : *p.designs) {
            const glm::vec3 at{(static_cast<float>(k % kColumns) - (kColumns - 1) / 2.0f) * kPitch.x,
                               -static_cast<float>(k / kColumns) * kPitch.y, 0};
            engine::GameObject& g = generator->buildGroup(d, at);
            g.setParent(nullptr);
            ++k;
        }
    ASSERT_EQ(k, 144);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_TRUE(camera);
    const float rows = static_cast<float>((k + kColumns - 1) / kColumns);
    camera->transform().setPosition({0, -(rows - 1) * kPitch.y / 2, -10});
    // The snake and the screens are not part of the picture.
    for (engine::GameObject* o : engine::Runtime::current().activeScene()->findWithTag("Player"))
        o->setActive(false);
    ColorMainGameManager::_instance->get()->gameObject().setActive(false);
    run("wait 0.05");
    camera->transform().setPosition({0, -(rows - 1) * kPitch.y / 2, -10});
    camera->orthographicSize = rows * kPitch.y / 2 + 0.8f;
    const std::string file = (std::filesystem::temp_directory_path() / "color_designs.png").string();
    EXPECT_EQ(run("shot " + file)["ok"], true);
    EXPECT_TRUE(std::filesystem::exists(file));
}

}  // namespace
