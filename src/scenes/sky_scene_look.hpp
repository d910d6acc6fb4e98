// Looks of the sky scene that the rules know nothing of: tiles shaded a step apart in a chequer,
// so rows and lanes read at speed, and the snake's shadow with the mark where a jump comes down.
#pragma once

#include "engine/core/color.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"

namespace scenes {

// Tints the tile's box (its child "tile") by the parity of its lane and row each time the tile is laid.
class SkyTileShade : public engine::Behaviour<SkyTileShade> {
public:
    engine::Color even = engine::kWhite, odd = engine::kWhite;
    void onEnable() override;
};

// Keeps a dark disc on the track under the head and, while the head is in the air, a ring where
// it will land.
class SkyShadow : public engine::Behaviour<SkyShadow> {
public:
    engine::Ref<engine::GameObject> landing;
    void start() override;
    void fixedUpdate() override;

private:
    void place();
};

// The snake's line, drawn through the body where the body is drawn: the rules lay the line at each
// physics step, and this lays it again each frame through the positions blended between steps,
// so it glides with the body instead of jumping ahead of it.
class SkyLineGlide : public engine::Behaviour<SkyLineGlide> {
public:
    void lateUpdate() override;
};

}  // namespace scenes
