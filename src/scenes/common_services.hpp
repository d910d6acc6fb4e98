// The services that every screen of the game relies on, as the first scene makes them: the
// controller that switches the scrambling of preferences on before anything reads them, and, the
// first time only, the holders that last the whole run (configuration, profile, skill estimate).
// Also the bar that shows the three balances.
#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scenes {

void buildCommonServices(engine::Scene& scene);
// Three pills with the coins, the "speed" and the rubies, across the top of a canvas, `top` pixels
// down, at `scale` times their usual size.
void buildBalanceBar(engine::GameObject& canvas, float top = 28, float scale = 1);

}  // namespace scenes
