#include "engine/skeletal/SkeletonGraphic.h"

namespace engine {

std::unique_ptr<Component> SkeletonGraphic::Clone() const {
    auto copy = std::make_unique<SkeletonGraphic>();
    CopySettingsTo(*copy);
    return copy;
}

}  // namespace engine
