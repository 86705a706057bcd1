// Implemented by components that want to know when the renderer on their object starts or stops being drawn
// by some camera (inside its view and its culling mask), e.g. to pause work nobody sees.
#pragma once

namespace engine {

class Renderer;

class VisibilityListener {
  public:
    virtual ~VisibilityListener() = default;
    virtual void OnBecameVisible(Renderer& /*renderer*/) {}
    virtual void OnBecameInvisible(Renderer& /*renderer*/) {}
};

}  // namespace engine
