// The input component that feeds a stroke context: it answers which of its lines is the newest and, for the
// screen camera controller, which camera shows the temporary points.
#pragma once

#include <functional>

namespace engine {
class Camera;
}

namespace Pinselo::Tools {

class BrushContext;

class StrokeSource {
  public:
    virtual ~StrokeSource() = default;
    // Whether `context` is stored under the highest line id of this source's table of lines.
    virtual bool IsHighestLine(const BrushContext& context) const = 0;
    // The screen camera when this source is the screen camera controller, else nullptr.
    virtual engine::Camera* ScreenCamera() const { return nullptr; }
    // Every running line of this source, by line id in increasing order.
    virtual void ForEachLine(const std::function<void(int, const BrushContext&)>&) const {}
};

}  // namespace Pinselo::Tools
