// The first scene: for now a calm title screen with a snake gliding over the field, which shows
// that drawing, sound, taps and the interface work together.
#pragma once

namespace engine {
class Scene;
}

namespace scenes {

void buildMainScene(engine::Scene& scene);

}  // namespace scenes
