// Keeps the bat's aiming circle at the bat's true reach however big the snake has grown: the
// circle hangs under the snake's root, whose scale is the body scale, so it cancels that scale.
#pragma once

#include "engine/object/component.hpp"

class BatReachCircle : public engine::Behaviour<BatReachCircle> {
public:
    // The circle's scale in the world, against the art that it was drawn for.
    float fWorldScale = 1;

    void onEnable() override { fit(); }
    void lateUpdate() override { fit(); }

private:
    void fit();
};
