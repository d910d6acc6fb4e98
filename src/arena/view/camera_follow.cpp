/*
 * Keeps the camera over the followed snake and sets its zoom along one of two paths, depending on
 * the match mode. Outside Royale a repeating check turns the snake's length into a scale; in
 * Royale the late update moves the scale towards the telescope's or the normal one. Both paths end
 * in setScale. The snake may be set before or after start, and the camera stays put until it is.
 */
#include "arena/view/camera_follow.hpp"

#include "arena/match/fight_manager.hpp"
#include "arena/snake/body_manager.hpp"
#include "config/game_config.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"

#include <algorithm>

namespace {

// The length zoom works in bands that join without a step; past the last the zoom stays.
constexpr int kLastBandEnd = 20000;

}  // namespace

// Each band ends where the next begins: 2000 gives 1.25, 6000 gives 1.5, and just under 20000
// comes close to 2. From 20000 on, the 0 is a signal to the caller and not a scale.
float CameraFollow::scaleForLength(int bodyLen) {
    const float l = static_cast<float>(bodyLen);
    if (bodyLen < 2000) return 1.0f + (l / 4000.0f) * 0.5f;
    if (bodyLen < 6000) return 1.25f + ((l - 2000.0f) / 8000.0f) * 0.5f;
    if (bodyLen < kLastBandEnd) return 1.5f + ((l - 6000.0f) / 14000.0f) * 0.5f;
    return 0;
}

void CameraFollow::awake() { _instance = engine::Ref<CameraFollow>(this); }

void CameraFollow::onDestroy() {
    // A newer follower may already have registered itself, and its entry must survive the end of
    // this one.
    if (_instance->get() == this) _instance = engine::Ref<CameraFollow>();
}

void CameraFollow::start() {
    takeBodyManager();
    if (FightManager::mode == GameConfig::pveRoyaleMode)
        setRoyaleCameraScale(fRoyaleNormalScale);
    else
        invokeRepeating("countTimeRepeat", 2, 2, &CameraFollow::countTimeRepeat);
}

void CameraFollow::follow(engine::GameObject& snakeRoot) {
    headAll = &snakeRoot;
    // Online, the player's snake comes after the follower has started.
    if (started()) takeBodyManager();
}

void CameraFollow::takeBodyManager() {
    engine::GameObject* root = headAll.get();
    engine::GameObject* head = root ? root->find("head") : nullptr;
    playerBodyManager = head ? head->getComponent<BodyManager>() : nullptr;
}

void CameraFollow::setScale(float scale) {
    // Zoom is the inverse of the scale, so 1.25 becomes 0.8 and more of the arena fits in. The
    // scale must not be 0.
    if (engine::Camera* camera = getComponent<engine::Camera>()) camera->zoom = 1.0f / scale;
}

void CameraFollow::setRoyaleCameraScale(float scale) {
    fRoyaleCameraScale = scale;
    setScale(scale);
}

void CameraFollow::setRoyaleTelescopeEndTime() {
    fRoyaleTelescopeEndTime = engine::Time::time() + kTelescopeSeconds;
}

void CameraFollow::countTimeRepeat() {
    if (!headAll) return;
    if (!playerBodyManager) takeBodyManager();
    const BodyManager* body = playerBodyManager.get();
    if (!body) return;
    const int length = body->bodyLen;
    // Only a growth of 4 % or more changes the view, and it never narrows again.
    if (static_cast<float>(lastBodyLen) * 1.04f > static_cast<float>(length)) return;
    // After a reading of 1000 the next one taken is at about 1040.
    lastBodyLen = length;
    if (const float scale = scaleForLength(length); scale > 0) setScale(scale);
}

void CameraFollow::lateUpdate() {
    engine::GameObject* target = headAll.get();
    if (!target) return;
    // Where the snake is drawn this frame, not where its last step left it, or the view shakes.
    const glm::vec3 at = target->transform().blendedPosition(engine::Time::stepBlend());
    transform().setPosition({at.x, at.y, kCameraZ});
    if (FightManager::mode == GameConfig::pveRoyaleMode) telescopeZoom();
}

void CameraFollow::telescopeZoom() {
    const float rate = fChangeTime / (fRoyaleMaxScale - fRoyaleNormalScale);
    const float step = rate * engine::Time::deltaTime();
    float scale = fRoyaleCameraScale;
    if (engine::Time::time() <= fRoyaleTelescopeEndTime) {
        if (scale >= fRoyaleMaxScale) return;
        // The clamp lands the last step exactly on the limit, so a long frame cannot overshoot and
        // later frames return early.
        scale = std::min<float>(fRoyaleMaxScale, scale + step);
    } else {
        if (scale <= fRoyaleNormalScale) return;
        scale = std::max<float>(fRoyaleNormalScale, scale - step);
    }
    setRoyaleCameraScale(scale);
}
