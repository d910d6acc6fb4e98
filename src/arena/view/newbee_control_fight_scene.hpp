// The first-play hints of the arena: a pointing hand over the item button until it has been pressed
// four times, then over the run button until it has been pressed once. The counts live in the
// profile, so a player sees each hint only until they have learned it.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"

class NewbeeControlFightScene : public engine::Behaviour<NewbeeControlFightScene> {
public:
    static inline engine::ClassState<engine::Ref<NewbeeControlFightScene>> _instance{};
    // Presses of the item button after which its hint goes.
    static constexpr int kItemPressesToLearn = 4;

    engine::Ref<engine::GameObject> UseItemShouShiObj;
    engine::Ref<engine::GameObject> SpeedUpShouShiObj;

    void clickSpeedUpBtn();
    void clickUseItemBtn();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    static void show(const engine::Ref<engine::GameObject>& hint, bool visible);
};
