// The sky course's building blocks: a table of track segments, each a list of rows of five cell
// codes, one per lane. The generator looks segments up by id and lays their rows one after another.
// Rows are kept far end first, so a segment reads like a map with the way ahead up the page.
#pragma once

#include "engine/object/component.hpp"

#include <array>
#include <map>
#include <vector>

// What a lane of a row holds.
enum class PT {
    Empty = 0,
    Ground = 1,
    Food = 2,
    Obs = 3,
    Ri_Obs = 4,
    Le_Obs = 5,
    Up_Obs = 6,
    R2L_Obs = 7,
    L2R_Obs = 8,
    L5R_Obs = 9,
    Jump = 10,
    End = 11,
};

// How an obstacle moves once started.
enum class ObstacleStatus {
    Default = 0,
    Right = 1,
    Left = 2,
    LoopRightLeft = 3,
    LoopLeftRight = 4,
    Up = 5,
    LoopAllLine = 6,
};

class SkyModePrefabConfig : public engine::Behaviour<SkyModePrefabConfig> {
public:
    using Row = std::array<PT, 5>;
    using Segment = std::vector<Row>;

    static constexpr int iShortGroundIndex = 999;
    static constexpr int iLevelEndIndex = 1000;

    // Every segment by id; built once, on first use, and never changed.
    static const std::map<int, Segment>& dictConfigData();
    // The segment of that id, or null when the table has none.
    static const Segment* find(int id);
    static int rowCount(int id);

    // Whether a cell holds an obstacle, and which way it moves.
    static bool isObstacle(PT cell) { return cell >= PT::Obs && cell <= PT::L5R_Obs; }
    static ObstacleStatus statusOf(PT cell);
};
