// A dialog that tells something: a title, a message and one button that calls its listener, clicks
// and closes the dialog.
#pragma once

#include "config/dialog.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"

#include <functional>

class OkDialog : public engine::Behaviour<OkDialog, Dialog> {
public:
    std::function<void()> onOkClick;
    engine::Ref<engine::Label> title;
    engine::Ref<engine::Label> message;
    engine::Ref<engine::Button> okButton;

    void start() override;

    virtual void OnOkClick();
};
