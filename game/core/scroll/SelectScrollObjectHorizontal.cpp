/*
 * Moves a sideways list when one of its items is selected without a click, either to one of two
 * fixed offsets or by the item's share of the row count. Update hides the highlight on a press but
 * leaves the selection itself alone, and does so whether or not keyboard mode is on.
 */
#include "game/core/scroll/SelectScrollObjectHorizontal.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/keyboard/FocusKeys.h"

using game::FocusKeys;

void SelectScrollObjectHorizontal::OnSelect(engine::BaseEventData& /*eventData*/) {
    if (engine::Input::GetMouseButtonDown(0))
        return;
    engine::ScrollRect* scroll = itemScrollbar.get();
    engine::RectTransform* content = ScrollContent.get();
    if (!scroll || !content) {
        engine::Log::Warning("SelectScrollObjectHorizontal", name(), "has no scroll view or content");
        return;
    }
    // Compared as floats, which is exact for whole numbers this small.
    const bool firstTwo = Row_ID == 1 || Row_ID == 2;
    if (isFromShopPopupPlayshelf) {
        content->SetAnchoredPosition3D({0, firstTwo ? -52.0f : 52.0f, 0});
        return;
    }
    if (TotalNoOFRow > 0)
        scroll->SetHorizontalNormalizedPosition(Row_ID / TotalNoOFRow);
    // Runs after the normalised position and replaces it: item 1 of 10 is first put at 0.1, then
    // at x 0 or 700.
    if (firstTwo)
        content->SetAnchoredPosition3D({isFromParentGames ? 700.0f : 0.0f, 0, 0});
}

void SelectScrollObjectHorizontal::Update() {
    if (engine::Input::GetMouseButtonDown(0) && (wasSelected_ || FocusKeys::Selected()))
        FocusKeys::HideHighlight();
}

void SelectScrollObjectHorizontal::LateUpdate() {
    wasSelected_ = FocusKeys::Selected() != nullptr;
}
