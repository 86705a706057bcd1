/*
 * Picks the chooser's grid and the size of a card element from the screen's shape, and applies
 * that size to a rect transform while the component is enabled. OnEnable subscribes to resolution
 * changes and applies the size once; an event takes the same path through ResolutioNChange and
 * SizeFor. OnDisable drops the subscription.
 */
#include "game/flow/chooser/ModifySize.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/device/ResolutionDetector.h"

using game::ChooserGridLook;
using game::ScreenTypeForAspect;

namespace {
bool TallShape(ScreenType shape) {
    return shape == ScreenType::ExtraTall || shape == ScreenType::Tall;
}
}  // namespace

ChooserGridLook game::ChooserGridLookFor(ScreenType shape) {
    if (TallShape(shape))
        return {2, {320, 210}, {100, 80}, 65};
    return {3, {214, 140}, {55, 50}, 25};
}

engine::Vector2 ModifySize::SizeFor(ScreenType shape, const std::string& mode) const {
    engine::Vector2 size = _rt ? _rt->sizeDelta() : engine::Vector2{};
    if (TallShape(shape)) {
        // The flags are tested in turn and the last one set wins: with BG and IMg_Picture both
        // true, the picture's size is returned.
        if (Image)
            size = Tall_image;
        if (BG)
            size = Tall_BG;
        if (IMg_Picture) {
            size = Tall_img_Picture;
            if (mode == "WaterWow")
                size = WaterArt_img_Picture;
            else if (mode == "BlankSheet")
                size = DrawingMode_img_Picture;
        }
    } else {
        if (Image)
            size = _image;
        if (BG)
            size = _BG;
        if (IMg_Picture)
            size = _img_Picture;
    }
    return size;
}

void ModifySize::ResolutioNChange(float /*width*/, float /*height*/) {
    engine::RectTransform* rect = _rt.get();
    if (!rect)
        return;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // The fallback avoids a division by a zero height. A 1280 x 800 screen gives 1.6.
    const ScreenType shape = ScreenTypeForAspect(h > 0 ? w / h : 1.78f);
    GameUIController* central = GameUIController::Instance.get();
    const engine::Vector2 size = SizeFor(shape, central ? central->CurrentModeType : std::string());
    rect->SetSizeDelta({size.x * scale, size.y * scale});
}

void ModifySize::OnEnable() {
    if (!_rt)
        _rt = gameObject().rectTransform();
    // The handler captures this, so the subscription must not outlive the component.
    resolution_ = engine::Subscription(ResolutionDetector::OnResolutionChangedEvent,
                                       [this](engine::Vector2 size) { ResolutioNChange(size.x, size.y); });
    // Zeros will do, because the method ignores its arguments and reads the live screen size.
    ResolutioNChange(0, 0);
}

void ModifySize::OnDisable() {
    resolution_ = {};
}
