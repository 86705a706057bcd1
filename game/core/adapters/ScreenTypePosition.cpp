/*
 * Moves a UI object to the position chosen for the present screen type, on enable, in Start and at
 * each resolution change while enabled.
 */
#include "game/core/adapters/ScreenTypePosition.h"

#include "engine/core/Transform.h"
#include "game/core/adapters/ForScreenType.h"
#include "game/core/device/ResolutionDetector.h"

using game::ForScreenType;

namespace game {

void ScreenTypePosition::OnEnable() {
    // Applied at once, because the subscription below reports later changes only.
    UpdateResolution();
    resolution_ = engine::Subscription(ResolutionDetector::OnResolutionChangedEvent,
                                       [this](engine::Vector2) { UpdateResolution(); });
}

void ScreenTypePosition::Start() {
    UpdateResolution();
}

void ScreenTypePosition::OnDisable() {
    resolution_.reset();
}

void ScreenTypePosition::UpdateResolution() {
    engine::RectTransform* rect = rectTransform();
    if (!ResolutionDetector::Instance || !rect)
        return;
    const ScreenType type = ResolutionDetector::Instance->screenType;
    // Asked anew at each update, so a subclass's answer may change over time; on false the object
    // stays where it is.
    if (!MovesOn(type))
        return;
    const engine::Vector3 p = ForScreenType(type, ExtraTall, Tall, NormalTall, Normal, Wide, ExtraWide);
    rect->SetAnchoredPosition({p.x, p.y});
}

}  // namespace game
