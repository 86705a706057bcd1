/*
 * Builds renderer meshes from posed quads. The atlas gives the region of a quad's image,
 * TrimToDrawn cuts the quad to what shows, and AddQuad maps the rest into the region and hands it
 * to a QuadMeshBuilder. BuildSkeletonMesh makes one mesh whatever the blends, while
 * BuildSkeletonMeshRuns starts another where the blend mode changes. Both loop over copies,
 * because trimming changes the quad.
 */
#include "engine/skeletal/SkeletonDrawing.h"

#include "engine/core/Log.h"
#include "engine/render/QuadMeshBuilder.h"

namespace engine {
namespace {

void AddQuad(QuadMeshBuilder& builder, const PosedQuad& q, const Rect& region) {
    Vector3 corners[4];
    Vector2 uvs[4];
    for (int i = 0; i < 4; ++i) {
        corners[i] = {q.corners[i].x, q.corners[i].y, 0};
        // Quad coordinates are fractions of the image: 0.5 in a region with x 0.2 and width 0.4
        // becomes 0.2 + 0.5 * 0.4 = 0.4 of the atlas.
        uvs[i] = {region.x + q.uvs[i].x * region.width, region.y + q.uvs[i].y * region.height};
    }
    builder.Add(corners, uvs, q.color);
}

}  // namespace

bool TrimToDrawn(PosedQuad& q, const SkeletonAtlas& atlas) {
    const std::array<Vector2, 4> whole{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    // The cut below relies on this exact corner order.
    if (q.uvs != whole)
        return true;
    const Rect drawn = atlas.DrawnPart(q.attachment);
    if (!(drawn.width > 0 && drawn.height > 0))
        return false;
    if (drawn == Rect{0, 0, 1, 1})
        return true;
    const auto& c = q.corners;
    // The point at (s, t) of the image, over the posed corners.
    const auto at = [&](float s, float t) {
        const Vector2 bottom = c[0] + (c[1] - c[0]) * s, top = c[3] + (c[2] - c[3]) * s;
        return bottom + (top - bottom) * t;
    };
    // With a drawn part from 0.25 to 0.75 across, a bottom edge running from x 0 to 100 shrinks to
    // 25 to 75, and each point keeps its texture.
    const float s0 = drawn.x, s1 = drawn.xMax(), t0 = drawn.y, t1 = drawn.yMax();
    q.corners = {at(s0, t0), at(s1, t0), at(s1, t1), at(s0, t1)};
    q.uvs = {{{s0, t0}, {s1, t0}, {s1, t1}, {s0, t1}}};
    return true;
}

BlendMode RenderBlend(SkeletonBlendMode mode) {
    switch (mode) {
        case SkeletonBlendMode::Additive:
            return BlendMode::Additive;
        case SkeletonBlendMode::Multiply:
            return BlendMode::Multiply;
        case SkeletonBlendMode::Screen:
            return BlendMode::Screen;
        case SkeletonBlendMode::Normal:
            break;
    }
    return BlendMode::Alpha;
}

int BuildSkeletonMesh(const std::vector<PosedQuad>& quads, const SkeletonAtlas& atlas, Mesh& out) {
    QuadMeshBuilder builder;
    builder.Reserve(quads.size());
    for (PosedQuad q : quads)
        if (const Rect* region = atlas.Find(q.attachment); region && TrimToDrawn(q, atlas))
            AddQuad(builder, q, *region);
    int count = builder.quadCount();
    if (Status written = builder.WriteTo(out); !written) {
        Log::Error("SkeletonDrawing", "cannot build the skeleton mesh:", written.error());
        return 0;
    }
    return count;
}

int BuildSkeletonMeshRuns(const std::vector<PosedQuad>& quads, const SkeletonAtlas& atlas,
                          std::vector<SkeletonMeshRun>& runs) {
    size_t used = 0;
    int total = 0;
    QuadMeshBuilder builder;
    SkeletonBlendMode current = SkeletonBlendMode::Normal;
    auto close = [&] {
        if (builder.quadCount() == 0)
            return;
        if (runs.size() <= used)
            runs.emplace_back();
        runs[used].blend = current;
        total += builder.quadCount();
        if (Status written = builder.WriteTo(runs[used].mesh); !written)
            Log::Error("Skeleton", "a run of parts was not drawn:", written.error());
        ++used;
    };
    for (PosedQuad q : quads) {
        const Rect* region = atlas.Find(q.attachment);
        // Skipped before the blends are compared, so a part that shows nothing does not split a
        // run.
        if (!region || !TrimToDrawn(q, atlas))
            continue;
        if (q.blend != current) {
            // If the first part is not Normal, nothing is gathered yet and no empty run is made.
            close();
            current = q.blend;
        }
        AddQuad(builder, q, *region);
    }
    // No blend change follows the last run, so it is closed here.
    close();
    runs.resize(used);
    return total;
}

}  // namespace engine
