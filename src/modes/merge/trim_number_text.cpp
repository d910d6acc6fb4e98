/*
 * Shortens the given text with merge_rules::trimNumber and puts it on the object's own label, if
 * it has one.
 */
#include "modes/merge/trim_number_text.hpp"

#include "engine//ui/label.hpp"
#include "engine/object/game_object.hpp"
#include "modes/merge/merge_rules.hpp"

void TrimNumberText::SetText(const std::string& text) {
    if (auto* label = getComponent<engine::Label>()) label->setText(merge_rules::trimNumber(text));
}
