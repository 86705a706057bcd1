/*
 * Ties a renderer's enabled state to its registration with the frame compositor and announces
 * changes of visibility. SetVisible acts on a change alone, calling the object's listeners first
 * and the events after them; disabling goes through it too, while destruction silences it.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Runtime.h"
#include "engine/render/FrameCompositor.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/VisibilityListener.h"

namespace engine {

std::string Renderer::sortingLayerName() const {
    return SortingLayer::IDToName(sortingLayerID_);
}

void Renderer::SetSortingLayerName(const std::string& name) {
    sortingLayerID_ = SortingLayer::NameToID(name);
}

void Renderer::SetVisible(bool visible) {
    if (visible == visible_)
        return;
    // Set before the calls, so listeners see the new state and a nested call with the same value
    // ends at once.
    visible_ = visible;
    // Collected first, so a callback that adds or removes components does not disturb the loop
    // over them.
    std::vector<VisibilityListener*> listeners;
    for (const auto& c : gameObject().components())
        if (auto* l = ComponentCast<VisibilityListener>(c.get()); l && c->isActiveAndEnabled())
            listeners.push_back(l);
    for (auto* l : listeners)
        Guarded(visible ? "OnBecameVisible" : "OnBecameInvisible", name(), [&] {
            if (visible)
                l->OnBecameVisible(*this);
            else
                l->OnBecameInvisible(*this);
        });
    (visible ? onBecameVisible : onBecameInvisible).Invoke(*this);
}

void Renderer::OnEnable() {
    Runtime::Current().Service<FrameCompositor>().Register(this);
    registered_ = true;
}

void Renderer::OnDisable() {
    // OnDestroy calls this again after an earlier disable; the flag makes the second call do
    // nothing.
    if (!registered_)
        return;
    registered_ = false;
    if (auto* compositor = Runtime::Current().FindService<FrameCompositor>())
        compositor->Unregister(this);
    SetVisible(false);  // no camera draws a switched-off renderer
}

void Renderer::OnDestroy() {
    visible_ = false;  // nothing is told while the object is torn down
    OnDisable();
}

}  // namespace engine
