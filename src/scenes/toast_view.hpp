// The toast's look: a dark pill low on the screen with a white line of text, rising in and sinking
// away.
#pragma once

namespace engine {
class GameObject;
}

class Toast;

namespace scenes {

Toast& buildToast(engine::GameObject& canvas);

}  // namespace scenes
