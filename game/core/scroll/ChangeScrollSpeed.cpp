/*
 * Caches the object's scroll view at start; an object without one is left alone.
 */
#include "game/core/scroll/ChangeScrollSpeed.h"

#include "engine/core/GameObject.h"

void ChangeScrollSpeed::Start() {
    scrollRect = gameObject().GetComponent<engine::ScrollRect>();
    if (scrollRect)
        scrollRect->SetScrollSensitivity(kScrollSensitivity);
}
