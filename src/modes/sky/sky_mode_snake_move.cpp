/*
 * Drives the snake by recording where the head has been and placing the other parts back along
 * that trail. While playing, a fixed step sets the speed, moves the head and calls layBody; after
 * a fall only the sinking remains. update keeps the finger's anchor in lastXmouse, which moveHead
 * turns into sideways shifts. resetSnakeToBeginPos must have built the body before a step can move
 * it, and setJumpEndTime and setFallEndTime open timed windows that the steps read.
 */
#include "modes/sky/sky_mode_snake_move.hpp"

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/render/line_renderer.hpp"
#include "modes/sky/sky_mode_camera_manager.hpp"
#include "modes/sky/sky_mode_game_config.hpp"
#include "modes/sky/sky_mode_game_manager.hpp"
#include "modes/sky/sky_mode_generator.hpp"
#include "modes/sky/sky_mode_snake_body.hpp"

#include <algorithm>
#include <cmath>

namespace {

using GM = SkyModeGameManager;
// Allows 100 trail points per part. Short steps leave points close together, so the trail must
// hold many more points than there are parts.
constexpr std::size_t kMaxPath = static_cast<std::size_t>(SkyModeGameConfig::iMaxBodyNum) * 100;
constexpr float kLineDrop = 0.1f;
constexpr const char* kFace = "face";

}  // namespace

float SkyModeSnakeMove::getLevelSpeed(int level) {
    // Each level adds a hundredth: level 50 runs 0.5 faster than iSpeed.
    return static_cast<float>(SkyModeGameConfig::iSpeed) + static_cast<float>(level) / 100.0f;
}

void SkyModeSnakeMove::awake() {
    _instance = engine::Ref<SkyModeSnakeMove>(this);
    snakeAudioSource = engine::Ref<engine::AudioSource>(getComponent<engine::AudioSource>());
}

void SkyModeSnakeMove::onDestroy() {
    // A newer instance may have taken the slot already; only the one it names clears it.
    if (_instance->get() == this) _instance = engine::Ref<SkyModeSnakeMove>();
}

void SkyModeSnakeMove::start() { resetSnakeToBeginPos(); }

engine::GameObject* SkyModeSnakeMove::head() const {
    return snakeBodyList.empty() ? nullptr : snakeBodyList.front().get();
}

float SkyModeSnakeMove::pointerX() const {
    const float w = engine::Input::screenSize().x;
    // Half way across the screen, a worldWidth of 6 gives 3. A screen width of zero gives 0
    // instead of a division by zero.
    return w > 0 ? engine::Input::pointerPosition().x * worldWidth / w : 0;
}

void SkyModeSnakeMove::resetSnakeToBeginPos() {
    arrPath.clear();
    const engine::GameObject* original = snakeBody.get();
    // With dead references dropped first, every index below the size names a live part, which the
    // loop reuses instead of making a copy.
    std::erase_if(snakeBodyList, [](const ObjRef& r) { return !r.get(); });
    for (int i = 0; i < SkyModeGameConfig::iMaxBodyNum; ++i) {
        const glm::vec3 at{0, fDefaultBodyH, -SkyModeGameConfig::fMinBodyDistance * static_cast<float>(i)};
        engine::GameObject* part = nullptr;
        if (static_cast<std::size_t>(i) < snakeBodyList.size()) {
            part = snakeBodyList[static_cast<std::size_t>(i)].get();
        } else if (original) {
            part = &engine::instantiate(*original, at, glm::quat(1, 0, 0, 0), &gameObject());
            snakeBodyList.emplace_back(*part);
        }
        if (!part) break;
        part->transform().setPosition(at);
        part->transform().snap();
        arrPath.push_back(at);
        if (i == 0) continue;
        // Only the head meets the course.
        if (auto* c = part->getComponent<engine::SphereCollider>()) engine::destroy(*c);
        if (auto* b = part->getComponent<SkyModeSnakeBody>()) engine::destroy(*b);
        // The head alone wears the face.
        if (engine::GameObject* face = part->find(kFace)) face->setActive(false);
    }
    if (engine::GameObject* line = snakeLine.get())
        if (auto* l = line->getComponent<engine::LineRenderer>()) l->setPositionCount(0);
    engine::GameObject* h = head();
    if (SkyModeCameraManager* cam = SkyModeCameraManager::_instance->get()) cam->setSnakeHead(h);
    if (SkyModeGenerator* gen = SkyModeGenerator::_instance->get()) gen->setSnakeHead(h);
    if (h) layBody(*h);
}

