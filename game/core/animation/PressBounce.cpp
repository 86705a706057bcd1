#include "game/core/animation/PressBounce.h"

#include "engine/core/Math.h"
#include "game/core/animation/DotweenObjectKill.h"
#include "game/core/animation/Motion.h"

BounceShape CentralBounce() { return {0.96f, 0.05f, 1.12f, 0.07f, 0.18f, 1.2f, 0.15f, 0.1f, 1.0f}; }

BounceShape CommonBounce() { return {0.96f, 0.05f, 1.1f, 0.07f, 0.18f, 1.07f, 0.15f, 0.1f, 1.0f}; }

BounceShape CommonBounceAround(float s) {
    return {s - 0.04f, 0.05f, s + 0.1f, 0.07f, 0.18f, s + 0.07f, 0.15f, 0.1f, s};
}

BounceShape SlowBounce() { return {0.95f, 0.15f, 1.07f, 0.15f, 0.27f, 1.04f, 0.225f, 0.15f, 1.0f}; }

namespace {

// One axis of the control's scale as a motion value (0 width, 1 height).
std::function<float()> GetAxis(engine::Ref<engine::Transform> t, int axis) {
    return [t, axis] {
        engine::Transform* transform = t.get();
        if (!transform) return 1.0f;
        engine::Vector3 s = transform->localScale();
        return axis == 0 ? s.x : s.y;
    };
}

std::function<void(const float&)> SetAxis(engine::Ref<engine::Transform> t, int axis) {
    return [t, axis](const float& value) {
        engine::Transform* transform = t.get();
        if (!transform) return;
        engine::Vector3 s = transform->localScale();
        (axis == 0 ? s.x : s.y) = value;
        transform->SetLocalScale(s);
    };
}

}  // namespace

void PlayPressBounce(engine::GameObject& control, const BounceShape& shape, float delay) {
    DotweenObjectKill& kill = DotweenObjectKill::On(control);
    engine::Ref<engine::Transform> target = &control.transform();
    engine::Ref<DotweenObjectKill> owner = &kill;
    auto chains = [target, owner, shape] {
        DotweenObjectKill* k = owner.get();
        if (!k) return;
        k->Play(RunMotion<float>(GetAxis(target, 1), SetAxis(target, 1),
                                 {{shape.heightPeak, shape.heightRise}, {shape.rest, shape.heightSettle}}, 0));
        k->Play(RunMotion<float>(GetAxis(target, 0), SetAxis(target, 0),
                                 {{shape.widthPeak, shape.widthRise}, {shape.rest, shape.widthSettle}}, 0));
    };
    auto get = [target] { return target ? target->localScale() : engine::Vector3::one(); };
    auto set = [target](const engine::Vector3& v) {
        if (target) target->SetLocalScale(v);
    };
    float q = shape.squash;
    kill.Play(RunMotion<engine::Vector3>(get, set, {{engine::Vector3{q, q, q}, shape.squashTime}}, delay, chains));
}
