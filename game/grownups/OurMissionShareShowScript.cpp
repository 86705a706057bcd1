/*
 * Turns a press on a share button into either a direct share or a trip through the grown-ups gate.
 * The pressed button's name is kept, and after a short delay onNativeButtonPress() hands it to the
 * share service and records NativeShare as the pending action. SetValueFromSettingScreen() has to
 * run before that delay ends for the direct path to be taken.
 */
#include "game/grownups/OurMissionShareShowScript.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/ui/ScreenPress.h"
#include "game/grownups/NativeShareController.h"
#include "game/grownups/ParentSectionScript.h"

using game::ScreenPress;

void OurMissionShareShowScript::Start() {
    if (sharePanel)
        sharePanel->SetActive(true);
}

void OurMissionShareShowScript::onShareButtonClick(engine::GameObject* button) {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::Click();
    // The 0.8 s asked for here outlast the 0.3 s delay below, so the delayed step runs before
    // presses count again.
    ScreenPress::CloseGate(0.8f);
    NativeShareAppName = button ? button->name() : "General";
    Invoke("onNativeButtonPress", 0.3f, [this] { onNativeButtonPress(); });
}

void OurMissionShareShowScript::onNativeButtonPress() {
    if (GameUIController* central = GameUIController::Instance.get())
        central->NextOpen_ParentShareScreen = GameUIController::NEXTOPEN_PARENTSHARESCREEN::NativeShare;
    NativeShareController* share = NativeShareController::Instance.get();
    if (share)
        share->nativeShareButtonName = NativeShareAppName;
    if (isCalledFromSettingScreen) {
        if (share)
            share->onNativeShare(NativeShareAppName, NativeShareController::nativeSharePlace::ourMission, "", false);
        return;
    }
    ScreenPress::Open(ParentSectionScript::kScreenName);
}

void OurMissionShareShowScript::SetValueFromSettingScreen() {
    isCalledFromSettingScreen = true;
    if (auto* canvas = GetComponent<engine::Canvas>())
        canvas->SetSortingOrder(5);
}

void OurMissionShareShowScript::onButtonCloseClick() {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::CloseGate(0.5f);
    ScreenPress::Back();
    ScreenPress::Click();
}
