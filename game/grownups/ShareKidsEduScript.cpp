/*
 * Turns a tap on a share button into a delayed share: onShareClick keeps the button's name in
 * SocialShare, and onShare passes that name on half a second later.
 */
#include "game/grownups/ShareKidsEduScript.h"

#include "engine/core/GameObject.h"
#include "game/core/ui/ScreenPress.h"
#include "game/grownups/NativeShareController.h"

using game::ScreenPress;

void ShareKidsEduScript::onShareClick(engine::GameObject* button) {
    // An offline tap ends here, before the gate is closed or any share is queued.
    if (!ScreenPress::GateOpen() || !ScreenPress::Online())
        return;
    ScreenPress::CloseGate(0.5f);
    ScreenPress::Click();
    SocialShare = button ? button->name() : "General";
    Invoke("onShare", 0.5f, [this] { onShare(); });
}

void ShareKidsEduScript::onShare() {
    if (NativeShareController* share = NativeShareController::Instance.get())
        share->onNativeShare(SocialShare, NativeShareController::nativeSharePlace::settingScreen, "", false);
}

void ShareKidsEduScript::onCloseBtnPressed() {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::Back();
    ScreenPress::Click();
}
