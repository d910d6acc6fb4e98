/*
 * Looks up a widget's neighbouring rect component and reports the rectangle last stored by layout.
 */
#include "engine/ui/widget.hpp"

#include "engine/object/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

RectTransform* Widget::rectTransform() const { return getComponent<RectTransform>(); }

Rect Widget::screenRect() const { return laidOut_; }

}  // namespace engine
