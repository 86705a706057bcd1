#include "game/modes/colorpages/ColorPagesClose.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Slider.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/screens/StackManager.h"
#include "game/core/ui/ScreenPress.h"
#include "game/modes/WorksheetSVGImporter.h"
#include "game/modes/colorpages/ColorPagesPopUp.h"

using game::ScreenPress;

void ColorPagesClose::OnCloseSlider(float value) {
    if (value < 1.0f || !ScreenPress::GateOpen())
        return;
    LeavePage();
}

void ColorPagesClose::LeavePage() {
    GameUIController* controller = GameUIController::Instance.get();
    if (!controller || controller->IsSliderCall)
        return;  // a close is under way
    controller->IsSliderCall = true;
    // The mode screen's back answer starts the central controller's close, which saves the page first.
    if (StackManager* stack = StackManager::Instance.get())
        stack->OnBackButtonPressed(true);
}

void ColorPagesClose::Update() {
    // A slider let go short of its end springs back.
    if (engine::Slider* slider = slidermenu.get(); slider && slider->value() > 0 && slider->value() < 1 &&
                                                   !engine::Input::GetMouseButton(0) &&
                                                   engine::Input::touchCount() == 0)
        OnDRagingEnd();
}

void ColorPagesClose::OnDRagingEnd() {
    if (engine::Slider* slider = slidermenu.get(); slider && slider->value() < 1.0f)
        slider->SetValueWithoutNotify(0);
}

void ColorPagesClose::OnEraserButtonPressed(engine::GameObject* PressedButton) {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::Click();
    EraserButton = PressedButton;
    ScreenPress::Bounce(PressedButton);
    ScreenPress::CloseGate(0.5f);
    if (ColorPagesPopUp* panel = colorPagesPopUp.get())
        panel->SelectEraser();
    if (engine::GameObject* shine = EraserShine.get())
        shine->SetActive(true);
}

void ColorPagesClose::OnUndoButtonPressed(engine::GameObject* button) {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::Click();
    ScreenPress::Bounce(button);
    ScreenPress::CloseGate(0.5f);
}

void ColorPagesClose::OnNextButtonPress(engine::GameObject* /*button*/) {
    WorksheetSVGImporter* worksheet = WorksheetSVGImporter::Instance.get();
    GameUIController* controller = GameUIController::Instance.get();
    if (!worksheet || !controller || !worksheet->IsLevelCompleted()) {
        LeavePage();
        return;
    }
    // The finished page is saved here, before its screen leaves the stack: the level-complete screen only shows it.
    worksheet->ResetCam();
    worksheet->captureFinalImage();
    if (engine::Status saved = worksheet->WriteFilledDataToXML(); !saved.ok())
        engine::Log::Error("ColorPagesClose", "the finished page's record was not saved:", saved.error());
    StackManager* stack = StackManager::Instance.get();
    engine::GameObject* modeScreen = stack ? stack->PopScreeen() : nullptr;  // it stays, under the new screen
    if (!ScreenPress::Open("LevelComplete")) {
        // Without a level-complete screen the finished page still goes home like any other.
        engine::Log::Error("ColorPagesClose", "no level-complete screen; the finished page goes home");
        if (stack && modeScreen)
            stack->PushScreen(modeScreen);
        LeavePage();
        return;
    }
    controller->ColorModeCompleted = true;
}
