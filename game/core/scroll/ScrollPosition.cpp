/*
 * Mirrors a normalised scroll value onto the marker: y 1 gives 0, 0.5 gives -90 and 0 gives -180.
 */
#include "game/core/scroll/ScrollPosition.h"

#include "engine/core/Transform.h"

void ScrollPosition::onValueChanged(engine::Vector2 value) {
    if (!Scroll || !Scroll->rectTransform())
        return;
    Scroll->rectTransform()->SetAnchoredPosition({value.x, (1 - value.y) * kTravel});
}
