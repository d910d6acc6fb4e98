// The career panel and its statistics: the grandest plane unlocked, the player's level, what the
// runway earns a second and every coin ever earned.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"

#include <string>
#include <vector>

namespace engine {
class Image;
class Label;
}  // namespace engine
class TabBehaviour;

class StatsInfo : public engine::Behaviour<StatsInfo> {
public:
    engine::Ref<engine::Image> unlockedPlane;
    std::vector<std::string> planeSprites;  // by plane index
    engine::Ref<engine::Label> levelTxt, earningPerSecondTxt, totalEarningTxt;
    bool hasSpeedX2 = false;

    void UpdateInfo();
    void fixedUpdate() override;

private:
    void showRate();
};

class CareerDialog : public engine::Behaviour<CareerDialog> {
public:
    engine::Ref<StatsInfo> statsInfo;
    engine::Ref<TabBehaviour> tab;

    void ShowDialog();
};
