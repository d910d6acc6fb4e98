/*
 * Flips a toggle on a tap, shows its checkmark while it is on and keeps its group exclusive.
 * Turning one on first turns the other members off through the same setIsOn(), so with notify set
 * their listeners hear of it before its own do.
 */
#include "engine/ui/toggle.hpp"

#include "engine/object/game_object.hpp"
#include "engine/scene/runtime.hpp"

namespace engine {
namespace {

// Every toggle of a group, wherever it lies: groups are small and change rarely.
std::vector<Toggle*> membersOf(const ToggleGroup& group) {
    std::vector<Toggle*> out;
    Runtime& rt = Runtime::current();
    for (Scene* s : {&rt.persistentScene(), rt.activeScene()}) {
        if (!s) continue;
        for (auto& o : s->objects()) {
            if (o->isTemplate() || o->destroying()) continue;
            for (Toggle* t : o->getComponents<Toggle>())
                if (t->group == &group) out.push_back(t);
        }
    }
    return out;
}

}  // namespace

void Toggle::awake() { showCheckmark(); }

void Toggle::showCheckmark() {
    if (GameObject* c = checkmark.get()) c->setActive(on_);
}

void Toggle::setIsOn(bool on, bool notify) {
    if (on_ == on) return;
    // Changed before any listener runs, so a listener that sets the same value again returns at
    // the check above.
    on_ = on;
    showCheckmark();
    // Only turning on looks at the group, so the calls with false made here go no deeper.
    if (on && group && Runtime::exists())
        for (Toggle* other : membersOf(*group))
            if (other != this) other->setIsOn(false, notify);
    if (notify) onValueChanged.invoke(on);
}

void Toggle::pointerDown(const PointerEvent&) { pressed_ = true; }

void Toggle::pointerUp(const PointerEvent&, bool over) {
    // After pointerCancel() the press is over, and a release that still arrives flips nothing.
    if (!pressed_) return;
    pressed_ = false;
    if (!over) return;
    if (on_ && group && !group->allowSwitchOff) return;
    setIsOn(!on_);
}

}  // namespace engine
