/*
 * Shows at most one of two hint objects, chosen by press counts kept in GameSaveData. On start the
 * saved counts pick the hint; each counted press is saved at once and then moves on to whatever is
 * still to be learned.
 */
#include "arena/view/newbee_control_fight_scene.hpp"

#include "config/game_save_data.hpp"

void NewbeeControlFightScene::awake() { _instance = engine::Ref<NewbeeControlFightScene>(this); }

void NewbeeControlFightScene::onDestroy() {
    if (_instance->get() == this) _instance = engine::Ref<NewbeeControlFightScene>();
}

void NewbeeControlFightScene::show(const engine::Ref<engine::GameObject>& hint, bool visible) {
    if (engine::GameObject* o = hint.get()) o->setActive(visible);
}

void NewbeeControlFightScene::start() {
    show(UseItemShouShiObj, false);
    show(SpeedUpShouShiObj, false);
    // The item button is learned first; where a mode has none, its hint is simply not there.
    if (GameSaveData::bUseItemFlag >= kItemPressesToLearn) {
        if (GameSaveData::bSpeedUpFlag <= 0) show(SpeedUpShouShiObj, true);
    } else {
        show(UseItemShouShiObj, true);
    }
}

void NewbeeControlFightScene::clickSpeedUpBtn() {
    // Later presses leave here, so the profile is written for the first one only.
    if (GameSaveData::bSpeedUpFlag > 0) return;
    show(SpeedUpShouShiObj, false);
    GameSaveData::bSpeedUpFlag = 1;
    GameSaveData::Save();
    if (GameSaveData::bUseItemFlag < kItemPressesToLearn) show(UseItemShouShiObj, true);
}

void NewbeeControlFightScene::clickUseItemBtn() {
    if (GameSaveData::bUseItemFlag >= kItemPressesToLearn) return;
    // The first three presses only count; the fourth raises 3 to 4, hides this hint and brings up
    // the run hint if that button is still unpressed.
    GameSaveData::bUseItemFlag = GameSaveData::bUseItemFlag + 1;
    GameSaveData::Save();
    if (GameSaveData::bUseItemFlag >= kItemPressesToLearn) {
        show(UseItemShouShiObj, false);
        if (GameSaveData::bSpeedUpFlag <= 0) show(SpeedUpShouShiObj, true);
    }
}
