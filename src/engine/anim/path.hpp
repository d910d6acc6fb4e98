// A path that things travel along, such as the loop planes fly around. Its points are in the
// object's own space, so moving the object moves the path; it is found by the object's name.
#pragma once

#include "engine/object/game_object.hpp"

#include <glm/glm.hpp>

#include <string_view>
#include <vector>

namespace engine {

class Path : public Behaviour<Path> {
public:
    Path() = default;
    explicit Path(std::vector<glm::vec3> pts, bool isClosed = false)
        : points(std::move(pts)), closed(isClosed) {}

    std::vector<glm::vec3> points;
    bool closed = false;  // the way goes on from the last point back to the first
    bool smooth = false;  // a rounded curve through the points instead of straight stretches

    // The way in world space as straight stretches: the points, the first again at the end of a
    // closed path, and a smooth path sampled finely enough to look round.
    std::vector<glm::vec3> worldPoints() const;
    float length() const;

    // The Path on the active object of that name, or none.
    static Path* find(std::string_view objectName);
};

}  // namespace engine
