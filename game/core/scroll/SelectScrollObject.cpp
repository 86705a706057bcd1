/*
 * Moves a list's content when one of its items is selected without a click. OnSelect tries its
 * rules in a fixed order: centring, then the first two rows, then vertical or horizontal
 * placement, which also depends on the popup on top. Separately, Update drops the selection on a
 * mouse press, using the state LateUpdate saved a frame earlier.
 */
#include "game/core/scroll/SelectScrollObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/keyboard/FocusKeys.h"
#include "game/core/keyboard/KeyboardNavigationController.h"
#include "game/core/scroll/UIExtensions.h"

using game::FocusKeys;

namespace {
constexpr float kGalleryColumn = -350;  // content x per gallery column
constexpr float kGalleryStart = -300;   // content x of the third column
constexpr float kPictureRowMargin = 100;
}  // namespace

void SelectScrollObject::OnSelect(engine::BaseEventData& /*eventData*/) {
    if (engine::Input::GetMouseButtonDown(0))
        return;  // a click selected it: the list stays where the child put it
    engine::ScrollRect* scroll = itemScrollbar.get();
    engine::RectTransform* content = ScrollContent.get();
    if (!scroll || !content || !rectTransform()) {
        engine::Log::Warning("SelectScrollObject", name(), "has no scroll view or content");
        return;
    }
    if (isUseExtensionMethod) {
        UIExtensions::ScrollToCeneter(*scroll, *rectTransform());
        return;
    }
    // The first two rows pin the content to its origin in both orientations, so the rules below
    // see other rows only.
    if (Row_ID == 1 || Row_ID == 2) {
        content->SetAnchoredPosition3D({0, 0, 0});
        return;
    }
    if (!isHorizontalScroll) {
        if (FocusKeys::TopScreen() == "SelectPicturePopup") {
            // The layout is brought up to date first, since the positions read below come from it.
            engine::Canvas::ForceUpdateCanvases();
            const engine::Transform& view = scroll->transform();
            const float contentY = view.InverseTransformPoint(content->position()).y;
            const float itemY = view.InverseTransformPoint(transform().position()).y;
            // Content and item move together, so the difference of their heights does not depend
            // on the current scroll. With the content at 200 and the item at -300 the new y is 500
            // - 100 = 400.
            content->SetAnchoredPosition({content->anchoredPosition().x, contentY - itemY - kPictureRowMargin});
        } else if (TotalNoOFRow > 0) {
            // Normalised 1 is the top and 0 the bottom: row 5 of 10 gives 0.5, the last row 0.
            // Both fields are floats, so the division keeps its fraction.
            scroll->SetVerticalNormalizedPosition(1 - Row_ID / TotalNoOFRow);
        }
        return;
    }
    if (FocusKeys::TopScreen() == "ArtGalleryPopup") {
        engine::Canvas::ForceUpdateCanvases();
        // Column 3 lands at -300, column 4 at -650 and column 5 at -1000; y is kept.
        content->SetAnchoredPosition({(Row_ID - 3) * kGalleryColumn + kGalleryStart, content->anchoredPosition().y});
    }
}

void SelectScrollObject::OnScrollToCurrentItem() {
    if (engine::ScrollRect* scroll = itemScrollbar.get(); scroll && rectTransform())
        UIExtensions::ScrollToCeneter(*scroll, *rectTransform());
}

void SelectScrollObject::Update() {
    if (!KeyboardNavigationController::isKeyBoardNavigation)
        return;
    if (FocusKeys::MousePressDown() && (wasSelected_ || FocusKeys::Selected())) {
        FocusKeys::HideHighlight();
        FocusKeys::Select(nullptr);
    }
}

void SelectScrollObject::LateUpdate() {
    // Saved for the next frame's Update, which can then still tell that a press took the focus
    // away.
    wasSelected_ = FocusKeys::Selected() != nullptr;
}
