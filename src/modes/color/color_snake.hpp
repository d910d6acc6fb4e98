// The colour game's snake: a head that climbs at a speed set by level or score and follows the
// player's drag sideways, and a body drawn as one line through the head's recent positions, whose
// length and thickness grow with the score. Each frame it asks which colliders touch the head: a
// block of its own colour is eaten and flies into the head, one of another colour kills it or
// brings the relive offer, a colour line recolours it, and the win group ends the level with
// fireworks while the eaten blocks are shot out again.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/class_state.hpp"
#include "engine/core/color.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/query_filter.hpp"
#include "engine/render/particle_system.hpp"

#include <glm/glm.hpp>

#include <array>
#include <vector>

namespace color {

class Snake : public engine::Behaviour<Snake> {
public:
    using ObjRef = engine::Ref<engine::GameObject>;
    using ClipRef = engine::Ref<engine::AudioClip>;
    using ParticleRef = engine::Ref<engine::ParticleSystem>;

    static constexpr int BlueColorIndex = 0;
    static constexpr int GreenColorIndex = 1;
    static constexpr int YellowColorIndex = 2;
    static constexpr int RedColorIndex = 3;
    static constexpr std::array<engine::Color, 4> ColorOfSnake{
        engine::Color{0, 0, 1, 1}, engine::Color{0, 0.5019608f, 0, 1}, engine::Color{1, 1, 0, 1},
        engine::Color{1, 0, 0, 1}};

    static constexpr float fInitSpeed = 2;
    static constexpr int fReliveInterval = 5;
    static constexpr float fInitSnakeLen = 2.5f;
    static constexpr float fEatAddLen = 0.75f;
    static constexpr float fMaxLen = 20;
    static constexpr int iInitPointCount = 50;
    static constexpr int kTouchCapacity = 100;
    static constexpr float kNoDrag = 1000;
    static constexpr float kOldBodyLife = 3;
    static constexpr float kRimShade = 0.55f;

    static inline engine::ClassState<engine::Ref<Snake>> _instance{};
    static inline engine::ClassState<float> fSnakeSize{1.0f};
    static inline engine::ClassState<float> fReliveEndTime{0.0f};

    ObjRef bodyPrefab;
    engine::QueryFilter ContactFilter;
    glm::vec3 oldHeadPos{0};
    std::vector<glm::vec3> bodyPos;
    std::array<engine::Ref<engine::Collider2D>, kTouchCapacity> touchHead{};
    ObjRef body;
    float lastXmouse = kNoDrag;
    float widthScreen = 6;
    std::vector<ObjRef> arrEatItemCache;
    glm::vec3 targetLocalPosition{0};
    float fCurSpeed = fInitSpeed;
    ClipRef eatObstacleAC, collideLineAC, levelWinAC, dieAC;
    ObjRef snakeHeadObj;
    engine::Ref<engine::AudioSource> snakeAudioSource;
    ObjRef fReliveCircle;
    ParticleRef SnakeParticle, DieParticle, CollideLineParticle, EatEndParticle, bigExplodePS;
    ObjRef YanHuaObj;
    float fTargetSnakeLen = fInitSnakeLen;
    float fCurSnakeLen = fInitSnakeLen;
    ObjRef lastBody;
    std::vector<glm::vec3> lastBodyPos;

    Snake() = default;
    Snake(const Snake& other) = default;

    void initColor();
    static bool isNewbeeColor();
    void ChangeColor(const engine::Color& c, bool bInit);
    void calSnakeShape();
    static float calSnakeSize(int iScore);
    static float targetLengthFor(int iScore);
    void adjustSize(float fSize);
    void calCurSpeed();
    static float speedFor(int n);
    void gameOver();
    void forceGameOver();
    void playDeadEffect();
    void playEatItemEffect();
    static void vibrate();
    static bool isPullItem(const engine::GameObject* item);

    // The moving head, and the colour it shows.
    engine::GameObject* head() const;
    engine::Color headColour() const;
    // The head's turn about z, in degrees, for a step from `from` to `to`; a step straight up, or
    // none, leaves it upright.
    static float headAngle(glm::vec3 from, glm::vec3 to);
    // Spherical interpolation of two positions: direction and length in turn.
    static glm::vec3 slerp(glm::vec3 a, glm::vec3 b, float t);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    // What one touch did: nothing more to do, or the frame's game has ended.
    bool touch(engine::Collider2D& other);
    void move(engine::GameObject& head, float dt);
    void growBody(engine::GameObject& head);
    void redraw(const ObjRef& line, const std::vector<glm::vec3>& points) const;
    engine::GameObject* newBody(const engine::Color& c);
    static void paintBody(engine::GameObject& line, const engine::Color& c);
    void playAt(const ParticleRef& particle, const engine::Color& c) const;
    void play(const ClipRef& clip) const;
};

// An eaten block: pulled into the head and hidden, or at a level win shot out above it again.
class ColorEatItem : public engine::Behaviour<ColorEatItem> {
public:
    static constexpr float fPullTime = 0.3f;
    static constexpr float fHideDis = 0.15f;
    static constexpr float fShotTime = 2;
    static constexpr float fAlpha = 0.85f;

    float fBeginTime = 0;
    bool bPull = false;
    bool bShot = false;
    engine::Ref<engine::GameObject> snakeHead;
    float fOrigDis = 100;
    glm::vec3 vOrigScale{1};
    float fCurScale = 1;
    glm::vec3 vShotTargetPos{0};

    void beginPull(engine::GameObject* head);
    void beginShot(engine::GameObject* head, int iAllNum);
    void hide();
    static float shotScale(int iAllNum);
    void update() override;
};

}  // namespace color
