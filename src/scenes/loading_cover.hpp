// The cover that hides a screen while the next one loads: a dim with a turning ring of beads and
// the word "Loading". It carries the spinner's manager, so any scene that has it can be left with
// the spinner showing.
#pragma once

namespace engine {
class Scene;
}

namespace scenes {

inline constexpr int kLoadingCanvasOrder = 2000;

void buildLoadingCover(engine::Scene& scene);

}  // namespace scenes
