// The base of everything drawn in the world. A renderable is listed while it is enabled on an
// active object, so drawing never walks the whole scene; each pass asks the listed ones what they
// show to the camera, sorts that and has them draw it.
#pragma once

#include "engine/object/component.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/view.hpp"

#include <cstdint>
#include <vector>

namespace engine {

class Renderable;

struct DrawItem {
    int sortingOrder = 0;
    float depth = 0;  // farther draws first among equal sorting orders
    std::uint64_t order = 0;
    Renderable* what = nullptr;
    int part = 0;
};

class Renderable : public Component {
public:
    Renderable() = default;
    Renderable(const Renderable& other) : Component(other), sortingOrder(other.sortingOrder) {}
    ~Renderable() override;

    // Higher draws later, over lower; the game sets it freely.
    int sortingOrder = 0;

    // Adds what it shows to this view, if anything; culling happens here.
    virtual void collect(const View& view, std::vector<DrawItem>& out) = 0;
    virtual void draw(const View& view, Renderer& r, const DrawItem& item) = 0;

    void onEnable() final;
    void onDisable() final;

    // Everything that may be drawn now, in no particular order.
    static const std::vector<Renderable*>& listed();

protected:
    // Where the object is drawn this frame: between its last two physics steps.
    glm::mat4 drawMatrix() const;
    DrawItem item(float depth, int part = 0) { return {sortingOrder, depth, order(), this, part}; }

private:
    int slot_ = -1;
};

// The largest scale a matrix applies along any axis.
float maxScale(const glm::mat4& m);

}  // namespace engine
