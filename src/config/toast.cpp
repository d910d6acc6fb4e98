/*
 * Shows queued notices one by one. Showing a notice sets isShowing and books Hide, Hide starts the
 * closing animation and books CompleteHiding, and that clears the flag and pulls the next notice.
 * A path that sets the flag must therefore reach CompleteHiding, or the queue stands still.
 */
#include "config/toast.hpp"

#include "config/timer.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/time.hpp"
#include "engine/object/game_object.hpp"
#include "engine/ui/label.hpp"

void Toast::awake() { instance = engine::Ref<Toast>(this); }

void Toast::onDestroy() {
    // Another toast may have registered since, and its reference must stay.
    if (instance.get() == this) instance = engine::Ref<Toast>();
}

void Toast::ShowMessage(const std::string& msg, float duration) {
    queue.push_back(AToast{msg, duration, engine::Time::time()});
    ShowOldestToast();
}

void Toast::ShowOldestToast() {
    while (!queue.empty() && !isShowing) {
        AToast next = queue.front();
        queue.pop_front();
        // With a limit of 2, a notice asked for at 10.0 and reached at 12.5 is skipped and the
        // loop tries the next.
        if (engine::Time::time() - next.requestTime > kStaleAfter) continue;
        show(next);
    }
}

void Toast::show(const AToast& toast) {
    setChildrenActive(true);
    setMessage(toast.msg);
    if (auto* anim = getComponent<engine::Animator>()) anim->setBool("show", true);
    invoke("Hide", toast.duration, &Toast::Hide);
    isShowing = true;
}

void Toast::setMessage(const std::string& msg) {
    engine::RectTransform* holder = messageTransform.get();
    engine::Label* label = holder ? holder->gameObject().getComponent<engine::Label>() : nullptr;
    if (!label) return;
    label->setText(msg);
    // The label's measure is the one it is drawn with; fit the pill a frame later, once the label
    // has been laid out with its new text.
    engine::Ref<engine::Label> text(label);
    engine::Ref<engine::RectTransform> pill = backgroundTransform;
    // The references are captured by value and tested again, since either object may be gone by
    // the next frame.
    Timer::Schedule(*this, 0, [text, pill] {
        if (!text || !pill) return;
        pill->sizeDelta.x = text->preferredWidth() + kPillPadding;
    });
}

void Toast::Hide() {
    if (auto* anim = getComponent<engine::Animator>()) anim->setBool("show", false);
    invoke("CompleteHiding", kHideTime, &Toast::CompleteHiding);
}

void Toast::CompleteHiding() {
    setChildrenActive(false);
    // Cleared before the call below, whose loop does nothing while a toast is showing.
    isShowing = false;
    ShowOldestToast();
}

void Toast::setChildrenActive(bool active) {
    for (engine::GameObject* child : gameObject().children()) child->setActive(active);
}
