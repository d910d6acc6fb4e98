/*
 * The listener runs before Close(), so its work is done before this dialog closes itself.
 */
#include "config/ok_dialog.hpp"

#include "config/sound.hpp"

void OkDialog::start() {
    Dialog::start();
    if (engine::Button* ok = okButton.get()) ok->onClick.add(*this, [this] { OnOkClick(); });
}

void OkDialog::OnOkClick() {
    if (onOkClick) onOkClick();
    Sound::PlayButton(Sound::Button::Default);
    Close();
}
