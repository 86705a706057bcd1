/*
 * Limits a box's width on enable; with `maxWidth` 300, a 420 by 80 box becomes 300 by 80, while
 * one 250 wide keeps its size.
 */
#include "game/core/adapters/selfSizeHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ContentSizeFitter.h"

void selfSizeHandler::OnEnable() {
    if (auto* fitter = GetComponent<engine::ContentSizeFitter>())
        fitter->SetEnabled(false);
    engine::RectTransform* rect = rectTransform();
    if (rect && rect->sizeDelta().x > maxWidth)
        rect->SetSizeDelta({maxWidth, rect->sizeDelta().y});
}
