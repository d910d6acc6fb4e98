// The toast's look: a dark pill low on the screen with a white line of text, rising in and sinking
// away.
#pragma once

namespace engine {
class GameObject;
}

class Toast;

namespace scenes {

Toast& buildToast(engine::GameObject& canvas);
// Moves the scene's toast so that its middle stands this far above the screen's lower edge, for a
// screen whose controls lie where the toast usually comes.
void raiseToast(engine::GameObject& popups, float centreFromBottom);

}  // namespace scenes
