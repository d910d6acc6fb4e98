// A dialog that asks a question: a title, a message and two answers. Each answer calls its
// listener, clicks and closes the dialog.
#pragma once

#include "config/dialog.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"

#include <functional>

class YesNoDialog : public engine::Behaviour<YesNoDialog, Dialog> {
public:
    std::function<void()> onYesClick;
    std::function<void()> onNoClick;
    engine::Ref<engine::Label> title;
    engine::Ref<engine::Label> message;
    // The answers' buttons, which the dialog listens to.
    engine::Ref<engine::Button> yesButton;
    engine::Ref<engine::Button> noButton;

    void start() override;

    virtual void OnYesClick();
    virtual void OnNoClick();
};
