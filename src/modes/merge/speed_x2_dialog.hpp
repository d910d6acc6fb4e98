// The speed x2 panel: two minutes of doubled flight for three rubies, stacking on what is left,
// with the time that remains and a bar that is full from sixteen minutes on.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"

#include <glm/glm.hpp>

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

class SpeedX2Dialog : public engine::Behaviour<SpeedX2Dialog> {
public:
    static constexpr int COST = 3;
    static constexpr int BUY_TIME = 120;
    static constexpr double kFullBar = 960;

    engine::Ref<engine::Label> timer;
    engine::Ref<engine::RectTransform> progress;
    glm::vec2 fullSize{485, 39};

    void ShowDialog();
    void BuySpeedX2();
    void fixedUpdate() override;

private:
    void refresh();
};
