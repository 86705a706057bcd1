// Triangle mesh data: positions, vertex colours, three UV sets (uv, uv2, uv3), 16- or 32-bit indices and
// bounds. A plain value held by shared pointer where several renderers or draws use it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"
#include "engine/core/Result.h"
#include "engine/render/RasterTypes.h"

namespace engine {

enum class IndexFormat { UInt16, UInt32 };

class Mesh {
  public:
    Mesh() = default;
    static std::shared_ptr<Mesh> Create() { return std::make_shared<Mesh>(); }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Color>& colors() const { return colors_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<Vector2>& uv2() const { return uv2_; }
    const std::vector<Vector2>& uv3() const { return uv3_; }
    const std::vector<std::uint32_t>& triangles() const { return indices_; }
    IndexFormat indexFormat() const { return indexFormat_; }
    const Bounds& bounds() const { return bounds_; }

    // Setting positions recalculates the bounds. Attribute arrays must match the vertex count to be used
    // (a shorter one is ignored with a logged warning when drawn).
    void SetVertices(std::vector<Vector3> vertices);
    void SetColors(std::vector<Color> colors) { colors_ = std::move(colors); }
    void SetColors32(std::span<const Color32> colors);
    // UV set 0 is uv, 1 is uv2, 2 is uv3.
    Status SetUVs(int channel, std::vector<Vector2> uvs);
    // The same, copied into the storage the mesh already has (no allocation once it is large enough): for meshes
    // rewritten every frame. An unknown UV channel fails, changing nothing.
    void AssignVertices(std::span<const Vector3> vertices);
    void AssignColors(std::span<const Color> colors) { colors_.assign(colors.begin(), colors.end()); }
    Status AssignUVs(int channel, std::span<const Vector2> uvs);
    // Three indices a triangle; fails, changing nothing, when an index is out of range or does not fit the
    // index format.
    Status SetTriangles(std::span<const int> indices);
    Status SetTriangles(std::vector<std::uint32_t> indices);
    // 16-bit meshes hold at most 65 536 vertices; switching to 16 bits fails when an index is larger.
    Status SetIndexFormat(IndexFormat format);
    void SetBounds(const Bounds& bounds) { bounds_ = bounds; }
    void RecalculateBounds();
    // Empties every array (the index format stays).
    void Clear();

    // The arrays as the rasterizer reads them.
    MeshView view() const;

  private:
    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<Color> colors_;
    std::vector<Vector2> uv_, uv2_, uv3_;
    std::vector<std::uint32_t> indices_;
    IndexFormat indexFormat_ = IndexFormat::UInt16;
    Bounds bounds_;
};

}  // namespace engine
