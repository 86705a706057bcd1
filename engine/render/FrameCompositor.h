// Composes each frame: in the runtime's Render phase the before-camera hooks run (the UI lays itself out),
// the enabled cameras draw in depth order (screen cameras into the window's framebuffer), each with its
// renderers and the layer draws its sources give it (canvases assigned to it), then the overlays (the
// overlay canvases) draw over the framebuffer and the renderers' visibility is brought up to date. The SDL
// front end shows the framebuffer after the frame; the headless runner saves it. One per runtime, made on
// first use as a runtime service.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/CameraLayerDraw.h"
#include "engine/render/Graphics.h"

namespace engine {

class Camera;
class Renderer;
class RenderTexture;
class Runtime;

class FrameCompositor {
  public:
    explicit FrameCompositor(Runtime& runtime);
    ~FrameCompositor();
    FrameCompositor(const FrameCompositor&) = delete;
    FrameCompositor& operator=(const FrameCompositor&) = delete;

    // The window's framebuffer; 1280 × 800 until set. A new size raises onScreenResized.
    const std::shared_ptr<RenderTexture>& framebuffer() const { return framebuffer_; }
    void SetScreenSize(int width, int height);
    int screenWidth() const;
    int screenHeight() const;
    Event<int, int> onScreenResized;

    // Draws over the framebuffer after the cameras, lower `order` first. Returns an id for RemoveOverlay.
    int AddOverlay(int order, std::function<void(RenderTexture& framebuffer)> draw);
    void RemoveOverlay(int id);
    // Runs at the start of each composition, before any camera draws. Returns an id for RemoveBeforeCameras.
    int AddBeforeCameras(std::function<void()> hook);
    void RemoveBeforeCameras(int id);
    // Gives cameras draws to sort with their renderers. Returns an id for RemoveCameraSource.
    int AddCameraSource(CameraLayerSource source);
    void RemoveCameraSource(int id);
    // The layer draws every source has for `camera` now.
    void CollectLayerDraws(Camera& camera, std::vector<CameraLayerDraw>& out);

    // Runs one composition (the Render phase calls this; tests may too).
    void Compose();
    long long framesComposed() const { return frames_; }
    // Raised after each composition, when the framebuffer holds the finished frame.
    Event<RenderTexture&> onFrameComposed;

    // --- used by cameras and renderers -----------------------------------------------------------
    void Register(Camera* camera);
    void Unregister(Camera* camera);
    void Register(Renderer* renderer);
    void Unregister(Renderer* renderer);
    // Enabled cameras, lower depth first (ties keep the order they were enabled in).
    std::vector<Camera*> camerasInOrder() const;
    const std::vector<Renderer*>& renderers() const { return renderers_; }
    // The draws queued for the frame being composed (outside a composition: those queued so far).
    const std::vector<QueuedDraw>& frameDraws() const;
    // A camera drew `renderer` (inside its view) in the composition under way.
    void MarkVisible(Renderer* renderer);

  private:
    Runtime& runtime_;
    int hook_ = 0;
    std::shared_ptr<RenderTexture> framebuffer_;
    std::vector<Camera*> cameras_;
    std::vector<Renderer*> renderers_;
    std::map<int, std::pair<int, std::function<void(RenderTexture&)>>> overlays_;
    int nextOverlay_ = 1;
    std::map<int, std::function<void()>> beforeCameras_;
    std::map<int, CameraLayerSource> cameraSources_;
    std::vector<Renderer*> seen_;  // drawn inside some camera's view this composition
    std::vector<QueuedDraw> frameDraws_;
    bool composing_ = false;
    long long frames_ = 0;

    void UpdateVisibility();
};

}  // namespace engine
