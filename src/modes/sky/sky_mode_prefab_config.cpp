/*
 * Parses the written segment texts into rows of cells and answers lookups by id. The first lookup
 * builds the whole table through readTable, and later ones share it. A row that fails to parse is
 * logged and left out, so its segment comes out shorter.
 */
#include "modes/sky/sky_mode_prefab_config.hpp"

#include "engine/core/log.hpp"
#include "modes/sky/segment_rows.hpp"

#include <sstream>
#include <string>

namespace {

// One row of the written table, or false when it is not five hex digits of known cells.
bool readRow(const std::string& word, SkyModePrefabConfig::Row& row) {
    if (word.size() != row.size()) return false;
    for (std::size_t j = 0; j < row.size(); ++j) {
        const char c = word[j];
        int code = -1;
        if (c >= '0' && c <= '9') code = c - '0';
        if (c == 'a' || c == 'b') code = 10 + (c - 'a');
        // The row may be partly filled by now; readTable discards it on false.
        if (code < 0) return false;
        row[j] = static_cast<PT>(code);
    }
    return true;
}

std::map<int, SkyModePrefabConfig::Segment> readTable() {
    std::map<int, SkyModePrefabConfig::Segment> table;
    for (const sky_segments::SegmentText& s : sky_segments::segments()) {
        // The entry exists even if none of its rows parse, and a repeated id appends to the rows
        // already there.
        SkyModePrefabConfig::Segment& rows = table[s.id];
        std::istringstream in(s.rows);
        std::string word;
        while (in >> word) {
            SkyModePrefabConfig::Row row{};
            if (readRow(word, row))
                rows.push_back(row);
            else
                engine::Log::errorf("sky segment {}: row \"{}\" is not five cells", s.id, word);
        }
    }
    return table;
}

}  // namespace

const std::map<int, SkyModePrefabConfig::Segment>& SkyModePrefabConfig::dictConfigData() {
    static const std::map<int, Segment> table = readTable();
    return table;
}

const SkyModePrefabConfig::Segment* SkyModePrefabConfig::find(int id) {
    const auto& table = dictConfigData();
    const auto it = table.find(id);
    // Points into the static table, so callers may keep it but do not own it.
    return it == table.end() ? nullptr : &it->second;
}

int SkyModePrefabConfig::rowCount(int id) {
    const Segment* s = find(id);
    return s ? static_cast<int>(s->size()) : 0;
}

ObstacleStatus SkyModePrefabConfig::statusOf(PT cell) {
    switch (cell) {
        case PT::Ri_Obs: return ObstacleStatus::Right;
        case PT::Le_Obs: return ObstacleStatus::Left;
        case PT::Up_Obs: return ObstacleStatus::Up;
        case PT::R2L_Obs: return ObstacleStatus::LoopRightLeft;
        case PT::L2R_Obs: return ObstacleStatus::LoopLeftRight;
        case PT::L5R_Obs: return ObstacleStatus::LoopAllLine;
        // A plain Obs lands here along with the cells that are no obstacle, so Default does not
        // tell them apart; isObstacle does.
        default: return ObstacleStatus::Default;
    }
}
