/*
 * Supplies the default drawing, tint fading and hit filtering of a drawable. A mesh section takes
 * the texture and the mesh from OnPopulateMesh, which then passes through the object's active mesh
 * effects in component order. CrossFadeColor records a start and an end tint that Update
 * interpolates frame by frame, while Raycast lets filters on the object and its ancestors refuse a
 * hit.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

Canvas* Graphic::canvas() const {
    return Canvas::Of(gameObject());
}

Rect Graphic::GetPixelAdjustedRect() const {
    const RectTransform* rt = rectTransform();
    return rt ? rt->rect() : Rect{};
}

void Graphic::OnPopulateMesh(VertexHelper& mesh) {
    Rect r = GetPixelAdjustedRect();
    mesh.AddRect({r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}, color_, {0, 0}, {1, 1});
}

void Graphic::ApplyMeshEffects(VertexHelper& mesh) const {
    for (const auto& c : gameObject().components())
        if (auto* effect = ComponentCast<BaseMeshEffect>(c.get()); effect && effect->isActiveAndEnabled())
            effect->ModifyMesh(mesh);
}

void Graphic::PopulateSections(std::vector<MeshSection>& out) {
    MeshSection section;
    section.texture = mainTexture();
    OnPopulateMesh(section.mesh);
    ApplyMeshEffects(section.mesh);
    out.push_back(std::move(section));
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
    if (!useRGB && !useAlpha)
        return;
    // Channels left out keep the tint's present value, even if a running fade was changing them,
    // because the new fade replaces the old one.
    Color to = tint_;
    if (useRGB)
        to = {target.r, target.g, target.b, to.a};
    if (useAlpha)
        to.a = target.a;
    // A zero duration would make Update divide by zero, so the target is applied at once, as it is
    // for an inactive graphic; SetTint also ends a running fade.
    if (duration <= 0 || !isActiveAndEnabled()) {
        SetTint(to);
        return;
    }
    fading_ = true;
    fadeFrom_ = tint_;
    fadeTo_ = to;
    fadeDuration_ = duration;
    fadeElapsed_ = 0;
    fadeUnscaled_ = ignoreTimeScale;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    CrossFadeColor({1, 1, 1, alpha}, duration, ignoreTimeScale, true, false);
}

void Graphic::Update() {
    if (!fading_)
        return;
    fadeElapsed_ += fadeUnscaled_ ? Time::unscaledDeltaTime() : Time::deltaTime();
    // With a duration of 2 and 0.5 elapsed, t is 0.25; the clamp makes a late frame end exactly on
    // the target.
    float t = Clamp01(fadeElapsed_ / fadeDuration_);
    // Written directly, since SetTint would clear fading_ and stop the fade after one step.
    tint_ = Color::Lerp(fadeFrom_, fadeTo_, t);
    if (t >= 1)
        fading_ = false;
}

bool Graphic::Raycast(Vector2 screenPoint, Camera* eventCamera) const {
    if (!isActiveAndEnabled())
        return false;
    // Ancestors' filters (masks, alpha tests) may refuse; a canvas that overrides sorting ends the walk.
    for (const Transform* t = &transform(); t; t = t->parent()) {
        bool stop = false;
        for (const auto& c : t->gameObject().components()) {
            if (!c->enabled())
                continue;
            if (auto* canvas = ComponentCast<Canvas>(c.get()); canvas && canvas->overrideSorting())
                stop = true;
            if (auto* filter = ComponentCast<ICanvasRaycastFilter>(c.get()))
                if (!filter->IsRaycastLocationValid(screenPoint, eventCamera))
                    return false;
        }
        // Tested after the whole component loop, so filters on the canvas's own object still
        // count, whatever their order.
        if (stop)
            break;
    }
    return true;
}

}  // namespace engine
