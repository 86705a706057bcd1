// Turns a posed skeleton into meshes for the renderer: a quad per visible part, textured from the skeleton's
// atlas and coloured by the part's tint (skeleton x slot x attachment, alpha included). Parts are grouped into
// runs of one blend mode in draw order, each run one mesh. World skeletons draw them as their renderer
// (SkeletonAnimation::GetDrawData); canvas skeletons build the same quads as graphic sections.
#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/RasterTypes.h"
#include "engine/skeletal/Skeleton.h"
#include "engine/skeletal/SkeletonAtlas.h"

namespace engine {

// The renderer's blend for a slot's mode (normal is alpha blending).
BlendMode RenderBlend(SkeletonBlendMode mode);

// Consecutive parts of one blend mode, as one mesh.
struct SkeletonMeshRun {
    SkeletonBlendMode blend = SkeletonBlendMode::Normal;
    Mesh mesh;
};

// Cuts `q` down to the part of its image that is not clear (SkeletonAtlas::DrawnPart), corners and texture
// coordinates alike, so that no pixel is visited only to blend nothing; false when nothing of it shows. Quads
// whose texture coordinates are not the whole image upright are left as they are.
bool TrimToDrawn(PosedQuad& q, const SkeletonAtlas& atlas);

// Fills `out` with the quads in draw order (back to front), corners as given. Parts without an image in the
// atlas are left out. A mirrored skeleton's quads wind clockwise; the rasterizer draws both windings.
// Returns the number of quads in the mesh (0, with the mesh empty and the error logged, when it cannot be made).
int BuildSkeletonMesh(const std::vector<PosedQuad>& quads, const SkeletonAtlas& atlas, Mesh& out);
// The same split into runs of one blend mode; `runs` is resized to the runs used (meshes are reused).
// Returns the number of quads in all runs.
int BuildSkeletonMeshRuns(const std::vector<PosedQuad>& quads, const SkeletonAtlas& atlas,
                          std::vector<SkeletonMeshRun>& runs);

}  // namespace engine
