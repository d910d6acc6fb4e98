// A thrown bat homes on the first other snake that was within reach of its user's head, speeding
// up as it goes, with a tracer line from it to its target; after its flight it bursts. While the
// player holds the item button with a bat first in the bag, a circle shows the bat's reach.
#pragma once

#include "config/game_config.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/line_renderer.hpp"

#include <glm/glm.hpp>

#include <string>

class Bat : public engine::Behaviour<Bat> {
public:
    bool bUsed = false;
    float fUsedTime = 0;
    engine::Ref<engine::GameObject> oTargetHeadAll;
    glm::vec2 vLastDir{1, 0};
    static constexpr float fAttackDistance = GameConfig::speed;
    static constexpr float fAttackSpeed = GameConfig::speed * 1.75f;
    engine::Ref<engine::GameObject> stopSprite;
    engine::Ref<engine::GameObject> movePS, moveSprite;
    engine::Ref<engine::GameObject> littleExplodePS;
    engine::Ref<engine::GameObject> checkBatAttackCircle;
    static constexpr int iRunTime = 5;
    engine::Ref<engine::LineRenderer> line;
    bool bFromPlayer = false;
    std::string cFromName;
    float fCurAttackSpeed = 0;

    // The aiming circle's scale on the user's root, so that its art shows the true reach.
    static constexpr float kAttackCircleScale = 1.17f;

    void start() override;
    void fixedUpdate() override;

    void useItem(glm::vec2 curPos, glm::vec2 curDir);
    void explode();
    bool canUseItem(glm::vec2 curPos, engine::GameObject* oExcludeHeadAll) const;
    engine::GameObject* findNearPlayer(glm::vec2 curPos, engine::GameObject* oExcludeHeadAll) const;
    engine::GameObject* getTargetHeadAll() const { return oTargetHeadAll.get(); }
    void addCheckBatAttackCircle(engine::GameObject* oHeadAll);
    static void delCheckBatAttackCircle(engine::GameObject* oHeadAll);

private:
    void makeLine();
    void updateLine();
    void removeLine();
    bool bExploded_ = false;
};
