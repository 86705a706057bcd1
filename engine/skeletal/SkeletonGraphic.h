// A skeleton drawn by a UI canvas, inside its object's rectangle, in the canvas's sorting order.
#pragma once

#include "engine/skeletal/SkeletonAnimation.h"

namespace engine {

class SkeletonGraphic : public SkeletonAnimation {
public:
    bool onCanvas() const override { return true; }
    std::unique_ptr<Component> Clone() const override;
};

}  // namespace engine
