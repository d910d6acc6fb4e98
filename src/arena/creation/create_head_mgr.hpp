// Builds the player's snake in the offline modes, and the snake of each avatar in online play,
// from the skin templates: gives it its components and starting length and hands it to the camera
// and the match manager.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"

#include <glm/glm.hpp>

#include <string>

namespace engine {
class GameObject;
}

class CreateHeadMgr : public engine::Behaviour<CreateHeadMgr> {
public:
    engine::Ref<engine::GameObject> defaultSkinPrefab;
    engine::Ref<engine::GameObject> cameraObject;
    engine::Ref<engine::GameObject> poisonSubHpHudTextPrefab;

    engine::GameObject* pveCreateHead(bool bRoyaleFlag);
    engine::GameObject* pvpCreateHead(int entityId, const std::string& skinName, const std::string& headName,
                                      bool isPlayer, int iBodyLen, float vPos_x, float vPos_y);

    void start() override;

private:
    // Clones the snake of a skin key at a place; falls back to the default template.
    engine::GameObject* cloneSnake(const std::string& skin, glm::vec2 at) const;
    // The camera follows this snake, and the match knows it as the player's.
    void becomePlayer(engine::GameObject& snake) const;
    // The holder of the danger zone's damage numbers, over a Royale player's snake.
    void addPoisonHudText(engine::GameObject& snake) const;
};
