/*
 * Keeps the list of enabled canvases and answers questions about the canvas tree by walking up the
 * transforms. Of finds the nearest enabled canvas, and isRootCanvas, rootCanvas and sortingCanvas
 * build on it, so disabling a canvas changes the answers for those below it at once. Nothing about
 * the tree is cached. Root canvases in screen space are fitted to their pixel rect when enabled.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
// The list is built on first use, so it doesn't depend on the order of static initialization.
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
}  // namespace

const std::vector<Canvas*>& Canvas::allCanvases() {
    return Registry();
}

void Canvas::OnEnable() {
    // The search keeps a canvas from being listed twice if it is enabled again while still
    // registered.
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end())
        Registry().push_back(this);
    UISystem::Ensure();
    if (isRootCanvas())
        FitRootToScreen();
}

void Canvas::OnDisable() {
    std::erase(Registry(), this);
}
void Canvas::OnDestroy() {
    std::erase(Registry(), this);
}

// A nested canvas reports its root's factor, whatever its own scaleFactor_ holds.
float Canvas::scaleFactor() const {
    if (const Transform* p = transform().parent())
        if (Canvas* parent = Of(p->gameObject()); parent && parent != this)
            return parent->rootCanvas()->scaleFactor_;
    return scaleFactor_;
}

Canvas* Canvas::Of(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (auto* canvas = ComponentCast<Canvas>(c.get()); canvas && canvas->enabled() && canvas->alive())
                return canvas;
    return nullptr;
}

bool Canvas::isRootCanvas() const {
    const Transform* p = transform().parent();
    return !p || !Of(p->gameObject());
}

Canvas* Canvas::rootCanvas() {
    Canvas* c = this;
    // A canvas that is not a root has an enabled canvas above it, so neither the parent nor the
    // result of Of is null here.
    while (!c->isRootCanvas())
        c = Of(c->transform().parent()->gameObject());
    return c;
}

Canvas* Canvas::sortingCanvas() {
    Canvas* c = this;
    while (!c->isRootCanvas() && !c->overrideSorting_)
        c = Of(c->transform().parent()->gameObject());
    return c;
}

std::string Canvas::sortingLayerName() const {
    return SortingLayer::IDToName(sortingLayerID_);
}

void Canvas::SetSortingLayerName(const std::string& name) {
    sortingLayerID_ = SortingLayer::NameToID(name);
}

Camera* Canvas::drawingCamera() {
    Canvas* root = rootCanvas();
    if (root->renderMode_ != RenderMode::ScreenSpaceCamera)
        return nullptr;
    Camera* camera = root->worldCamera_.get();
    return camera && camera->isActiveAndEnabled() ? camera : nullptr;
}

RenderMode Canvas::effectiveRenderMode() {
    Canvas* root = rootCanvas();
    // Matches the fallback in pixelRect, which uses the screen when the camera is missing or
    // inactive.
    if (root->renderMode_ == RenderMode::ScreenSpaceCamera && !drawingCamera())
        return RenderMode::ScreenSpaceOverlay;
    return root->renderMode_;
}

Rect Canvas::pixelRect() const {
    if (renderMode_ == RenderMode::ScreenSpaceCamera)
        if (const Camera* camera = worldCamera_.get(); camera && camera->isActiveAndEnabled())
            return camera->pixelRect();
    return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void Canvas::FitRootToScreen() {
    RectTransform* rt = rectTransform();
    if (!rt || renderMode_ == RenderMode::WorldSpace)
        return;
    // The size is divided by the scale that is then applied, so the product is the pixel area:
    // 1920 by 1080 at scale 1.5 gives 1280 by 720 units, centred at (960, 540).
    const float s = scaleFactor_;
    const Rect area = pixelRect();
    const float w = area.width, h = area.height;
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({w / s, h / s});
    rt->SetAnchoredPosition3D({area.x + w / 2, area.y + h / 2, 0});
    rt->SetLocalRotation(Quaternion::identity());
    rt->SetLocalScale({s, s, s});
}

void Canvas::ForceUpdateCanvases() {
    UISystem::Ensure().UpdateCanvases();
}

}  // namespace engine
