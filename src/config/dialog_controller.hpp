// Opens dialogs from their templates and keeps them in a stack: a new one may replace the open
// one, hide it until the new one closes, lie over it, or wait its turn (not be shown at all). When
// the top one closes, the one below comes back. One controller per scene that shows dialogs.
#pragma once

#include "config/dialog.hpp"
#include "config/dialog_types.hpp"
#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/signal.hpp"
#include "engine/object/game_object.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class YesNoDialog;
class OkDialog;

class DialogController : public engine::Behaviour<DialogController> {
public:
    using Listener = std::function<void()>;

    static inline engine::ClassState<engine::Ref<DialogController>> instance{};

    engine::Ref<Dialog> current;
    // A template per kind of dialog, by its number; empty for kinds this scene never shows.
    std::vector<engine::Ref<engine::GameObject>> baseDialogs;
    // Open dialogs, the oldest first; hidden ones among them.
    std::vector<engine::Ref<Dialog>> dialogs;
    engine::Signal<> onDialogsOpened;
    engine::Signal<> onDialogsClosed;

    void awake() override;
    void onDestroy() override;

    Dialog* ShowDialog(DialogType type);
    Dialog* ShowDialog(DialogType type, DialogShow option);
    void ShowDialog(Dialog& dialog, DialogShow option);
    YesNoDialog* ShowYesNoDialog(const std::string& title, const std::string& content, Listener onYesListener,
                                 Listener onNoListenter,
                                 DialogShow option = DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    OkDialog* ShowOkDialog(const std::string& title, const std::string& content, Listener onOkListener,
                           DialogShow option = DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);

    void CloseCurrentDialog();
    void CloseDialog(DialogType type);
    bool IsDialogShowing() const;
    bool IsDialogShowing(DialogType type) const;

    // A back press closes one dialog. The first dialog to ask in a frame gets it; so that the
    // scene's own use of the back key (quitting the game) leaves that press alone, it can ask
    // whether a dialog took the press of this frame.
    bool takeBackKey();
    bool backKeyTakenThisFrame() const;

private:
    Dialog* create(DialogType type);
    void OnDialogClosed(Dialog& dialog);
    std::uint64_t backKeyFrame_ = 0;
    bool backKeyTaken_ = false;
};
