// World matrices of transforms, each worked out once: a node's is its parent's (looked up, not recomputed) times
// its own local matrix, so the many graphics of one tree share the walk up to the root. Valid only while no
// transform it has seen moves; a drawing pass keeps one for its own length.
#pragma once

#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

class WorldMatrices {
  public:
    // Equal to transform.localToWorldMatrix(), bit for bit: the same products in the same order.
    const Matrix4x4& Of(const Transform& transform) {
        if (auto found = known_.find(&transform); found != known_.end())
            return found->second;
        const Transform* parent = transform.parent();
        const Matrix4x4 world = parent ? Of(*parent) * transform.localMatrix() : transform.localMatrix();
        return known_.emplace(&transform, world).first->second;  // a node map: earlier answers stay where they are
    }

  private:
    std::unordered_map<const Transform*, Matrix4x4> known_;
};

}  // namespace engine
