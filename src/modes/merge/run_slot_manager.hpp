// The runway: where a dropped plane takes off, how many planes it holds at once, the sum of their
// earning rates and the rate it shows (raised by the airline level and speed x2), the finish goal's
// look, and the switch of speed x2 as its time starts and ends.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"

#include <string>
#include <vector>

namespace engine {
class Label;
class SpriteRenderer;
class Animator;
}  // namespace engine
class RunSlot;
class SpeedButton;

class RunSlotManager : public engine::Behaviour<RunSlotManager> {
public:
    static constexpr float kSlotSpacing = 0.2f;

    engine::Ref<engine::GameObject> slotPrefab;
    std::vector<engine::Ref<RunSlot>> listSlot;
    int numRun = 0;
    engine::Ref<engine::Label> earningPerSecTxt;
    engine::Ref<engine::SpriteRenderer> goal;
    std::vector<std::string> goalSprites;
    engine::Ref<SpeedButton> speedBtn;
    bool hasSpeedX2 = false;

    int EarningPerSec() const { return earningPerSec_; }
    void EarningPerSec(int value);

    void fixedUpdate() override;

    void InitSlots();
    void SpawnASlot();
    void UpdatePosition();
    void UpdateState();
    void UpdateStartGoal();
    void UpdateEarningSpeedText();
    bool IsFull() const;
    void RunAPlane(int earning);
    void StopAPlane(int earning);
    void ShowGoalAnimation();

private:
    int earningPerSec_ = 0;
};
