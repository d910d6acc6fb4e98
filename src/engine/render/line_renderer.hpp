// A line through points in the world, drawn as a ribbon facing the camera: the tracer of a thrown
// bat, the body of the sky and colour snakes. Width and colour run from the first point to the last.
#pragma once

#include "engine/render/renderable.hpp"

#include <vector>

namespace engine {

class LineRenderer : public Behaviour<LineRenderer, Renderable> {
public:
    std::vector<glm::vec3> points;
    // Points in the world, or in the object's own space when false.
    bool useWorldSpace = true;
    float startWidth = 0.1f, endWidth = 0.1f;
    float widthMultiplier = 1;
    Color startColor = kWhite, endColor = kWhite;
    // Adds light instead of covering, for glowing tracers.
    bool additive = false;
    // Half discs at both ends, for bodies.
    bool roundCaps = false;

    int positionCount() const { return static_cast<int>(points.size()); }
    void setPositionCount(int n) { points.resize(static_cast<std::size_t>(std::max(0, n))); }
    void setPosition(int i, const glm::vec3& p) {
        if (i >= 0 && i < positionCount()) points[static_cast<std::size_t>(i)] = p;
    }
    void setPositions(std::vector<glm::vec3> p) { points = std::move(p); }

    void collect(const View& view, std::vector<DrawItem>& out) override;
    void draw(const View& view, Renderer& r, const DrawItem& item) override;

private:
    std::vector<glm::vec3> world_;
};

}  // namespace engine
