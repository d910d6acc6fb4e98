/*
 * Paints interface elements given in logical pixels through the shared renderer r_, which works in
 * output pixels. begin() must open each round of painting, as it empties the clip and opacity
 * stacks. Each stack entry already includes the effect of those below it, so drawing and popping
 * need only the top one.
 */
#include "engine/render/screen_painter.hpp"

#include "engine/core/log.hpp"
#include "engine/render/image_geometry.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

void ScreenPainter::begin() {
    clips_.clear();
    opacity_.clear();
    // Also lifts a clip left over from a push that was never popped.
    r_->setClip(std::nullopt);
}

void ScreenPainter::sprite(std::string_view name, const Rect& rect, const SpriteDraw& how) {
    if (rect.w <= 0 || rect.h <= 0) return;
    Color tint = how.tint;
    tint.a *= opacity();
    if (tint.a <= 0) return;
    const float scale = r_->pixelScale();
    ImageDraw d;
    d.color = toColor32(tint);
    d.flipX = how.flipX;
    d.fill = how.fill;
    d.fillAmount = how.fillAmount;
    const Quad q = screenQuad(*r_, rect, how.rotation);
    if (how.slice > 0) {
        // The slice is turned into fractions of the target and of the source: 20 pixels on a
        // 200-wide rectangle and an 80-wide source cut at 0.1 and 0.25. A source without a size
        // would mean dividing by zero, hence the early return.
        const glm::vec2 source = r_->atlas().sourceSize(name);
        if (source.x <= 0) return;
        // The corners are drawn at their own size, so the art is rasterized at that size too.
        const AtlasImage* img = r_->atlas().image(name, std::max(source.x, source.y) * scale);
        if (!img) return;
        drawNineSlice(*r_, *img, q, {how.slice / rect.w, how.slice / rect.h},
                      {how.slice / source.x, how.slice / source.y}, d);
        return;
    }
    const AtlasImage* img = r_->atlas().image(name, std::max(rect.w, rect.h) * scale);
    if (img) drawImage(*r_, *img, q, d);
}

void ScreenPainter::box(const Rect& rect, const Color& color, float radius) {
    if (rect.w <= 0 || rect.h <= 0) return;
    Color c = color;
    c.a *= opacity();
    if (c.a <= 0) return;
    const float scale = r_->pixelScale();
    const float maxRadius = std::min(rect.w, rect.h) / 2;
    // The radius is held to half the shorter side, then turned into whole output pixels: 50 asked
    // of a 60x40 box becomes 20, or 30 at scale 1.5.
    const int rp = static_cast<int>(std::lround(std::clamp(radius, 0.0f, maxRadius) * scale));
    const AtlasImage* img = r_->atlas().roundedBox(rp);
    ImageDraw d;
    d.color = toColor32(c);
    const Quad q = screenQuad(*r_, rect, 0);
    // The generated image has arcs of r and a straight middle; cutting at r+1 from each
    // side leaves the arcs whole, drawn one to one.
    const float cut = static_cast<float>(rp + 1);
    const float side = static_cast<float>(img->pixels.x);
    const glm::vec2 wp{rect.w * scale, rect.h * scale};
    drawNineSlice(*r_, *img, q, glm::vec2(cut) / wp, glm::vec2(cut / side), d);
}

void ScreenPainter::text(std::string_view text, const Rect& rect, const TextStyle& style) {
    // Opacity is applied to the quad below and is not passed to render(), so a fade through
    // pushOpacity() does not change the image asked for.
    const float alpha = style.color.a * opacity();
    if (text.empty() || alpha <= 0) return;
    const float scale = r_->pixelScale();
    const TextImage* img = r_->text().render(text, style, {rect.w, rect.h}, scale);
    if (!img) return;
    // Whole output pixels keep glyphs as sharp as they were drawn.
    const glm::vec2 p = glm::round(r_->toPixels({rect.x + img->offset.x, rect.y + img->offset.y}));
    const glm::vec2 s = glm::vec2(img->pixels);
    const glm::vec2 corners[4] = {p, {p.x + s.x, p.y}, p + s, {p.x, p.y + s.y}};
    // The quad is white, so the image's own colours come through unchanged and only alpha varies.
    r_->quad(img->texture, Blend::Normal, corners, {0, 0}, {1, 1}, toColor32({1, 1, 1, alpha}));
}

glm::vec2 ScreenPainter::measureText(std::string_view text, const TextStyle& style, float maxWidth) {
    return r_->text().measure(text, style, maxWidth);
}

glm::vec2 ScreenPainter::spriteSize(std::string_view name) { return r_->atlas().sourceSize(name); }

bool ScreenPainter::hasSprite(std::string_view name) { return r_->atlas().has(name); }

void ScreenPainter::applyClip() {
    if (clips_.empty()) {
        r_->setClip(std::nullopt);
        return;
    }
    const Rect& c = clips_.back();
    // Converts both corners, so the letterbox origin and the scale apply to position and size
    // alike.
    const glm::vec2 a = r_->toPixels({c.x, c.y}), b = r_->toPixels({c.x + c.w, c.y + c.h});
    r_->setClip(Rect{a.x, a.y, b.x - a.x, b.y - a.y});
}

// Stores the overlap with the enclosing clip, so an inner clip cannot widen it: inside 0 to 100, a
// clip from 80 to 130 becomes 80 to 100. Separate rectangles give an empty clip. Every push or pop
// also ends the renderer's current batch.
void ScreenPainter::pushClip(const Rect& rect) {
    Rect r = rect;
    if (!clips_.empty()) {
        const Rect& o = clips_.back();
        const float x0 = std::max(r.x, o.x), y0 = std::max(r.y, o.y);
        const float x1 = std::min(r.x + r.w, o.x + o.w), y1 = std::min(r.y + r.h, o.y + o.h);
        r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    clips_.push_back(r);
    applyClip();
}

void ScreenPainter::popClip() {
    // An unmatched pop is logged and otherwise ignored, since pop_back() on an empty vector is
    // undefined.
    if (clips_.empty()) {
        Log::error("popClip without a matching pushClip");
        return;
    }
    clips_.pop_back();
    applyClip();
}

void ScreenPainter::pushOpacity(float alpha) {
    // Stores the product, so 0.5 within 0.5 draws at 0.25. Clamping keeps a nested value from
    // brightening what encloses it.
    opacity_.push_back(opacity() * std::clamp(alpha, 0.0f, 1.0f));
}

void ScreenPainter::popOpacity() {
    if (opacity_.empty()) {
        Log::error("popOpacity without a matching pushOpacity");
        return;
    }
    opacity_.pop_back();
}

}  // namespace engine
