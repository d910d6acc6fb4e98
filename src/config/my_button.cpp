/*
 * A tap runs the listener added in start(), which calls the virtual OnButtonClick, so a derived
 * button makes the click sound through MyButton and then does its own action.
 */
#include "config/my_button.hpp"

#include "config/dialog_controller.hpp"
#include "config/sound.hpp"
#include "config/utils.hpp"
#include "engine/object/game_object.hpp"

void MyButton::start() {
    if (!button) button = engine::Ref<engine::Button>(getComponent<engine::Button>());
    // The listener calls through this, so an override is reached without adding one of its own.
    if (engine::Button* b = button.get()) b->onClick.add(*this, [this] { OnButtonClick(); });
}

void MyButton::OnButtonClick() { Sound::PlayButton(Sound::Button::Default); }

void ButtonPause::OnButtonClick() {
    MyButton::OnButtonClick();
    // While no dialog controller is set, the tap only makes its sound.
    if (DialogController* dialogs = DialogController::instance.get().get())
        dialogs->ShowDialog(DialogType::Pause, DialogShow::REPLACE_CURRENT);
}

void ButtonPlay::OnButtonClick() {
    MyButton::OnButtonClick();
    CUtils::LoadScene(gotoIndex, useScreenFader);
}

void ButtonRate::OnButtonClick() {
    MyButton::OnButtonClick();
    CUtils::RateGame();
}
