// The strip "GameplayShareContent" under a reopened free or glow drawing: Delete, Share, Print and Edit. It slides up
// from the bottom and away by itself after 5 s. Share, print and delete need the 3.5 s hold with touch and the
// grown-ups gate with a keyboard; Delete leads to the confirmation popup, Edit just dismisses the strip.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}
class CanvasController;
class ExplicitKeyboardNavigation;

class gameplaysharecontent : public engine::Component {
  public:
    static inline engine::Ref<gameplaysharecontent> Instance;  // the latest panel
    static constexpr float kAutoHide = 5.0f;
    static constexpr float kHiddenY = -480;

    engine::Ref<CanvasController> Canvas;
    std::string DirName;   // "BlankSheet" or "GlowMode"
    std::string FilePath;  // the drawing's PNG
    engine::Ref<engine::GameObject> HoldContent;
    engine::Ref<engine::GameObject> Content;  // the sliding strip
    engine::Ref<engine::Image> Obj_Bg;
    engine::Ref<engine::GameObject> Btn_Print, Btn_Share, Btn_Delete, Btn_Edit;
    engine::Ref<engine::GameObject> black_bg;
    std::string Glowmode, Blanksheet;  // the strip's art per mode
    engine::Ref<ExplicitKeyboardNavigation> objExplicitKeyboardNavigation;

    // Slides the strip away in `Delay` seconds, then destroys the panel.
    void DisableContent(float Delay);
    void NewDisableContent();
    // The drawing's file: data folder / DirName / the canvas's picture ".png"; empty without a plain name.
    std::string DrawingPath() const;

    void OnDeleteButtonPressed(engine::GameObject* button);
    void OnShareButtonPressed(engine::GameObject* button);
    void OnPrintButtonPressed(engine::GameObject* button);
    void OnEditButtonPressed(engine::GameObject* button);
    void OnDeleteDownEvent();
    void OnDeleteUpEvent();
    void OnPrintShareDownEvent();
    void OnPrintShareUpEvent();
    void OnPrintDownEvent();
    void OnPrintUpEvent();
    void OnDeleteButtonAfterPassword();
    void OnShareButtonAfterPassword();
    void OnPrintButtonAfterPassword();

    void Awake() override { Instance = this; }
    void OnEnable() override;
    void OnDestroy() override;

  private:
    void DeleteStep();
    void ShareStep();
    void PrintStep();
    void OpenConfirmation();
    void OpenGate(int pending);
    void Share();
    void Print();
    void JoinFocusRing();
    void LeaveFocusRing();
    // The gameplay close panel's grandparent, where popups over the drawing are placed; none off the gameplay screen.
    static engine::Transform* GameplayHost();
};
