#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
}  // namespace

const std::vector<Canvas*>& Canvas::allCanvases() {
    return Registry();
}

void Canvas::OnEnable() {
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

float Canvas::scaleFactor() const {
    if (const Transform* p = transform().parent())
        if (Canvas* parent = Of(p->gameObject()); parent && parent != this)
            return parent->rootCanvas()->scaleFactor_;
    return scaleFactor_;
}

Canvas* Canvas::Of(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->enabled() && canvas->alive())
                return canvas;
    return nullptr;
}

bool Canvas::isRootCanvas() const {
    const Transform* p = transform().parent();
    return !p || !Of(p->gameObject());
}

Canvas* Canvas::rootCanvas() {
    Canvas* c = this;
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

Rect Canvas::pixelRect() const {
    return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void Canvas::FitRootToScreen() {
    RectTransform* rt = rectTransform();
    if (!rt)
        return;
    const float s = scaleFactor_;
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({w / s, h / s});
    rt->SetAnchoredPosition3D({w / 2, h / 2, 0});
    rt->SetLocalRotation(Quaternion::identity());
    rt->SetLocalScale({s, s, s});
}

void Canvas::ForceUpdateCanvases() {
    UISystem::Ensure().UpdateCanvases();
}

}  // namespace engine
