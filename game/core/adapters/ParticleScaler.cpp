/*
 * Keeps a UI effect and its descendants at one scale: while enabled, a resolution change leads to
 * UpdateResolution, as Start does, which settles this object's own scale first and then has
 * ResolutionChange copy it down.
 */
#include "game/core/adapters/ParticleScaler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/core/device/ResolutionDetector.h"

void ParticleScaler::OnEnable() {
    resolution_ = engine::Subscription(ResolutionDetector::OnResolutionChangedEvent,
                                       [this](engine::Vector2) { UpdateResolution(); });
}

void ParticleScaler::Start() {
    UpdateResolution();
}

void ParticleScaler::OnDisable() {
    resolution_.reset();
}

void ParticleScaler::UpdateResolution() {
    if (!ResolutionDetector::Instance)
        return;
    const ResolutionDetector& detector = *ResolutionDetector::Instance;
    if (detector.screenType == ScreenType::Tall) {
        // An aspect ratio of 2.0 gives 2.0 / 1.6 = 1.25.
        const float s = detector.AspectRatio / 1.6f;
        transform().SetLocalScale({s, s, s});
    } else if (detector.screenType == ScreenType::Wide || detector.screenType == ScreenType::Normal) {
        transform().SetLocalScale(wideScreenScale);
    }
    // Also reached for screen types neither branch handles; the scale the object already has is
    // then copied down.
    ResolutionChange(transform());
}

void ParticleScaler::ResolutionChange(engine::Transform& root) {
    // Read from this object, not from `root`, so the recursion hands the same value to each level.
    const engine::Vector3 scale = transform().localScale();
    for (engine::Transform* child : root.children()) {
        if (!child->asRect()) {
            engine::Log::Error("ParticleScaler", name(), ": descendant", child->gameObject().name(),
                               "has no rectangle; left unscaled");
            continue;
        }
        child->SetLocalScale(scale);
        ResolutionChange(*child);
    }
}
