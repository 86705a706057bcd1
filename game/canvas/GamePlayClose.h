// The colouring screen's close panel: the slide-to-leave control (touching it darkens the screen, shows the target
// house and a pointing hand and pauses painting; dragging it to the end leaves the mode), the Next button at
// "NextButton/NextButton", and the eraser (with its three sizes) and undo buttons. Its static event is raised with
// false while the slider is touched (painting input off) and true when it is let go or the app is paused.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Slider.h"

class CanvasController;

class GamePlayClose : public engine::Component {
  public:
    static inline engine::Ref<GamePlayClose> Instance;
    static inline engine::Event<bool> closingActive;

    engine::Ref<engine::GameObject> HandObj;          // "Slider/HandImage", taken when the panel is shown
    bool isClose = false;                             // letting go does not reset the slider
    engine::Ref<engine::Slider> slidermenu;           // value 0 to 1; children "Background", "CloseTargetImage"
    engine::Ref<engine::GameObject> BlackBackground;  // darkens the screen while the slider is touched
    engine::Ref<CanvasController> Canvas;             // the shared canvas, taken on the first frame
    engine::Ref<engine::GameObject> Previousbutton;   // the eraser size chosen last
    engine::Ref<engine::GameObject> nextButton;       // "NextButton/NextButton"

    // The eraser cursor's scale for a size button's name ("40", "55", "70"); 0 for another name.
    static float EraserCursorScale(int size);

    // --- bound to the controls -----------------------------------------------------------------------------------
    void OnCloseSlider(engine::Slider* slider);
    void OnPointerEnter(engine::Slider* slider);  // touch down
    void OnPointerExit(engine::Slider* slider);   // touch up
    void OnDragBegin(engine::Slider* slider);
    void OnDRagingEnd(engine::Slider* slider);
    void OnEraserButtonPressed(engine::GameObject* PressedButton);
    void OnEraseScaleChangeButton(engine::GameObject* PressedButton);
    void OnUndoButtonPressed();
    void HighlightNextButtonWithDelay();

    // Shows or hides Next (pixel art and colour rain bring their own).
    void CloseButtonStatusFromPixel(bool status);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

  private:
    void ResetSlider();
    void ShowOverlay(bool shown);
    void ParkHand();
};

namespace game {
// Passes the slider's touches and drags to the close panel (on the slider's own object).
class CloseSliderTouch : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IBeginDragHandler,
                         public engine::IEndDragHandler {
  public:
    engine::Ref<GamePlayClose> panel;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
};
}  // namespace game
