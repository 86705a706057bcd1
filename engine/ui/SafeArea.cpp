/*
 * Turns the screen's safe area into anchor fractions, and does so again only when the safe area or
 * screen size differs from the last fit.
 */
#include "engine/ui/SafeArea.h"

#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

namespace engine {

void SafeArea::Refresh() {
    RectTransform* rect = rectTransform();
    const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    if (!rect || screen.x <= 0 || screen.y <= 0)
        return;
    const Rect safe = Screen::safeArea();
    if (safe == lastSafeArea_ && screen == lastScreen_)
        return;
    lastSafeArea_ = safe;
    lastScreen_ = screen;
    // On a 2000 pixel high screen a safe area from y 100 to 1900 gives anchors 0.05 and 0.95.
    rect->SetAnchors({safe.x / screen.x, safe.y / screen.y}, {safe.xMax() / screen.x, safe.yMax() / screen.y});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
}

}  // namespace engine
