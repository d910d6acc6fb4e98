/*
 * Turns a trigger contact of the head into a game event, chosen by the other object's tag. Effects
 * and sounds go through SkyModeSnakeMove, while score, level and game over go through the game
 * manager. Contacts count only during unpaused play, and a tag without a branch does nothing.
 */
#include "modes/sky/sky_mode_snake_body.hpp"

#include "engine/core/log.hpp"
#include "engine/object/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "modes/sky/sky_mode_camera_manager.hpp"
#include "modes/sky/sky_mode_game_manager.hpp"
#include "modes/sky/sky_mode_generator.hpp"
#include "modes/sky/sky_mode_snake_move.hpp"
#include "modes/sky/sky_tags.hpp"

namespace {

using GM = SkyModeGameManager;

void cameraGameOver() {
    if (SkyModeCameraManager* cam = SkyModeCameraManager::_instance->get()) cam->gameOver();
}

}  // namespace

void SkyModeSnakeBody::onTriggerEnter(engine::Collider& other) {
    if (GM::bPause || GM::gameStatus != GM::GameStatus::PLAYING) return;
    SkyModeSnakeMove* snake = SkyModeSnakeMove::_instance->get();
    GM* gm = GM::_instance->get();
    if (!snake || !gm) return;
    engine::GameObject& o = other.gameObject();
    if (o.compareTag(sky_tags::kObstacle)) {
        snake->dieEffect();
        // When a relive is possible the run is not ended here, and the camera gets no game-over
        // call.
        if (gm->checkCanRelive()) {
            gm->checkAddLenByVideo();
        } else {
            gm->SetGameover();
            cameraGameOver();
        }
    } else if (o.compareTag(sky_tags::kFood)) {
        GM::SCORE = GM::SCORE + 1;
        gm->playScoreAnimation();
        snake->eatFoodEffect();
        if (SkyModeGenerator* gen = SkyModeGenerator::_instance->get())
            gen->recyleObj(SkyModeGenerator::ObjType::Food, o, true);
    } else if (o.compareTag(sky_tags::kEmpty)) {
        engine::Log::info("GameOver");
        snake->dieEffect();
        gm->SetGameover();
        cameraGameOver();
        // Opens the one-second window in which SkyModeSnakeMove keeps sinking the head after game
        // over; the other endings do not open it.
        snake->setFallEndTime();
    } else if (o.compareTag(sky_tags::kJumpGround)) {
        snake->jumpEffect();
        snake->setJumpEndTime();
    } else if (o.compareTag(sky_tags::kLevelEnd)) {
        snake->levelWinEffect();
        gm->addLevel();
        gm->SetGameover();
        cameraGameOver();
    }
}
