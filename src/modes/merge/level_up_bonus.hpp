// The panel of a new player level's bonus: coins, rubies, or one more parking place together with
// one more runway slot (and rubies on top for some levels). Claiming it hands the bonus over.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"
#include "modes/merge/const.hpp"

namespace engine {
class Label;
}

class LevelUpBonus : public engine::Behaviour<LevelUpBonus> {
public:
    engine::Ref<engine::GameObject> parkItem, airlineItem, coinItem, rubyItem;
    engine::Ref<engine::Label> levelTxt, coinTxt, rubyTxt;
    int value = 0;
    BonusType type = BonusType::Coin;

    void ShowLevelUpBonus(int newLevel);
    void ClaimClick();

private:
    bool claimed_ = true;
};
