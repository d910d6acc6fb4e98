/*
 * Keeps the number of flying planes and the sum of their rates, and redraws the lights and the
 * rate label as they change. RunAPlane and StopAPlane move both values together. The slots must
 * exist first, since a runway without slots counts as full and takes no plane. The stored sum is
 * free of bonuses; airline level and speed x2 enter only in the label. fixedUpdate watches the
 * speed x2 time and acts when it starts or ends.
 */
#include "modes/merge/run_slot_manager.hpp"

#include "config/localized_terms.hpp"
#include "engine//anim/animator.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/label.hpp"
#include "modes/merge/home_controller.hpp"
#include "modes/merge/merge_rules.hpp"
#include "modes/merge/music.hpp"
#include "modes/merge/quintale_utils.hpp"
#include "modes/merge/run_slot.hpp"
#include "modes/merge/speed_button.hpp"

#include <algorithm>

using Quintale::Utils;

// Sums are changed through this setter so that the label follows.
void RunSlotManager::EarningPerSec(int value) {
    earningPerSec_ = value;
    UpdateEarningSpeedText();
}

void RunSlotManager::InitSlots() {
    EarningPerSec(0);
    const int n = Utils::GetNumOfSlot();
    for (int i = 0; i < n; ++i) SpawnASlot();
    UpdatePosition();
    UpdateStartGoal();
}

void RunSlotManager::SpawnASlot() {
    if (!slotPrefab) return;
    engine::GameObject& slot = engine::instantiate(*slotPrefab, &gameObject());
    slot.transform().setLocalScale(1.0f);
    listSlot.emplace_back(slot.getComponent<RunSlot>());
}

// Centres the row on the runway: two slots sit at -0.1 and 0.1, three at -0.2, 0 and 0.2. Adding a
// slot shifts the others, so this has to run after SpawnASlot.
void RunSlotManager::UpdatePosition() {
    const int n = static_cast<int>(listSlot.size());
    for (int i = 0; i < n; ++i)
        if (RunSlot* s = listSlot[i].get())
            s->transform().setLocalPosition(
                {0, kSlotSpacing * (static_cast<float>(i) - static_cast<float>(n - 1) / 2.0f), 0});
}

// The lights show a count, not particular planes: with two planes flying, the first two are lit,
// whichever planes they are.
void RunSlotManager::UpdateState() {
    for (int i = 0; i < static_cast<int>(listSlot.size()); ++i)
        if (RunSlot* s = listSlot[i].get()) s->UpdateSprite(i < numRun);
}

// Redraws all that depends on the airline level, so it is called again after one is bought.
void RunSlotManager::UpdateStartGoal() {
    UpdateState();
    if (engine::SpriteRenderer* g = goal.get(); g && !goalSprites.empty()) {
        const int a = std::clamp(Utils::GetUnlockedAirline(), 1, static_cast<int>(goalSprites.size()));
        g->sprite = goalSprites[a - 1];
    }
    UpdateEarningSpeedText();
}

void RunSlotManager::UpdateEarningSpeedText() {
    if (engine::Label* text = earningPerSecTxt.get()) {
        const int shown =
            merge_rules::shownRate(earningPerSec_, Utils::GetUnlockedAirline(), Utils::IsSpeedX2());
        text->setText(std::to_string(shown) + " /" + LocalizedTerms::Per_second());
    }
}

bool RunSlotManager::IsFull() const { return numRun >= static_cast<int>(listSlot.size()); }

void RunSlotManager::RunAPlane(int earning) {
    // On a full runway neither the count nor the rate changes.
    if (IsFull()) return;
    EarningPerSec(earningPerSec_ + earning);
    ++numRun;
    UpdateState();
}

// The rate of each plane is not remembered here, so the caller must pass the same earning it gave
// to RunAPlane, or the sum drifts.
void RunSlotManager::StopAPlane(int earning) {
    if (numRun < 1) return;
    EarningPerSec(std::max(0, earningPerSec_ - earning));
    --numRun;
    UpdateState();
}

void RunSlotManager::ShowGoalAnimation() {
    if (engine::SpriteRenderer* g = goal.get()) {
        if (auto* anim = g->getComponent<engine::Animator>()) anim->play("ReachToGoal");
        if (HomeController* home = HomeController::instance->get())
            home->ShowCoinEffect(g->transform().position());
    }
}

void RunSlotManager::fixedUpdate() {
    const bool now = Utils::IsSpeedX2();
    // Past this line only on the tick where the boost starts or ends, so the music is not
    // restarted each tick. As hasSpeedX2 begins as false, a boost still running from an earlier
    // session is picked up on the first tick.
    if (now == hasSpeedX2) return;
    UpdateEarningSpeedText();
    hasSpeedX2 = now;
    if (SpeedButton* b = speedBtn.get()) b->UpdateButtonState(hasSpeedX2);
    if (Music* music = Music::instance->get())
        music->Play(hasSpeedX2 ? Music::Type::SpeedX2 : Music::Type::MainMusic);
}
