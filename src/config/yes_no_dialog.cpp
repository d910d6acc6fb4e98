/*
 * Connects both buttons to handlers that call the listener if one is set, then play the click
 * sound and close; the base dialog's start runs first.
 */
#include "config/yes_no_dialog.hpp"

#include "config/sound.hpp"

void YesNoDialog::start() {
    Dialog::start();
    if (engine::Button* yes = yesButton.get()) yes->onClick.add(*this, [this] { OnYesClick(); });
    if (engine::Button* no = noButton.get()) no->onClick.add(*this, [this] { OnNoClick(); });
}

void YesNoDialog::OnYesClick() {
    if (onYesClick) onYesClick();
    Sound::PlayButton(Sound::Button::Default);
    Close();
}

void YesNoDialog::OnNoClick() {
    if (onNoClick) onNoClick();
    Sound::PlayButton(Sound::Button::Default);
    Close();
}
