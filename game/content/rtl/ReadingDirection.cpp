/*
 * Mirrors placements and offsets by plain arithmetic. The overloads without a flag ask the
 * direction switch at each call, so a result already applied does not follow a later language
 * change.
 */
#include "game/content/rtl/ReadingDirection.h"

#include "engine/core/Transform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/content/rtl/ArabicLanguageController.h"

namespace game::rtl {

bool RightToLeft() {
    const ArabicLanguageController* direction = ArabicLanguageController::Instance.get();
    return direction && direction->IsArabicLanguage;
}

engine::Placement Mirrored(const engine::Placement& placement) {
    engine::Placement mirrored = placement;
    // Minimum and maximum trade places so that the minimum stays the smaller: anchors 0.1 to 0.3
    // become 0.7 to 0.9.
    mirrored.anchorMin.x = 1 - placement.anchorMax.x;
    mirrored.anchorMax.x = 1 - placement.anchorMin.x;
    mirrored.pivot.x = 1 - placement.pivot.x;
    mirrored.position.x = -placement.position.x;
    return mirrored;
}

engine::Placement Reading(const engine::Placement& placement, bool rightToLeft) {
    return rightToLeft ? Mirrored(placement) : placement;
}

engine::Placement Reading(const engine::Placement& placement) {
    return Reading(placement, RightToLeft());
}

float ReadingX(float x, bool rightToLeft) {
    return rightToLeft ? -x : x;
}

float ReadingX(float x) {
    return ReadingX(x, RightToLeft());
}

float ReadingSign(const engine::RectTransform& laidOut) {
    // Judged by the anchor, not by the current language; an anchor at exactly 0.5 counts as left
    // to right.
    return laidOut.anchorMin().x > 0.5f ? -1.0f : 1.0f;
}

void StartFromReadingEdge(engine::GridLayoutGroup& grid, bool rightToLeft) {
    // Left to right keeps the corner and alignment the grid already has.
    if (!rightToLeft)
        return;
    grid.SetStartCorner(engine::GridLayoutGroup::Corner::UpperRight);
    grid.SetChildAlignment(engine::TextAnchor::UpperRight);
}

}  // namespace game::rtl
