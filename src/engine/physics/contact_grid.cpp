/*
 * Sorts pending shapes into dense grids, one per level, with cells that double in size from level
 * to level. build() first fits each used level's grid to its extent, then lays all items out in
 * one array ordered by cell, with starts_ marking where each cell begins. clear() comes before a
 * new round of adding.
 */
#include "engine/physics/contact_grid.hpp"

namespace engine {
namespace {
// Cells a level may have before it goes coarser; generous next to the count of shapes.
std::int64_t cellBudget(std::size_t shapes) { return 4096 + 8 * static_cast<std::int64_t>(shapes); }
}  // namespace

ContactGrid::ContactGrid(float cellSize) : cellSize_(cellSize) { clear(); }

void ContactGrid::clear() {
    pending_.clear();
    pendingLevel_.clear();
    items_.clear();
    for (int l = 0; l < kLevels; ++l) {
        Level& lv = levels_[static_cast<std::size_t>(l)];
        // Also drops the extent and any coarser size that build() settled on. With a base size of
        // 2, level 3 starts again at 16.
        lv = Level{};
        lv.size = std::ldexp(cellSize_, l);
    }
}

void ContactGrid::build() {
    const std::int64_t budget = cellBudget(pending_.size());
    std::uint32_t cells = 0;
    for (Level& lv : levels_) {
        if (!lv.used) continue;
        for (;;) {
            lv.inverse = 1.0f / lv.size;
            std::int64_t total = 1;
            for (int a = 0; a < 3; ++a) {
                const auto i = static_cast<std::size_t>(a);
                const float lo = std::floor(lv.lo[a] * lv.inverse);
                const float hi = std::floor(lv.hi[a] * lv.inverse);
                // Both end cells count: from -3 to 5 with cells of 2, the cells run from -2 to 2,
                // which makes 5.
                const float span = hi - lo + 1;
                lv.origin[i] = static_cast<int>(std::clamp(lo, -1e9f, 1e9f));
                // The cap keeps the conversion within int. Leaving the loop as soon as the budget
                // is passed keeps the product of three such sizes from overflowing; the unset dims
                // do not matter, as the level is measured again.
                lv.dims[i] = span > 1e9f ? 1 << 30 : static_cast<int>(span);
                total *= lv.dims[i];
                if (total > budget) break;
            }
            if (total <= budget) break;
            lv.size *= 2;  // too spread out for dense rows: coarser cells
        }
        // Levels share starts_, each taking a block of cells after the one before.
        lv.first = cells;
        cells += static_cast<std::uint32_t>(lv.dims[0] * lv.dims[1] * lv.dims[2]);
    }

    // Counting sort by cell keeps the order of adding inside each cell.
    const std::size_t n = pending_.size();
    starts_.assign(cells + 1, 0);
    auto cellOf = [this](std::size_t k) {
        const Level& lv = levels_[pendingLevel_[k]];
        const glm::vec3& c = pending_[k].center;
        const int x = cell(c.x, lv.inverse, lv.origin[0], lv.dims[0]);
        const int y = cell(c.y, lv.inverse, lv.origin[1], lv.dims[1]);
        const int z = cell(c.z, lv.inverse, lv.origin[2], lv.dims[2]);
        // Rows along x, then y, then z: in a 4 by 3 layer, cell (1, 2, 1) is (1 * 3 + 2) * 4 + 1 =
        // 21 past first.
        return lv.first + static_cast<std::uint32_t>((z * lv.dims[1] + y) * lv.dims[0] + x);
    };
    cellOfPending_.resize(n);
    // Counts go one place up, so that after the sum below starts_[c + 1] is the end of cell c.
    // Counts 2, 0, 1 give 0, 2, 0, 1 and then 0, 2, 2, 3.
    for (std::size_t k = 0; k < n; ++k) ++starts_[(cellOfPending_[k] = cellOf(k)) + 1];
    for (std::uint32_t c = 0; c < cells; ++c) starts_[c + 1] += starts_[c];
    items_.resize(n);
    // Fills each cell from its end, so the items must be taken last to first to keep their order.
    for (std::size_t k = n; k-- > 0;) items_[--starts_[cellOfPending_[k] + 1]] = pending_[k];
    // starts_[c + 1] now holds the start of cell c.
    for (std::uint32_t c = 0; c < cells; ++c) starts_[c] = starts_[c + 1];
    // The closing entry lets the last cell be read like the others, from starts_[c] up to
    // starts_[c + 1].
    starts_[cells] = static_cast<std::uint32_t>(n);
}

}  // namespace engine
