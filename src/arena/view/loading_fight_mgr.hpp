// The loading spinner: once a scene change has begun it shows and turns until its scene goes. A
// start that is refused stops it again.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"

class LoadingFightMgr : public engine::Behaviour<LoadingFightMgr> {
public:
    static inline engine::ClassState<engine::Ref<LoadingFightMgr>> _instance{};

    // The object that shows while loading; its child "spinner", when there is one, is what turns.
    engine::Ref<engine::GameObject> loadingSprite;
    bool bLoad = false;
    float rotateSpeed = 150;  // degrees per second

    void beginLoad();
    // The load did not happen after all: the spinner hides and stands still.
    void endLoad();

    void awake() override;
    void update() override;
    void onDestroy() override;
};
