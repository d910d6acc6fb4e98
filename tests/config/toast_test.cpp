/*
 * Checks the queue, timing and size of the toast, built here by hand from a root, a pill and a
 * label. ShowMessage puts a message up or queues it, the animator's "show" bool moves the pill in
 * and out, and a queued message that has waited too long is dropped when its turn comes.
 */
#include "config/toast.hpp"

#include "services_fixture.hpp"

#include "engine/anim/animator.hpp"
#include "engine/anim/clips.hpp"

#include <string>
#include <vector>

namespace {

struct ToastTest : testing_support::ServicesFixture {
    Toast* toast = nullptr;
    engine::Animator* anim = nullptr;

    ToastTest() {
        // The root carries the animator and the toast and stays active, while the pill below it is
        // what gets switched off between messages.
        engine::GameObject& root = place(canvas(), "toast", 160, 1000, 400, 80);
        engine::GameObject& pill = place(root, "background", 0, 0, 400, 80);
        pill.addComponent<engine::Image>("ui/toast");
        engine::GameObject& text = createUiObject("message", pill);
        text.getComponent<engine::RectTransform>()->stretch();
        text.addComponent<engine::Label>("", 30);
        // The way from "hide" straight to "show" lets a message follow another without passing
        // through Idle.
        anim = &root.addComponent<engine::Animator>(engine::AnimatorBuilder()
                                                        .state("Idle")
                                                        .state("show", engine::popIn())
                                                        .state("hide", engine::popOut())
                                                        .when("show", true, "Idle", "show")
                                                        .when("show", true, "hide", "show")
                                                        .when("show", false, "show", "hide"));
        toast = &root.addComponent<Toast>();
        toast->backgroundTransform =
            engine::Ref<engine::RectTransform>(pill.getComponent<engine::RectTransform>());
        toast->messageTransform =
            engine::Ref<engine::RectTransform>(text.getComponent<engine::RectTransform>());
        pill.setActive(false);
        frame();
    }
    // The toast's text while it is up, else "".
    std::string up() {
        // isShowing stays true while the pill is being hidden, so the old text is still reported
        // during the hide animation.
        if (!toast->isShowing) return "";
        return toast->messageTransform->gameObject().getComponent<engine::Label>()->text();
    }
};

TEST_F(ToastTest, OneAtATimeAndStaleOnesAreDropped) {
    EXPECT_EQ(Toast::instance.get().get(), toast);
    toast->ShowMessage("first", 2);
    toast->ShowMessage("second", 2);
    toast->ShowMessage("third", 2);
    EXPECT_EQ(up(), "first");
    seconds(1);
    // Queued at 1 s, this one has waited about 1.75 s when the first is gone, against 2.75 s for
    // the two before it, so it alone is still fresh enough.
    toast->ShowMessage("a second later", 2);
    // Up for two seconds, hidden by 2.75: the two queued with the first are stale by then.
    seconds(1.7f);
    EXPECT_EQ(up(), "first");
    EXPECT_EQ(anim->currentState(), "hide");
    seconds(0.1f);
    EXPECT_EQ(up(), "a second later");
    EXPECT_TRUE(toast->queue.empty());
    // A little more than the 2.75 s that a message of two seconds takes from start to end.
    seconds(2.8f);
    EXPECT_EQ(up(), "");
    EXPECT_FALSE(toast->backgroundTransform->gameObject().activeSelf());
}

TEST_F(ToastTest, ThePillFitsTheTextOnTheFrameAfter) {
    toast->ShowMessage("No more parking place!", 2);
    EXPECT_TRUE(toast->backgroundTransform->gameObject().activeSelf());
    EXPECT_TRUE(anim->getBool("show"));
    // The size is not checked straight after the call, because the pill is fitted to the new text
    // a frame later.
    frame(2);
    const float textWidth =
        toast->messageTransform->gameObject().getComponent<engine::Label>()->preferredWidth();
    EXPECT_GT(textWidth, 0);
    EXPECT_FLOAT_EQ(toast->backgroundTransform->sizeDelta.x, textWidth + Toast::kPillPadding);
}

}  // namespace
