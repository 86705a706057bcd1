/*
 * Keeps the outlines as they were given and splits them into convex pieces only when LocalPieces
 * is called. Edits change the outline list and then mark the shape as changed, so a new way of
 * editing has to do both.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/core/Log.h"
#include "engine/physics/ConvexPieces.h"

namespace engine {

PolygonCollider2D::PolygonCollider2D() {
    // A unit pentagon, so that a new collider has a shape to see.
    paths_ = {{{0, 0.5f}, {-0.48f, 0.15f}, {-0.29f, -0.4f}, {0.29f, -0.4f}, {0.48f, 0.15f}}};
}

const std::vector<Vector2>& PolygonCollider2D::GetPath(int index) const {
    // A shared empty outline lets a bad index still return a valid reference; with no paths at
    // all, points() ends up here.
    static const std::vector<Vector2> none;
    if (index < 0 || index >= pathCount())
        return none;
    return paths_[index];
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
    if (index < 0) {
        Log::Error("PolygonCollider2D", name(), "path index must not be negative:", index);
        return;
    }
    // Growing fills any gap with empty outlines: index 3 on a one-path collider leaves paths 1 and
    // 2 empty.
    if (index >= pathCount())
        paths_.resize(index + 1);
    paths_[index] = std::move(points);
    MarkShapeChanged();
}

void PolygonCollider2D::SetPathCount(int count) {
    paths_.resize(std::max(0, count));
    MarkShapeChanged();
}

std::vector<std::vector<Vector2>> PolygonCollider2D::LocalPieces() const {
    std::vector<std::vector<Vector2>> pieces;
    // The offset is added here, so the stored outlines stay free of it.
    Vector2 o = offset();
    for (const auto& path : paths_) {
        std::vector<Vector2> moved;
        moved.reserve(path.size());
        for (Vector2 p : path)
            moved.push_back(p + o);
        for (auto& piece : SplitIntoConvexPieces(moved))
            pieces.push_back(std::move(piece));
    }
    return pieces;
}

std::unique_ptr<Component> PolygonCollider2D::Clone() const {
    auto copy = std::make_unique<PolygonCollider2D>();
    CopyColliderSettingsTo(*copy);
    copy->paths_ = paths_;
    return copy;
}

}  // namespace engine
