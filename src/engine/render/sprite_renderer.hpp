// A sprite in the world: the named art stretched over `size` world units, centred on its object
// and turned and scaled with it. Segments, fruit, blocks and planes are drawn with it.
#pragma once

#include "engine/anim/sprite_slot.hpp"
#include "engine/render/renderable.hpp"
#include "engine/render/tintable.hpp"

#include <string>

namespace engine {

class SpriteRenderer : public Behaviour<SpriteRenderer, Renderable>, public Tintable, public SpriteSlot {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string spriteName, glm::vec2 worldSize = {1, 1})
        : sprite(std::move(spriteName)), size(worldSize) {}

    std::string sprite;  // asset name; empty draws nothing
    glm::vec2 size{1, 1};
    Color tint = kWhite;
    bool flipX = false, flipY = false;

    Color color() const override { return tint; }
    void setColor(const Color& c) override { tint = c; }
    std::string shownSprite() const override { return sprite; }
    void showSprite(std::string_view name) override { sprite = name; }

    void collect(const View& view, std::vector<DrawItem>& out) override;
    void draw(const View& view, Renderer& r, const DrawItem& item) override;

private:
    glm::mat4 matrix_{1};
};

}  // namespace engine
