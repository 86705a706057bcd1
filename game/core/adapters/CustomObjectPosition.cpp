/*
 * Sets the object's anchored position from six per-type values, on enable, on start and at each
 * resolution change while enabled.
 */
#include "game/core/adapters/CustomObjectPosition.h"

#include "engine/core/Transform.h"
#include "game/core/adapters/ForScreenType.h"
#include "game/core/device/ResolutionDetector.h"

void CustomObjectPosition::OnEnable() {
    UpdateResolution();
    resolution_ = engine::Subscription(ResolutionDetector::OnResolutionChangedEvent,
                                       [this](engine::Vector2) { UpdateResolution(); });
}

void CustomObjectPosition::Start() {
    UpdateResolution();
}

void CustomObjectPosition::OnDisable() {
    resolution_.reset();
}

void CustomObjectPosition::UpdateResolution() {
    engine::RectTransform* rect = rectTransform();
    // Without a detector or a RectTransform the object keeps its position; a later resolution
    // event tries again.
    if (!ResolutionDetector::Instance || !rect)
        return;
    const engine::Vector3 p =
        ForScreenType(ResolutionDetector::Instance->screenType, ExtraTall, Tall, NormalTall, Normal, Wide, ExtraWide);
    rect->SetAnchoredPosition({p.x, p.y});
}
