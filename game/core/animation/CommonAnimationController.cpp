#include "game/core/animation/CommonAnimationController.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/animation/DotweenObjectKill.h"
#include "game/core/animation/PressBounce.h"

using game::BounceShape;
using game::CommonBounce;
using game::CommonBounceAround;
using game::PlayPressBounce;

void CommonAnimationController::Awake() {
    if (!Instance)
        Instance = this;
}

void CommonAnimationController::Start() {
    engine::TweenManager::Instance();
}

void CommonAnimationController::Object_Scale_Animation(engine::GameObject* control, float SetDelay,
                                                       bool useObjectScale) {
    if (!control)
        return;
    BounceShape shape = useObjectScale ? CommonBounceAround(control->transform().localScale().x) : CommonBounce();
    PlayPressBounce(*control, shape, SetDelay);
}

void CommonAnimationController::Popup_Open_Delay(engine::GameObject* control, float SetDelay,
                                                 std::function<void(bool)> callback) {
    if (!control)
        return;
    DotweenObjectKill::On(*control);
    // A tween of the control's depth scale to 1: flat controls are at 1 already, so nothing shows. Being the
    // control's tween, it dies with the control, and the call with it.
    engine::tween::ScaleZ(control->transform(), 1.0f, 0.35f)
        .SetDelay(SetDelay)
        .OnComplete([callback = std::move(callback)] {
            if (callback)
                callback(true);
        });
}
