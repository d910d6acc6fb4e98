// The base of every dialog: it appears with its animator's "show" and, when closed, plays "hide"
// and then goes away. Listeners hear when it opens, closes and is finally gone. While it is open
// the back key closes it, and opening one may bring an interstitial advert.
#pragma once

#include "config/dialog_types.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/signal.hpp"
#include "engine/object/component.hpp"

#include <string>

class Dialog : public engine::Behaviour<Dialog> {
public:
    // The object's animator unless set; it rests in "Idle".
    engine::Ref<engine::Animator> anim;
    // The animator state that hides the dialog; its length is how long closing takes. Empty: the
    // dialog goes at once.
    std::string hidingAnimation = "hide";
    engine::Signal<Dialog&> onDialogOpened;
    engine::Signal<Dialog&> onDialogClosed;
    // After the dialog's object is destroyed.
    engine::Signal<> onDialogCompleteClosed;
    DialogType dialogType = DialogType::YesNo;
    bool enableAd = true;
    bool enableEscape = true;
    bool isShowing = false;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    virtual void Show();
    virtual void Close();
    virtual void OnDialogCompleteClosed();

private:
    bool animated() const;
    void takeInput(bool take);
    int completeListener_ = 0;
};
