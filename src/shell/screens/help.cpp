/*
 * Takes the player back from help to the main scene.
 */
#include "shell/screens/help.hpp"

#include "arena/scene_mgr.hpp"

void Help::jumpBackMain() { SceneMgr::GetInstance().enterSceneMain(); }
