/*
 * Fits the gameplay canvas's reference resolution to the screen's aspect. Start takes the scaler
 * and enables the base class's Update, which then calls UpdateCanvasScale each frame. Up to the
 * design aspect the height is 1136 / aspect; from there on it is 640.
 */
#include "game/core/scaling/CanvasAutoScalarGameplay.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

namespace {

constexpr float kDefaultHeight = 640;
constexpr float kMinimumAspect = 1.05f;
constexpr float kAspectJump = 0.5f;

float EffectiveAspect() {
    const int height = engine::Screen::height();
    const float a = height > 0 ? static_cast<float>(engine::Screen::width()) / static_cast<float>(height) : 1.775f;
    // A portrait screen of aspect 0.56 counts as 1.05, which caps the height at about 1082.
    return std::max(a, kMinimumAspect);
}

}  // namespace

void CanvasAutoScalarGameplay::Awake() {
    if (!Instance)
        Instance = this;
}

void CanvasAutoScalarGameplay::OnDestroy() {
    if (Instance == this)
        Instance = nullptr;
}

void CanvasAutoScalarGameplay::Start() {
    const float s = EffectiveAspect();
    canvasHeight = kDesignWidth / s;
    _canvasScaler = GetComponent<engine::CanvasScaler>();
    if (s <= screenDefaultAspect)
        ApplyReference({kDesignWidth, canvasHeight});
    currentCanvasScalerHeight = canvasHeight;
    StartUpdate = true;
}

void CanvasAutoScalarGameplay::UpdateCanvasScale() {
    const float s = EffectiveAspect();
    screenAspect = s;
    canvasHeight = kDesignWidth / s;
    if (s <= screenDefaultAspect) {
        const engine::Vector2 reference{kDesignWidth, canvasHeight};
        if ((lastReferenceResolution - reference).sqrMagnitude() >= 1e-10f) {
            ApplyReference(reference);
            currentCanvasScalerHeight = canvasHeight;
            aspectOnMinSize = s;
        }
    }
    // `aspectOnMinSize` keeps its value between frames here, so this acts only on a jump of more than 0.5.
    if (s > screenDefaultAspect) {
        // From the initial 1.05, an aspect of 2.0 is a jump of 0.95 and acts once; on the next
        // frame the difference is 0 and only `oldAspect` is updated.
        if (s - aspectOnMinSize > kAspectJump) {
            ApplyReference({kDesignWidth, kDefaultHeight});
            currentCanvasScalerHeight = kDesignWidth / s;
            aspectOnMinSize = s;
        } else {
            oldAspect = s;
        }
    }
    // Runs whether or not the jump did, so a wide screen gets 640 even after a small change such
    // as 1.5 to 1.8.
    if (s >= screenDefaultAspect) {
        ApplyReference({kDesignWidth, kDefaultHeight});
        currentCanvasScalerHeight = kDefaultHeight;
    }
}
