#include "game/core/adapters/ObjectScale.h"

#include "engine/core/Transform.h"
#include "game/core/device/ResolutionDetector.h"

void ObjectScale::Awake() {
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
        switch (type) {
            case ScreenType::ExtraTall: t.SetLocalScale(ExtraTallScreenScale); break;
            case ScreenType::Tall: t.SetLocalScale(TallScreenScale); break;
            case ScreenType::NormalTall: t.SetLocalScale(NormalTallScreenScale); break;
            case ScreenType::Normal: t.SetLocalScale(NormalScreenScale); break;
            case ScreenType::Wide: t.SetLocalScale(WideScreenScale); break;
            case ScreenType::ExtraWide: t.SetLocalScale(ExtraWideScreenScale); break;
        }
        return;
    }
    if (type == ScreenType::Tall)
        t.SetLocalScale(TallScreenScale);
    else if (type == ScreenType::Wide || type == ScreenType::Normal)
        t.SetLocalScale(WideScreenScale);
}
