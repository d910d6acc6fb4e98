/*
 * Runs one pass per camera: renderables add their items to a shared list, which is sorted and then
 * drawn item by item. The list is emptied for each camera but keeps its memory, and the count adds
 * up over the cameras.
 */
#include "engine/render/world_renderer.hpp"

#include "engine/object/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderable.hpp"

#include <algorithm>

namespace engine {

void WorldRenderer::draw(Renderer& r) {
    drawn_ = 0;
    for (Camera* cam : Camera::all()) {
        const View view = cam->view(r.logicalSize(), r.pixelScale(), r.toPixels({0, 0}), true);
        if (cam->clearBackground) r.fill(r.screenPixels(), cam->background);
        items_.clear();
        for (Renderable* it : Renderable::listed())
            if (it->isActiveAndEnabled() && !it->gameObject().destroying()) it->collect(view, items_);
        std::sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
            if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
            if (a.depth != b.depth) return a.depth > b.depth;
            if (a.order != b.order) return a.order < b.order;
            // Items of one renderable can tie on the rest; part fixes their order, since std::sort
            // does not keep equal items in place.
            return a.part < b.part;
        });
        for (const DrawItem& it : items_) it.what->draw(view, r, it);
        drawn_ += static_cast<int>(items_.size());
        r.flush();
    }
}

}  // namespace engine
