// The tutorial: one arrow at a time points at the next of the four first actions (buy, merge, send
// a plane to the runway, call it back), waiting while a panel is open. It is over once a plane has
// been called back.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/routine.hpp"

class GuideManager : public engine::Behaviour<GuideManager> {
public:
    static constexpr float kPanelWait = 0.5f;

    engine::Ref<engine::GameObject> buyGuide, mergeGuide, startGuide, returnGuide;

    void update() override;
    void UpdateAfter(float time);
    void HideGuides();

private:
    engine::Routine IEUpdateGuide(float time);
    void showOnly(engine::GameObject* arrow);
    // The merge and return arrows point at the planes they are about.
    void followPlanes();
};
