// What a group of the colour game's course is made of, as data: blocks placed on pieces, each
// piece still or running to and fro along the diagonal of a box and turning about itself, and the
// three flags that decide how the group's blocks are coloured. Positions are in world units
// relative to the group's centre; the playfield is six units wide and a group stays within two
// units above and below its centre, so it keeps clear of the colour lines between groups.
#pragma once

#include <glm/glm.hpp>

#include <string>
#include <vector>

struct ColorBlock {
    glm::vec2 at{0};
    glm::vec2 size{0.92f, 0.92f};
};

struct ColorPiece {
    glm::vec2 at{0};
    // The movement box relative to the start, the signed speed along its diagonal, and the turn.
    float fMinX = 0, fMaxX = 0, fMinY = 0, fMaxY = 0;
    float fMoveSpeed = 0;
    float fAngleRate = 0;
    float angle = 0;  // degrees it stands turned at the start
    std::vector<ColorBlock> blocks;

    bool moves() const { return fMoveSpeed != 0 || fAngleRate != 0; }
};

struct ColorGroupDesign {
    std::string name;
    bool haveSnakeColor = false;
    bool forceColorFlag = false;
    bool testSpecialColorFlag = false;
    std::vector<ColorPiece> pieces;

    int blockCount() const {
        int n = 0;
        for (const ColorPiece& p : pieces) n += static_cast<int>(p.blocks.size());
        return n;
    }
};

// The four pools, easiest first; each is built once and kept for the run.
namespace color_designs {

const std::vector<ColorGroupDesign>& easy();
const std::vector<ColorGroupDesign>& mid();
const std::vector<ColorGroupDesign>& hard();
const std::vector<ColorGroupDesign>& superPool();

}  // namespace color_designs
