// Collision outlines of an imported picture (one polygon per outline), kept per layer by the importer.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace PinseloPro::Vectrine {

class CollisionShapeData {
  public:
    struct Polygon {
        std::vector<engine::Vector2> points;
    };

    std::vector<Polygon> collisionPolygons;

    void Add(std::vector<engine::Vector2> points) { collisionPolygons.push_back({std::move(points)}); }
    void Clear() { collisionPolygons.clear(); }
};

}  // namespace PinseloPro::Vectrine
