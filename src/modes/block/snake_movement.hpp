// The block game's snake: a column of round parts that climbs at the manager's speed while a
// finger drags its head sideways. The parts follow the head's trail at a fixed spacing; a block
// spends the head and the parts pressed against it, food adds parts at the tail, and the level end
// finishes the level. It owns its parts as its children, the first of them the head.
//
// The climb, the drag and the trail are in snake_movement.cpp; the parts' contacts are handled
// by HitBoxBehavior.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/particle_system.hpp"

#include <glm/glm.hpp>

#include <deque>
#include <vector>

class GameController;

namespace engine {
class Scene;
}

class SnakeMovement : public engine::Behaviour<SnakeMovement> {
public:
    using ObjRef = engine::Ref<engine::GameObject>;
    using ClipRef = engine::Ref<engine::AudioClip>;

    static constexpr std::size_t kMaxPathPoints = 200;
    static constexpr int kMaxLaidParts = 40;
    static constexpr float kWallInset = 0.01f;
    static constexpr float kCountHeight = 0.5f;

    engine::Ref<GameController> GC;
    std::deque<ObjRef> BodyParts;  // front first; the first is the head
    float minDistance = 0.25f;
    int initialAmount = 5;
    float speed = 3;
    ObjRef BodyPrefab;
    ObjRef PartsAmountTextMesh;  // the object whose text shows the count; rides above the head
    bool firstPart = true;
    glm::vec2 mousePreviousPos{0};
    glm::vec2 mouseCurrentPos{0};
    engine::Ref<engine::ParticleSystem> SnakeParticle;
    ClipRef eatObstacleAC, foodAC, dieAC, levelWinAC;
    engine::Ref<engine::AudioSource> snakeAudioSource;
    std::deque<glm::vec3> arrPath;  // the head's recorded positions, newest first
    std::vector<glm::vec3> arrBakPosPath;

    void SpawnBodyParts();
    void AddBodyPart();
    void delAllBodyChild();
    void removeFirstBodypart();
    void levelGameOver();
    float getSpeedRate() const;
    bool getRayHitPos(glm::vec2 from, glm::vec2 dir) const;
    void playHitMusic();
    void playEatFood();
    // The snake's burst, played afresh at a point of the play plane.
    void burstAt(glm::vec3 at);

    engine::GameObject* head() const;
    // The snake of a scene: the object tagged as the snake's manager.
    static engine::Ref<SnakeMovement> findIn(const engine::Scene& scene);
    // Half the width of the view in world units.
    static float halfWidth();

    void start() override;
    void update() override;

private:
    void Move();
    void steer(engine::GameObject& head);
    void layParts();
    void play(const ClipRef& clip);
    void buildSnake();
    void showCount();

    int partsMade_ = 0;
};
