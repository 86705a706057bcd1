// Implemented by components that act around the render of the camera on their own object (e.g. to read the
// picture back after the camera has drawn). During OnPostRender the camera's target is the active target.
#pragma once

namespace engine {

class Camera;

class CameraRenderListener {
  public:
    virtual ~CameraRenderListener() = default;
    virtual void OnPreRender(Camera& /*camera*/) {}
    virtual void OnPostRender(Camera& /*camera*/) {}
};

}  // namespace engine
