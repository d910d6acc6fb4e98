// Floating red damage numbers over the player's snake, for the hurt that the Royale danger zone
// does. Without a floating-text layer in the scene it quietly removes itself.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"

namespace engine {
class FloatingText;
}

class UseHUD : public engine::Behaviour<UseHUD> {
public:
    engine::Ref<engine::GameObject> m_target;
    engine::Ref<engine::GameObject> m_hudTextPrefab;
    engine::Ref<engine::FloatingText> m_hudText;

    void showSubHP(int iSubHp);

    void start() override;
};
