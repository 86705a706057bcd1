// The quad of every brush swatch and of the canvas planes, and the in-place updates the quad pool makes to it
// every frame. The updates fill static scratch arrays and copy them into the mesh's own storage, so they
// allocate nothing once a quad has been drawn; main thread only.
//
// The quad: six vertices, two triangles (0, 1, 2) and (3, 5, 4) without shared vertices, corners
// (-w/2,-h/2) (-w/2,h/2) (w/2,-h/2) (w/2,-h/2) (w/2,h/2) (-w/2,h/2) with UVs (0,0) (0,1) (1,0) (1,0) (1,1) (0,1).
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace Pinselo::Utils {

struct MeshUtil {
    static std::shared_ptr<engine::Mesh> CreatePlaneMesh(float width, float height);
    static std::shared_ptr<engine::Mesh> CreatePlaneMesh(engine::Vector2 size) {
        return CreatePlaneMesh(size.x, size.y);
    }
    static void ChangeMeshSize(engine::Mesh& mesh, float width, float height);
    static void ChangeMeshColor(engine::Mesh& mesh, engine::Color color);
    // Second UV set: each corner of a width x height quad centred at (x, y), rotated by `rotation` degrees about
    // that centre, in canvas UV ((X - canvas.x) / canvasWidth + 0.5, (Y - canvas.y) / canvasHeight + 0.5).
    // The centre is where the quad is drawn (a point's position plus its offset), so the region lookup of
    // each fragment reads the region map under that fragment.
    static void UpdateMeshUV2(float width, float height, float x, float y, float rotation, float canvasWidth,
                              float canvasHeight, engine::Mesh& mesh, engine::Vector2 canvasPosition);
    static void UpdateMeshUV3(engine::Mesh& mesh, engine::Vector2 uv);
    // The corner offsets of vertex k of a width x height quad.
    static engine::Vector2 Corner(int k, float width, float height);
};

}  // namespace Pinselo::Utils
