// The head's side of life and death: the spawn shield, a bot's death, and the local player's road
// from a deadly contact to the relive offer or the result screen.
#include "arena/match/fight_manager.hpp"
#include "arena/scene_mgr.hpp"
#include "arena/snake/all_body_manager.hpp"
#include "arena/snake/body_manager.hpp"
#include "arena/snake/event_mgr.hpp"
#include "arena/snake/head.hpp"
#include "bots/enemy_spawn.hpp"
#include "config/game_config.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/object/game_object.hpp"
#include "royale/items/bag.hpp"
#include "royale/items/bat.hpp"
#include "royale/royale_spawn.hpp"
#include "shell/services/admob_dlg.hpp"

using engine::GameObject;

void head::createProtectBg() {
    FightManager* match = FightManager::_instance.get().get();
    if (!match || !match->protectBgObj) return;
    if (!tmpProtectBgObj) {
        GameObject& shield =
            engine::instantiate(*match->protectBgObj, root().transform().position(), glm::quat(1, 0, 0, 0));
        shield.setParent(&root());
        shield.transform().setLocalPosition({0, 0, 0});
        tmpProtectBgObj = shield;
    }
    tmpProtectBgObj->setActive(true);
    notDieEndTime = engine::Time::time() + GameConfig::protectTime;
    invoke("destoryProtectBg", GameConfig::protectTime, &head::destoryProtectBg);
}

void head::destoryProtectBg() {
    if (tmpProtectBgObj) tmpProtectBgObj->setActive(false);
}

bool head::inNotDieTime() const { return engine::Time::time() <= notDieEndTime; }

void head::pveDie(bool) { die(); }
void head::pvpDie() { die(); }

void head::die() {
    if (isDie) return;
    isDie = true;
    GameObject* snake = gameObject().parent();
    if (!snake) return;
    // A dead snake aims no more; its button may still be held.
    Bat::delCheckBatAttackCircle(snake);
    Bag* bag = getComponent<Bag>();
    if (EnemySpawn* spawner = EnemySpawn::_instance.get().get()) spawner->del_a_enemy(*snake);
    // What it carried falls where it died, for whoever comes by first.
    if (bag) bag->randomPosAllItem();
    if (!bodyManager) {
        engine::Log::info("not find bodyManager name: " + snake->name());
        return;
    }
    AllBodyManager::remove_all_body_man(bodyManager.get());
    bodyManager->random_all_body();
    if (FightManager* match = FightManager::_instance.get().get()) match->playDieMusic();
}

void head::playerDieEffect() {
    GameObject* snake = gameObject().parent();
    if (!snake) return;
    if (Bag* bag = getComponent<Bag>()) bag->randomPosAllItem();
    if (!bodyManager) {
        engine::Log::info("not find bodyManager name: " + snake->name());
        return;
    }
    bodyManager->random_all_body_for_player_die_effect();
    if (FightManager* match = FightManager::_instance.get().get()) match->playDieMusic();
}

void head::checkCanGameOver(bool bForceOver) {
    if (GameConfig::bTestAIPlayer || iGameOver) return;
    if (bForceOver) {
        game_over();
        return;
    }
    if (FightManager::bPlayerStopMoveFlag) return;
    if (inNotDieTime()) return;
    FightManager* match = FightManager::_instance.get().get();
    if (match && match->checkCanRelive())
        match->startReliveCountDown();
    else
        game_over();
}

void head::game_over() {
    if (iGameOver) return;
    iGameOver = true;
    // The match is over for the player with this death, and so is aiming: the bat's circle goes now
    // rather than with the scene a second later, even while the item button is still held.
    Bat::delCheckBatAttackCircle(&root());
    if (EventMgr* rules = eventMgr()) rules->playerGameOver();
    if (endMusic && source) source->playOneShot(endMusic);
    // Only a Royale match has a timeline to rank the player; elsewhere the rank is left alone.
    if (RoyaleSpawn* director = RoyaleSpawn::_instance->get())
        FightManager::royaleRank = director->getRoyaleRankByGameover();
    if (FightManager::mode == GameConfig::pvpFreeMode) {
        delayJumpGameOver();
        return;
    }
    invoke("delayJumpGameOver", 1, &head::delayJumpGameOver);
    if (AdmobDlg* ads = AdmobDlg::_instance.get().get()) ads->checkLoadVideo();
    FightManager* match = FightManager::_instance->get();
    // The winner keeps its snake on screen under the winner line; everyone else falls apart.
    if (FightManager::mode == GameConfig::pveRoyaleMode && FightManager::royaleRank <= 1 && match)
        match->showWinLabel();
    else
        playerDieEffect();
}

void head::delayJumpGameOver() { SceneMgr::GetInstance().enterScene("gameOver"); }
