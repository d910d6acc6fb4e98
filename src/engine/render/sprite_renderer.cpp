/*
 * Draws a named sprite as a flat quad, projected corner by corner. The collect step stores the
 * object's matrix while testing visibility, and draw reuses it, so collect has to run first each
 * frame. The longer projected edge chooses the raster's sharpness.
 */
#include "engine/render/sprite_renderer.hpp"

#include "engine/render/image_geometry.hpp"

namespace engine {

void SpriteRenderer::collect(const View& view, std::vector<DrawItem>& out) {
    if (sprite.empty() || tint.a <= 0) return;
    matrix_ = drawMatrix();
    const glm::vec3 centre = view.toCamera(glm::vec3(matrix_[3]));
    const float radius = 0.5f * glm::length(size) * maxScale(matrix_);
    if (!view.visible(centre, radius)) return;
    out.push_back(item(view.sortDepth(centre)));
}

void SpriteRenderer::draw(const View& view, Renderer& r, const DrawItem&) {
    const glm::vec2 h = size * 0.5f;
    const glm::vec3 local[4] = {{-h.x, h.y, 0}, {h.x, h.y, 0}, {h.x, -h.y, 0}, {-h.x, -h.y, 0}};
    Quad q;
    for (int i = 0; i < 4; ++i) {
        const glm::vec3 cam = view.toCamera(glm::vec3(matrix_ * glm::vec4(local[i], 1)));
        // The quad is not clipped against the near plane: one corner too close drops the whole
        // sprite for this frame.
        if (!view.orthographic && cam.z < view.nearClip) return;
        q.corner[i] = view.toPixels(cam);
    }
    const float longest =
        std::max(glm::length(q.corner[1] - q.corner[0]), glm::length(q.corner[3] - q.corner[0]));
    const AtlasImage* img = r.atlas().image(sprite, longest);
    if (!img) return;
    ImageDraw d;
    d.color = toColor32(tint);
    d.flipX = flipX;
    d.flipY = flipY;
    drawImage(r, *img, q, d);
}

}  // namespace engine
