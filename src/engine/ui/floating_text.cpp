/*
 * Moves an object a little each frame, fades it and finally destroys it. spawn() builds a label
 * and adds the floating component last; the first update() notes whether the object has a rect
 * transform and records each tintable's alpha. Later frames scale those recorded alphas by a
 * factor computed from the age.
 */
#include "engine/ui/floating_text.hpp"

#include "engine/core/time.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/tintable.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rect_transform.hpp"

#include <algorithm>
#include <functional>

namespace engine {

GameObject& FloatingText::spawn(GameObject& parent, std::string text, glm::vec2 at, const TextStyle& style) {
    GameObject& o = createUiObject("floatingText", parent);
    Label& l = o.addComponent<Label>();
    l.setText(std::move(text));
    l.style = style;
    // The box is measured from the text below, so the text needs no fitting to the box.
    l.style.fit = false;
    RectTransform& rt = *o.getComponent<RectTransform>();
    rt.size({std::max(40.0f, l.preferredWidth() + 8), style.size * 1.4f}).at(at);
    o.addComponent<FloatingText>();
    return o;
}

void FloatingText::update() {
    const float dt = realTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (!began_) {
        began_ = true;
        onCanvas_ = getComponent<RectTransform>() != nullptr;
        // Tintables are read once: the object is short-lived and made whole before it floats.
        std::function<void(GameObject&)> collect = [&](GameObject& o) {
            for (auto& c : o.components())
                if (auto* t = dynamic_cast<Tintable*>(c.get()))
                    startAlpha_.emplace_back(Ref<Component>(c.get()), t->color().a);
            for (GameObject* child : o.children()) collect(*child);
        };
        collect(gameObject());
    }
    age_ += dt;
    if (onCanvas_) {
        RectTransform* rt = getComponent<RectTransform>();
        // Screen y grows downwards, so rising subtracts: 90 pixels a second at 1/60 s moves it up
        // 1.5 pixels.
        rt->setAnchoredPosition(rt->anchoredPosition() - glm::vec2(0, rise * dt));
    } else {
        transform().translate(glm::vec3(0, worldRise * dt, 0));
    }
    const float fadeStart = duration * fadeFrom;
    // With a duration of 0.9 and fadeFrom 0.4 the fade starts at 0.36 s; at 0.63 s the factor is 1
    // - 0.27 / 0.54 = 0.5.
    fade(age_ <= fadeStart ? 1.0f : std::clamp(1 - (age_ - fadeStart) / (duration - fadeStart), 0.0f, 1.0f));
    if (age_ >= duration) destroy(gameObject());
}

void FloatingText::fade(float k) {
    for (auto& [ref, a] : startAlpha_) {
        auto* t = dynamic_cast<Tintable*>(ref.get());
        if (!t) continue;
        Color c = t->color();
        // Scaled from the starting alpha, not the present one, which would compound the fade from
        // frame to frame. Red, green and blue stay as they are now.
        c.a = a * k;
        t->setColor(c);
    }
}

}  // namespace engine
