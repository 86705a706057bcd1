#include "engine/render/Renderer.h"

#include "engine/core/Runtime.h"
#include "engine/render/FrameCompositor.h"
#include "engine/render/SortingLayer.h"

namespace engine {

std::string Renderer::sortingLayerName() const {
    return SortingLayer::IDToName(sortingLayerID_);
}

void Renderer::SetSortingLayerName(const std::string& name) {
    sortingLayerID_ = SortingLayer::NameToID(name);
}

void Renderer::OnEnable() {
    Runtime::Current().Service<FrameCompositor>().Register(this);
    registered_ = true;
}

void Renderer::OnDisable() {
    if (!registered_)
        return;
    registered_ = false;
    if (auto* compositor = Runtime::Current().FindService<FrameCompositor>())
        compositor->Unregister(this);
}

void Renderer::OnDestroy() {
    OnDisable();
}

}  // namespace engine
