// An orthographic camera: it draws the renderers and queued draws of the layers in its culling mask into its
// target (the screen framebuffer or a render target), inside its normalised viewport, once a frame in depth
// order. Screen coordinates are target pixels with the origin at the bottom left; z is the distance in front
// of the camera (the camera looks along its local +z).
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };  // Skybox clears like SolidColor

class Camera : public Component {
  public:
    // --- settings --------------------------------------------------------------------------------
    float orthographicSize() const { return orthographicSize_; }  // half the view height, in units
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    bool orthographic() const { return true; }
    void SetOrthographic(bool orthographic);  // only orthographic projection is drawn; false logs a warning
    // Width over height of the view; follows the viewport's pixel shape until set.
    float aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_ = 0; }
    // Normalised viewport within the target: (0, 0, 1, 1) is the whole target.
    Rect rect() const { return rect_; }
    void SetRect(Rect rect) { rect_ = rect; }
    // nullptr: the screen framebuffer.
    const std::shared_ptr<RenderTexture>& targetTexture() const { return target_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { target_ = std::move(target); }
    int cullingMask() const { return cullingMask_; }  // bit n set: layer n is drawn
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    Color backgroundColor() const { return background_; }
    void SetBackgroundColor(Color color) { background_ = color; }
    float depth() const { return depth_; }  // lower draws first
    void SetDepth(float depth) { depth_ = depth; }
    float nearClipPlane() const { return near_; }  // kept for game code; nothing is clipped by depth
    float farClipPlane() const { return far_; }
    void SetNearClipPlane(float d) { near_ = d; }
    void SetFarClipPlane(float d) { far_ = d; }

    // --- geometry --------------------------------------------------------------------------------
    // The viewport in target pixels.
    Rect pixelRect() const;
    int pixelWidth() const { return static_cast<int>(pixelRect().width); }
    int pixelHeight() const { return static_cast<int>(pixelRect().height); }
    // Size of the target in pixels (the screen's when there is no target texture).
    Vector2 targetSize() const;
    Matrix4x4 projectionMatrix() const;
    Matrix4x4 worldToCameraMatrix() const;  // world to camera-local, +z forward
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;  // screen.z: distance in front of the camera
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    // --- drawing ---------------------------------------------------------------------------------
    // Draws now: clear, the visible renderers and queued draws, then the post-render hooks.
    void Render();
    // Raised after every render of this camera (after the object's CameraRenderListener components).
    Event<Camera&> onPostRender;
    // Raised after every render of any camera.
    static Event<Camera&>& onPostRenderAny();

    // The enabled camera tagged "MainCamera" (first by depth), or nullptr.
    static Camera* main();
    // Enabled cameras in drawing order.
    static std::vector<Camera*> allCameras();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    float orthographicSize_ = 5;
    float aspect_ = 0;
    Rect rect_{0, 0, 1, 1};
    std::shared_ptr<RenderTexture> target_;
    int cullingMask_ = -1;
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    Color background_{0.19f, 0.30f, 0.47f, 0};
    float depth_ = 0;
    float near_ = 0.3f, far_ = 1000;
    bool registered_ = false;
    bool reportedEmptyTarget_ = false;
};

}  // namespace engine
