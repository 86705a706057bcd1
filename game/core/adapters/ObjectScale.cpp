/*
 * Scales the object by screen type on enable, on start and at each resolution change until it is
 * disabled. If the detector is missing on enable, one delayed retry is queued.
 */
#include "game/core/adapters/ObjectScale.h"

#include "engine/core/Transform.h"
#include "game/core/adapters/ForScreenType.h"
#include "game/core/device/ResolutionDetector.h"

using game::ForScreenType;

void ObjectScale::Awake() {
    // The name must match the string given to Invoke in OnEnable, which is how the delayed call
    // finds this handler.
    RegisterMessage("UpdateResolution", [this] { UpdateResolution(); });
}

void ObjectScale::OnEnable() {
    resolution_ = engine::Subscription(ResolutionDetector::OnResolutionChangedEvent,
                                       [this](engine::Vector2) { UpdateResolution(); });
    if (ResolutionDetector::Instance)
        UpdateResolution();
    else
        Invoke("UpdateResolution", 0.3f);  // the detector is not there yet
}

void ObjectScale::Start() {
    UpdateResolution();
}

void ObjectScale::OnDisable() {
    resolution_.reset();
}

void ObjectScale::UpdateResolution() {
    if (!ResolutionDetector::Instance)
        return;
    const ScreenType type = ResolutionDetector::Instance->screenType;
    engine::Transform& t = transform();
    if (customScale) {
        t.SetLocalScale(ForScreenType(type, ExtraTallScreenScale, TallScreenScale, NormalTallScreenScale,
                                      NormalScreenScale, WideScreenScale, ExtraWideScreenScale));
        return;
    }
    // ExtraTall, NormalTall and ExtraWide match neither branch, so the object keeps the scale it
    // had, even one set for an earlier screen type.
    if (type == ScreenType::Tall)
        t.SetLocalScale(TallScreenScale);
    else if (type == ScreenType::Wide || type == ScreenType::Normal)
        t.SetLocalScale(WideScreenScale);
}
