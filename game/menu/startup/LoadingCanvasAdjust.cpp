/*
 * Fits the camera's viewport to the screen every frame, so a resize or rotation is picked up
 * without an event. The same pass copies the loading controller's static splash flag onto the
 * splash object. AspectHandler() measures the intro area, and ZumpoTikoPosAdjust() uses that
 * measurement, so it belongs after it.
 */
#include "game/menu/startup/LoadingCanvasAdjust.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/menu/LoadingScreen.h"

namespace {
constexpr float kNarrowLimit = 1.05f;
constexpr float kWideLimit = 2.85f;
}  // namespace

// Works in fractions of the screen. Aspect 1.0 gives height 1 / 1.4 = 0.714 starting at 0.143;
// aspect 3.0 gives width 2.6 / 3 = 0.867 starting at 0.067. From just above 1.05 up to 2.85 the
// camera fills the screen.
LoadingCanvasAdjust::Letterbox LoadingCanvasAdjust::ViewportFor(float aspect, float narrowAspect, float wideAspect) {
    if (aspect <= kNarrowLimit) {
        const float height = aspect / narrowAspect;
        return {{0, (1 - height) / 2, 1, height}, true};
    }
    if (aspect > kWideLimit) {
        const float width = wideAspect / aspect;
        return {{(1 - width) / 2, 0, width, 1}, true};
    }
    return {{0, 0, 1, 1}, false};
}

void LoadingCanvasAdjust::Awake() {
    if (!Instance)
        Instance = this;
}

void LoadingCanvasAdjust::Update() {
    UpdateLetterboxing();
}

void LoadingCanvasAdjust::OnApplicationFocus(bool focused) {
    if (focused)
        UpdateLetterboxing();
}

void LoadingCanvasAdjust::UpdateLetterboxing() {
    const int height = engine::Screen::height();
    // A zero height would divide by zero, so the last viewport stays; the splash is still updated.
    if (height > 0) {
        const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(height);
        const Letterbox box = ViewportFor(aspect, targetAspectRatioHeight, targetAspectRatioWidth);
        if (engine::Camera* camera = sceneCamera.get())
            camera->SetRect(box.viewport);
        if (engine::GameObject* shown = bars.get())
            shown->SetActive(box.bands);
    }
    if (engine::GameObject* splash = splashImage.get())
        if (splash->activeSelf() != LoadingScreen::isSplashImageActive)
            splash->SetActive(LoadingScreen::isSplashImageActive);
}

void LoadingCanvasAdjust::AspectHandler() {
    if (engine::RectTransform* rect = IntroRect.get()) {
        const engine::Rect r = rect->rect();
        // An area without height keeps the previous ratio.
        if (r.height > 0)
            AspectRatio = r.width / r.height;
    }
    UpdateLetterboxing();
}

void LoadingCanvasAdjust::ZumpoTikoPosAdjust() {
    if (!allowScale)
        return;
    // Offsets grow with the aspect: at the default 1.775 they are 250 and -210, at 1.42 they
    // shrink by 0.8 to 200 and -168.
    const float r = AspectRatio / default_Aspect;
    if (engine::GameObject* tiko = Tiko.get())
        if (engine::RectTransform* rect = tiko->rectTransform())
            rect->SetAnchoredPosition({250 * r, -210 * r});
    if (engine::GameObject* zumpo = Zumpo.get())
        if (engine::RectTransform* rect = zumpo->rectTransform())
            rect->SetAnchoredPosition({-250 * r, -210 * r});
}