void SkyModeSnakeMove::startGame() {
    lastXmouse = pointerX();
    fCurSpeed = static_cast<float>(SkyModeGameConfig::iSpeed);
    // A negative end time lies before the clock, so no leap carries over from the last run.
    fJumpEndTime = -1;
    fFallEndTime = 0;
}

void SkyModeSnakeMove::updateCurSpeed() {
    if (GM::gameMode == GM::SkyMode::LEVEL)
        fCurSpeed = getLevelSpeed(GM::iModeLevel);
    else
        fCurSpeed =
            static_cast<float>(SkyModeGameConfig::iSpeed) + static_cast<float>(GM::SCORE.get()) / 100.0f;
}

void SkyModeSnakeMove::setFallEndTime() { fFallEndTime = engine::Time::time() + fFallDelayTime; }

void SkyModeSnakeMove::setJumpEndTime() { fJumpEndTime = engine::Time::time() + iJumpMaxTime; }

// Each frame and step

void SkyModeSnakeMove::update() {
    // Anchoring at the touch point keeps the head from jumping to the finger.
    if (engine::Input::pointerPressedThisFrame()) lastXmouse = pointerX();
    // A release and a new press can share a frame; the finger is then still down and keeps its
    // anchor.
    if (engine::Input::pointerReleasedThisFrame() && !engine::Input::pointerHeld()) lastXmouse = kNoFinger;
}

void SkyModeSnakeMove::fixedUpdate() {
    updateCurSpeed();
    engine::GameObject* h = head();
    if (!h || GM::bPause) return;
    if (GM::gameStatus == GM::GameStatus::PLAYING) {
        moveHead(*h);
        layBody(*h);
    } else if (GM::gameStatus == GM::GameStatus::GAMEOVER && engine::Time::time() < fFallEndTime) {
        glm::vec3 p = h->transform().localPosition();
        // Sinks at a third of the running speed: 2 units a second at speed 6.
        p.y -= engine::Time::fixedDeltaTime() * fCurSpeed / 3;
        h->transform().setLocalPosition(p);
        layBody(*h);
    }
}

void SkyModeSnakeMove::moveHead(engine::GameObject& h) {
    const float dt = engine::Time::fixedDeltaTime();
    const float now = engine::Time::time();
    const float v = fCurSpeed;
    glm::vec3 p = h.transform().localPosition();
    if (lastXmouse != kNoFinger) {
        const float x = pointerX();
        p.x += x - lastXmouse;
        // Storing x uses up the shift, so a further step with an unmoved pointer adds nothing.
        lastXmouse = x;
    }
    p.z += dt * v;
    if (fJumpEndTime >= now) {
        // t is the time since launch. The arc peaks 2 above the running height at t = 3/v and is
        // back down at t = 6/v, so a leap spans 6 units of track at any constant speed. At speed 6
        // that is the whole one-second window; a faster snake lands earlier, and the max below
        // holds it at running height.
        const float t = now - (fJumpEndTime - iJumpMaxTime);
        const float y = fDefaultBodyH + (4.0f / 3.0f) * v * t - (2.0f / 9.0f) * v * v * t * t;
        p.y = std::max(y, fDefaultBodyH);
    } else {
        p.y = fDefaultBodyH;
    }
    // An iXcnt of 5 would give 3, half a unit beyond half the lane count.
    const float edge = static_cast<float>(SkyModeGameConfig::iXcnt) / 2 + 0.5f;
    p.x = std::clamp(p.x, -edge, edge);
    h.transform().setLocalPosition(p);
}

