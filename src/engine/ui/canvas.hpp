// The root of an interface tree: a screen-sized layer drawn above the world. Canvases are drawn
// in their sort order (then in the order they were made); the interface system keeps one overlay
// canvas above all of them that survives scene loads, for the status line, toasts and the fader.
#pragma once

#include "engine/object/component.hpp"

#include <string>
#include <vector>

namespace engine {

class GameObject;

class Canvas : public Behaviour<Canvas> {
public:
    static constexpr int kOverlayOrder = 30000;
    int sortOrder = 0;

    void onEnable() override;
    void onDisable() override;

    // Enabled canvases on active objects, root canvases only, in drawing order.
    static std::vector<Canvas*> drawList();
};

// A new interface object with a rect transform, under `parent`.
GameObject& createUiObject(std::string name, GameObject& parent);

}  // namespace engine
