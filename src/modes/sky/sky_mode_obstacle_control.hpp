// An obstacle of the sky course and the way it moves once the snake comes near: a slide of one
// lane, a rise out of the ground, a swing about its own lane, or a sweep across the whole track.
#pragma once

#include "engine/object/component.hpp"
#include "modes/sky/sky_mode_prefab_config.hpp"

#include <glm/glm.hpp>

class SkyModeObstacleControl : public engine::Behaviour<SkyModeObstacleControl> {
public:
    static constexpr float fSpeed = 2;

    ObstacleStatus obsStatus = ObstacleStatus::Default;
    glm::vec3 originPos{0};
    bool bMove = false;
    glm::vec3 vDir{0};

    void beginMove();
    void clearStatus();
    void setStatus(ObstacleStatus status) { obsStatus = status; }
    ObstacleStatus getStatus() const { return obsStatus; }

    void fixedUpdate() override;
};
