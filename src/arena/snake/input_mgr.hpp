// A snake's input holder: the heading it wants, whether it runs, its item use, and in online play
// both ways of the position sync (the player's state out, a remote snake's predicted movement in).
// The joystick, the keys, the HUD's buttons and the bot brains all write here; the head reads it.
#pragma once

#include "engine/object/component.hpp"

#include <glm/glm.hpp>

#include <vector>

namespace engine {
class GameObject;
}

class InputMgr : public engine::Behaviour<InputMgr> {
public:
    struct SendRecTimePair {
        float fSendTime = 0;
        float fRecTime = 0;
    };

    bool bRun = false;
    float fAIEnemyRunEndTime = 0;
    glm::vec2 vNormalizedDirection{1, 0};
    glm::vec2 vOtherTargetPosition{1, 0};
    glm::vec2 vOtherTargetDirection{1, 0};
    float fMaxPredictTime = 0.5f;
    std::vector<SendRecTimePair> arrSendRecTime;
    int iMaxAvarageSize = 30;
    float fLastSendTime = 0;
    float fLastSpeed = 0;
    static constexpr float fMinUseItemInterval = 1;
    // A whole cool-down before the clock's start, so that the first use is never held back, not
    // even in the first second of the game.
    float fLastUseItemTime = -fMinUseItemInterval;

    void setDirection(glm::vec2 vTargetDirection);
    glm::vec2 getNormalizedDirection();
    void startRun();
    void stopRun();
    bool isRun() const;
    glm::vec3 calCurrentPosition(float fTargetSpeed);
    bool needForceMove() const;
    void setPlayerPosition();
    void setPlayerLen(engine::GameObject* headAllObj, int iBodyLen);
    void setOtherPlayerTargetPosition(glm::vec2 vTargetPostion, float directionX, float directionY,
                                      float speed, float sendTime);
    void addSendTime(float sendTime);
    float getNetworkAvarageDiffTime() const;
    float getPredictTime() const;
    void wantUseItem();
    void confirmUseItem();

    // The desktop's keys for the local player: arrows or WASD steer, Space runs.
    void readKeys();

    void onEnable() override;
    void fixedUpdate() override;

private:
    glm::vec2 predictedPoint() const;
    // The snake is alive and its match goes on: the only time its bag's items can be used.
    bool mayUseItems() const;
    bool keyRun_ = false;
};
