/*
 * Turns stored outlines into the paths of a polygon collider, on Awake when enabled or whenever
 * UpdateColliderShape is called, which can be repeated to pick up other outline data.
 */
#include "game/vector/helpers/ColliderHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace PinseloPro::Vectrine {

void ColliderHelper::Awake() {
    if (autoUpdateOnAwake)
        UpdateColliderShape();
}

void ColliderHelper::UpdateColliderShape() {
    if (!collisionShapeData) {
        engine::Log::Error("ColliderHelper", "No collision shape data selected");
        return;
    }
    polygonCollider = gameObject().GetComponent<engine::PolygonCollider2D>();
    if (!polygonCollider)
        polygonCollider = &gameObject().AddComponent<engine::PolygonCollider2D>();
    const auto& polygons = collisionShapeData->collisionPolygons;
    // The count comes first so that each index passed to SetPath lies within it.
    polygonCollider->SetPathCount(static_cast<int>(polygons.size()));
    for (std::size_t i = 0; i < polygons.size(); ++i)
        polygonCollider->SetPath(static_cast<int>(i), polygons[i].points);
}

}  // namespace PinseloPro::Vectrine
