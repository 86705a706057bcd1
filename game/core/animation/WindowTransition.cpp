/*
 * Runs a popup's opening and closing as tweens on two objects, the panel and the backdrop. OnSpawn
 * starts both motions and returns at once. OnDespawn leaves removal to the end of the panel's
 * slide, or removes the popup directly when there is no slide.
 */
#include "game/core/animation/WindowTransition.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/animation/DotweenObjectKill.h"

namespace {
constexpr float kSlideSeconds = 0.4f;
}  // namespace

void WindowTransition::FadeBackdrop(float alpha) {
    engine::Image* backdrop = imgBlackBG.get();
    if (!backdrop)
        return;
    // The tween outlives this call, so its callbacks hold a checked reference instead of the raw
    // pointer.
    engine::Ref<engine::Image> image = backdrop;
    engine::tween::To<float>([image] { return image ? image->color().a : 0.0f; },
                             [image](const float& a) {
                                 if (!image)
                                     return;
                                 // Only alpha changes; the colour is read afresh each time, so a
                                 // tint set meanwhile survives.
                                 engine::Color c = image->color();
                                 c.a = a;
                                 image->SetColor(c);
                             },
                             alpha, kSlideSeconds)
        .SetTarget(backdrop->transform());
}

void WindowTransition::OnSpawn() {
    if (doShowOpacityOnSpawn && imgBlackBG) {
        // Works together with the SetTarget call in FadeBackdrop: the fade is bound to the
        // backdrop's transform, so switching the backdrop off stops it.
        DotweenObjectKill::On(imgBlackBG->gameObject());
        FadeBackdrop(0.75f);
    }
    engine::GameObject* panel = WindowContent.get();
    if (!doAnimateOnSpawn || !panel)
        return;
    if (engine::RectTransform* rect = panel->rectTransform()) {
        engine::Vector2 at = rect->anchoredPosition();
        // The start height must be set before the tween is made, as it moves from wherever the
        // panel stands; x is kept.
        rect->SetAnchoredPosition({at.x, 1200});
    }
    // The grown-ups gate sits a little lower than the other popups.
    float target = gameObject().name() == "ParentSectionPopUp" ? -15.0f : 0.0f;
    engine::tween::LocalMoveY(panel->transform(), target, kSlideSeconds).SetEase(engine::Ease::Linear);
}

void WindowTransition::OnDespawn() {
    if (doShowOpacityOnDespawn)
        FadeBackdrop(0);
    engine::GameObject* panel = WindowContent.get();
    if (doAnimateOnDespawn && panel) {
        // The popup may be destroyed during the 0.4 s slide, so completion checks that it still
        // exists.
        engine::Ref<WindowTransition> self = this;
        engine::tween::LocalMoveY(panel->transform(), -1500.0f, kSlideSeconds)
            .SetEase(engine::Ease::Linear)
            .OnComplete([self] {
                if (self)
                    self->Remove();
            });
        // Removal now belongs to the tween's completion; falling through would take the popup away
        // before it had moved.
        return;
    }
    Remove();
}

void WindowTransition::Remove() {
    if (RemoveOnDespawn)
        engine::Destroy(&gameObject());
    else
        gameObject().SetActive(false);
}
