// Keyboard mode (a Chromebook's hardware keyboard drives the app): decided once at start, the one focus highlight
// every screen places on its focused control, the mouse cursor, and the offline badge watched in keyboard mode.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"

namespace engine {
class RectTransform;
class Texture2D;
}  // namespace engine

class KeyboardNavigationController : public engine::Component {
  public:
    static inline engine::Ref<KeyboardNavigationController> Instance;
    // Keyboard mode, fixed when the controller is created.
    static inline bool isKeyBoardNavigation = false;
    // The shared highlight's object name; navigators find the focused entry by it.
    static constexpr const char* kHighlightName = "HighLightImage";

    engine::Ref<engine::GameObject> HighlightImage;  // the focus highlight, shared by every screen
    engine::Ref<engine::GameObject> canvas;          // holds the highlight while it is hidden
    // The rotation the placed highlight takes. A zero quaternion (no valid rotation) is read as no rotation.
    engine::Quaternion quaternionZero = engine::Quaternion::identity();
    engine::KeyCode ChromReturn = engine::KeyCode::LineFeed;  // an extra submit key
    engine::Ref<engine::GameObject> EventSystem;
    std::shared_ptr<const engine::Texture2D> defaultCursor, clickCursor;
    engine::Ref<engine::GameObject> wifiObject;  // the offline badge; its first child is the offline sign
    bool storelastStatus = true;                 // the connection at the last check (online at start)

    // Shows the highlight on `SelectedObject`, `Updated_YPos` above its centre when not 0. Nothing outside keyboard
    // mode or without a highlight image.
    void SetHighlightImageForSelectedUI(engine::GameObject* SelectedObject, float Updated_YPos);
    // Hides the highlight under `canvas`; nothing when it is there already.
    void ResetHighlightImageProperties();
    // The sizing step of the placement: 1.05 times the control, centred, unscaled.
    void SetImageRectForHover(engine::RectTransform* HighlightImageRect, engine::GameObject* SelectedObject,
                              float Updated_YPos);
    void setDefaultCursor();
    void setClickCurson();
    // The connection check of keyboard mode (repeated by name) and the badge's delayed hide.
    void CheckInternetConnection();
    void DisableWifiButton();
    // The device has the Chromebook system feature.
    static bool isChromeBook();

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

  private:
    // A screen being destroyed must not take the shared highlight with it.
    void RescueHighlight();
    int endOfFrameHook_ = 0;
};
