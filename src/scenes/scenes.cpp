/*
 * Ties each scene name to the function that builds it, and answers which way a named scene is
 * held. Registration only hands the builders over, while the orientation comes from the scene
 * manager, so there is no second table to keep in step here.
 */
#include "scenes/scenes.hpp"

#include "scenes/block_scene.hpp"
#include "scenes/color_scene.hpp"
#include "scenes/fight_parts.hpp"
#include "scenes/game_over_parts.hpp"
#include "scenes/main_scene.hpp"
#include "scenes/merge_scene.hpp"
#include "scenes/screens.hpp"
#include "scenes/sky_scene.hpp"

#include "arena/scene_mgr.hpp"
#include "engine/scene/runtime.hpp"

namespace scenes {

// The shell screens choose their title band and reference size by this answer, so a change to it
// moves their layout too.
engine::Orientation orientationOf(std::string_view sceneName) { return SceneMgr::orientationOf(sceneName); }

// The names are the keys by which scenes are known to the runtime; the first scene's constant,
// "main", has to stay among them.
void registerAll(engine::Runtime& runtime) {
    runtime.registerScene("main", buildMainScene);
    runtime.registerScene("fight", buildFightScene);
    runtime.registerScene("gameOver", buildGameOverScene);
    runtime.registerScene("shop", buildShopScene);
    runtime.registerScene("rank", buildRankScene);
    runtime.registerScene("chat", buildChatScene);
    runtime.registerScene("name", buildNameScene);
    runtime.registerScene("comment", buildCommentScene);
    runtime.registerScene("help", buildHelpScene);
    runtime.registerScene("blockScene", buildBlockScene);
    runtime.registerScene("mergeScene", buildMergeScene);
    runtime.registerScene("skyScene", buildSkyScene);
    runtime.registerScene("colorScene", buildColorScene);
}

}  // namespace scenes
