/*
 * Makes dialogs from templates, shows them under a chosen rule and brings back the earlier one
 * when the top one closes. The member current is the dialog in front, and dialogs lists the opened
 * ones with the newest last. Each creating call ends in ShowDialog(Dialog&, DialogShow), which
 * hooks OnDialogClosed() to the dialog, and that method clears current and shows the previous
 * dialog or reports that none is left. The class also lets one press of the back key serve only
 * one dialog per frame.
 */
#include "config/dialog_controller.hpp"

#include "config/first_scene_controller.hpp"
#include "config/ok_dialog.hpp"
#include "config/yes_no_dialog.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/label.hpp"

#include <algorithm>

void DialogController::awake() {
    instance = engine::Ref<DialogController>(this);
    // The first scene quits on the back key only while no dialog is up, or has just taken the press.
    FirstSceneController::isDialogShowing = [] {
        const DialogController* c = instance.get().get();
        return c && (c->IsDialogShowing() || c->backKeyTakenThisFrame());
    };
}

void DialogController::onDestroy() {
    // Clears the entry only if it is still this one, so that a controller registered later is not
    // wiped out.
    if (instance.get() == this) instance = engine::Ref<DialogController>();
}

Dialog* DialogController::create(DialogType type) {
    const auto index = static_cast<std::size_t>(type);
    // The enumerator's number is the slot in baseDialogs. A negative one turns into a huge index
    // and fails the same bounds test.
    engine::GameObject* original = index < baseDialogs.size() ? baseDialogs[index].get() : nullptr;
    if (!original) {
        engine::Log::errorf("DialogController: no dialog of type {}", static_cast<int>(type));
        return nullptr;
    }
    // Under the controller, where the template says: the controller's place is the dialogs' screen.
    engine::GameObject& copy = engine::instantiate(*original, &gameObject());
    Dialog* dialog = copy.getComponent<Dialog>();
    if (!dialog) {
        engine::Log::errorf("DialogController: the template of type {} holds no dialog",
                            static_cast<int>(type));
        engine::destroy(copy);
        return nullptr;
    }
    dialog->dialogType = type;
    return dialog;
}

