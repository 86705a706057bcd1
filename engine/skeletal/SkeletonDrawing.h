// The hand-over of posed skeletons to the renderer. The renderer calls DrawSkeleton for every skeleton it
// draws (world skeletons by their sorting layer and order, canvas skeletons in their canvas's order) and
// receives the sprites through the sink it installs; until a sink is installed nothing is drawn.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/skeletal/Skeleton.h"

namespace engine {

class SkeletonAnimation;

// What one skeleton asks the renderer to draw this frame, back to front.
struct SkeletonDrawList {
    const SkeletonAnimation* source = nullptr;
    // Corners in world space; textures by quad.attachment->imagePath. A mirrored skeleton (a negative
    // scale) has its corners wound clockwise, so draw both windings.
    std::vector<PosedQuad> quads;
    bool onCanvas = false;
    std::string sortingLayer;  // world skeletons only
    int sortingOrder = 0;
};

using SkeletonDrawSink = std::function<void(const SkeletonDrawList&)>;

// Installs the renderer's receiver (an empty function removes it).
void SetSkeletonDrawSink(SkeletonDrawSink sink);
// The posed sprites of an active skeleton component, ready for the sink.
SkeletonDrawList BuildSkeletonDrawList(const SkeletonAnimation& skeleton);
// Draws one skeleton through the installed sink; does nothing for an inactive component or without a sink.
void DrawSkeleton(const SkeletonAnimation& skeleton);

}  // namespace engine
