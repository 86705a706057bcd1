#include "game/core/animation/WindowTransition.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace {
constexpr float kSlideSeconds = 0.4f;
}  // namespace

void WindowTransition::OnSpawn() {
    engine::GameObject* panel = WindowContent.get();
    if (!doAnimateOnSpawn || !panel) return;
    if (engine::RectTransform* rect = panel->rectTransform()) {
        engine::Vector2 at = rect->anchoredPosition();
        rect->SetAnchoredPosition({at.x, 1200});
    }
    // The grown-ups gate sits a little lower than the other popups.
    float target = gameObject().name() == "ParentSectionPopUp" ? -15.0f : 0.0f;
    engine::tween::LocalMoveY(panel->transform(), target, kSlideSeconds).SetEase(engine::Ease::Linear);
}

void WindowTransition::OnDespawn() {
    engine::GameObject* panel = WindowContent.get();
    if (doAnimateOnDespawn && panel) {
        engine::Ref<WindowTransition> self = this;
        engine::tween::LocalMoveY(panel->transform(), -1500.0f, kSlideSeconds)
            .SetEase(engine::Ease::Linear)
            .OnComplete([self] {
                if (self) self->Remove();
            });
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
