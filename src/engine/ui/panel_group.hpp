// One screen layer of panels and controls with three settings: its opacity, whether it takes
// input and whether its controls are enabled. A panel that takes input also blocks what lies
// beneath it (unless it is made no target, as a full-screen in-game layer is); one that takes
// none lets every tap through to what is below. The game counts a panel as shown while it takes
// input. Opacity changes are eased over a moment so panels fade in and out rather than blink.
#pragma once

#include "engine/ui/widget.hpp"

namespace engine {

class PanelGroup : public Behaviour<PanelGroup, Widget> {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    float fadeTime = 0.15f;  // seconds for a full fade; 0 changes at once

    void show() { set(1, true, true); }
    void hide() { set(0, false, false); }
    void set(float opacity, bool controlsEnabled, bool takesInput) {
        alpha = opacity;
        interactable = controlsEnabled;
        blocksRaycasts = takesInput;
    }
    bool isShown() const { return blocksRaycasts; }
    // The opacity it is drawn with now, on its way to `alpha`.
    float drawnAlpha() const { return drawn_ < 0 ? alpha : drawn_; }
    // Skips the fade: drawn as set from now on.
    void settle() { drawn_ = alpha; }

    void uiUpdate(float dt) override;

private:
    float drawn_ = -1;  // not drawn yet
};

}  // namespace engine
