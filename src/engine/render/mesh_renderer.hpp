// A solid shape for perspective views: a unit box or a sphere of diameter 1, sized by its object's
// scale, flat-shaded by the light of RenderSettings and faded into the background by fog. Shapes
// are drawn back to front; only faces turned to the camera are drawn, so each shape needs no
// sorting of its own.
#pragma once

#include "engine/render/renderable.hpp"
#include "engine/render/tintable.hpp"

namespace engine {

enum class Primitive { Box, Sphere };

class MeshRenderer : public Behaviour<MeshRenderer, Renderable>, public Tintable {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(Primitive p, const Color& c = kWhite) : primitive(p), tint(c) {}

    Primitive primitive = Primitive::Box;
    Color tint = kWhite;
    // Unlit shapes show their colour as it is, fog aside.
    bool lit = true;

    Color color() const override { return tint; }
    void setColor(const Color& c) override { tint = c; }

    void collect(const View& view, std::vector<DrawItem>& out) override;
    void draw(const View& view, Renderer& r, const DrawItem& item) override;

    // The faces of a unit shape: each a convex polygon, wound so that its normal points outwards.
    static const std::vector<std::vector<glm::vec3>>& faces(Primitive p);

private:
    glm::mat4 matrix_{1};
};

}  // namespace engine
