#include "game/core/animation/PressBounce.h"

#include "engine/tween/Tweens.h"
#include "game/core/animation/DotweenObjectKill.h"

using game::BounceShape;

BounceShape game::CentralBounce() {
    return {0.96f, 0.05f, 1.12f, 0.07f, 0.18f, 1.2f, 0.15f, 0.1f, 1.0f};
}

BounceShape game::CommonBounce() {
    return {0.96f, 0.05f, 1.1f, 0.07f, 0.18f, 1.07f, 0.15f, 0.1f, 1.0f};
}

BounceShape game::CommonBounceAround(float s) {
    return {s - 0.04f, 0.05f, s + 0.1f, 0.07f, 0.18f, s + 0.07f, 0.15f, 0.1f, s};
}

BounceShape game::SlowBounce() {
    return {0.95f, 0.15f, 1.07f, 0.15f, 0.27f, 1.04f, 0.225f, 0.15f, 1.0f};
}

void game::PlayPressBounce(engine::GameObject& control, const BounceShape& shape, float delay) {
    DotweenObjectKill::On(control);
    engine::Transform& t = control.transform();
    // One timeline, so the two chains start the moment the squash ends. Each step starts from the value it
    // finds; the sequence is bound to the transform, so its DotweenObjectKill stops it.
    float chains = shape.squashTime;
    engine::tween::NewSequence()
        .Insert(0, engine::tween::Scale(t, shape.squash, shape.squashTime))
        .Insert(chains, engine::tween::ScaleY(t, shape.heightPeak, shape.heightRise))
        .Insert(chains + shape.heightRise, engine::tween::ScaleY(t, shape.rest, shape.heightSettle))
        .Insert(chains, engine::tween::ScaleX(t, shape.widthPeak, shape.widthRise))
        .Insert(chains + shape.widthRise, engine::tween::ScaleX(t, shape.rest, shape.widthSettle))
        .SetTarget(t)
        .SetDelay(delay);
}
