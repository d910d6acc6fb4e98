// The panels of the merge scene come and go the same way: a panel layer on the panel's object that
// takes input while the panel is shown, and a short pop as it opens.
#pragma once

namespace engine {
class GameObject;
}

namespace merge_panel {

void show(engine::GameObject& panel);
void hide(engine::GameObject& panel);
// Shown while its layer takes input; an object without a layer counts while it is active.
bool isShown(const engine::GameObject* panel);

}  // namespace merge_panel
