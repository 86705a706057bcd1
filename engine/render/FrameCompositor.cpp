/*
 * Builds each frame into one owned framebuffer, which is also installed as the graphics screen.
 * The runtime's render phase calls Compose, which takes the queued draws, then runs the
 * before-camera hooks, the cameras by depth and the overlays by order. Renderers reported through
 * MarkVisible during that span are matched against the registered ones afterwards to switch their
 * visibility. Callback lists are copied before they are run, so a callback can add or remove
 * entries without disturbing the loop in progress.
 */
#include "engine/render/FrameCompositor.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsState.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace engine {

FrameCompositor::FrameCompositor(Runtime& runtime) : runtime_(runtime) {
    framebuffer_ = std::make_shared<RenderTexture>(1280, 800);
    framebuffer_->SetName("Framebuffer");
    framebuffer_->Clear({0, 0, 0, 255});
    Graphics::SetScreen(framebuffer_);
    hook_ = runtime_.AddHook(FramePhase::Render, [this] { Compose(); });
}

FrameCompositor::~FrameCompositor() {
    runtime_.RemoveHook(hook_);
    // Another screen may have been set since construction; that one is left in place.
    if (Graphics::screen() == framebuffer_.get())
        Graphics::SetScreen(nullptr);
    // Nothing queued may outlive the runtime that queued it.
    Graphics::TakeQueuedDraws();
    Graphics::SetActiveTarget(nullptr);
    Graphics::SetPassMaterial(nullptr);
}

void FrameCompositor::SetScreenSize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    // An unchanged size keeps the current picture and raises no event. The test follows the clamp,
    // so asking for 0 by 0 on a 1 by 1 framebuffer also returns here.
    if (width == framebuffer_->width() && height == framebuffer_->height())
        return;
    framebuffer_->Resize(width, height);
    framebuffer_->Clear({0, 0, 0, 255});
    onScreenResized.Invoke(width, height);
}

int FrameCompositor::screenWidth() const {
    return framebuffer_->width();
}
int FrameCompositor::screenHeight() const {
    return framebuffer_->height();
}

int FrameCompositor::AddOverlay(int order, std::function<void(RenderTexture&)> draw) {
    // Overlays, before-camera hooks and camera sources draw ids from this one counter, so an id
    // passed to the wrong Remove method matches nothing.
    int id = nextOverlay_++;
    overlays_[id] = {order, std::move(draw)};
    return id;
}

void FrameCompositor::RemoveOverlay(int id) {
    overlays_.erase(id);
}

int FrameCompositor::AddBeforeCameras(std::function<void()> hook) {
    int id = nextOverlay_++;
    beforeCameras_[id] = std::move(hook);
    return id;
}

void FrameCompositor::RemoveBeforeCameras(int id) {
    beforeCameras_.erase(id);
}

int FrameCompositor::AddCameraSource(CameraLayerSource source) {
    int id = nextOverlay_++;
    cameraSources_[id] = std::move(source);
    return id;
}

void FrameCompositor::RemoveCameraSource(int id) {
    cameraSources_.erase(id);
}

void FrameCompositor::CollectLayerDraws(Camera& camera, std::vector<CameraLayerDraw>& out) {
    std::vector<CameraLayerSource> sources;
    for (auto& [id, source] : cameraSources_)
        sources.push_back(source);
    for (auto& source : sources)
        Guarded("Camera source", camera.name(), [&] { source(camera, out); });
}

// Duplicates are harmless, as when two cameras see one renderer: the list is only searched for
// presence.
void FrameCompositor::MarkVisible(Renderer* renderer) {
    if (composing_)
        seen_.push_back(renderer);
}

void FrameCompositor::UpdateVisibility() {
    std::sort(seen_.begin(), seen_.end());
    const std::vector<Renderer*> renderers = renderers_;  // listeners may switch renderers off
    for (Renderer* r : renderers) {
        // An earlier listener may have unregistered this renderer, so the copied pointer is
        // checked against the live list before it is used.
        if (std::find(renderers_.begin(), renderers_.end(), r) == renderers_.end())
            continue;
        Ref<Renderer> alive(r);
        const bool now = std::binary_search(seen_.begin(), seen_.end(), r);
        Guarded("Renderer visibility", r->name(), [&] {
            if (alive)
                r->SetVisible(now);
        });
    }
    seen_.clear();
}

void FrameCompositor::Compose() {
    composing_ = true;
    seen_.clear();
    frameDraws_ = Graphics::TakeQueuedDraws();
    framebuffer_->Clear({0, 0, 0, 255});
    std::vector<std::function<void()>> before;
    for (auto& [id, hook] : beforeCameras_)
        before.push_back(hook);
    for (auto& hook : before)
        Guarded("Before cameras", "frame", [&] { hook(); });
    for (Camera* camera : camerasInOrder()) {
        Ref<Camera> alive(camera);
        Guarded("Camera.Render", camera->name(), [&] {
            if (alive && camera->isActiveAndEnabled())
                camera->Render();
        });
    }
    std::vector<std::pair<int, std::function<void(RenderTexture&)>>> overlays;
    for (auto& [id, overlay] : overlays_)
        overlays.push_back(overlay);
    // Equal orders keep their collected order: 5, 0, 5 runs as 0, then the first 5, then the
    // second.
    std::stable_sort(overlays.begin(), overlays.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [order, draw] : overlays)
        Guarded("Overlay", "frame", [&] { draw(*framebuffer_); });
    frameDraws_.clear();
    // Must precede UpdateVisibility: a MarkVisible call from a listener would otherwise append to
    // the sorted list while it is being binary searched.
    composing_ = false;
    UpdateVisibility();
    Graphics::EndFrame();
    ++frames_;
    onFrameComposed.Invoke(*framebuffer_);
}

void FrameCompositor::Register(Camera* camera) {
    if (std::find(cameras_.begin(), cameras_.end(), camera) == cameras_.end())
        cameras_.push_back(camera);
}

void FrameCompositor::Unregister(Camera* camera) {
    std::erase(cameras_, camera);
}

void FrameCompositor::Register(Renderer* renderer) {
    if (std::find(renderers_.begin(), renderers_.end(), renderer) == renderers_.end())
        renderers_.push_back(renderer);
}

void FrameCompositor::Unregister(Renderer* renderer) {
    std::erase(renderers_, renderer);
    // Erasing keeps the remaining entries sorted, so this may happen in the middle of
    // UpdateVisibility.
    std::erase(seen_, renderer);
}

std::vector<Camera*> FrameCompositor::camerasInOrder() const {
    std::vector<Camera*> ordered = cameras_;
    // Cameras of equal depth stay in registration order.
    std::stable_sort(ordered.begin(), ordered.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    return ordered;
}

// During composition this is the batch taken at its start; draws queued meanwhile are not in it.
// Don't hold the reference across frames, as the batch is emptied after the overlays.
const std::vector<QueuedDraw>& FrameCompositor::frameDraws() const {
    return composing_ ? frameDraws_ : GraphicsState::Get().queue;
}

}  // namespace engine
