#include "config/dialog.hpp"

#include "config/dialog_controller.hpp"
#include "config/timer.hpp"
#include "config/utils.hpp"
#include "engine/input/input.hpp"
#include "engine/object/game_object.hpp"
#include "engine/ui/panel_group.hpp"

void Dialog::awake() {
    if (!anim) anim = engine::Ref<engine::Animator>(getComponent<engine::Animator>());
}

void Dialog::start() {
    completeListener_ = onDialogCompleteClosed.add([this] { OnDialogCompleteClosed(); });
}

void Dialog::update() {
    if (!enableEscape || !isShowing || !engine::Input::backPressed()) return;
    // One press closes one dialog: the top one of its controller.
    DialogController* controller = DialogController::instance.get().get();
    if (controller && controller->current.get() && controller->current.get() != this) return;
    if (controller && !controller->takeBackKey()) return;
    Close();
}

void Dialog::onDestroy() { onDialogCompleteClosed.invoke(); }

bool Dialog::animated() const {
    const engine::Animator* a = anim.get();
    return a && a->restsIn("Idle");
}

// A dialog on its way out lets taps through to what lies beneath at once.
void Dialog::takeInput(bool take) {
    if (auto* panel = getComponent<engine::PanelGroup>()) {
        panel->interactable = take;
        panel->blocksRaycasts = take;
    }
}

void Dialog::Show() {
    gameObject().setActive(true);
    takeInput(true);
    // Shown with or without an animator, so that every dialog that opens can be closed.
    isShowing = true;
    if (animated()) anim->setTrigger("show");
    onDialogOpened.invoke(*this);
    if (enableAd) CUtils::ShowInterstitialAd();
}

void Dialog::Close() {
    if (!isShowing) return;
    isShowing = false;
    takeInput(false);
    if (animated() && !hidingAnimation.empty() && anim->hasState(hidingAnimation)) {
        anim->setTrigger("hide");
        Timer::Schedule(*this, anim->stateLength(hidingAnimation), [this] { engine::destroy(gameObject()); });
    } else {
        engine::destroy(gameObject());
    }
    onDialogClosed.invoke(*this);
}

void Dialog::OnDialogCompleteClosed() { onDialogCompleteClosed.remove(completeListener_); }
