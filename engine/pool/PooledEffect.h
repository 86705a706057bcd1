// Marks an object the effect pool made: which template it came from and whether it is out of the pool.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class PooledEffect : public Component {
  public:
    const std::string& templateName() const { return templateName_; }
    bool spawned() const { return spawned_; }

    std::unique_ptr<Component> Clone() const override { return nullptr; }  // copies do not belong to the pool

  private:
    friend class EffectPool;
    std::string templateName_;
    bool spawned_ = false;
    Vector3 templateScale_{1, 1, 1};
};

}  // namespace engine
