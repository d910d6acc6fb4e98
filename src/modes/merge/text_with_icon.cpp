/*
 * Estimates the label's width from its text length and moves the icon to half of it, left or right
 * of the parent's origin.
 */
#include "modes/merge/text_with_icon.hpp"

#include "engine/object/transform.hpp"
#include "engine/ui/label.hpp"

void TextWithIcon::fixedUpdate() {
    engine::Label* label = text.get();
    engine::GameObject* mark = icon.get();
    if (!label || !mark) return;
    const int length = static_cast<int>(label->text().size());
    if (length == lastLenght) return;
    lastLenght = length;
    // A length of 4 at size 20 gives (10 + 40) * 0.5, so x is 25, or -25 on the left.
    const float x = (10.0f + static_cast<float>(length) * label->style.size * 0.5f) * (isLeft ? -0.5f : 0.5f);
    mark->transform().setLocalPosition({x, 0, 0});
}
