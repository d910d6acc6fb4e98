// The sky runner's snake: ten body objects, the first the head. The head runs along +z at the
// level's or the score's speed, follows a dragged finger sideways one to one, leaps a fixed arc
// from a jump pad and sinks after dropping into a hole; the rest follow its path 0.4 apart, with
// a line drawn through them. Only the head meets the course (SkyModeSnakeBody).
//
// Moving and laying out are in sky_mode_snake_move.cpp; the head's contacts and the effects in
// sky_mode_snake_body.cpp.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/particle_system.hpp"

#include <glm/glm.hpp>

#include <deque>
#include <vector>

class SkyModeSnakeMove : public engine::Behaviour<SkyModeSnakeMove> {
public:
    using ObjRef = engine::Ref<engine::GameObject>;
    using ClipRef = engine::Ref<engine::AudioClip>;

    static constexpr float kNoFinger = 1000;
    static constexpr float fFallDelayTime = 1;
    static constexpr float iJumpMaxTime = 1;
    static constexpr float fDefaultBodyH = 0.1f;
    static inline engine::ClassState<float> fCurSpeed{6.0f};
    static inline engine::ClassState<engine::Ref<SkyModeSnakeMove>> _instance{};

    std::vector<ObjRef> snakeBodyList;  // head first
    ObjRef snakeBody;                   // the template of one body object
    ObjRef snakeLine;                   // carries the line through the body
    std::deque<glm::vec3> arrPath;      // the head's past positions, newest first
    float lastXmouse = kNoFinger;
    float worldWidth = 6;
    float fFallEndTime = 0;
    float fJumpEndTime = -1;
    ClipRef eatObstacleAC, collideLineAC, dieAC, levelWinAC;
    ObjRef bigExplodePS;  // the template of the explosion
    engine::Ref<engine::ParticleSystem> SnakeParticle;
    engine::Ref<engine::AudioSource> snakeAudioSource;

    static float getLevelSpeed(int level);
    void resetSnakeToBeginPos();
    void startGame();
    void updateCurSpeed();
    void dieEffect();
    void eatFoodEffect();
    void jumpEffect();
    void levelWinEffect();
    void setFallEndTime();
    void setJumpEndTime();

    engine::GameObject* head() const;
    // The pointer's x in world units.
    float pointerX() const;

    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onDestroy() override;

private:
    void moveHead(engine::GameObject& h);
    void layBody(engine::GameObject& h);
    void play(const ClipRef& clip);
    void explodeAt(const glm::vec3& at);
};
