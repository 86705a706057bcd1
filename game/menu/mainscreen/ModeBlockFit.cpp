/*
 * Each LateUpdate cuts the parent's rectangle down to a band, unites the rectangles of the active
 * grid children and derives a scale and a position from the two. The children are measured in the
 * container's own space, which its scale and position don't affect, so a result doesn't feed back
 * into the next measurement.
 */
#include "game/menu/mainscreen/ModeBlockFit.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "game/menu/mainscreen/MenuRects.h"

using game::ModeBlockFit;

void ModeBlockFit::LateUpdate() {
    engine::RectTransform* self = rectTransform();
    engine::Transform* parent = transform().parent();
    engine::RectTransform* area = parent ? parent->gameObject().rectTransform() : nullptr;
    if (!self || !area || !buttons)
        return;

    // The free band, in the parent's space.
    const engine::Rect bounds = area->rect();
    float top = bounds.yMax(), bottom = bounds.yMin();
    for (const auto& entry : above)
        if (entry && entry->activeSelf() && entry->rectTransform())
            top = std::min(top, game::mainscreen::RectInParent(*entry->rectTransform()).yMin());
    for (const auto& entry : below)
        if (entry && entry->activeSelf() && entry->rectTransform())
            bottom = std::max(bottom, game::mainscreen::RectInParent(*entry->rectTransform()).yMax());

    // The shown buttons, in this container's own (unscaled) space.
    std::optional<engine::Rect> content;
    engine::Transform& grid = buttons->transform();
    for (int i = 0; i < grid.childCount(); ++i) {
        engine::GameObject& button = grid.GetChild(i)->gameObject();
        if (button.activeSelf() && button.rectTransform())
            game::mainscreen::Grow(content, game::mainscreen::RectIn(*button.rectTransform(), transform()));
    }
    if (!content || content->width <= 0 || content->height <= 0)
        return;

    // With gap 12, a parent 1136 wide leaves 1112, so content 1390 wide gives 0.8. A band without
    // height gives a negative ratio, which the clamp lifts to minimumScale.
    const float width = bounds.width - 2 * gap, height = top - bottom - 2 * gap;
    const float scale =
        std::clamp(std::min({1.0f, width / content->width, height / content->height}), minimumScale, 1.0f);
    const engine::Vector2 target{bounds.center().x, (top + bottom) / 2};
    const engine::Vector3 pivot = self->localPosition();
    // The content's centre lies centre * scale away from the pivot, so the pivot goes that far
    // back from the target. Adding only the difference to anchoredPosition works whatever the
    // anchors are.
    const engine::Vector2 wanted = target - content->center() * scale;
    const engine::Vector2 position = self->anchoredPosition() + (wanted - engine::Vector2{pivot.x, pivot.y});

    if (std::abs(transform().localScale().x - scale) > 1e-4f)
        transform().SetLocalScale({scale, scale, 1});
    // Squared length: steps up to 0.01 unit are ignored.
    if ((self->anchoredPosition() - position).sqrMagnitude() > 1e-4f)
        self->SetAnchoredPosition(position);
}
