/*
 * Keeps a list of enabled canvases and derives the drawing order from it. Canvases enter and leave
 * through onEnable() and onDisable(), and drawList() filters and sorts them afresh on each call.
 * The list holds references that can become empty, so each user of it drops or skips those.
 */
#include "engine/ui/canvas.hpp"

#include "engine/object/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

#include <algorithm>

namespace engine {
namespace {
std::vector<Ref<Canvas>>& registry() {
    static std::vector<Ref<Canvas>> list;
    return list;
}
}  // namespace

void Canvas::onEnable() {
    auto& r = registry();
    std::erase_if(r, [](const Ref<Canvas>& c) { return !c; });
    // Enabling again must not list a canvas twice, or it would be drawn twice.
    if (std::find(r.begin(), r.end(), Ref<Canvas>(this)) == r.end()) r.emplace_back(this);
}

void Canvas::onDisable() {
    std::erase_if(registry(), [this](const Ref<Canvas>& c) { return !c || c.get() == this; });
}

std::vector<Canvas*> Canvas::drawList() {
    std::vector<Canvas*> out;
    for (const Ref<Canvas>& r : registry()) {
        Canvas* c = r.get();
        if (!c || c->destroying() || !c->isActiveAndEnabled()) continue;
        bool nested = false;
        // A disabled canvas above does not count, so a canvas inside it is listed as a root of its
        // own.
        for (GameObject* p = c->gameObject().parent(); p && !nested; p = p->parent())
            if (Canvas* above = p->getComponent<Canvas>(); above && above->enabled()) nested = true;
        if (!nested) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
        return a->order() < b->order();
    });
    return out;
}

GameObject& createUiObject(std::string name, GameObject& parent) {
    GameObject& o = createObject(std::move(name), &parent);
    o.addComponent<RectTransform>();
    return o;
}

}  // namespace engine
