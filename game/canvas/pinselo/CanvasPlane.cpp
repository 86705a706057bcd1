/*
 * Builds a four-vertex quad around the origin, so a canvas of 890 x 592 spans -445 to 445 across
 * and -296 to 296 up.
 */
#include "game/canvas/pinselo/CanvasPlane.h"

#include "engine/core/Log.h"

namespace game::pinselo {

std::shared_ptr<engine::Mesh> CanvasPlane(float width, float height) {
    auto mesh = engine::Mesh::Create();
    const float x = width / 2, y = height / 2;
    mesh->SetVertices({{-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}});
    engine::Status uvs = mesh->SetUVs(0, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetColors(
        {engine::Color(1, 1, 1, 1), engine::Color(1, 1, 1, 1), engine::Color(1, 1, 1, 1), engine::Color(1, 1, 1, 1)});
    // Both triangles share the diagonal 0-2 and run clockwise with x right and y up; reversing the
    // order would flip the side they face.
    engine::Status triangles = mesh->SetTriangles(std::vector<std::uint32_t>{0, 2, 1, 0, 3, 2});
    if (!uvs || !triangles)
        engine::Log::Error("CanvasPlane", !uvs ? uvs.error() : triangles.error());
    return mesh;
}

}  // namespace game::pinselo
