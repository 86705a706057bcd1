// The colour-page controls: the close slider (slid to its end it saves the page and goes home), the eraser, the
// undo (colour pages have none: it only bounces) and Next, which opens the level-complete screen on a finished
// page and otherwise leaves like the slider.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Slider;
}  // namespace engine
class ColorPagesPopUp;

class ColorPagesClose : public engine::Component {
  public:
    engine::Ref<engine::Slider> slidermenu;
    engine::Ref<engine::GameObject> BlackBackground;
    engine::Ref<ColorPagesPopUp> colorPagesPopUp;
    engine::Ref<engine::GameObject> EraserButton;
    engine::Ref<engine::GameObject> EraserShine;

    void Update() override;
    void OnCloseSlider(float value);
    // The slider let go before its end: back to the start.
    void OnDRagingEnd();
    void OnEraserButtonPressed(engine::GameObject* PressedButton);
    void OnUndoButtonPressed(engine::GameObject* button);
    void OnNextButtonPress(engine::GameObject* button);
    // Saves and goes home through the back protocol, once.
    void LeavePage();
};
