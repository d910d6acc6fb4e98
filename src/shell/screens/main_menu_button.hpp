// The older, simpler menu with the player's name and the classic and limit buttons. It loads the
// arena by name without turning the screen or telling the server.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/routine.hpp"

#include <string>

namespace engine {
class Label;
}

class MainMenuButton : public engine::Behaviour<MainMenuButton> {
public:
    engine::Ref<engine::Label> nameLabel;

    void jumpClassicMode();
    void jumpLimitMode();
    void jumpName();
    void jumpHelp();
    void achievement();
    void Exit();
    void testButton();

    void start() override;

private:
    engine::Routine loadAfter(float seconds, std::string scene);
    engine::Routine fightAfter(float seconds, int mode);
    engine::Routine exitAfter(float seconds);
};
