/*
 * Replaces a mesh with five copies of itself: four recoloured ones shifted along the diagonals,
 * then the unchanged original. A quad of 4 vertices and 6 indices becomes 20 and 30.
 */
#include "engine/ui/Outline.h"

namespace engine {

void Outline::ModifyMesh(VertexHelper& mesh) {
    if (mesh.currentVertCount() == 0)
        return;
    const std::vector<UIVertex> original = mesh.vertices();
    const std::vector<std::uint32_t> originalIndices = mesh.indices();
    const Vector2 d = effectDistance_;
    const Vector2 offsets[4] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
    std::vector<UIVertex> vertices;
    std::vector<std::uint32_t> indices;
    vertices.reserve(original.size() * 5);
    indices.reserve(originalIndices.size() * 5);
    // The copies come first so the graphic draws over them.
    for (int copy = 0; copy < 5; ++copy) {
        // Each copy's indices must be shifted past the vertices already written: for a quad the
        // third copy starts at 8, so index 2 becomes 10.
        auto base = static_cast<std::uint32_t>(vertices.size());
        // Taken by value, so every copy starts from the unshifted vertex.
        for (UIVertex v : original) {
            if (copy < 4) {
                v.position.x += offsets[copy].x;
                v.position.y += offsets[copy].y;
                float a = useGraphicAlpha_ ? effectColor_.a * v.color.a : effectColor_.a;
                v.color = {effectColor_.r, effectColor_.g, effectColor_.b, a};
            }
            vertices.push_back(v);
        }
        for (std::uint32_t i : originalIndices)
            indices.push_back(base + i);
    }
    mesh.vertices() = std::move(vertices);
    mesh.indices() = std::move(indices);
}

}  // namespace engine
