/*
 * Drives the screen fader through a scene load and through a load that never comes, reading its
 * animator's state and the alpha of its image. The fixture makes the fader on the overlay and runs
 * one frame before a test sets the trigger.
 */
#include "scenes/screen_fader.hpp"

#include "../engine/ui_fixture.hpp"

#include "engine/anim/animator.hpp"
#include "engine/ui/image.hpp"

namespace {

struct ScreenFaderTest : testing_support::UiFixture {
    scenes::ScreenFader* fader = nullptr;
    engine::Animator* anim = nullptr;
    ScreenFaderTest() {
        rt.registerScene("next", [](engine::Scene& s) { s.create("somethingNew"); });
        engine::createObject("somethingOld");
        fader = &scenes::ensureScreenFader(ui.overlay());
        anim = fader->getComponent<engine::Animator>();
        frame();
    }
    float darkness() const { return fader->getComponent<engine::Image>()->tint.a; }
};

TEST_F(ScreenFaderTest, DarkensBeforeALoadAndClearsWhenTheNextSceneIsUp) {
    // Asking again must return the same fader, not lay a second one over it.
    EXPECT_EQ(&scenes::ensureScreenFader(ui.overlay()), fader);
    EXPECT_FLOAT_EQ(darkness(), 0);
    anim->setTrigger("fade_out");
    frame(24);
    EXPECT_EQ(anim->currentState(), "ScreenFader_Out");
    EXPECT_FLOAT_EQ(darkness(), 1);
    rt.loadScene("next");
    frame(2);
    EXPECT_EQ(anim->currentState(), "ScreenFader_In");
    frame(30);
    EXPECT_EQ(anim->currentState(), "Idle");
    EXPECT_FLOAT_EQ(darkness(), 0);

    // A load that never comes does not leave the screen dark.
    anim->setTrigger("fade_out");
    // Counted at 60 frames a second: the longest dark time, then 40 frames, about 0.67 s, to get
    // back to Idle.
    frame(static_cast<int>(scenes::ScreenFader::kLongestDark * 60) + 40);
    EXPECT_EQ(anim->currentState(), "Idle");
}

}  // namespace
