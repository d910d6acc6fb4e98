// Turning an image and a parallelogram on the output into triangles: whole, partly filled
// (bars and cool-down dials), or in nine pieces whose corners keep their size.
#pragma once

#include "engine/render/painter.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

// Corners in output pixels: top-left, top-right, bottom-right, bottom-left.
struct Quad {
    glm::vec2 corner[4];
    glm::vec2 at(glm::vec2 unit) const {
        return corner[0] + (corner[1] - corner[0]) * unit.x + (corner[3] - corner[0]) * unit.y;
    }
};

// A rectangle of logical pixels turned by `degrees` counterclockwise about its centre, on the output.
Quad screenQuad(const Renderer& r, const Rect& rect, float degrees);

struct ImageDraw {
    Color32 color;
    Blend blend = Blend::Normal;
    bool flipX = false, flipY = false;
    FillMode fill = FillMode::Full;
    float fillAmount = 1;
};

void drawImage(Renderer& r, const AtlasImage& image, const Quad& q, const ImageDraw& how);

// corner: the corner size as a fraction of the quad's width and height; source: the same corner
// as a fraction of the image.
void drawNineSlice(Renderer& r, const AtlasImage& image, const Quad& q, glm::vec2 corner, glm::vec2 source,
                   const ImageDraw& how);

// The part of the unit square that a radial fill shows: a fan from the centre, clockwise from
// the top, as a polygon.
std::vector<glm::vec2> radialFillPolygon(float amount);

}  // namespace engine
