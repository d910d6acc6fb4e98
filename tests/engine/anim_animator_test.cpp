/*
 * Checks the animator: states that play clips, transitions by trigger, bool or end of clip, and
 * the way a clip's tracks are laid over an object's own values. An AnimatorBuilder describes the
 * states and transitions, the component runs them, and the tests step frames of 1/60 s and read
 * the transforms and paints. A state's first pose is applied in the call that enters it, without
 * waiting for a frame, and what the tracks changed is given back when a state without them begins.
 */
#include "anim_fixture.hpp"

#include "engine/anim/animator.hpp"
#include "engine/anim/clips.hpp"

#include <glm/gtc/quaternion.hpp>

using namespace engine;
using animtest::AnimFixture;
using animtest::Picture;
using animtest::Swatch;

namespace {

using AnimatorTest = AnimFixture;

// The dialog's animator: it rests in Idle, "show" pops it in, "hide" pops it out and holds there
// until the dialog is gone.
AnimatorBuilder dialogAnimator() {
    // The triggers name the state they leave: "hide" works from "show" alone, so setting it in
    // Idle moves nothing. There is no way out of "hide", so only a direct play can leave it.
    return AnimatorBuilder()
        .state("Idle")
        .state("show", popIn(0.3f))
        .state("hide", popOut(0.2f))
        .trigger("show", "Idle", "show")
        .trigger("hide", "show", "hide");
}

TEST_F(AnimatorTest, AStatePlaysToItsEndAndExitsToTheNext) {
    GameObject& plane = createObject("plane");
    auto& anim = plane.addComponent<Animator>(AnimatorBuilder()
                                                  .state("Idle")
                                                  .state("Merge", Clip().scale({{0, 1}, {0.5f, 2}}))
                                                  .state("MergeDone", Clip(0.25f))
                                                  .after("Merge", "MergeDone")
                                                  .after("MergeDone", "Idle"));
    anim.play("Merge");
    // 15 frames are 0.25 s, half of the way from 1 to 2, so the scale is 1.5.
    frames(15);
    EXPECT_TRUE(anim.isInState("Merge"));
    EXPECT_NEAR(plane.transform().localScale().x, 1.5f, 1e-4f);
    // Stops at frame 29, one short of the clip's end, so that the next single frame must make the
    // change.
    frames(14);
    EXPECT_TRUE(anim.isInState("Merge"));
    frames(1);  // 0.5 s
    EXPECT_EQ(anim.currentState(), "MergeDone");
    EXPECT_NEAR(anim.stateTime(), 0, 1e-4f);
    EXPECT_FLOAT_EQ(plane.transform().localScale().x, 1);  // a state without the track puts the rest back
    // MergeDone has no tracks but a length of 0.25 s, and so holds for 15 frames before it goes on
    // to Idle.
    frames(15);
    EXPECT_TRUE(anim.isInState("Idle"));
}

TEST_F(AnimatorTest, ClipsAreLaidOverTheRestPoseAndGameWritesBecomeTheRest) {
    GameObject& plane = createObject("plane");
    plane.transform().setLocalScale(0.6f);
    plane.transform().setLocalPosition({2, 0, 0});
    auto& anim = plane.addComponent<Animator>(
        AnimatorBuilder().state("Idle").state("Bob", Clip(1).scale({{0, 2}}).move({{0, {0, 1, 0}}}).loop()));
    // The scale track multiplies the rest, 0.6 by 2 to 1.2, while the move track adds to it,
    // (2,0,0) and (0,1,0) to (2,1,0).
    anim.play("Bob");
    EXPECT_FLOAT_EQ(plane.transform().localScale().x, 1.2f);
    EXPECT_EQ(plane.transform().localPosition(), glm::vec3(2, 1, 0));
    frames(3);
    EXPECT_FLOAT_EQ(plane.transform().localScale().x, 1.2f);  // no creeping from frame to frame
    plane.transform().setLocalPosition({5, 5, 0});            // dragged by the player
    // The written (5,5,0) is taken as the new rest and the offset laid over it again, giving
    // (5,6,0). Idle then returns to the written place and not to the first one.
    frames(1);
    EXPECT_EQ(plane.transform().localPosition(), glm::vec3(5, 6, 0));
    anim.play("Idle");
    EXPECT_EQ(plane.transform().localPosition(), glm::vec3(5, 5, 0));
    EXPECT_FLOAT_EQ(plane.transform().localScale().x, 0.6f);
}

TEST_F(AnimatorTest, ATriggerMovesIdleToShowAtOnceAndIsUsedUp) {
    GameObject& dialog = createObject("dialog");
    auto& paint = dialog.addComponent<Swatch>();
    auto& anim = dialog.addComponent<Animator>(dialogAnimator());
    ASSERT_TRUE(anim.restsIn("Idle"));
    EXPECT_TRUE(anim.isInState("Idle"));

    anim.setTrigger("show");
    // Taken in the call, so the frame drawn next shows the start of the pop and not the full panel.
    EXPECT_TRUE(anim.isInState("show"));
    EXPECT_FLOAT_EQ(dialog.transform().localScale().x, 0.8f);
    EXPECT_FLOAT_EQ(paint.c.a, 0);
    // 30 frames are 0.5 s, well past the 0.3 s of the clip.
    frames(30);
    EXPECT_TRUE(anim.isInState("show"));  // holds its last pose
    EXPECT_FLOAT_EQ(dialog.transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(paint.c.a, 1);

    // play jumps to a state without a transition. Had the trigger stayed set, the frames after it
    // would have moved Idle to "show" again.
    anim.play("Idle");
    frames(2);
    EXPECT_TRUE(anim.isInState("Idle"));  // the trigger was used up

    // A trigger no transition takes stays set until reset.
    anim.setTrigger("hide");
    EXPECT_TRUE(anim.isInState("Idle"));
    // Without the reset, the waiting "hide" would close the panel as soon as "show" was entered.
    anim.resetTrigger("hide");
    anim.setTrigger("show");
    frames(20);
    EXPECT_TRUE(anim.isInState("show"));
    anim.setTrigger("hide");
    EXPECT_TRUE(anim.isInState("hide"));
    // 12 frames are the full 0.2 s of the clip, so the panel is at its last pose: clear and at 0.8
    // of its size.
    frames(12);
    EXPECT_NEAR(paint.c.a, 0, 1e-6f);
    EXPECT_FLOAT_EQ(dialog.transform().localScale().x, 0.8f);
}

TEST_F(AnimatorTest, PanelsShownOrFilledAfterTheAnimatorStillStartFromTheFirstPose) {
    // Shown after the state was chosen: the pose is there before any frame runs.
    GameObject& hidden = createObject("hidden");
    hidden.setActive(false);
    auto& anim = hidden.addComponent<Animator>(dialogAnimator());
    // The state is chosen while the object is inactive, and the pose must be in place once it is
    // activated.
    anim.play("show");
    hidden.setActive(true);
    EXPECT_FLOAT_EQ(hidden.transform().localScale().x, 0.8f);

    // Paints and children made after the animator are found when a state begins.
    GameObject& dialog = createObject("dialog");
    auto& late = dialog.addComponent<Animator>(dialogAnimator());
    // The animator has already run a frame in Idle before the paints exist, so targets gathered
    // once at its start would miss them.
    frames(1);
    auto& back = dialog.addComponent<Swatch>();
    auto& label = createObject("label", &dialog).addComponent<Swatch>();
    late.setTrigger("show");
    EXPECT_FLOAT_EQ(back.c.a, 0);
    EXPECT_FLOAT_EQ(label.c.a, 0);
}

TEST_F(AnimatorTest, ABoolMovesTheToastInAndOut) {
    GameObject& toast = createObject("toast");
    auto& anim = toast.addComponent<Animator>(AnimatorBuilder()
                                                  .state("Idle")
                                                  .state("in", popIn())
                                                  .state("out", popOut())
                                                  .when("show", true, "Idle", "in")
                                                  .when("show", true, "out", "in")
                                                  .when("show", false, "in", "out"));
    EXPECT_FALSE(anim.getBool("show"));
    // With the bool false, Idle has no transition to take, so it must still be there after some
    // frames.
    frames(5);
    EXPECT_TRUE(anim.isInState("Idle"));
    anim.setBool("show", true);
    EXPECT_TRUE(anim.getBool("show"));
    frames(60);
    EXPECT_TRUE(anim.isInState("in"));  // a bool, unlike a trigger, is not used up
    anim.setBool("show", false);
    EXPECT_TRUE(anim.isInState("out"));
    frames(60);
    EXPECT_TRUE(anim.isInState("out"));
    // Goes from "out" straight back to "in" in the call, as the toast need not pass through Idle
    // to be shown again.
    anim.setBool("show", true);
    EXPECT_TRUE(anim.isInState("in"));
}

TEST_F(AnimatorTest, StateLengths) {
    GameObject& o = createObject("o");
    // Without a given length a clip lasts until its last key, so "keys" is 0.7 s although it
    // starts at 0.1. A given length wins over the keys: "held" is 2 s with its last key at 0.5. A
    // state with no clip, or one that does not exist, has length 0.
    auto& anim = o.addComponent<Animator>(AnimatorBuilder()
                                              .state("Idle")
                                              .state("hide", popOut(0.45f))
                                              .state("keys", Clip().move({{0.1f, {}}, {0.7f, {1, 0, 0}}}))
                                              .state("held", Clip(2).fade({{0, 0}, {0.5f, 1}})));
    const struct {
        const char* state;
        float length;
    } cases[] = {{"Idle", 0}, {"hide", 0.45f}, {"keys", 0.7f}, {"held", 2}, {"missing", 0}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(anim.stateLength(c.state), c.length) << c.state;
}

TEST_F(AnimatorTest, TracksDriveChildrenAndGiveThemBackOnLeaving) {
    GameObject& panel = createObject("panel");
    GameObject& icon = createObject("icon", &panel);
    GameObject& star = createObject("star", &icon);
    GameObject& badge = createObject("badge", &panel);
    auto& iconPaint = icon.addComponent<Swatch>();
    auto& starPaint = star.addComponent<Swatch>();
    // A colour other than white, so that multiplying by the tint can be told from replacing the
    // colour.
    starPaint.c = {1, 0.5f, 0, 0.8f};
    auto& picture = icon.addComponent<Picture>();
    badge.setActive(false);
    auto& anim = panel.addComponent<Animator>(AnimatorBuilder().state("Idle").state(
        "MergePlane", Clip(1)
                          .tint("icon", {{0, {1, 1, 1, 1}}, {1, {0, 1, 1, 1}}})
                          .fade("icon", {{0, 1}, {1, 0.5f}})
                          .rotate("icon", {{0, 0}, {1, 90}})
                          .active("badge", {{0, false}, {0.5f, true}})
                          .sprite("icon", {{0, "plane_1"}, {0.5f, "plane_2"}})));
    anim.play("MergePlane");
    // 0.5 s lands exactly on the second keys of the active and sprite tracks, which therefore
    // count from their own time on.
    frames(30);  // half way
    EXPECT_TRUE(badge.activeSelf());
    EXPECT_EQ(picture.name, "plane_2");
    EXPECT_NEAR(iconPaint.c.r, 0.5f, 1e-4f);
    // Tint and fade work together on the alpha: the tint leaves it at 1 and the fade is half way
    // from 1 to 0.5, so 0.75. For the star this multiplies its own 0.8 to 0.6.
    EXPECT_NEAR(iconPaint.c.a, 0.75f, 1e-4f);
    EXPECT_NEAR(starPaint.c.r, 0.5f, 1e-4f);  // tints reach everything below the target
    EXPECT_NEAR(starPaint.c.g, 0.5f, 1e-4f);
    EXPECT_NEAR(starPaint.c.a, 0.6f, 1e-4f);
    EXPECT_NEAR(glm::degrees(glm::roll(icon.transform().localRotation())), 45, 1e-3f);

    // Leaving for a state without tracks gives everything back in the call: active flag, sprite,
    // colours and rotation.
    anim.play("Idle");
    EXPECT_FALSE(badge.activeSelf());
    EXPECT_EQ(picture.name, "plane_1");
    EXPECT_EQ(iconPaint.c, Color(1, 1, 1, 1));
    EXPECT_EQ(starPaint.c, Color(1, 0.5f, 0, 0.8f));
    EXPECT_NEAR(glm::roll(icon.transform().localRotation()), 0, 1e-6f);
}

TEST_F(AnimatorTest, LoopingClipsWrapAndEndTransitionsComeAtTheFirstLoopEnd) {
    GameObject& arrow = createObject("arrow");
    auto& anim = arrow.addComponent<Animator>(
        AnimatorBuilder()
            .state("Idle")
            .state("spin", Clip(1).rotate({{0, 0}, {1, 360}}).loop())
            .state("bounce", Clip(0.5f).move({{0, {}}, {0.5f, {0, 1, 0}}}).loop())
            .after("bounce", "Idle"));
    anim.play("spin");
    // One whole turn and a quarter of the next: 0.25 of 360 degrees is 90. With no end transition
    // the state goes on looping.
    frames(75);  // 1.25 s
    EXPECT_TRUE(anim.isInState("spin"));
    EXPECT_NEAR(glm::degrees(glm::roll(arrow.transform().localRotation())), 90, 1e-2f);
    anim.play("bounce");
    // One frame short of the 0.5 s loop; the next frame ends it, and the end transition is taken
    // although the clip loops.
    frames(29);
    EXPECT_TRUE(anim.isInState("bounce"));
    frames(1);
    EXPECT_TRUE(anim.isInState("Idle"));
}

TEST_F(AnimatorTest, RealTimeAnimatorsRunWhileTheGameIsPaused) {
    GameObject& a = createObject("game");
    GameObject& b = createObject("menu");
    // Both animators get the same clip, so the clock they run on is what makes the difference
    // below.
    auto clip = Clip(1).move({{0, {}}, {1, {1, 0, 0}}});
    auto& game = a.addComponent<Animator>(AnimatorBuilder().state("Idle").state("go", clip));
    auto& menu = b.addComponent<Animator>(AnimatorBuilder().state("Idle").state("go", clip));
    menu.useRealTime();
    game.play("go");
    menu.play("go");
    rt.setPaused(true);
    // Half a second of real time: the menu is half way along its one-second move, while the paused
    // game has not left its start.
    frames(30);
    EXPECT_FLOAT_EQ(a.transform().localPosition().x, 0);
    EXPECT_NEAR(b.transform().localPosition().x, 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, CopiesAnimateTheirOwnChildren) {
    GameObject& tmpl = rt.activeScene()->createTemplate("box");
    rt.activeScene()->create("lid", &tmpl);
    // The track names its target "lid", and each copy must find the lid among its own children,
    // not the one in the template.
    tmpl.addComponent<Animator>(AnimatorBuilder()
                                    .state("Idle")
                                    .state("open", Clip(0.5f).move("lid", {{0, {}}, {0.5f, {0, 1, 0}}}))
                                    .trigger("open", "Idle", "open"));
    GameObject& a = instantiate(tmpl);
    GameObject& b = instantiate(tmpl);
    frames(1);
    a.getComponent<Animator>()->setTrigger("open");
    // 30 frames are the whole 0.5 s of the clip, so the opened lid is at its last key while the
    // other copy and the template have not moved.
    frames(30);
    EXPECT_EQ(a.find("lid")->transform().localPosition(), glm::vec3(0, 1, 0));
    EXPECT_EQ(b.find("lid")->transform().localPosition(), glm::vec3(0));
    EXPECT_EQ(tmpl.find("lid")->transform().localPosition(), glm::vec3(0));
    EXPECT_TRUE(b.getComponent<Animator>()->isInState("Idle"));
}

}  // namespace
