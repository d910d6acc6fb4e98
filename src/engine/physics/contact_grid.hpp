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
    // are left out: they touch nothing. `flags` are the caller's own and come back with the entry.
    void add(glm::vec3 min, glm::vec3 max, std::uint32_t id, std::uint32_t flags = 0);
    // Sorts what was added into cells; searches are valid until the next clear.
    void build();
    std::size_t size() const { return items_.size(); }

    // Calls visit(id, flags) for every entry whose bounds overlap `bounds`.
    template <class Visit>
    void query(const Aabb& bounds, Visit&& visit) const;

private:
    static constexpr int kLevels = 16;  // the top level takes anything larger
    struct Item {
        Aabb bounds;
        std::uint32_t id;
        std::uint32_t flags;
    };
    struct Level {
        float size = 0, inverse = 0;
        float reach = 0;         // largest half size of a shape on this level
        glm::vec3 lo{0}, hi{0};  // span of the centres
        std::array<int, 3> origin{}, dims{};
        std::uint32_t first = 0;  // index of its first cell in starts_
        bool used = false;
    };

    static int cell(float v, float inverse, int origin, int dim) {
        const float c = std::floor(v * inverse) - static_cast<float>(origin);
        if (!(c > 0)) return 0;  // also catches NaN
        if (c >= static_cast<float>(dim - 1)) return dim - 1;
        return static_cast<int>(c);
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
    const glm::vec3 big = glm::max(glm::abs(min), glm::abs(max));
    const float pad = 1e-5f * (1.0f + std::max(big.x, std::max(big.y, big.z)));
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
    it.bounds.min = min;
    it.bounds.max = max;
    it.id = id;
    it.flags = flags;
    pendingLevel_.push_back(static_cast<std::uint8_t>(l));
}

template <class Visit>
void ContactGrid::query(const Aabb& bounds, Visit&& visit) const {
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
                for (; it != end; ++it)
                    if (it->bounds.overlaps(bounds)) visit(it->id, it->flags);
            }
    }
}

}  // namespace engine
