// Composes each frame: in the runtime's Render phase the enabled cameras draw in depth order (screen cameras
// into the window's framebuffer), then the overlays (the UI canvases) draw over the framebuffer. The SDL
// front end shows the framebuffer after the frame; the headless runner saves it. One per runtime, made on
// first use as a runtime service.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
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

  private:
    Runtime& runtime_;
    int hook_ = 0;
    std::shared_ptr<RenderTexture> framebuffer_;
    std::vector<Camera*> cameras_;
    std::vector<Renderer*> renderers_;
    std::map<int, std::pair<int, std::function<void(RenderTexture&)>>> overlays_;
    int nextOverlay_ = 1;
    std::vector<QueuedDraw> frameDraws_;
    bool composing_ = false;
    long long frames_ = 0;
};

}  // namespace engine
