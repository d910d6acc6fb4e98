#include "arena/snake/input_mgr.hpp"

#include "engine/input/joystick.hpp"
#include "engine/object/game_object.hpp"
#include "engine/physics/collider.hpp"

void InputMgr::setDirection(glm::vec2 /*vTargetDirection*/) {}
glm::vec2 InputMgr::getNormalizedDirection() { return {}; }
void InputMgr::startRun() {}
void InputMgr::stopRun() {}
bool InputMgr::isRun() const { return false; }
glm::vec3 InputMgr::calCurrentPosition(float /*fTargetSpeed*/) { return {}; }
bool InputMgr::needForceMove() const { return false; }
void InputMgr::setPlayerPosition() {}
void InputMgr::setPlayerLen(engine::GameObject* /*headAllObj*/, int /*iBodyLen*/) {}
void InputMgr::setOtherPlayerTargetPosition(glm::vec2 /*vTargetPostion*/, float /*directionX*/,
                                            float /*directionY*/, float /*speed*/, float /*sendTime*/) {}
void InputMgr::addSendTime(float /*sendTime*/) {}
float InputMgr::getNetworkAvarageDiffTime() const { return 0; }
float InputMgr::getPredictTime() const { return 0; }
void InputMgr::wantUseItem() {}
void InputMgr::confirmUseItem() {}
void InputMgr::readKeys() {}
void InputMgr::onEnable() {}
void InputMgr::fixedUpdate() {}
glm::vec2 InputMgr::predictedPoint() const { return {}; }
