/*
 * Fits the ground height and the vertical insets of the pages and the close button to the screen's
 * aspect ratio. Apply measures its own rectangle, picks one of three layouts and writes it, on
 * waking, on being shown and on resolution changes while enabled.
 */
#include "game/menu/onboarding/OnboardingDefaultTextUpdater.h"

#include "engine/core/GameObject.h"
#include "game/core/device/ResolutionDetector.h"

OnboardingDefaultTextUpdater::Layout OnboardingDefaultTextUpdater::LayoutFor(float aspect) {
    // A 4:3 screen (1.33) takes the middle layout, as does exactly 1.2; 16:9 (1.78) takes the
    // last.
    if (aspect < 1.2f)
        return {300, 150, -150};
    if (aspect <= 1.35f)
        return {250, 100, -100};
    return {177, 0, 0};
}

void OnboardingDefaultTextUpdater::Awake() {
    Apply();
}

void OnboardingDefaultTextUpdater::OnEnable() {
    resolution_ =
        engine::Subscription(ResolutionDetector::OnResolutionChangedEvent, [this](engine::Vector2) { Apply(); });
    Apply();
}

void OnboardingDefaultTextUpdater::OnDisable() {
    resolution_.reset();
}

void OnboardingDefaultTextUpdater::Apply() {
    engine::RectTransform* own = rectTransform();
    if (!own)
        return;
    const engine::Rect area = own->rect();
    // A rectangle without height has no aspect ratio and would divide by zero.
    if (area.height <= 0)
        return;
    const Layout layout = LayoutFor(area.width / area.height);
    if (engine::GameObject* ground = Ground.get())
        if (engine::RectTransform* rect = ground->rectTransform())
            rect->SetSizeDelta({rect->sizeDelta().x, layout.groundHeight});
    // Writes only the vertical offsets and keeps the horizontal ones; a null object is skipped.
    auto inset = [&layout](engine::GameObject* object) {
        if (engine::RectTransform* rect = object ? object->rectTransform() : nullptr) {
            rect->SetOffsetMin({rect->offsetMin().x, layout.bottomOffset});
            rect->SetOffsetMax({rect->offsetMax().x, layout.topOffset});
        }
    };
    bool anyPage = false;
    for (engine::GameObject* page : {OurImpactTab.get(), OurstoryTab.get(), ForParentsTab.get()}) {
        anyPage = anyPage || page;
        inset(page);
    }
    // The close button moves along only if at least one page is assigned.
    if (anyPage)
        inset(closeButton.get());
}
