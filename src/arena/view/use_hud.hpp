// Floating red damage numbers over the player's snake, for the hurt that the Royale danger zone
// does. The numbers rise from a holder on the scene's floating-text layer that stays over the
// snake; without that layer in the scene the component quietly removes itself.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"

class UseHUD : public engine::Behaviour<UseHUD> {
public:
    // The interface object that floating texts hang from.
    static constexpr const char* kLayerName = "hudTextRoot";
    static constexpr float kShowSeconds = 1;

    engine::Ref<engine::GameObject> m_target;
    engine::Ref<engine::GameObject> m_hudTextPrefab;
    // The holder made from the template, kept over the target.
    engine::Ref<engine::GameObject> m_hudText;

    void showSubHP(int iSubHp);

    void start() override;
    void lateUpdate() override;
    void onDestroy() override;
};
