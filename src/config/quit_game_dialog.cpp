/*
 * Runs the base's start first, then makes yes quit the runtime.
 */
#include "config/quit_game_dialog.hpp"

#include "engine/scene/runtime.hpp"

void QuitGameDialog::start() {
    YesNoDialog::start();
    onYesClick = [] { engine::Runtime::current().quit(); };
}
