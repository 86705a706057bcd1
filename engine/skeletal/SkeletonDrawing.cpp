#include "engine/skeletal/SkeletonDrawing.h"

#include "engine/skeletal/SkeletonAnimation.h"

namespace engine {
namespace {

SkeletonDrawSink& Sink() {
    static SkeletonDrawSink sink;
    return sink;
}

}  // namespace

void SetSkeletonDrawSink(SkeletonDrawSink sink) { Sink() = std::move(sink); }

SkeletonDrawList BuildSkeletonDrawList(const SkeletonAnimation& skeleton) {
    SkeletonDrawList list;
    list.source = &skeleton;
    list.quads = skeleton.WorldQuads();
    list.onCanvas = skeleton.onCanvas();
    list.sortingLayer = skeleton.sortingLayer;
    list.sortingOrder = skeleton.sortingOrder;
    return list;
}

void DrawSkeleton(const SkeletonAnimation& skeleton) {
    if (!Sink() || !skeleton.isActiveAndEnabled()) return;
    Sink()(BuildSkeletonDrawList(skeleton));
}

}  // namespace engine
