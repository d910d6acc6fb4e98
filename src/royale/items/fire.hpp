// A thrown fire ball flies straight on along its user's heading, fast, and bursts on the first
// other head it meets or after its flight time.
#pragma once

#include "config/game_config.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"

#include <glm/glm.hpp>

#include <string>

class Fire : public engine::Behaviour<Fire> {
public:
    float fUsedTime = 0;
    bool bUsed = false;
    glm::vec2 vTargetDir{1, 0};
    static constexpr float fAttackSpeed = GameConfig::runSpeed * 1.5f;
    engine::Ref<engine::GameObject> stopSprite;
    engine::Ref<engine::GameObject> movePS, moveSprite;
    engine::Ref<engine::GameObject> littleExplodePS;
    bool bFromPlayer = false;
    std::string cFromName;

    static constexpr float kFlightTime = 10;

    void start() override;
    void fixedUpdate() override;

    void useItem(glm::vec2 vCurPos, glm::vec2 vCurDir);
    void explode();

private:
    bool bExploded_ = false;
};
