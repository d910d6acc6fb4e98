// A picture of the interface: a sprite by name, tinted, stretched over the object's rectangle or
// kept in proportion, nine-sliced for panels and buttons, and partly filled for bars and dials.
// Without a sprite it draws a plain rounded box in its colour, for shades and bar backs.
#pragma once

#include "engine/render/tintable.hpp"
#include "engine/ui/widget.hpp"

#include <string>

namespace engine {

class Image : public Behaviour<Image, Widget>, public Tintable {
public:
    Image() = default;
    explicit Image(std::string spriteName, Color c = kWhite) : sprite(std::move(spriteName)), tint(c) {}

    std::string sprite;
    Color tint = kWhite;
    FillMode fill = FillMode::Full;
    float fillAmount = 1;  // 0 to 1; clamped when drawn
    float slice = 0;       // > 0: nine-slice corners of this many pixels
    bool preserveAspect = false;
    bool flipX = false;
    float cornerRadius = 0;  // of the plain box drawn when there is no sprite

    Color color() const override { return tint; }
    void setColor(const Color& c) override { tint = c; }
    void setSprite(std::string name) { sprite = std::move(name); }

    void draw(Painter& painter, const DrawContext& at) override;
};

}  // namespace engine
