#include "game/core/animation/CommonAnimationController.h"

#include "engine/core/Transform.h"
#include "game/core/animation/DotweenObjectKill.h"
#include "game/core/animation/Motion.h"
#include "game/core/animation/PressBounce.h"

void CommonAnimationController::Awake() {
    if (!Instance) Instance = this;
}

void CommonAnimationController::Object_Scale_Animation(engine::GameObject* control, float SetDelay,
                                                       bool useObjectScale) {
    if (!control) return;
    BounceShape shape = useObjectScale ? CommonBounceAround(control->transform().localScale().x) : CommonBounce();
    PlayPressBounce(*control, shape, SetDelay);
}

void CommonAnimationController::Popup_Open_Delay(engine::GameObject* control, float SetDelay,
                                                 std::function<void(bool)> callback) {
    if (!control) return;
    DotweenObjectKill& kill = DotweenObjectKill::On(*control);
    // A move of the control's depth scale to 1: flat controls are at 1 already, so nothing shows.
    engine::Ref<engine::Transform> t = &control->transform();
    auto get = [t] { return t ? t->localScale().z : 1.0f; };
    auto set = [t](const float& z) {
        if (!t) return;
        engine::Vector3 s = t->localScale();
        s.z = z;
        t->SetLocalScale(s);
    };
    kill.Play(RunMotion<float>(get, set, {{1.0f, 0.35f}}, SetDelay, [callback = std::move(callback)] {
        if (callback) callback(true);
    }));
}
