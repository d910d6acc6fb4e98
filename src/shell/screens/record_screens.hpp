// The older record screens of the classic and limit modes. They leave for the menu after a short
// wait and without turning the screen.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/routine.hpp"

namespace engine {
class Label;
}

inline constexpr float kRecordScreenLeaveDelay = 0.4f;

class Achivement : public engine::Behaviour<Achivement> {
public:
    engine::Ref<engine::Label> classicKillLabel, classicLengthLabel, limitLengthLabel, limitKillLabel;

    void jumpBackMain();
    void testGetRank();
    void start() override;
};

class Shop : public engine::Behaviour<Shop> {
public:
    engine::Ref<engine::Label> classicKillLabel, classicLengthLabel, limitLengthLabel, limitKillLabel;
    // Nothing fills these.
    engine::Ref<engine::Label> classicKillRankLabel, classicLengthRankLabel, limitLengthRankLabel,
        limitKillRankLabel;

    void jumpBackMain();
    void testGetRank();
    void clickItemButton();
};
