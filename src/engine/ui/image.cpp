/*
 * Draws either a plain box or a sprite into the given rectangle, after multiplying its tint with
 * the one handed down. For a box the fill shrinks the rectangle here; for a sprite the fill is
 * passed on to the painter.
 */
#include "engine/ui/image.hpp"

#include <algorithm>

namespace engine {

void Image::draw(Painter& painter, const DrawContext& at) {
    const Color c = tint * at.tint;
    if (c.a <= 0) return;
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    Rect r = at.rect;
    if (sprite.empty()) {
        // A plain box can still show a bar's fill; a radial fill needs a sprite.
        if (fill == FillMode::Horizontal) r.w *= amount;
        if (fill == FillMode::Vertical) {
            // The fill grows from the bottom: at 0.25 a box 100 high starts 75 lower and is 25
            // high.
            r.y += r.h * (1 - amount);
            r.h *= amount;
        }
        if (r.w > 0 && r.h > 0) painter.box(r, c, std::min(cornerRadius, std::min(r.w, r.h) / 2));
        return;
    }
    if (preserveAspect) {
        const glm::vec2 src = painter.spriteSize(sprite);
        if (src.x > 0 && src.y > 0) {
            // The smaller ratio keeps the whole sprite inside: 200 by 100 in a 100 by 100
            // rectangle becomes 100 by 50, set 25 down.
            const float k = std::min(r.w / src.x, r.h / src.y);
            const glm::vec2 size = src * k;
            r = Rect{r.x + (r.w - size.x) / 2, r.y + (r.h - size.y) / 2, size.x, size.y};
        }
    }
    SpriteDraw how;
    how.tint = c;
    how.rotation = at.rotation;
    how.fill = fill;
    how.fillAmount = amount;
    how.slice = slice;
    how.flipX = flipX;
    painter.sprite(sprite, r, how);
}

}  // namespace engine
