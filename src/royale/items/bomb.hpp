// A thrown bomb slides a short way ahead of its user, lies there with its blast circle showing
// while the fuse burns, then blasts every other snake within reach of where it lies.
#pragma once

#include "config/game_config.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"

#include <glm/glm.hpp>

#include <string>

class Bomb : public engine::Behaviour<Bomb> {
public:
    bool bUsed = false;
    bool bExplode = false;
    float fUsedTime = 0;
    glm::vec2 vTargetPos{0, 0}, vBeginPos{0, 0};
    static constexpr float fExplodeDistance = GameConfig::speed;
    static constexpr float fShootTime = 0.25f;
    engine::Ref<engine::GameObject> stopSprite;
    engine::Ref<engine::GameObject> usedPS, usedSprite;
    engine::Ref<engine::GameObject> usedCircle;
    engine::Ref<engine::GameObject> bigExplodePS;
    bool bFromPlayer = false;
    std::string cFromName;

    // Seconds from the end of the throw to the blast.
    static constexpr float kFuseTime = 1;

    void start() override;
    void fixedUpdate() override;

    void useItem(glm::vec2 curPos, glm::vec2 curDir);
    void explode();
    void checkExplodePlayer();
};
