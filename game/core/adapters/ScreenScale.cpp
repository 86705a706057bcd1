/*
 * Sets the object's scale from the detector's screen type, once in Start and again at each
 * resolution change while the component is enabled.
 */
#include "game/core/adapters/ScreenScale.h"

#include "engine/core/Transform.h"
#include "game/core/device/ResolutionDetector.h"

void ScreenScale::OnEnable() {
    // Enabling only listens: the scale catches up at the next change or the first frame.
    resolution_ = engine::Subscription(ResolutionDetector::OnResolutionChangedEvent,
                                       [this](engine::Vector2) { UpdateResolution(); });
}

void ScreenScale::Start() {
    UpdateResolution();
}

void ScreenScale::OnDisable() {
    // The callback holds a bare `this`, so it must not stay subscribed once the component is
    // switched off.
    resolution_.reset();
}

void ScreenScale::UpdateResolution() {
    if (!ResolutionDetector::Instance)
        return;
    const ResolutionDetector& detector = *ResolutionDetector::Instance;
    if (detector.screenType == ScreenType::Tall) {
        // At an aspect ratio of 2.0 this is 1.25, giving (1.25, 1.25, 1); depth stays at 1.
        const float s = detector.AspectRatio / 1.6f;
        transform().SetLocalScale({s, s, 1});
    } else if (detector.screenType == ScreenType::Wide || detector.screenType == ScreenType::Normal) {
        transform().SetLocalScale(wideScreenScale);
    }
}
