/*
 * Showing the element starts Set_Animation after 0.1 seconds, and hiding it runs Set_Back, which
 * writes the starting scale or position at once, without a tween.
 */
#include "game/menu/onboarding/OnBoardAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void OnBoardAnimation::Awake() {
    // Invoke in OnEnable names the method by this string, so both must match.
    RegisterMessage("Set_Animation", [this] { Set_Animation(); });
}

void OnBoardAnimation::OnEnable() {
    Invoke("Set_Animation", 0.1f);
}

void OnBoardAnimation::OnDisable() {
    Set_Back();
}

void OnBoardAnimation::Set_Animation() {
    if (!isPosAnim) {
        // OutBack shoots a little past 1 before it settles.
        engine::tween::Scale(transform(), 1.0f, 0.4f).SetEase(engine::Ease::OutBack).SetTarget(&transform());
        return;
    }
    if (engine::RectTransform* rect = rectTransform())
        engine::tween::AnchorPos(*rect, {NewPos.x, NewPos.y}, FirstTab ? 0.2f : 0.3f)
            .SetEase(engine::Ease::Linear)
            .SetTarget(&transform());
}

void OnBoardAnimation::Set_Back() {
    if (!isPosAnim) {
        transform().SetLocalScale(OldScale);
        return;
    }
    if (engine::RectTransform* rect = rectTransform())
        rect->SetAnchoredPosition({OldPos.x, OldPos.y});
}
