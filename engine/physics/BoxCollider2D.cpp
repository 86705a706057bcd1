/*
 * A rectangle collider that supplies its outline as a single four-corner piece and flags a shape
 * change when resized.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
    // Negative sizes are mirrored to positive, which keeps the corners in LocalPieces
    // counter-clockwise.
    size_ = {std::fabs(size.x), std::fabs(size.y)};
    MarkShapeChanged();
}

void BoxCollider2D::FitToRect() {
    const RectTransform* rect = rectTransform();
    if (!rect)
        return;
    Rect r = rect->rect();
    SetSize(r.size());
    SetOffset(r.center());
}

std::vector<std::vector<Vector2>> BoxCollider2D::LocalPieces() const {
    // Size (2, 1) with offset (0.5, 0) spans x from -0.5 to 1.5 and y from -0.5 to 0.5.
    Vector2 h = size_ / 2, o = offset();
    return {{{o.x - h.x, o.y - h.y}, {o.x + h.x, o.y - h.y}, {o.x + h.x, o.y + h.y}, {o.x - h.x, o.y + h.y}}};
}

std::unique_ptr<Component> BoxCollider2D::Clone() const {
    auto copy = std::make_unique<BoxCollider2D>();
    CopyColliderSettingsTo(*copy);
    copy->size_ = size_;
    return copy;
}

}  // namespace engine
