// What the interface draws with: sprites and text in screen pixels of the logical screen
// (720x1280 portrait, 1280x720 landscape), painted in call order. The renderer implements it; the
// test driver's renderer implements it too, so what is measured without a window is what is shown.
#pragma once

#include "engine/core/color.hpp"
#include "engine/core/rect.hpp"

#include <glm/glm.hpp>

#include <string>
#include <string_view>

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };
// How much of an image is shown, as with a progress bar or a cool-down dial.
enum class FillMode { Full, Horizontal, Vertical, Radial };

struct TextStyle {
    float size = 32;  // pixel height of the font's em box
    Color color = kWhite;
    bool bold = false;
    HAlign align = HAlign::Center;
    VAlign valign = VAlign::Middle;
    bool wrap = false;       // break lines at the rectangle's width
    bool fit = true;         // shrink until the text fits the rectangle
    bool markup = false;     // colour tags; plain text otherwise, whatever it contains
    Color outline = kClear;  // a darker rim for text over busy backgrounds
    float outlineWidth = 0;
};

struct SpriteDraw {
    Color tint = kWhite;
    float rotation = 0;  // degrees, counterclockwise, about the rectangle's centre
    FillMode fill = FillMode::Full;
    float fillAmount = 1;  // 0 to 1
    float slice = 0;       // > 0: corners of this many pixels keep their size (nine-slice)
    bool flipX = false;
};

class Painter {
public:
    virtual ~Painter() = default;
    // A sprite by its asset name ("ui/button_green"), stretched over rect.
    virtual void sprite(std::string_view name, const Rect& rect, const SpriteDraw& how = {}) = 0;
    // A plain filled rounded rectangle, for shades and bars.
    virtual void box(const Rect& rect, const Color& color, float radius = 0) = 0;
    virtual void text(std::string_view text, const Rect& rect, const TextStyle& style) = 0;
    // The size the text takes; maxWidth <= 0 means one line.
    virtual glm::vec2 measureText(std::string_view text, const TextStyle& style, float maxWidth) = 0;
    // The size a sprite was drawn at in its source, in pixels, for keeping proportions.
    virtual glm::vec2 spriteSize(std::string_view name) = 0;
    virtual bool hasSprite(std::string_view name) = 0;
    virtual void pushClip(const Rect& rect) = 0;
    virtual void popClip() = 0;
    // Multiplies the alpha of everything drawn until the matching pop.
    virtual void pushOpacity(float alpha) = 0;
    virtual void popOpacity() = 0;
};

}  // namespace engine
