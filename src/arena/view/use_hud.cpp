/*
 * Creates a holder on the floating-text layer at start, moves it in each late update to the
 * target's place on screen, and spawns damage texts under it. The holder is the shared state:
 * while there is none, showSubHP and lateUpdate do nothing.
 */
#include "arena/view/use_hud.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/floating_text.hpp"
#include "engine/ui/rect_transform.hpp"

#include <fmt/format.h>

#include <string>

namespace {

constexpr engine::Color kDamage = engine::rgb(0xff3b2f);
constexpr engine::Color kDamageRim = engine::rgba(0x5a0d08d0);
constexpr float kDamageSize = 40;

}  // namespace

void UseHUD::start() {
    engine::GameObject* layer = engine::Runtime::current().findObject(kLayerName);
    if (!layer) {
        engine::destroy(*this);
        return;
    }
    // A target set before start wins; otherwise the component follows its own object.
    if (!m_target) m_target = &gameObject();
    if (engine::GameObject* prefab = m_hudTextPrefab.get()) {
        engine::GameObject& holder = engine::instantiate(*prefab, layer);
        if (auto* rect = holder.getComponent<engine::RectTransform>())
            rect->anchor({0, 0}).setPivot({0.5f, 0.5f});
        m_hudText = &holder;
        // Places the holder at once, so it does not wait at its initial position for the next late
        // update.
        lateUpdate();
    }
}

void UseHUD::lateUpdate() {
    engine::GameObject* holder = m_hudText.get();
    engine::GameObject* target = m_target.get();
    if (!holder || !target) return;
    const auto at = engine::screenPointOnMain(target->transform().position());
    // With no screen point the holder is hidden and keeps its last position.
    holder->setActive(at.has_value());
    if (at)
        if (auto* rect = holder->getComponent<engine::RectTransform>()) rect->setAnchoredPosition(*at);
}

void UseHUD::onDestroy() {
    // The holder hangs under the layer and not under this object, so it has to be destroyed
    // separately.
    if (engine::GameObject* holder = m_hudText.get()) engine::destroy(*holder);
}

void UseHUD::showSubHP(int iSubHp) {
    engine::GameObject* holder = m_hudText.get();
    if (!holder) return;
    engine::TextStyle style;
    style.size = kDamageSize;
    style.bold = true;
    style.color = kDamage;
    style.outline = kDamageRim;
    style.outlineWidth = 3;
    engine::GameObject& text =
        engine::FloatingText::spawn(*holder, fmt::format("-{}", iSubHp), {0, 0}, style);
    if (auto* floating = text.getComponent<engine::FloatingText>()) floating->duration = kShowSeconds;
}
