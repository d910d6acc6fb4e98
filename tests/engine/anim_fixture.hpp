// What the animation tests share: a runtime with an empty scene, and small stand-ins for the
// drawn things that animations touch.
#pragma once

#include "engine/anim/sprite_slot.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/tintable.hpp"
#include "engine/scene/runtime.hpp"

#include <gtest/gtest.h>

#include <string>

namespace animtest {

struct Swatch : engine::Behaviour<Swatch>, engine::Tintable {
    engine::Color c{1, 1, 1, 1};
    engine::Color color() const override { return c; }
    void setColor(const engine::Color& to) override { c = to; }
};

struct Picture : engine::Behaviour<Picture>, engine::SpriteSlot {
    std::string name = "plane_1";
    std::string shownSprite() const override { return name; }
    void showSprite(std::string_view to) override { name = to; }
};

struct AnimFixture : ::testing::Test {
    engine::Runtime rt;
    AnimFixture() {
        rt.registerScene("s", [](engine::Scene&) {});
        rt.loadSceneNow("s");
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.frame();
    }
};

}  // namespace animtest
