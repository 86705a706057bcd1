// Collects quads (four corners, four texture coordinates, one colour each) and writes them into a mesh as two
// triangles each, switching to 32-bit indices when the mesh outgrows 16-bit ones.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace engine {

class QuadMeshBuilder {
  public:
    void Reserve(size_t quads) {
        vertices_.reserve(quads * 4);
        uvs_.reserve(quads * 4);
        colors_.reserve(quads * 4);
        indices_.reserve(quads * 6);
    }
    // Corners in drawing order (bottom left, top left, top right, bottom right) with their texture coordinates.
    void Add(const Vector3 corners[4], const Vector2 uvs[4], Color color) {
        auto first = static_cast<std::uint32_t>(vertices_.size());
        for (int i = 0; i < 4; ++i) {
            vertices_.push_back(corners[i]);
            uvs_.push_back(uvs[i]);
            colors_.push_back(color);
        }
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
            indices_.push_back(first + i);
    }
    int quadCount() const { return static_cast<int>(vertices_.size() / 4); }
    // Replaces the mesh's contents with the quads added so far and empties the builder. On failure the mesh is
    // left empty, so nothing half-made is drawn.
    Status WriteTo(Mesh& mesh) {
        mesh.Clear();
        Status written = vertices_.size() > 65536 ? mesh.SetIndexFormat(IndexFormat::UInt32) : Status::Ok();
        if (written) {
            mesh.SetVertices(std::move(vertices_));
            mesh.SetColors(std::move(colors_));
            written = mesh.SetUVs(0, std::move(uvs_));
        }
        if (written)
            written = mesh.SetTriangles(std::move(indices_));
        if (!written)
            mesh.Clear();
        vertices_.clear();
        uvs_.clear();
        colors_.clear();
        indices_.clear();
        return written;
    }

  private:
    std::vector<Vector3> vertices_;
    std::vector<Vector2> uvs_;
    std::vector<Color> colors_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine
