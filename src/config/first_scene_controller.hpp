// The controller of the game's first scene: it switches the scrambling of stored preferences on
// when it is made, before anything reads them, and quits the game on the back key when no dialog
// is open.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"

#include <functional>

class FirstSceneController : public engine::Behaviour<FirstSceneController> {
public:
    static inline engine::ClassState<engine::Ref<FirstSceneController>> instance{};
    // The dialog controller answers this while it lives: is a dialog showing?
    static inline engine::ClassState<std::function<bool()>> isDialogShowing{};

    void awake() override;
    void update() override;
};
