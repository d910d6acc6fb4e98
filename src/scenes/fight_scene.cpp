#include "scenes/fight_parts.hpp"
#include "scenes/services.hpp"

namespace scenes {

void buildFightScene(engine::Scene& scene) {
    buildSceneServices(scene, false);
    buildFightWorld(scene);
    buildFightHud(scene);
    buildFightView(scene);
}

}  // namespace scenes
