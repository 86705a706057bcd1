/*
 * Keeps a mesh's arrays consistent as they are set and exposes them to the rasterizer as raw
 * pointers. Setting positions refreshes the bounds, and triangle indices are checked against the
 * positions and index format held at that moment, so positions and format come first. Colour and
 * UV lengths are not checked when set; view() compares them with the vertex count and leaves out
 * those that are too short.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    RecalculateBounds();
}

void Mesh::AssignVertices(std::span<const Vector3> vertices) {
    vertices_.assign(vertices.begin(), vertices.end());
    RecalculateBounds();
}

Status Mesh::AssignUVs(int channel, std::span<const Vector2> uvs) {
    std::vector<Vector2>* target = channel == 0 ? &uv_ : channel == 1 ? &uv2_ : channel == 2 ? &uv3_ : nullptr;
    if (!target)
        return Status::Fail("UV channel " + std::to_string(channel) + " is not kept (0..2)");
    target->assign(uvs.begin(), uvs.end());
    return Status::Ok();
}

void Mesh::SetColors32(std::span<const Color32> colors) {
    colors_.clear();
    colors_.reserve(colors.size());
    // Converted to Color here, so the mesh stores one colour type whichever setter was used.
    for (const Color32& c : colors)
        colors_.push_back(c.ToColor());
}

Status Mesh::SetUVs(int channel, std::vector<Vector2> uvs) {
    switch (channel) {
        case 0:
            uv_ = std::move(uvs);
            return Status::Ok();
        case 1:
            uv2_ = std::move(uvs);
            return Status::Ok();
        case 2:
            uv3_ = std::move(uvs);
            return Status::Ok();
        default:
            return Status::Fail("UV channel " + std::to_string(channel) + " is not kept (0..2)");
    }
}

Status Mesh::SetTriangles(std::span<const int> indices) {
    std::vector<std::uint32_t> copy;
    copy.reserve(indices.size());
    for (int i : indices) {
        // Tested before the cast, which would turn -1 into 4294967295. The mesh is untouched until
        // the copy is complete and the other overload accepts it.
        if (i < 0)
            return Status::Fail("negative triangle index");
        copy.push_back(static_cast<std::uint32_t>(i));
    }
    return SetTriangles(std::move(copy));
}

Status Mesh::SetTriangles(std::vector<std::uint32_t> indices) {
    if (indices.size() % 3 != 0)
        return Status::Fail("triangle index count is not a multiple of 3");
    // The whole list is checked before it replaces the old one. With 4 vertices, index 3 passes
    // and 4 fails; in a 16-bit mesh 65535 is the last index accepted, so a larger mesh needs
    // SetIndexFormat first.
    for (std::uint32_t i : indices) {
        if (i >= vertices_.size())
            return Status::Fail("triangle index " + std::to_string(i) + " out of range");
        if (indexFormat_ == IndexFormat::UInt16 && i > 0xFFFF)
            return Status::Fail("index " + std::to_string(i) + " needs 32-bit indices");
    }
    indices_ = std::move(indices);
    return Status::Ok();
}

Status Mesh::SetIndexFormat(IndexFormat format) {
    if (format == IndexFormat::UInt16)
        for (std::uint32_t i : indices_)
            if (i > 0xFFFF)
                return Status::Fail("the mesh has indices beyond 16 bits");
    // Reached only once the existing indices are known to fit; widening to 32 bits needs no check.
    indexFormat_ = format;
    return Status::Ok();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starting from the first vertex rather than zero keeps the origin out of the box: (2,5,1) and
    // (4,3,1) give (2,3,1) to (4,5,1).
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (const Vector3& v : vertices_) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    bounds_.SetMinMax(lo, hi);
}

void Mesh::Clear() {
    vertices_.clear();
    colors_.clear();
    uv_.clear();
    uv2_.clear();
    uv3_.clear();
    indices_.clear();
    bounds_ = Bounds();
}

// The view borrows the mesh's storage: replacing or growing an array, or destroying the mesh,
// leaves its pointers dangling.
MeshView Mesh::view() const {
    MeshView v;
    v.positions = vertices_.data();
    v.vertexCount = vertices_.size();
    // Null stands for an attribute to do without. With 4 vertices, 3 UVs are dropped with a
    // warning on each call, an empty array is dropped silently, and 6 are accepted.
    auto attr = [&](const auto& array, const char* what) -> decltype(array.data()) {
        if (array.empty())
            return nullptr;
        if (array.size() < vertices_.size()) {
            Log::Warning("Mesh", name_, what, "array is shorter than the vertex array; ignored");
            return nullptr;
        }
        return array.data();
    };
    v.colors = attr(colors_, "colour");
    v.uv0 = attr(uv_, "uv");
    v.uv2 = attr(uv2_, "uv2");
    v.uv3 = attr(uv3_, "uv3");
    v.indices = indices_.data();
    v.indexCount = indices_.size();
    return v;
}

}  // namespace engine
