/*
 * Puts a flat rectangle of ground on the screen and strews small sprites over it. The collect step
 * stores the object's matrix, drops a tile that is out of view and queues two items, part 0 for
 * the fill and part 1 for the marks. The draw step works from that stored matrix, so collect has
 * to run before it. Both measure in the tile's own units, centred on the object with y pointing
 * up, and turn to pixels only at the end.
 */
#include "scenes/royale_world.hpp"

#include "engine/render/image_geometry.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/view.hpp"

#include <algorithm>
#include <vector>

namespace scenes {

using namespace engine;

void GroundTile::collect(const View& view, std::vector<DrawItem>& out) {
    matrix_ = drawMatrix();
    glm::vec2 reach = size * 0.5f + glm::vec2(bleed);
    // A mark centred on the tile's edge sticks out by half its size, which may be more than the
    // bleed. With a size of 10, a bleed of 0.5 and a mark 2 wide, the reach grows from 5.5 to 6.
    // This holds as long as the lattice keeps its centres within the tile.
    for (const GroundMark& mark : marks) reach = glm::max(reach, size * 0.5f + mark.size * 0.5f);
    const glm::vec3 centre = view.toCamera(glm::vec3(matrix_[3]));
    // The half diagonal times the largest scale gives a circle around the tile, so a turned or
    // unevenly scaled tile is not dropped too early.
    if (!view.visible(centre, glm::length(reach) * maxScale(matrix_))) return;
    const float depth = view.sortDepth(centre);
    out.push_back(item(depth, 0));
    // The marks go over every tile's ground, so that a neighbour's edge never cuts one off.
    DrawItem over = item(depth, 1);
    ++over.sortingOrder;
    out.push_back(over);
}

void GroundTile::draw(const View& view, Renderer& r, const DrawItem& it) {
    auto toPixels = [&](glm::vec2 local) {
        return view.toPixels(view.toCamera(glm::vec3(matrix_ * glm::vec4(local, 0, 1))));
    };
    if (it.part == 0) {
        const glm::vec2 h = size * 0.5f + glm::vec2(bleed);
        // Top left, top right, bottom right, bottom left: the order that the marks' quads follow
        // too.
        const glm::vec2 corners[4] = {toPixels({-h.x, h.y}), toPixels(h), toPixels({h.x, -h.y}),
                                      toPixels(-h)};
        r.quad(nullptr, Blend::Opaque, corners, {0, 0}, {0, 0}, toColor32(fill));
        return;
    }
    // Also keeps the remainder by the number of kinds, taken below, from dividing by zero.
    if (marks.empty()) return;
    const float scale = maxScale(matrix_);
    // The marks lie on a lattice from the top left corner, its kinds taking turns like the
    // squares of a chessboard.
    const glm::vec2 topLeft{-size.x * 0.5f, size.y * 0.5f};
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            // With two kinds the first row runs 0, 1, 0 and the next 1, 0, 1; with more kinds,
            // each row starts one kind further on.
            const GroundMark& mark = marks[static_cast<std::size_t>(row + column) % marks.size()];
            // Offsets count downwards from the corner, hence the minus signs. On a 10 by 10 tile
            // with first (1, 1) and step (2, 2), column 1 of row 2 lands at (-5 + 3, 5 - 5) = (-2,
            // 0).
            const glm::vec2 at = topLeft + glm::vec2(first.x + step.x * static_cast<float>(column),
                                                     -first.y - step.y * static_cast<float>(row));
            const glm::vec3 cam = view.toCamera(glm::vec3(matrix_ * glm::vec4(at, 0, 1)));
            if (!view.visible(cam, 0.5f * glm::length(mark.size) * scale)) continue;
            const glm::vec2 h = mark.size * 0.5f;
            Quad q;
            q.corner[0] = toPixels(at + glm::vec2(-h.x, h.y));
            q.corner[1] = toPixels(at + h);
            q.corner[2] = toPixels(at + glm::vec2(h.x, -h.y));
            q.corner[3] = toPixels(at - h);
            // The longer side as it appears on screen, with the object's scale and the camera
            // already in it; the atlas is asked for the sprite at this length.
            const float longest =
                std::max(glm::length(q.corner[1] - q.corner[0]), glm::length(q.corner[3] - q.corner[0]));
            const AtlasImage* img = r.atlas().image(mark.sprite, longest);
            // A sprite that the atlas does not give leaves a gap; the other marks are still drawn.
            if (!img) continue;
            drawImage(r, *img, q, ImageDraw{});
        }
}

}  // namespace scenes
