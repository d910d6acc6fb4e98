// A tappable control. It tells its listeners when it is pressed, released and clicked; a click is a
// release over the same button that was pressed. Held buttons (running, using an item) listen to
// press and release, the others to click. Copies of a button start without listeners.
#pragma once

#include "engine/core/signal.hpp"
#include "engine/ui/selectable.hpp"

namespace engine {

class Button : public Behaviour<Button, Selectable> {
public:
    Signal<> onClick;
    Signal<> onPress;
    Signal<> onRelease;

    // As if tapped: the click sound, then the click listeners.
    void click();

    void pointerDown(const PointerEvent& e) override;
    void pointerUp(const PointerEvent& e, bool over) override;
    void pointerCancel() override;
};

}  // namespace engine
