// Notices when a rect transform's size has changed since it was last looked at, for components that act when
// their rectangle changes size (the rectangle follows its canvas, which follows the screen).
#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

class RectSizeWatch {
  public:
    // True on the first look and whenever the size differs from the last look.
    bool Changed(const RectTransform& rect) {
        const Vector2 size = rect.rect().size();
        if (last_ && *last_ == size)
            return false;
        last_ = size;
        return true;
    }
    // Takes the present size as seen, without reporting it.
    void Accept(const RectTransform& rect) { last_ = rect.rect().size(); }

  private:
    std::optional<Vector2> last_;
};

}  // namespace engine
