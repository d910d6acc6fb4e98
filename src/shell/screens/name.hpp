// The profile screen: the player's best record in every mode, the coins, and the name, which the
// player may change here.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"

#include <string>

namespace engine {
class Label;
class InputField;
}  // namespace engine

class Name : public engine::Behaviour<Name> {
public:
    // In UTF-16 code units, as the server counts them.
    static constexpr std::size_t kMaxNameUnits = 16;

    engine::Ref<engine::InputField> inputTextLabel;
    engine::Ref<engine::Label> retMsgLabel;
    engine::Ref<engine::Label> classicLengthLabel, classicKillLabel, limitLengthLabel, limitKillLabel,
        pvpFreeLengthLabel, pvpFreeKillLabel, pveRoyaleChickenLabel, pveBlockScore, pveSkyScore,
        pveColorScore, goldMoneyLabel;

    void confirmName();
    void noticeMsg(const std::string& cMsg);
    static int getGoldMoney();
    void jumpBackMain();

    void start() override;
};
