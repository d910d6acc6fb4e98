// The arena camera: it stays over the followed snake where that snake is drawn, and widens its view
// as the snake grows. In Royale the view only widens while a telescope is in use.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"

class BodyManager;

class CameraFollow : public engine::Behaviour<CameraFollow> {
public:
    static inline engine::ClassState<engine::Ref<CameraFollow>> _instance{};
    static inline engine::ClassState<float> fRoyaleCameraScale{1.0f};
    static inline engine::ClassState<float> fRoyaleMaxScale{1.5f};
    static inline engine::ClassState<float> fRoyaleNormalScale{1.0f};
    static inline engine::ClassState<float> fChangeTime{1.0f};
    // How long one telescope widens the view.
    static constexpr float kTelescopeSeconds = 10;
    static constexpr float kCameraZ = -100;

    engine::Ref<engine::GameObject> headAll;
    engine::Ref<BodyManager> playerBodyManager;
    int lastBodyLen = 0;
    float fRoyaleTelescopeEndTime = 0;

    // The view's scale for a snake of this length: 1 at the start, towards 2 for the longest.
    // None for lengths past the last band, which keep the zoom they have.
    static float scaleForLength(int bodyLen);

    // Set the snake to follow; also takes its body manager when the follower has started.
    void follow(engine::GameObject& snakeRoot);
    void setRoyaleCameraScale(float scale);
    void setRoyaleTelescopeEndTime();
    void countTimeRepeat();

    void awake() override;
    void start() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    void takeBodyManager();
    void telescopeZoom();
    void setScale(float scale);
};
