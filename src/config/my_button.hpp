// The game's buttons: each listens to the button on its object and clicks when it is tapped; the
// pause, play and rate buttons then do their one thing.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/ui/button.hpp"

class MyButton : public engine::Behaviour<MyButton> {
public:
    // The object's button unless set.
    engine::Ref<engine::Button> button;

    void start() override;
    virtual void OnButtonClick();
};

// Opens the pause dialog in place of whatever dialog is open.
class ButtonPause : public engine::Behaviour<ButtonPause, MyButton> {
public:
    void OnButtonClick() override;
};

// Goes to the scene with that number, behind the screen fader if asked.
class ButtonPlay : public engine::Behaviour<ButtonPlay, MyButton> {
public:
    int gotoIndex = 1;
    bool useScreenFader = false;
    void OnButtonClick() override;
};

// Sends the player to the store page to rate the game.
class ButtonRate : public engine::Behaviour<ButtonRate, MyButton> {
public:
    void OnButtonClick() override;
};
