#include "engine/render/FrameCompositor.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsState.h"
#include "engine/render/RenderTexture.h"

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
    int id = nextOverlay_++;
    overlays_[id] = {order, std::move(draw)};
    return id;
}

void FrameCompositor::RemoveOverlay(int id) {
    overlays_.erase(id);
}

void FrameCompositor::Compose() {
    composing_ = true;
    frameDraws_ = Graphics::TakeQueuedDraws();
    framebuffer_->Clear({0, 0, 0, 255});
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
    std::stable_sort(overlays.begin(), overlays.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [order, draw] : overlays)
        Guarded("Overlay", "frame", [&] { draw(*framebuffer_); });
    frameDraws_.clear();
    composing_ = false;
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
}

std::vector<Camera*> FrameCompositor::camerasInOrder() const {
    std::vector<Camera*> ordered = cameras_;
    std::stable_sort(ordered.begin(), ordered.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    return ordered;
}

const std::vector<QueuedDraw>& FrameCompositor::frameDraws() const {
    return composing_ ? frameDraws_ : GraphicsState::Get().queue;
}

}  // namespace engine
