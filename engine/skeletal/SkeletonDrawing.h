// Turns a posed skeleton into one mesh for the renderer: a quad per visible part, textured from the skeleton's
// atlas and coloured by the part's tint (skeleton x slot x attachment, alpha included). World skeletons draw it
// as their renderer (SkeletonAnimation::GetDrawData); canvas skeletons build the same quads as a graphic.
#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/skeletal/Skeleton.h"
#include "engine/skeletal/SkeletonAtlas.h"

namespace engine {

// Fills `out` with the quads in draw order (back to front), corners as given. Parts without an image in the
// atlas are left out. A mirrored skeleton's quads wind clockwise; the rasterizer draws both windings.
// Returns the number of quads in the mesh (0, with the mesh empty and the error logged, when it cannot be made).
int BuildSkeletonMesh(const std::vector<PosedQuad>& quads, const SkeletonAtlas& atlas, Mesh& out);

}  // namespace engine
