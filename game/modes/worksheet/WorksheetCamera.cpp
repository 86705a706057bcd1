/*
 * Moves the camera over the page and converts its position into hit-map texels and texture
 * coordinates.
 */
#include "game/modes/worksheet/WorksheetCamera.h"

#include <algorithm>

using game::WorksheetCamera;
using game::WorksheetTexel;

void WorksheetCamera::Pan(engine::Vector2 step) {
    if (position.x < -kPanX || position.x > kPanX || position.y < -kPanY || position.y > kPanY)
        return;
    position.x = std::clamp(position.x + step.x, -kPanX, kPanX);
    position.y = std::clamp(position.y + step.y, -kPanY, kPanY);
}

WorksheetTexel WorksheetCamera::TexelAt(engine::Vector2 local) const {
    const int px = static_cast<int>(local.x);  // truncated toward zero
    const int py = static_cast<int>(local.y);
    if (!zoomed())
        return {px + 445, py + 296};
    const int camX = static_cast<int>(position.x);
    const int camY = static_cast<int>(position.y);
    // Halves once, after adding: camera x 100 and view x 50 give (200 + 50 + 890) / 2 = 570.
    return {(2 * camX + px + 890) / 2, (py + 592 + 2 * camY) / 2};
}

engine::Rect WorksheetCamera::UvRect() const {
    if (!zoomed())
        return {0, 0, 1, 1};
    const float w = 0.5f, h = 0.5f;
    // At the pan limit of 212.5 the window spans about 0.489 to 0.989, still inside the page.
    return {0.5f + position.x / kViewWidth - w / 2, 0.5f + position.y / kViewHeight - h / 2, w, h};
}
