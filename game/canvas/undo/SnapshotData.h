// One slot of the undo ring: a copy of the whole paint.
#pragma once

#include <memory>

#include "engine/render/RenderTexture.h"

namespace Pinselo::Canvas1 {

struct SnapshotData {
    std::shared_ptr<engine::RenderTexture> RenderTexture;
};

}  // namespace Pinselo::Canvas1
