/*
 * Opens, closes and queries a panel, using its PanelGroup layer when it has one and the object's
 * active state otherwise.
 */
#include "modes/merge/panel.hpp"

#include "engine/anim/ease.hpp"
#include "engine/anim/tween.hpp"
#include "engine/object/game_object.hpp"
#include "engine/ui/panel_group.hpp"

namespace merge_panel {

void show(engine::GameObject& panel) {
    panel.setActive(true);
    if (auto* layer = panel.getComponent<engine::PanelGroup>()) layer->show();
    // The card pops; the shade behind it only fades.
    engine::GameObject* card = panel.find("card");
    engine::GameObject& grows = card ? *card : panel;
    // Set on each opening, so the pop starts at 0.86 even if an earlier one ended at 1.
    grows.transform().setLocalScale(0.86f);
    engine::tween::scaleTo(grows, 1.0f, 0.22f).ease(engine::Ease::BackOut);
}

void hide(engine::GameObject& panel) {
    if (auto* layer = panel.getComponent<engine::PanelGroup>())
        layer->hide();
    else
        panel.setActive(false);
}

bool isShown(const engine::GameObject* panel) {
    if (!panel || !panel->activeInHierarchy()) return false;
    // The layer is asked because hide leaves the object's own active state to it.
    if (auto* layer = panel->getComponent<engine::PanelGroup>()) return layer->isShown();
    return true;
}

}  // namespace merge_panel
