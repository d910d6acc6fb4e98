// The name label over a snake: the player's saved name, a bot name no other snake of the match
// carries, or the name the game server gives an online player.
#pragma once

#include "engine/object/component.hpp"

#include <string>

class HeadName : public engine::Behaviour<HeadName> {
public:
    std::string cName = "default";

    void createPveName();
    void setPvpName(const std::string& pvpName);
    std::string getEnemyName() const;

    void start() override;

private:
    void show();
};
