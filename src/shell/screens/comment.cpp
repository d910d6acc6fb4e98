/*
 * Reports the rating to the server, records the click and opens the store.
 */
#include "shell/screens/comment.hpp"

#include "arena/scene_mgr.hpp"
#include "config/game_save_data.hpp"
#include "config/utils.hpp"
#include "netclient/event.hpp"
#include "online/vocabulary.hpp"

void Comment::jumpComment() {
    Net::Event::fireIn(vocab::in::publicAvatarRPC, {vocab::rpc::rateInGooglePlay, "1", vocab::rpc::cell});
    // The main menu shows its red dot only while this is 0 or less.
    GameSaveData::iClickComment = 1;
    GameSaveData::Save();
    CUtils::OpenStore();
}

void Comment::jumpBackMain() { SceneMgr::GetInstance().enterSceneMain(); }