// Walks the trail from the head backwards and marks a point at every gap of travelled length, so
// the parts follow bends instead of cutting them.
void SkyModeSnakeMove::layBody(engine::GameObject& h) {
    const glm::vec3 headAt = h.transform().position();
    arrPath.push_front(headAt);
    const std::size_t size = std::min<std::size_t>(snakeBodyList.size(), SkyModeGameConfig::iMaxBodyNum);
    const float gap = SkyModeGameConfig::fMinBodyDistance;
    std::vector<glm::vec3> points{headAt};
    float carried = 0;
    for (std::size_t i = 1; i < arrPath.size(); ++i) {
        if (points.size() >= size + 1) break;
        const glm::vec3 prev = arrPath[i - 1], next = arrPath[i];
        const float d = glm::length(next - prev);
        float f = carried + d;
        if (f >= gap) {
            // One pair of trail points can hold several marks: with gap 0.4, carried 0.3 and d
            // 0.6, f is 0.9, so k is 2, the marks fall at 1/6 and 5/6 of the way, and 0.1 carries
            // on.
            const int k = static_cast<int>(f / gap);
            for (int j = 1; j <= k; ++j)
                points.push_back(prev + (next - prev) * ((static_cast<float>(j) * gap - carried) / d));
            f -= static_cast<float>(k) * gap;
        }
        carried = f;
    }
    // A trail too short for all parts leaves the last ones where they are.
    const std::size_t n = std::min(points.size(), snakeBodyList.size());
    if (engine::GameObject* line = snakeLine.get())
        if (auto* l = line->getComponent<engine::LineRenderer>()) {
            l->setPositionCount(static_cast<int>(n));
            for (std::size_t i = 0; i < n; ++i)
                l->setPosition(static_cast<int>(i), points[i] - glm::vec3(0, kLineDrop, 0));
        }
    // Part 0 is the head, which was placed before the trail was laid.
    for (std::size_t i = 1; i < n; ++i) {
        const float dis = glm::length(points[i] - points[i - 1]);
        if (dis > 1.5f * gap) engine::Log::infof("too long i: {} dis: {}", i, dis);
        if (engine::GameObject* part = snakeBodyList[i].get()) part->transform().setPosition(points[i]);
    }
    while (arrPath.size() > kMaxPath) arrPath.pop_back();
}

// Sound and effects

void SkyModeSnakeMove::play(const ClipRef& clip) {
    if (engine::AudioSource* source = snakeAudioSource.get())
        if (clip.get()) source->playOneShot(clip);
}

void SkyModeSnakeMove::explodeAt(const glm::vec3& at) {
    if (const engine::GameObject* original = bigExplodePS.get()) {
        engine::GameObject& boom = engine::instantiate(*original, at, glm::quat(1, 0, 0, 0));
        // A copy of an inactive template starts inactive, so it is switched on before playing.
        boom.setActive(true);
        if (auto* ps = boom.getComponent<engine::ParticleSystem>()) ps->play();
    }
}

void SkyModeSnakeMove::dieEffect() {
    engine::GameObject* h = head();
    if (!h) return;
    play(dieAC);
    explodeAt(h->transform().position());
}

void SkyModeSnakeMove::eatFoodEffect() {
    engine::GameObject* h = head();
    if (!h) return;
    play(eatObstacleAC);
    if (engine::ParticleSystem* ps = SnakeParticle.get()) {
        // The same particle system serves every bite, so it is stopped before it moves to the head
        // and plays again.
        ps->stop(true);
        ps->transform().setPosition(h->transform().position());
        ps->transform().snap();
        ps->play();
    }
}

void SkyModeSnakeMove::jumpEffect() {
    if (!head()) return;
    play(collideLineAC);
}

void SkyModeSnakeMove::levelWinEffect() {
    engine::GameObject* h = head();
    if (!h) return;
    play(levelWinAC);
    explodeAt(h->transform().position());
}
