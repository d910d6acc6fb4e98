// The screen fader: a dark cover over everything that fades in before a scene is left behind
// ("fade_out") and away again once the next one is up ("fade_in", given by itself when it sees the
// scene change). It lives on the interface's overlay for the whole run.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scenes {

class ScreenFader : public engine::Behaviour<ScreenFader> {
public:
    static constexpr float kFadeSeconds = 0.35f;
    // Dark for this long without a new scene, it clears anyway rather than hide a game that
    // stayed where it was.
    static constexpr float kLongestDark = 1.5f;

    // The utilities darken the screen through it before a load.
    void awake() override;
    void update() override;

private:
    // An object of the scene that was up last frame; it reads as empty once that scene is gone.
    engine::Ref<engine::GameObject> sceneMark_;
    bool marked_ = false;
};

// The fader on the overlay, made the first time.
ScreenFader& ensureScreenFader(engine::GameObject& overlay);

}  // namespace scenes
