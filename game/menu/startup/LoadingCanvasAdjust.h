// The start-up scene's letterboxing: very narrow screens get bands above and below, very wide ones bands left and
// right, so the intro keeps its shape; also shows the splash picture while the controller says so.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
class RectTransform;
}  // namespace engine

class LoadingCanvasAdjust : public engine::Component {
  public:
    static inline engine::Ref<LoadingCanvasAdjust> Instance;  // the first created wins

    float targetAspectRatioHeight = 1.4f;
    float targetAspectRatioWidth = 2.6f;
    float AspectRatio = 1.775f;
    float default_Aspect = 1.775f;
    bool allowScale = false;
    engine::Ref<engine::RectTransform> IntroRect;
    engine::Ref<engine::GameObject> bars;  // shown while the viewport is narrowed
    engine::Ref<engine::GameObject> splashImage;
    engine::Ref<engine::Camera> sceneCamera;
    engine::Ref<engine::GameObject> Zumpo, Tiko;

    // The camera viewport for a screen of aspect width / height, and whether bands are shown.
    struct Letterbox {
        engine::Rect viewport;
        bool bands;
    };
    static Letterbox ViewportFor(float aspect, float narrowAspect = 1.4f, float wideAspect = 2.6f);

    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void UpdateLetterboxing();
    void AspectHandler();
    void ZumpoTikoPosAdjust();
};
