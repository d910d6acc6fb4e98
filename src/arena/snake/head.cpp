#include "arena/snake/head.hpp"

#include "engine/input/joystick.hpp"
#include "engine/object/game_object.hpp"
#include "engine/physics/collider.hpp"

head::head() : speed(1.5f), runStep(0.5f) {}
engine::GameObject& head::root() const { return gameObject(); }
InputMgr* head::inputMgr() const { return nullptr; }
EventMgr* head::eventMgr() const { return nullptr; }
void head::createProtectBg() {}
void head::destoryProtectBg() {}
bool head::inNotDieTime() const { return false; }
float head::VectorAngle(float /*fromX*/, float /*fromY*/, float /*toX*/, float /*toY*/) { return 0; }
void head::forceMove() {}
void head::check_run_left_food() {}
void head::Move() {}
void head::pveDie(bool /*bNeedCreateAgain*/) {}
void head::pvpDie() {}
void head::die() {}
void head::playerDieEffect() {}
void head::checkCanGameOver(bool /*bForceOver*/) {}
void head::game_over() {}
void head::delayJumpGameOver() {}
void head::OnJoystickMove(const engine::JoystickEvent& /*e*/) {}
void head::OnJoystickMoveStart(const engine::JoystickEvent& /*e*/) {}
void head::OnJoystickMoveEnd(const engine::JoystickEvent& /*e*/) {}
void head::start() {}
void head::fixedUpdate() {}
void head::onTriggerEnter(engine::Collider& /*other*/) {}
void head::onTriggerExit(engine::Collider& /*other*/) {}
void head::onEnable() {}
void head::onDisable() {}
void head::onDestroy() {}
void head::steer(glm::vec2 /*dir*/) {}
void head::unsubscribeJoystick() {}
bool head::isSnakeHead() const { return false; }