Dialog* DialogController::ShowDialog(DialogType type) {
    return ShowDialog(type, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
}

Dialog* DialogController::ShowDialog(DialogType type, DialogShow option) {
    Dialog* dialog = create(type);
    if (!dialog) return nullptr;
    // Showing may destroy the dialog, either by the option or because a listener closes it. The
    // Ref is tested before the raw pointer is used, and the caller gets nullptr instead of a
    // dialog on its way out.
    engine::Ref<Dialog> shown(dialog);
    ShowDialog(*dialog, option);
    return shown && !dialog->gameObject().destroying() ? dialog : nullptr;
}

void DialogController::ShowDialog(Dialog& dialog, DialogShow option) {
    if (Dialog* open = current.get()) {
        switch (option) {
            case DialogShow::DONT_SHOW_IF_OTHERS_SHOWING: engine::destroy(dialog.gameObject()); return;
            // Must come before current is reassigned: Close() runs OnDialogClosed() at once, and
            // that ignores a dialog that is not current.
            case DialogShow::REPLACE_CURRENT: open->Close(); break;
            // The covered dialog is hidden but stays in dialogs. Its Show() makes it active and
            // showing again when its turn comes back.
            case DialogShow::STACK:
                open->gameObject().setActive(false);
                open->isShowing = false;
                break;
            case DialogShow::SHOW_PREVIOUS:
            case DialogShow::OVER_CURRENT: break;
        }
    }
    current = engine::Ref<Dialog>(&dialog);
    // A dialog that returns already has its listener and its entry; adding them again would handle
    // its closing twice.
    if (option != DialogShow::SHOW_PREVIOUS) {
        dialog.onDialogClosed.add(*this, [this](Dialog& d) { OnDialogClosed(d); });
        dialogs.emplace_back(&dialog);
    }
    dialog.Show();
    onDialogsOpened.invoke();
}

YesNoDialog* DialogController::ShowYesNoDialog(const std::string& title, const std::string& content,
                                               Listener onYesListener, Listener onNoListenter,
                                               DialogShow option) {
    Dialog* made = create(DialogType::YesNo);
    auto* dialog = dynamic_cast<YesNoDialog*>(made);
    // Null both when nothing was made and when the template holds another kind of dialog; in the
    // second case the copy still exists and has to be destroyed.
    if (!dialog) {
        if (made) engine::destroy(made->gameObject());
        return nullptr;
    }
    // Texts and listeners are set before ShowDialog(), so they are in place when the opening
    // signals run.
    if (engine::Label* t = dialog->title.get()) t->setText(title);
    if (engine::Label* m = dialog->message.get()) m->setText(content);
    dialog->onYesClick = std::move(onYesListener);
    dialog->onNoClick = std::move(onNoListenter);
    engine::Ref<YesNoDialog> shown(dialog);
    ShowDialog(*dialog, option);
    return shown && !dialog->gameObject().destroying() ? dialog : nullptr;
}

OkDialog* DialogController::ShowOkDialog(const std::string& title, const std::string& content,
                                         Listener onOkListener, DialogShow option) {
    Dialog* made = create(DialogType::Ok);
    auto* dialog = dynamic_cast<OkDialog*>(made);
    if (!dialog) {
        if (made) engine::destroy(made->gameObject());
        return nullptr;
    }
    if (engine::Label* t = dialog->title.get()) t->setText(title);
    if (engine::Label* m = dialog->message.get()) m->setText(content);
    dialog->onOkClick = std::move(onOkListener);
    engine::Ref<OkDialog> shown(dialog);
    ShowDialog(*dialog, option);
    return shown && !dialog->gameObject().destroying() ? dialog : nullptr;
}

void DialogController::OnDialogClosed(Dialog& dialog) {
    if (current.get() != &dialog) return;
    current = engine::Ref<Dialog>();
    // Also drops entries whose dialog is already gone, so dialogs.back() can be dereferenced
    // below. With A and B stacked, closing B leaves A alone in the list, and A is shown again.
    std::erase_if(dialogs, [&](const engine::Ref<Dialog>& d) { return !d || d.get() == &dialog; });
    if (dialogs.empty()) {
        onDialogsClosed.invoke();
    } else {
        ShowDialog(*dialogs.back().get(), DialogShow::SHOW_PREVIOUS);
    }
}

void DialogController::CloseCurrentDialog() {
    if (Dialog* d = current.get()) d->Close();
}

void DialogController::CloseDialog(DialogType type) {
    if (Dialog* d = current.get(); d && d->dialogType == type) d->Close();
}

// Turns false as soon as closing begins, even while the hiding animation still plays, because
// Close() signals OnDialogClosed() straight away.
bool DialogController::IsDialogShowing() const { return current.get() != nullptr; }

bool DialogController::IsDialogShowing(DialogType type) const {
    const Dialog* d = current.get();
    return d && d->dialogType == type;
}

bool DialogController::takeBackKey() {
    const std::uint64_t frame = engine::Time::frameCount();
    // Closing one dialog can make the next one current within the same frame, and without this
    // test the same press would close that too. In frame 120 the first caller gets true and a
    // second false; frame 121 starts afresh. The flag tells "never taken" from a frame number that
    // merely equals the stored one.
    if (backKeyTaken_ && backKeyFrame_ == frame) return false;
    backKeyTaken_ = true;
    backKeyFrame_ = frame;
    return true;
}

bool DialogController::backKeyTakenThisFrame() const {
    // Needed beside IsDialogShowing(), which is already false in the frame in which the press
    // closed the last dialog.
    return backKeyTaken_ && backKeyFrame_ == engine::Time::frameCount();
}
