// The interface's painter on the real output: logical screen pixels in, crisp output pixels out.
// Clips and opacity nest; both are cleared at the start of each frame.
#pragma once

#include "engine/render/painter.hpp"
#include "engine/render/renderer.hpp"

#include <vector>

namespace engine {

class ScreenPainter : public Painter {
public:
    explicit ScreenPainter(Renderer& renderer) : r_(&renderer) {}
    // The screen keeps one painter for the interface to hold on to, even when it has to make a
    // new renderer (a headless screen that turns).
    void setRenderer(Renderer& renderer) { r_ = &renderer; }

    void sprite(std::string_view name, const Rect& rect, const SpriteDraw& how = {}) override;
    void box(const Rect& rect, const Color& color, float radius = 0) override;
    void text(std::string_view text, const Rect& rect, const TextStyle& style) override;
    glm::vec2 measureText(std::string_view text, const TextStyle& style, float maxWidth) override;
    glm::vec2 spriteSize(std::string_view name) override;
    bool hasSprite(std::string_view name) override;
    void pushClip(const Rect& rect) override;
    void popClip() override;
    void pushOpacity(float alpha) override;
    void popOpacity() override;

    // Forgets clips and opacities left over from the last frame.
    void begin();

private:
    float opacity() const { return opacity_.empty() ? 1.0f : opacity_.back(); }
    void applyClip();

    Renderer* r_;
    std::vector<Rect> clips_;
    std::vector<float> opacity_;
};

}  // namespace engine
