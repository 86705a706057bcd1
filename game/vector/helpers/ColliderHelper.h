// Copies the collision outlines of an imported picture into the 2D polygon collider of its object, one path per
// outline.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/PolygonCollider2D.h"
#include "game/vector/helpers/CollisionShapeData.h"

namespace PinseloPro::Vectrine {

class ColliderHelper : public engine::Component {
  public:
    std::shared_ptr<const CollisionShapeData> collisionShapeData;
    bool autoUpdateOnAwake = true;
    engine::Ref<engine::PolygonCollider2D> polygonCollider;  // found or added by UpdateColliderShape

    // Sets the collider's paths to the outlines; without outline data logs "No collision shape data selected" and
    // changes nothing. Adds a polygon collider when the object has none.
    void UpdateColliderShape();

    void Awake() override;
};

}  // namespace PinseloPro::Vectrine
