// A skeleton on a UI canvas, meant to draw inside its object's rectangle in the canvas's order. Cameras leave
// it out; the canvas drawing (through BuildSkeletonMesh) comes with the UI toolkit.
#pragma once

#include "engine/skeletal/SkeletonAnimation.h"

namespace engine {

class SkeletonGraphic : public SkeletonAnimation {
public:
    bool onCanvas() const override { return true; }
    std::unique_ptr<Component> Clone() const override;
};

}  // namespace engine
