// The head controller of a snake: each physics step it turns the head towards the wanted
// heading, walks or runs (running sheds length as food), moves the snake's root and dispatches the
// head's contacts to the collision rules. It also carries the local player's road from a deadly
// contact to the relive offer or the result screen, and turns a dead bot into food.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"

#include <glm/glm.hpp>

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
struct JoystickEvent;
}  // namespace engine

class BodyManager;
class EventMgr;
class InputMgr;

class head : public engine::Behaviour<head> {
public:
    float speed;  // of the current step
    engine::Ref<BodyManager> bodyManager;
    float runClock = 0;  // run time since the last run drop
    float runStep;       // seconds between two run drops
    int bodySpriteIndex = 0;
    bool isDie = false;
    bool iGameOver = false;
    float notDieEndTime = 0;  // end of the spawn shield, game time
    engine::Ref<engine::AudioClip> enemyDieMusic, endMusic;
    engine::Ref<engine::AudioSource> source;
    int iAllKill = 0;
    int iContinueKill = 0;
    float iLastKillTime = 0;
    int entityId = 0;
    engine::Ref<engine::GameObject> tmpProtectBgObj;
    // The scene's magnet template, found by name once.
    static inline engine::ClassState<engine::Ref<engine::GameObject>> pullFoodObj{};

    head();

    // The snake's root, which the head hangs under.
    engine::GameObject& root() const;
    InputMgr* inputMgr() const;
    EventMgr* eventMgr() const;

    void createProtectBg();
    void destoryProtectBg();
    bool inNotDieTime() const;
    // Signed angle in degrees; negative when `to` lies counterclockwise of `from`.
    static float VectorAngle(float fromX, float fromY, float toX, float toY);

    void forceMove();
    void check_run_left_food();
    void Move();

    void pveDie(bool bNeedCreateAgain);
    void pvpDie();
    void die();
    void playerDieEffect();
    void checkCanGameOver(bool bForceOver);
    void game_over();
    void delayJumpGameOver();

    void OnJoystickMove(const engine::JoystickEvent& e);
    void OnJoystickMoveStart(const engine::JoystickEvent& e);
    void OnJoystickMoveEnd(const engine::JoystickEvent& e);

    void start() override;
    void fixedUpdate() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void steer(glm::vec2 dir);
    void unsubscribeJoystick();
    bool isSnakeHead() const;
};
