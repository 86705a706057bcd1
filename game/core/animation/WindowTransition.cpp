#include "game/core/animation/WindowTransition.h"

#include "engine/core/Transform.h"
#include "game/core/animation/Motion.h"

namespace {

constexpr float kSlideSeconds = 0.4f;

std::function<float()> GetLocalY(engine::Ref<engine::Transform> t) {
    return [t] { return t ? t->localPosition().y : 0.0f; };
}

std::function<void(const float&)> SetLocalY(engine::Ref<engine::Transform> t) {
    return [t](const float& y) {
        if (!t) return;
        engine::Vector3 p = t->localPosition();
        p.y = y;
        t->SetLocalPosition(p);
    };
}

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
    engine::Ref<engine::Transform> t = &panel->transform();
    StartCoroutine(RunMotion<float>(GetLocalY(t), SetLocalY(t), {{target, kSlideSeconds, MotionEase::Linear}}, 0));
}

void WindowTransition::OnDespawn() {
    engine::GameObject* panel = WindowContent.get();
    if (doAnimateOnDespawn && panel) {
        engine::Ref<engine::Transform> t = &panel->transform();
        engine::Ref<WindowTransition> self = this;
        StartCoroutine(RunMotion<float>(GetLocalY(t), SetLocalY(t), {{-1500.0f, kSlideSeconds, MotionEase::Linear}}, 0,
                                        [self] {
                                            if (self) self->Remove();
                                        }));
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
