/*
 * Builds a six-vertex quad mesh and rewrites its positions, colours and two of its UV sets in
 * place. Each update fills a scratch array shared by all calls and then hands it to the mesh, so
 * calls must not overlap. UV set 0 keeps the plain 0 to 1 corners given at creation; sets 1 and 2
 * start out equal to it and are later overwritten separately.
 */
#include "game/canvas/utils/MeshUtil.h"

#include <array>
#include <cmath>

#include "engine/core/Log.h"

namespace Pinselo::Utils {
namespace {

// Corner signs of the six vertices (x, y), in the quad's vertex order.
constexpr std::array<engine::Vector2, 6> kCornerSign{
    engine::Vector2{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

// Scratch arrays the updates fill before copying them into a mesh.
std::array<engine::Vector3, 6> _vertices;
// Serves UV sets 1 and 2 alike; both updates overwrite all six entries, so nothing carries over.
std::array<engine::Vector2, 6> _uv2;
std::array<engine::Color, 6> _colors;

void Check(const engine::Status& status) {
    if (!status.ok())
        engine::Log::Error("MeshUtil", status.error());
}

}  // namespace

// k must be 0 to 5, as it indexes the sign table unchecked. For a 4 x 2 quad, k = 1 gives (-2, 1).
engine::Vector2 MeshUtil::Corner(int k, float width, float height) {
    return {kCornerSign[static_cast<size_t>(k)].x * width, kCornerSign[static_cast<size_t>(k)].y * height};
}

std::shared_ptr<engine::Mesh> MeshUtil::CreatePlaneMesh(float width, float height) {
    auto mesh = engine::Mesh::Create();
    mesh->SetName("Plane");
    ChangeMeshSize(*mesh, width, height);
    std::array<engine::Vector2, 6> uv;
    for (size_t k = 0; k < 6; ++k)
        uv[k] = {kCornerSign[k].x + 0.5f, kCornerSign[k].y + 0.5f};
    Check(mesh->AssignUVs(0, uv));
    Check(mesh->AssignUVs(1, uv));
    Check(mesh->AssignUVs(2, uv));
    ChangeMeshColor(*mesh, {0, 1, 0, 1});
    // 3, 5, 4 rather than 3, 4, 5 gives both triangles the same winding; otherwise back-face
    // culling would drop one.
    Check(mesh->SetTriangles(std::vector<std::uint32_t>{0, 1, 2, 3, 5, 4}));
    return mesh;
}

void MeshUtil::ChangeMeshSize(engine::Mesh& mesh, float width, float height) {
    for (int k = 0; k < 6; ++k) {
        const engine::Vector2 c = Corner(k, width, height);
        _vertices[static_cast<size_t>(k)] = {c.x, c.y, 0};
    }
    mesh.AssignVertices(_vertices);
}

void MeshUtil::ChangeMeshColor(engine::Mesh& mesh, engine::Color color) {
    _colors.fill(color);
    mesh.AssignColors(_colors);
}

void MeshUtil::UpdateMeshUV2(float width, float height, float x, float y, float rotation, float canvasWidth,
                             float canvasHeight, engine::Mesh& mesh, engine::Vector2 canvasPosition) {
    const float a = rotation * 3.14159265358979f / 180.0f;
    const float cosA = std::cos(a), sinA = std::sin(a);
    for (int k = 0; k < 6; ++k) {
        const engine::Vector2 d = Corner(k, width, height);
        // With a 2 x 2 quad at (3, 0), 90 degrees and a 10 x 10 canvas at the origin, corner 0
        // turns from (-1, -1) to (1, -1), lands at (4, -1) and gets UV (0.9, 0.4).
        const float X = x + d.x * cosA - d.y * sinA;
        const float Y = y + d.x * sinA + d.y * cosA;
        _uv2[static_cast<size_t>(k)] = {(X - canvasPosition.x) / canvasWidth + 0.5f,
                                        (Y - canvasPosition.y) / canvasHeight + 0.5f};
    }
    Check(mesh.AssignUVs(1, _uv2));
}

void MeshUtil::UpdateMeshUV3(engine::Mesh& mesh, engine::Vector2 uv) {
    _uv2.fill(uv);
    Check(mesh.AssignUVs(2, _uv2));
}

}  // namespace Pinselo::Utils
