// A uniform grid in levels for finding what may touch what. Each shape goes, by its centre, into
// one cell of the finest level whose cells are at least twice its size, so nothing is listed
// twice; a search visits, on every level in use, the cells that a shape of that level overlapping
// the searched bounds could sit in. Cells are kept in dense rows over the stretch that a level's
// shapes cover, so a search reads one run of entries per row. A level whose shapes lie too far
// apart for that gets coarser cells instead.
//
// Searches report the entries whose bounds overlap, walking rows in coordinate order and each cell
// in the order of adding, so what they find depends only on positions and that order.
#pragma once

#include "engine/physics/shapes.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {

class ContactGrid {
public:
    // The finest cell size; the arena's segments (radius 0.12) sit in cells of 1.
    explicit ContactGrid(float cellSize = 1.0f);

    void clear();
    // Adds a shape by its bounds (the grid pads them by a hair). Shapes whose bounds are not finite
    // are left out: they touch nothing. `flags` (three bits) are the caller's own and come back with
    // the entry.
    void add(glm::vec3 min, glm::vec3 max, std::uint32_t id, std::uint32_t flags = 0);
    // Sorts what was added into cells; searches are valid until the next clear.
    void build();
    std::size_t size() const { return items_.size(); }

    // Calls visit(id, flags) for every entry that may overlap `bounds`: an entry stands for the cube
    // around its centre that holds its bounds.
    template <class Visit>
    void query(const Aabb& bounds, Visit&& visit) const;

private:
    static constexpr int kLevels = 16;  // the top level takes anything larger
    // Kept small: searches read these in long runs.
    struct Item {
        glm::vec3 center;
        float half;         // half the largest side of its bounds
        std::uint32_t tag;  // id, then three bits of flags
    };
    struct Level {
        float size = 0, inverse = 0;
        float reach = 0;         // largest half size of a shape on this level
        glm::vec3 lo{0}, hi{0};  // span of the centres
        std::array<int, 3> origin{}, dims{};
        std::uint32_t first = 0;  // index of its first cell in starts_
        bool used = false;
    };

    // floor(v * inverse) - origin, kept within the level's cells. Done without the library's floor,
    // which is a call on plain x86-64 and this runs for every shape and every search.
    static int cell(float v, float inverse, int origin, int dim) {
        float f = v * inverse;
        if (!(f > -1e9f)) return 0;  // also catches NaN
        if (f > 1e9f) return dim - 1;
        int i = static_cast<int>(f);
        i -= f < static_cast<float>(i);
        i -= origin;
        return i < 0 ? 0 : i >= dim ? dim - 1 : i;
    }

    float cellSize_;
    std::array<Level, kLevels> levels_{};
    std::vector<Item> pending_;
    std::vector<std::uint8_t> pendingLevel_;
    std::vector<std::uint32_t> cellOfPending_;
    std::vector<Item> items_;
    std::vector<std::uint32_t> starts_;
};

[[gnu::always_inline]] inline void ContactGrid::add(glm::vec3 min, glm::vec3 max, std::uint32_t id,
                                                    std::uint32_t flags) {
    // Padded here so that rounding never makes the bounds tighter than the exact tests.
    const float pad = 1e-5f * (1.0f + std::max({std::abs(min.x), std::abs(min.y), std::abs(min.z),
                                                std::abs(max.x), std::abs(max.y), std::abs(max.z)}));
    min -= pad;
    max += pad;
    const glm::vec3 size = max - min;
    const float extent = 0.5f * std::max(size.x, std::max(size.y, size.z));
    if (!std::isfinite(extent) || !std::isfinite(min.x + min.y + min.z)) return;
    std::size_t l = 0;
    while (l < kLevels - 1 && extent > 0.5f * levels_[l].size) ++l;
    Level& lv = levels_[l];
    const glm::vec3 center = (min + max) * 0.5f;
    if (!lv.used) {
        lv.used = true;
        lv.lo = lv.hi = center;
    } else {
        lv.lo = glm::min(lv.lo, center);
        lv.hi = glm::max(lv.hi, center);
    }
    lv.reach = std::max(lv.reach, extent);
    Item& it = pending_.emplace_back();
    it.center = center;
    it.half = extent;
    it.tag = id << 3 | flags;
    pendingLevel_.push_back(static_cast<std::uint8_t>(l));
}

template <class Visit>
void ContactGrid::query(const Aabb& bounds, Visit&& visit) const {
    const glm::vec3 center = (bounds.min + bounds.max) * 0.5f;
    const glm::vec3 half = (bounds.max - bounds.min) * 0.5f;
    for (const Level& lv : levels_) {
        if (!lv.used) continue;
        std::array<int, 3> lo, hi;
        for (int a = 0; a < 3; ++a) {
            const auto i = static_cast<std::size_t>(a);
            lo[i] = cell(bounds.min[a] - lv.reach, lv.inverse, lv.origin[i], lv.dims[i]);
            hi[i] = cell(bounds.max[a] + lv.reach, lv.inverse, lv.origin[i], lv.dims[i]);
        }
        for (int z = lo[2]; z <= hi[2]; ++z)
            for (int y = lo[1]; y <= hi[1]; ++y) {
                const std::uint32_t row =
                    lv.first + static_cast<std::uint32_t>((z * lv.dims[1] + y) * lv.dims[0]);
                const Item* it = items_.data() + starts_[row + static_cast<std::uint32_t>(lo[0])];
                const Item* end = items_.data() + starts_[row + static_cast<std::uint32_t>(hi[0]) + 1];
                for (; it != end; ++it) {
                    // Without early outs (std::abs and &, not glm::abs and &&): about half the
                    // candidates pass, so branches would guess badly.
                    const bool x = std::abs(it->center.x - center.x) <= it->half + half.x;
                    const bool y = std::abs(it->center.y - center.y) <= it->half + half.y;
                    const bool z = std::abs(it->center.z - center.z) <= it->half + half.z;
                    if (x & y & z) visit(it->tag >> 3, it->tag & 7u);
                }
            }
    }
}

}  // namespace engine
