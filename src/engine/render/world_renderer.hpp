// Draws the world as every camera sees it, in camera depth order: each clears its view, then what
// it sees is drawn by sorting order, then from far to near, then in the order it was made.
#pragma once

#include "engine/render/renderable.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

class WorldRenderer {
public:
    void draw(Renderer& r);
    // What the last pass drew, for tests and tuning.
    int itemsDrawn() const { return drawn_; }

private:
    std::vector<DrawItem> items_;
    int drawn_ = 0;
};

}  // namespace engine
