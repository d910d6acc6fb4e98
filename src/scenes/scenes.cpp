#include "scenes/scenes.hpp"

#include "scenes/fight_parts.hpp"
#include "scenes/game_over_parts.hpp"
#include "scenes/main_scene.hpp"
#include "scenes/merge_scene.hpp"

#include "arena/scene_mgr.hpp"
#include "engine/scene/runtime.hpp"

namespace scenes {

engine::Orientation orientationOf(std::string_view sceneName) { return SceneMgr::orientationOf(sceneName); }

void registerAll(engine::Runtime& runtime) {
    runtime.registerScene("main", buildMainScene);
    runtime.registerScene("fight", buildFightScene);
    runtime.registerScene("gameOver", buildGameOverScene);
    runtime.registerScene("mergeScene", buildMergeScene);
}

}  // namespace scenes
