// Gathering what a ray meets, the same in 2D and 3D: the nearest hit, or every hit nearest first.
// Equal distances go by collider creation order, so the answer never depends on the grid.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

// castRay(visit) calls visit(hit, order) for every hit; Hit has a `distance`.
template <class Hit, class Cast>
std::optional<Hit> nearestHit(Cast&& castRay) {
    std::optional<Hit> best;
    std::uint64_t bestOrder = 0;
    castRay([&](const Hit& h, std::uint64_t order) {
        if (!best || h.distance < best->distance || (h.distance == best->distance && order < bestOrder)) {
            best = h;
            bestOrder = order;
        }
    });
    return best;
}

template <class Hit, class Cast>
std::vector<Hit> hitsNearestFirst(Cast&& castRay) {
    std::vector<std::pair<Hit, std::uint64_t>> hits;
    castRay([&](const Hit& h, std::uint64_t order) { hits.emplace_back(h, order); });
    std::sort(hits.begin(), hits.end(), [](const auto& x, const auto& y) {
        return x.first.distance != y.first.distance ? x.first.distance < y.first.distance
                                                    : x.second < y.second;
    });
    std::vector<Hit> out;
    out.reserve(hits.size());
    for (auto& h : hits) out.push_back(h.first);
    return out;
}

}  // namespace engine
