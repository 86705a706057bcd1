#include "engine/skeletal/SkeletonDrawing.h"

namespace engine {

int BuildSkeletonMesh(const std::vector<PosedQuad>& quads, const SkeletonAtlas& atlas, Mesh& out) {
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;
    vertices.reserve(quads.size() * 4);
    uvs.reserve(quads.size() * 4);
    colors.reserve(quads.size() * 4);
    indices.reserve(quads.size() * 6);
    for (const PosedQuad& q : quads) {
        const Rect* region = atlas.Find(q.attachment);
        if (!region)
            continue;
        auto first = static_cast<std::uint32_t>(vertices.size());
        for (int i = 0; i < 4; ++i) {
            vertices.push_back({q.corners[i].x, q.corners[i].y, 0});
            uvs.push_back({region->x + q.uvs[i].x * region->width, region->y + q.uvs[i].y * region->height});
            colors.push_back(q.color);
        }
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
            indices.push_back(first + i);
    }
    out.Clear();
    if (vertices.size() > 65536)
        out.SetIndexFormat(IndexFormat::UInt32);
    int count = static_cast<int>(vertices.size() / 4);
    out.SetVertices(std::move(vertices));
    out.SetUVs(0, std::move(uvs));
    out.SetColors(std::move(colors));
    out.SetTriangles(std::move(indices));
    return count;
}

}  // namespace engine
