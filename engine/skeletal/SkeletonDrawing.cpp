#include "engine/skeletal/SkeletonDrawing.h"

#include "engine/platform/Log.h"
#include "engine/render/QuadMeshBuilder.h"

namespace engine {

int BuildSkeletonMesh(const std::vector<PosedQuad>& quads, const SkeletonAtlas& atlas, Mesh& out) {
    QuadMeshBuilder builder;
    builder.Reserve(quads.size());
    for (const PosedQuad& q : quads) {
        const Rect* region = atlas.Find(q.attachment);
        if (!region)
            continue;
        Vector3 corners[4];
        Vector2 uvs[4];
        for (int i = 0; i < 4; ++i) {
            corners[i] = {q.corners[i].x, q.corners[i].y, 0};
            uvs[i] = {region->x + q.uvs[i].x * region->width, region->y + q.uvs[i].y * region->height};
        }
        builder.Add(corners, uvs, q.color);
    }
    int count = builder.quadCount();
    if (Status written = builder.WriteTo(out); !written) {
        Log::Error("SkeletonDrawing", "cannot build the skeleton mesh:", written.error());
        return 0;
    }
    return count;
}

}  // namespace engine
