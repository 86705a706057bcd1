// Watches the screen: classifies its shape into a ScreenType, polls its size and raises the resolution-changed
// event, letterboxes the two cameras on nearly square and very wide screens, reads the notch flags from the
// safe-area rectangle, and shows the pause screen. One per main scene, on a full-screen rectangle of the UI canvas.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectSizeWatch.h"
#include "game/core/device/ScreenType.h"

class ResolutionDetector : public engine::Component {
  public:
    static inline engine::Ref<ResolutionDetector> Instance;  // the first one created keeps it
    // The resolution-changed event: the new screen size in pixels. Subscribe while enabled.
    static inline engine::Event<engine::Vector2> OnResolutionChangedEvent;

    static constexpr const char* kGamePauseTemplate = "Prefabs/UIScreens/GamePause";

    engine::Vector2 currentResolution;  // the size last accepted by the poll
    engine::Vector2 detectedResoltion;  // the size last measured
    float AspectRatio = 1.775f;         // width / height at the last classification
    ScreenType screenType = ScreenType::Normal;

    bool GamePauseEnable = false;
    engine::Ref<engine::GameObject> GamePause;
    engine::Ref<engine::Canvas> UICanvasRes;  // receives the pause screen

    engine::Ref<engine::RectTransform> _NotchMain;   // a full-screen rectangle of the UI canvas
    engine::Ref<engine::RectTransform> _NotchCHild;  // its child, fitted to the safe area

    float targetAspectRatioHeight = 1.4f;                 // the ratio kept on nearly square screens
    float targetAspectRatioWidth = 2.6f;                  // the ratio kept on very wide screens
    engine::Ref<engine::GameObject> LetterBoxGameObject;  // the bars behind letterboxed cameras
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Camera> GameplayCamera;

    // Measures the screen's ratio, classifies it and reads the notch flags.
    void CalculateAspectRation();
    // The poll: raises the event when the screen size differs from the one last accepted.
    void CheckResolution();
    // Measures, reclassifies and raises the event with the measured size, leaving `currentResolution` alone.
    void ReCalculateOnce();
    // Sets both cameras' viewports for the screen's ratio and shows or hides the bars.
    void UpdateLetterboxing();
    // Sets the central controller's notch flags from the safe-area rectangle (only while the controller exists).
    void GetNotchInfo();
    // Shows the pause screen under the UI canvas unless it is shown.
    void CheckForPauseGame();
    // Removes the pause screen and sets the game clock's speed back to 1.
    void ResumeGame();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

  private:
    engine::Vector2 MeasureScreen() const;

    engine::RectSizeWatch ownSize_;
};
