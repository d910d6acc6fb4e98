/*
 * Shows the saved classic and limit records, and leaves for the menu through one delayed routine
 * shared by both screens.
 */
#include "shell/screens/record_screens.hpp"

#include "config/game_save_data.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/ui/label.hpp"
#include "online/json_network.hpp"

namespace {

// A free routine that uses nothing of the screen that started it, so no member is touched after
// the wait.
engine::Routine mainAfterAWait() {
    co_await engine::WaitSeconds{kRecordScreenLeaveDelay};
    engine::Runtime::current().loadScene("main");
}

// Without a JsonNetwork instance the request is silently skipped.
void askForTheTestList() {
    if (JsonNetwork* service = JsonNetwork::instance()) service->get_rank_data("limit_length");
}

void show(const engine::Ref<engine::Label>& label, int value) {
    if (engine::Label* l = label.get()) l->setText(std::to_string(value));
}

}  // namespace

// Shows the records as they stand in memory: nothing here loads them, so that must have happened
// before.
void Achivement::start() {
    show(classicKillLabel, GameSaveData::maxClassicKill);
    show(classicLengthLabel, GameSaveData::maxClassicLength);
    show(limitLengthLabel, GameSaveData::maxLimitLength);
    show(limitKillLabel, GameSaveData::maxLimitKill);
    testGetRank();
}

void Achivement::jumpBackMain() { startRoutine(mainAfterAWait()); }
void Achivement::testGetRank() { askForTheTestList(); }

void Shop::jumpBackMain() { startRoutine(mainAfterAWait()); }
void Shop::testGetRank() { askForTheTestList(); }
void Shop::clickItemButton() { engine::Log::info("clickItemButton"); }
