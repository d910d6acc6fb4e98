// The 144 group designs of the four pools, made by a few families with parameters: rows with and
// without gaps, pillars, stairs, rings, crosses, spirals, sliding gates, turning wheels and
// slaloms. Easy groups stand still and leave wide gaps or a block of the snake's colour; harder
// ones move, turn, narrow their gaps and withhold the snake's colour. The groups that the five
// fixed levels use are lessons, set at their places in the pools.
#include "modes/color/group_design.hpp"

#include <cmath>
#include <map>
#include <numbers>
#include <utility>

namespace color_designs {
namespace {

using B = ColorBlock;
using P = ColorPiece;
using D = ColorGroupDesign;
using Blocks = std::vector<B>;

// The field runs from x -3 to 3, so a centred mover stays inside as long as half its width plus
// its reach is at most 3.
constexpr float kHalf = 3;       // half the playfield's width
// Cells in a row of six are 1 unit wide, so neighbours stand 0.08 apart and one block left out
// opens about 1.08.
constexpr float kBlock = 0.92f;  // a block's side; a row of six leaves no way through

// How a design's blocks are coloured.
enum class Paint {
    // Such a group may hold none of the snake's colour, so its shape has to leave a way past.
    Random,  // any of the four, each on its own
    // The promise covers the group, not each row: with two closed rows one such block could open
    // just one of them.
    Have,    // any of the four, with at least one of the snake's colour
    Free,    // all of the snake's colour
    // A closed row would be a wall here, so rows painted this way have a hole.
    Avoid,   // any but the snake's colour
    Single,  // one colour, never the snake's
};

// Turns the paint into the three flags: Random sets none, Have the first, Free the first two,
// Avoid the second, Single the last two. Have and Free differ in the force flag alone, Avoid and
// Single in the test flag alone, so a new paint needs a combination of its own.
D design(std::string name, Paint paint, std::vector<P> pieces) {
    D d;
    d.name = std::move(name);
    d.haveSnakeColor = paint == Paint::Have || paint == Paint::Free;
    d.forceColorFlag = paint == Paint::Free || paint == Paint::Avoid || paint == Paint::Single;
    d.testSpecialColorFlag = paint == Paint::Single;
    d.pieces = std::move(pieces);
    return d;
}

// Speed and turn rate keep their zero defaults, so moves() is false. The slider and the turner
// start from this piece and set just what differs.
P still(Blocks blocks, glm::vec2 at = {0, 0}, float angle = 0) {
    P p;
    p.at = at;
    p.angle = angle;
    p.blocks = std::move(blocks);
    return p;
}

// The box lies evenly about the starting place. With rise 0 its diagonal is level, with reach 0 it
// is upright, and with both the piece climbs as it crosses. The sign of the speed sets the
// direction along it.
P slider(Blocks blocks, glm::vec2 at, float reach, float speed, float rise = 0) {
    P p = still(std::move(blocks), at);
    p.fMinX = -reach;
    p.fMaxX = reach;
    p.fMinY = -rise;
    p.fMaxY = rise;
    p.fMoveSpeed = speed;
    return p;
}

// The piece turns about its own place, so a wheel's blocks belong around {0, 0} and its offset in
// `at`; an offset put into the blocks would make them circle that place instead.
P turner(Blocks blocks, glm::vec2 at, float rate, float angle = 0) {
    P p = still(std::move(blocks), at, angle);
    p.fAngleRate = rate;
    return p;
}

// A row across the whole width in `cells` equal blocks, leaving out the holes.
Blocks row(float y, int cells, const std::vector<int>& holes = {}, float height = kBlock) {
    Blocks out;
    // With four cells w is 1.5: cell 0 is centred at -3 + 1.5 * 0.5 = -2.25 and its block is 1.42
    // wide.
    const float w = 2 * kHalf / static_cast<float>(cells);
    for (int i = 0; i < cells; ++i) {
        bool hole = false;
        // Holes count from 0 at the negative x side. A number outside the row matches nothing and
        // leaves the row closed.
        for (int h : holes) hole = hole || h == i;
        if (hole) continue;
        out.push_back({{-kHalf + w * (static_cast<float>(i) + 0.5f), y}, {w - 0.08f, height}});
    }
    return out;
}

// A bar of `cells` blocks of a row of six, centred on x.
Blocks bar(float x, float y, int cells) {
    Blocks out;
    // Offsets are taken from the middle index: four cells stand at -1.5, -0.5, 0.5 and 1.5, so the
    // bar covers -1.96 to 1.96 and can slide 1 unit each way within the field.
    for (int i = 0; i < cells; ++i)
        out.push_back(
            {{x + (static_cast<float>(i) - static_cast<float>(cells - 1) / 2), y}, {kBlock, kBlock}});
    return out;
}

Blocks dots(std::initializer_list<glm::vec2> at, float side = 0.8f) {
    Blocks out;
    for (glm::vec2 p : at) out.push_back({p, {side, side}});
    return out;
}

// The block is centred on y 0, so a height of 3 reaches 1.5 to either side of it.
Blocks pillar(float x, float height, float width = 0.7f) { return {{{x, 0}, {width, height}}}; }

// Blocks go round from {0, radius} towards positive x. The count sets the spacing even when the
// first `missing` are left out: ring(1.5, 10, 2) keeps steps of 36 degrees but drops the blocks at
// 0 and 36, so the opening spans 108 degrees, from the block at 324 to the one at 72.
Blocks ring(float radius, int count, int missing = 0, float side = 0.7f) {
    Blocks out;
    for (int i = missing; i < count; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
        out.push_back({{radius * std::sin(a), radius * std::cos(a)}, {side, side}});
    }
    return out;
}

// Arms out from the centre, `length` blocks each, the first `from` units out.
Blocks arms(int count, int length, float from = 0.45f, float step = 0.85f, float side = 0.75f) {
    // The hub is placed once, before the arms; placing it with each arm would stack blocks on one
    // spot and raise blockCount().
    Blocks out{{{0, 0}, {side, side}}};
    for (int a = 0; a < count; ++a) {
        const float t = 2 * std::numbers::pi_v<float> * static_cast<float>(a) / static_cast<float>(count);
        for (int k = 0; k < length; ++k) {
            // The half step centres a block within its step: by default the first stands at 0.45 +
            // 0.425 = 0.875 and the second at 1.725.
            const float r = from + step * static_cast<float>(k) + step * 0.5f;
            out.push_back({{r * std::sin(t), r * std::cos(t)}, {side, side}});
        }
    }
    return out;
}

Blocks spiral(int count, float turn, float side = 0.62f) {
    Blocks out;
    for (int i = 0; i < count; ++i) {
        // Radius and angle both grow by a fixed amount per block. With 7 blocks and a turn of 55
        // the last stands 0.35 + 0.27 * 6 = 1.97 units out at 330 degrees, short of a full round.
        const float r = 0.35f + 0.27f * static_cast<float>(i);
        const float a = turn * static_cast<float>(i) * std::numbers::pi_v<float> / 180;
        out.push_back({{r * std::sin(a), r * std::cos(a)}, {side, side}});
    }
    return out;
}

// The first list is taken by value so that it can grow and be returned, which lets calls nest. The
// result serves as one piece's blocks, so they move and turn together.
Blocks join(Blocks a, const Blocks& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Pools are laid out by position: the lessons at theirs, the families in order around them.
std::vector<D> pool(std::vector<D> families, std::map<int, D> lessons, std::size_t size) {
    // Positions count from 1, so position 15 is index 14 of the result. A lesson takes its
    // position without using up a family: with lessons at 15, 16 and 17, the fifteenth family
    // lands at 18.
    std::vector<D> out;
    std::size_t next = 0;
    // Once the families run out, a position without a lesson adds nothing, and lessons after it
    // would land earlier than their number says.
    for (std::size_t i = 1; i <= size; ++i) {
        auto lesson = lessons.find(static_cast<int>(i));
        if (lesson != lessons.end())
            out.push_back(std::move(lesson->second));
        else if (next < families.size())
            out.push_back(std::move(families[next++]));
    }
    return out;
}

// The order of the calls is the order in the pool, so putting a family in or taking one out moves
// those after it.
std::vector<D> makeEasy() {
    std::vector<D> f;
    // These rows have no holes, so the way through is a block of the snake's colour; Random could
    // leave them shut.
    for (int n : {6, 4, 3})
        f.push_back(design("thick row " + std::to_string(n), Paint::Have, {still(row(0, n, {}, 1.3f))}));
    f.push_back(design("row of five", Paint::Have, {still(row(0, 5))}));
    // Both rows are closed, and Have would vouch for one block in the twelve, so all of them get
    // the snake's colour.
    f.push_back(design("two free rows", Paint::Free, {still(join(row(-0.9f, 6), row(0.9f, 6)))}));
    f.push_back(design("two free bars", Paint::Free, {still(join(row(-0.9f, 3), row(0.9f, 2)))}));
    f.push_back(
        design("free chevron", Paint::Free,
               {still(dots({{-2.4f, -1}, {-1.2f, -0.3f}, {0, 0.4f}, {1.2f, -0.3f}, {2.4f, -1}}, 0.9f))}));
    // k is the cell left out: 0 and 5 open at the edges, and 2 opens around x -0.5.
    for (int k = 0; k < 6; ++k)
        f.push_back(design("gap " + std::to_string(k), Paint::Random, {still(row(0, 6, {k}))}));
    // The first pair is spelled out so that the list's element type can be deduced; bare braces
    // alone would not compile.
    for (auto [a, b] : {std::pair{0, 3}, {2, 5}, {0, 5}})
        f.push_back(design("gaps " + std::to_string(a) + std::to_string(b), Paint::Random,
                           {still(row(0, 6, {a, b}))}));
    f.push_back(design("rising dots", Paint::Random,
                       {still(dots({{-2.2f, -1.5f}, {-0.8f, -0.5f}, {0.6f, 0.5f}, {2, 1.5f}}))}));
    f.push_back(design("falling dots", Paint::Random,
                       {still(dots({{2.2f, -1.5f}, {0.8f, -0.5f}, {-0.6f, 0.5f}, {-2, 1.5f}}))}));
    f.push_back(design("zigzag dots", Paint::Random,
                       {still(dots({{-2, -1.5f}, {0, -1.5f}, {2, -1.5f}, {-1, 0.5f}, {1, 0.5f}}))}));
    f.push_back(
        design("scattered dots", Paint::Random,
               {still(dots({{-2.1f, 1.4f}, {-0.4f, 0.9f}, {1.6f, 1.6f}, {-1.4f, -1.2f}, {0.9f, -0.9f}}))}));
    // Pillars 0.7 wide and 2 apart leave lanes of 1.3 between them and 0.65 at the edges.
    f.push_back(design("three pillars", Paint::Random,
                       {still(join(join(pillar(-2, 2.4f), pillar(0, 2.4f)), pillar(2, 2.4f)))}));
    f.push_back(design("two pillars", Paint::Random, {still(join(pillar(-1, 3), pillar(1, 3)))}));
    f.push_back(design(
        "four pillars", Paint::Random,
        {still(join(join(pillar(-2.25f, 2), pillar(-0.75f, 2)), join(pillar(0.75f, 2), pillar(2.25f, 2))))}));
    f.push_back(design("gap behind dots", Paint::Random,
                       {still(join(row(1, 6, {2, 3}), dots({{-1.5f, -1.2f}, {1.5f, -1.2f}})))}));
    // The turn lifts one end and lowers the other by about 2.96 * sin(12) = 0.62, but opens no
    // gap, hence Have.
    f.push_back(design("tilted row", Paint::Have, {still(row(0, 6), {0, 0}, 12)}));
    f.push_back(design("tilted row back", Paint::Have, {still(row(0, 6), {0, 0}, -12)}));
    f.push_back(design(
        "stairs up", Paint::Random,
        {still(dots({{-2.5f, -1.5f}, {-1.5f, -1.5f}, {-0.5f, 0}, {0.5f, 0}, {1.5f, 1.5f}, {2.5f, 1.5f}},
                    0.92f))}));
    f.push_back(design(
        "stairs down", Paint::Random,
        {still(dots({{2.5f, -1.5f}, {1.5f, -1.5f}, {0.5f, 0}, {-0.5f, 0}, {-1.5f, 1.5f}, {-2.5f, 1.5f}},
                    0.92f))}));
    f.push_back(
        design("steps apart", Paint::Random,
               {still(dots({{-2.5f, -1.4f}, {2.5f, -1.4f}, {-1, 0.2f}, {1, 0.2f}, {0, 1.6f}}, 0.92f))}));
    // Half the bar is 1.46, so at full reach its end stands at 2.66, leaving 0.34 on that side and
    // 2.74 on the other.
    f.push_back(design("slow bar", Paint::Random, {slider(bar(0, 0, 3), {0, 0}, 1.2f, 1)}));
    f.push_back(design("slow short bar", Paint::Random, {slider(bar(0, 0, 2), {-1, 0}, 1.5f, 1.3f)}));
    f.push_back(
        design("two halves", Paint::Have, {still({{{-1.5f, 0}, {2.9f, 1.1f}}, {{1.5f, 0}, {2.9f, 1.1f}}})}));
    f.push_back(design("three wide", Paint::Have,
                       {still({{{-2, 0}, {1.9f, 1.6f}}, {{0, 0}, {1.9f, 1.6f}}, {{2, 0}, {1.9f, 1.6f}}})}));
    f.push_back(design("free column", Paint::Free,
                       {still(dots({{0, -1.5f}, {0, -0.5f}, {0, 0.5f}, {0, 1.5f}}, 0.92f))}));

    // The keys are positions in the finished pool, counted from 1. emplace keeps the first entry
    // of a key, so a second lesson under the same number would be dropped silently.
    std::map<int, D> lessons;
    lessons.emplace(15, design("eat your colour", Paint::Free, {still(row(0, 6))}));
    lessons.emplace(16, design("four of yours", Paint::Free, {still(row(0, 4))}));
    lessons.emplace(17, design("find your colour", Paint::Have, {still(row(0, 6))}));
    lessons.emplace(19, design("three bars", Paint::Have, {still(row(0, 3))}));
    lessons.emplace(21, design("middle gap", Paint::Random, {still(row(0, 6, {2, 3}))}));
    lessons.emplace(24, design("one half is yours", Paint::Have, {still(row(0, 2))}));
    lessons.emplace(27, design("two gaps", Paint::Random, {still(row(0, 6, {1, 4}))}));
    lessons.emplace(31, design("yours in six", Paint::Have, {still(row(0, 6, {}, 1.1f))}));
    lessons.emplace(32, design("yours in three", Paint::Have, {still(row(0, 3, {}, 1.1f))}));
    lessons.emplace(36, design("yours in four", Paint::Have, {still(row(0, 4))}));
    lessons.emplace(37, design("new colour", Paint::Free, {still(row(0, 6, {}, 1.1f))}));
    return pool(std::move(f), std::move(lessons), 44);
}

std::vector<D> makeMid() {
    std::vector<D> f;
    f.push_back(design("small ring", Paint::Random, {still(ring(1.3f, 8))}));
    f.push_back(design("big ring", Paint::Random, {still(ring(1.6f, 10))}));
    f.push_back(design("small ring of yours", Paint::Have, {still(ring(1.3f, 8))}));
    // Twelve blocks on this circle stand about 0.83 apart, against 0.99 for ten, so their side
    // shrinks to 0.6 to keep them clear of each other.
    f.push_back(design("big ring of yours", Paint::Have, {still(ring(1.6f, 12, 0, 0.6f))}));
    f.push_back(design("plus", Paint::Random, {still(arms(4, 2))}));
    f.push_back(design("cross", Paint::Random, {still(arms(4, 2), {0, 0}, 45)}));
    f.push_back(design("three arms", Paint::Random, {still(arms(3, 2))}));
    // a is the hole at y -1.6 and b the one at 1.6, two columns apart each time, so no straight
    // way leads through both. The last four pairs are the first four reversed.
    for (auto [a, b] : {std::pair{0, 2}, {2, 4}, {1, 3}, {3, 5}, {2, 0}, {4, 2}, {3, 1}, {5, 3}})
        f.push_back(design("gap " + std::to_string(a) + " then " + std::to_string(b), Paint::Random,
                           {still(join(row(-1.6f, 6, {a}), row(1.6f, 6, {b})))}));
    // std::to_string writes a float with six decimals, so the first name is "gate 4 at 1.200000".
    for (auto [cells, speed] : {std::pair{4, 1.2f}, {4, 1.8f}, {4, 2.4f}})
        f.push_back(design("gate " + std::to_string(cells) + " at " + std::to_string(speed), Paint::Random,
                           {slider(bar(0, 0, cells), {0, 0}, 1, speed)}));
    f.push_back(design("gate of yours", Paint::Have, {slider(bar(0, 0, 4), {0, 0}, 1, 1.5f)}));
    f.push_back(design("rising gate", Paint::Random, {slider(bar(0, 0, 4), {0, 0}, 1, 1.6f, 0.5f)}));
    // Each block starts at its own edge and passes the middle. At 3.2 the left one covers -3 to
    // 0.2 and the right one -0.2 to 3, so they overlap by 0.4 across and the way through has to
    // bend.
    for (float w : {3.2f, 3.8f}) {
        f.push_back(
            design("slalom left " + std::to_string(w), Paint::Random,
                   {still({{{-kHalf + w / 2, -1.3f}, {w, kBlock}}, {{kHalf - w / 2, 1.3f}, {w, kBlock}}})}));
        f.push_back(
            design("slalom right " + std::to_string(w), Paint::Random,
                   {still({{{kHalf - w / 2, -1.3f}, {w, kBlock}}, {{-kHalf + w / 2, 1.3f}, {w, kBlock}}})}));
    }
    // The holes of one row face the blocks of the other, so each column holds exactly one block.
    f.push_back(
        design("checker", Paint::Random, {still(join(row(-1.3f, 6, {1, 3, 5}), row(1.3f, 6, {0, 2, 4})))}));
    f.push_back(design("checker mirrored", Paint::Random,
                       {still(join(row(-1.3f, 6, {0, 2, 4}), row(1.3f, 6, {1, 3, 5})))}));
    f.push_back(design("yours on the move", Paint::Have, {slider(row(0, 6), {0, 0}, 0.3f, 0.6f)}));
    f.push_back(design("yours in a steep row", Paint::Have, {still(row(0, 6), {0, 0}, 18)}));
    // Reach 0 leaves just the rise, so the row moves straight up and down by 0.6 and stays closed
    // across.
    f.push_back(
        design("yours in a rising row", Paint::Have, {slider(row(0, 4, {}, 1.2f), {0, 0}, 0, 0.8f, 0.6f)}));
    // The blocks lie evenly about 0, so the bar turns about its middle, with ends 1.35 + 0.425 =
    // 1.775 out.
    for (float rate : {40.0f, 60.0f, -80.0f})
        f.push_back(
            design("turning bar " + std::to_string(rate), Paint::Random,
                   {turner(dots({{-1.35f, 0}, {-0.45f, 0}, {0.45f, 0}, {1.35f, 0}}, 0.85f), {0, 0}, rate)}));
    f.push_back(design("sliding pillars", Paint::Random,
                       {slider(join(pillar(-1, 2.2f), pillar(1, 2.2f)), {0, 0}, 0.8f, 1.2f)}));
    f.push_back(design("sliding pillar", Paint::Random, {slider(pillar(0, 3, 1.2f), {0, 0}, 1.6f, 1.5f)}));
    // Two pieces with opposite speeds, so the lane between them widens and narrows; as one piece
    // they would keep their distance.
    f.push_back(
        design("pillars apart", Paint::Random,
               {slider(pillar(-2, 2.5f), {0, 0}, 0.6f, 1), slider(pillar(2, 2.5f), {0, 0}, 0.6f, -1)}));
    f.push_back(design("chevron", Paint::Random,
                       {still(dots({{-2.2f, 1}, {-1.1f, 0}, {0, -1}, {1.1f, 0}, {2.2f, 1}}, 0.85f))}));
    f.push_back(design("upturned chevron", Paint::Random,
                       {still(dots({{-2.2f, -1}, {-1.1f, 0}, {0, 1}, {1.1f, 0}, {2.2f, -1}}, 0.85f))}));
    f.push_back(
        design("double chevron", Paint::Have,
               {still(dots({{-2, 1.4f}, {-1, 0.4f}, {0, -0.6f}, {1, 0.4f}, {2, 1.4f}, {0, 1.4f}}, 0.85f))}));
    f.push_back(design("diamond", Paint::Random,
                       {still(dots({{0, -1.2f}, {-1.2f, 0}, {1.2f, 0}, {0, 1.2f}}, 0.85f))}));
    f.push_back(design("diamond of yours", Paint::Have,
                       {still(dots({{0, -1.2f}, {-1.2f, 0}, {1.2f, 0}, {0, 1.2f}, {0, 0}}, 0.85f))}));
    f.push_back(design("turning small ring", Paint::Random, {turner(ring(1, 6, 0, 0.6f), {0, 0}, 50)}));
    f.push_back(design("turning small ring back", Paint::Have, {turner(ring(1, 6, 0, 0.6f), {0, 0}, -50)}));
    f.push_back(
        design("dots in rows", Paint::Random,
               {still(join(dots({{-2, -1.4f}, {0, -1.4f}, {2, -1.4f}}), dots({{-1, 1.4f}, {1, 1.4f}})))}));

    std::map<int, D> lessons;
    lessons.emplace(5, design("first gate", Paint::Random, {slider(bar(0, 0, 4), {0, 0}, 1, 1)}));
    lessons.emplace(22, design("yours after the line", Paint::Have, {still(row(0, 6, {}, 1.2f))}));
    lessons.emplace(32, design("yours in a tilted row", Paint::Have, {still(row(0, 6), {0, 0}, -10)}));
    // The 43 families and 3 lessons fill the 46 places exactly, so one family more would push the
    // last one out.
    return pool(std::move(f), std::move(lessons), 46);
}

std::vector<D> makeHard() {
    std::vector<D> f;
    // Two arms make a straight bar of five blocks with the hub, three make seven and four make
    // nine. The sign of the rate sets the sense of the turn.
    for (int n : {2, 3, 4})
        for (float rate : {60.0f, -90.0f})
            f.push_back(design("wheel " + std::to_string(n) + " at " + std::to_string(rate), Paint::Random,
                               {turner(arms(n, 2), {0, 0}, rate)}));
    f.push_back(design("wheel of yours", Paint::Have, {turner(arms(3, 2), {0, 0}, 75)}));
    f.push_back(design("wheel of yours back", Paint::Have, {turner(arms(4, 2), {0, 0}, -70)}));
    for (float rate : {45.0f, -60.0f, 80.0f, -100.0f})
        f.push_back(
            design("spiral " + std::to_string(rate), Paint::Random, {turner(spiral(7, 55), {0, 0}, rate)}));
    f.push_back(design("fast gate", Paint::Random, {slider(bar(0, 0, 4), {0, 0}, 1, 3)}));
    // One wide block in place of a bar gets one colour for its whole width. Half of 4.4 plus the
    // reach of 0.8 is 3, so it just touches the edge.
    f.push_back(
        design("fast wide gate", Paint::Random, {slider({{{0, 0}, {4.4f, kBlock}}}, {0, 0}, 0.8f, 2.5f)}));
    f.push_back(
        design("fast short gate", Paint::Random, {slider({{{0, 0}, {3.4f, 0.6f}}}, {0, 0}, 1.2f, 3)}));
    f.push_back(design("climbing gate", Paint::Random, {slider(bar(0, 0, 4), {0, 0}, 1, 2.4f, 0.8f)}));
    // The dots are a piece of their own so that they stand still while the bar slides.
    f.push_back(design(
        "gate behind dots", Paint::Random,
        {slider(bar(0, 0.9f, 4), {0, 0}, 1, 2.5f), still(dots({{-1.5f, -1.3f}, {1.5f, -1.3f}}, 0.7f))}));
    // With no block of the snake's colour, the hole is the one way through.
    for (int k : {0, 2, 3, 5})
        f.push_back(design("none of yours " + std::to_string(k), Paint::Avoid, {still(row(0, 6, {k}))}));
    f.push_back(
        design("none of yours, weave", Paint::Avoid, {still(join(row(-1.7f, 6, {1}), row(1.7f, 6, {3})))}));
    f.push_back(design("none of yours, weave back", Paint::Avoid,
                       {still(join(row(-1.7f, 6, {4}), row(1.7f, 6, {2})))}));
    // The two missing blocks leave an opening that travels round with the ring.
    f.push_back(design("open ring", Paint::Random, {turner(ring(1.5f, 10, 2), {0, 0}, 40)}));
    f.push_back(design("open ring back", Paint::Random, {turner(ring(1.5f, 10, 2), {0, 0}, -50)}));
    f.push_back(design("open ring of yours", Paint::Have, {turner(ring(1.2f, 8, 1), {0, 0}, 60)}));
    f.push_back(design("full ring turning", Paint::Have, {turner(ring(1.4f, 10), {0, 0}, -45)}));
    // Opposite speeds send the two gates different ways. Each reaches 1.8 + 1.2 = 3, the edge of
    // the field.
    for (float speed : {1.5f, 2.0f, 2.5f, 3.0f})
        f.push_back(design("crossing gates " + std::to_string(speed), Paint::Random,
                           {slider({{{0, 0}, {3.6f, kBlock}}}, {0, -1.5f}, 1.2f, speed),
                            slider({{{0, 0}, {3.6f, kBlock}}}, {0, 1.5f}, 1.2f, -speed)}));
    // The opening beside each block is 6 - w: 2 units at 4.0 and 1.7 at 4.3. The right-hand
    // versions also withhold the snake's colour.
    for (float w : {4.0f, 4.3f}) {
        f.push_back(
            design("tight slalom left " + std::to_string(w), Paint::Random,
                   {still({{{-kHalf + w / 2, -1.6f}, {w, kBlock}}, {{kHalf - w / 2, 1.6f}, {w, kBlock}}})}));
        f.push_back(
            design("tight slalom right " + std::to_string(w), Paint::Avoid,
                   {still({{{kHalf - w / 2, -1.6f}, {w, kBlock}}, {{-kHalf + w / 2, 1.6f}, {w, kBlock}}})}));
    }
    // This pool has no lessons, so a design's place is simply the order in which it was added.
    return f;
}

std::vector<D> makeSuper() {
    std::vector<D> f;
    // Only the speed of 3.2 is above 3 and gets the narrower gate. At full reach the wider side is
    // then 2.1 units open, against 1.9 for the 4.0 gates.
    for (float speed : {1.6f, 2.0f, 2.4f, 2.8f, 3.2f})
        f.push_back(design("one colour gate " + std::to_string(speed), Paint::Single,
                           {slider({{{0, 0}, {speed > 3 ? 3.6f : 4.0f, 0.6f}}}, {0, 0}, 0.9f, speed),
                            still(dots({{-2.4f, 1.6f}, {2.4f, 1.6f}}, 0.6f))}));
    for (float rate : {70.0f, -80.0f, 95.0f, -110.0f})
        f.push_back(design("big wheel " + std::to_string(rate), Paint::Random,
                           {turner(arms(4, 2, 0.45f, 0.8f), {0, 0}, rate)}));
    // Three pieces stacked in y: the outer gates run opposite ways while the bar between them
    // turns about its own middle at y 0.4.
    for (float speed : {1.8f, 2.3f})
        f.push_back(design("gates and a bar " + std::to_string(speed), Paint::Random,
                           {slider({{{0, 0}, {3.4f, 0.8f}}}, {0, -1.6f}, 1.3f, speed),
                            turner(dots({{-0.8f, 0}, {0, 0}, {0.8f, 0}}, 0.7f), {0, 0.4f}, 90),
                            slider({{{0, 0}, {3.4f, 0.8f}}}, {0, 1.7f}, 1.3f, -speed)}));
    // Equal speeds keep the two gates in line, so their openings stay on the same side; the next
    // design flips one sign to make them cross.
    f.push_back(design("none of yours, gates", Paint::Avoid,
                       {slider({{{0, 0}, {3.8f, 0.8f}}}, {0, -1.5f}, 1.1f, 2.2f),
                        slider({{{0, 0}, {3.8f, 0.8f}}}, {0, 1.5f}, 1.1f, 2.2f)}));
    f.push_back(design("one colour crossing", Paint::Single,
                       {slider({{{0, 0}, {3.8f, 0.8f}}}, {0, -1.5f}, 1.1f, 2.6f),
                        slider({{{0, 0}, {3.8f, 0.8f}}}, {0, 1.5f}, 1.1f, -2.6f)}));
    // The spiral turns about y 0.5, not the group's centre, to make room for the gate at -1.7,
    // which slides out to 1.5 + 1.5 = 3.
    for (float rate : {90.0f, -120.0f, 150.0f})
        f.push_back(design("spiral and gate " + std::to_string(rate), Paint::Random,
                           {turner(spiral(6, 60, 0.55f), {0, 0.5f}, rate),
                            slider({{{0, 0}, {3, 0.7f}}}, {0, -1.7f}, 1.5f, 2.5f)}));
    // The hubs stand at x -1.5 and 1.5 and turn opposite ways. A block's centre is 0.3 + 0.35 =
    // 0.65 from its hub and its corners at most 1.11, so neither wheel reaches the middle line.
    for (float rate : {60.0f, 90.0f, 120.0f})
        f.push_back(design("twin wheels " + std::to_string(rate), Paint::Random,
                           {turner(arms(3, 1, 0.3f, 0.7f, 0.65f), {-1.5f, 0}, rate),
                            turner(arms(3, 1, 0.3f, 0.7f, 0.65f), {1.5f, 0}, -rate)}));
    return f;
}

}  // namespace

// The static is built on the first call and later calls return the same vector, so references to
// its designs stay valid while the program runs. The local name hides the function pool() here.
const std::vector<ColorGroupDesign>& easy() {
    static const std::vector<D> pool = makeEasy();
    return pool;
}
const std::vector<ColorGroupDesign>& mid() {
    static const std::vector<D> pool = makeMid();
    return pool;
}
const std::vector<ColorGroupDesign>& hard() {
    static const std::vector<D> pool = makeHard();
    return pool;
}
const std::vector<ColorGroupDesign>& superPool() {
    static const std::vector<D> pool = makeSuper();
    return pool;
}

}  // namespace color_designs
