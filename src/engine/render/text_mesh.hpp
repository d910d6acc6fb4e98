// Text in the world: a block's life, a food's value, a snake's name. It is laid out like interface
// text, anchored at its object by the alignment, and drawn at the size it has on the output.
#pragma once

#include "engine/render/painter.hpp"
#include "engine/render/renderable.hpp"
#include "engine/render/tintable.hpp"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class TextMesh : public Behaviour<TextMesh, Renderable>, public Tintable {
public:
    TextMesh() = default;
    explicit TextMesh(std::string t, float worldSize = 0.5f) : text(std::move(t)), size(worldSize) {}

    std::string text;
    // Height of the font's em box in world units.
    float size = 0.5f;
    Color tint = kWhite;
    // Where the object's origin lies on the text: Center/Middle puts the text's middle on it.
    HAlign align = HAlign::Center;
    VAlign valign = VAlign::Middle;
    bool bold = true;
    bool markup = false;
    Color outline = kClear;
    float outlineWidth = 0;  // world units

    Color color() const override { return tint; }
    void setColor(const Color& c) override { tint = c; }

    void collect(const View& view, std::vector<DrawItem>& out) override;
    void draw(const View& view, Renderer& r, const DrawItem& item) override;

private:
    glm::mat4 matrix_{1};
};

// Texts the world shows now, for tests and the test driver: every enabled label on an active
// object, in the order the labels were made.
std::vector<std::string> shownWorldTexts();
// The text of the first enabled label on the object or below it.
std::optional<std::string> worldTextOf(const GameObject& object);

}  // namespace engine
