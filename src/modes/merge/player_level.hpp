// The player's level and the bar of experience towards the next one. Merges give experience; a
// full bar raises the level by one, doubles what the next one needs and offers its bonus.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"

#include <glm/glm.hpp>

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

class PlayerLevel : public engine::Behaviour<PlayerLevel> {
public:
    engine::Ref<engine::Label> levelTxt;
    engine::Ref<engine::RectTransform> levelProgress;
    // The bar's size when it is full.
    glm::vec2 fullSize{155, 35};

    void start() override;
    void UpdateProgress(int point);
    void LevelUp();
};
