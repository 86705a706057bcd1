#include "game/grownups/settings/Setting_Home.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"
#include "game/core/screens/StackManager.h"
#include "game/grownups/NativeShareController.h"
#include "game/grownups/OurStoryDownloadController.h"
#include "game/grownups/Setting_Panel_New.h"
#include "game/grownups/ShopController.h"
#include "game/grownups/settings/SettingLinks.h"

namespace {

void Feedback() {
    if (Setting_Panel_New* panel = Setting_Panel_New::Instance.get()) {
        panel->BtnClickRingParticle();
        panel->onButtonClickSoundForSetting();
    }
}

void Press(engine::GameObject* button) {
    if (GameUIController* central = GameUIController::Instance.get())
        central->Object_Scale_Animation(button, 0);
}

}  // namespace

std::string Setting_Home::FormatTime(float seconds, bool left) {
    const long whole = seconds > 0 ? std::lround(seconds) : 0;
    char text[24];
    std::snprintf(text, sizeof text, "%s%02ld:%02ld", left ? "- " : "", whole / 60, whole % 60);
    return text;
}

void Setting_Home::Awake() {
    if (!Instance)
        Instance = this;
}

void Setting_Home::OnDestroy() {
    if (Instance.get() == this)
        Instance = nullptr;
}

void Setting_Home::OnEnable() {
    if (StackManager* stack = StackManager::Instance.get())
        stack->MainScreenButtonsAnimtionOnDisable();
}

void Setting_Home::OnDisable() {
    StopSoundifPlaying();
    // A download left running while the tab is away is tested again on the next showing, never left locking
    // the rows.
    isAnySpeechDownloading = false;
    CancelInvoke();
    if (StackManager* stack = StackManager::Instance.get()) {
        stack->MainScreenButtonsAnimtionOnDisable();
        stack->MainScreenButtonsAnimtionOnEnable();
    }
}

void Setting_Home::StopSoundifPlaying() {}

void Setting_Home::onRateUsButtonClicked(engine::GameObject* button) {
    if (!InputController::canInput())
        return;
    StopSoundifPlaying();
    Feedback();
    InputController::Instance()->DisableInputForDelay(1.0f);
    Press(button);
    if (GameUIController* central = GameUIController::Instance.get())
        central->Popup_Open_Delay(button, 0.4f, [](bool) {
            if (StackManager* stack = StackManager::Instance.get())
                stack->OpenRateUS();
        });
}

void Setting_Home::onTranslationFeedbackButtonClicked(engine::GameObject* button) {
    if (!InputController::canInput())
        return;
    if (Setting_Panel_New* panel = Setting_Panel_New::Instance.get())
        panel->onButtonClickSoundForSetting();
    InputController::Instance()->DisableInputForDelay(0.5f);
    Press(button);
    if (StackManager* stack = StackManager::Instance.get();
        !stack || !stack->SpawnUIScreen("TranslationFeedbackPopup", false, true))
        engine::Log::Error("Setting_Home", "the translation feedback form could not be opened");
}

void Setting_Home::OnShareClick(engine::GameObject*) {
    if (!InputController::canInput())
        return;
    InputController::Instance()->DisableInputForDelay(0.5f);
    Feedback();
    Invoke("OnShare", 0.5f, [] {
        if (NativeShareController* share = NativeShareController::Instance.get())
            share->onNativeShare("General", NativeShareController::nativeSharePlace::settingScreen, "", false);
        else
            engine::Log::Warning("Setting_Home", "no share service; nothing is shared");
    });
}

void Setting_Home::onSocialPlatfomFollowButtonClicked(engine::GameObject* button) {
    if (!button || !InputController::canInput())
        return;
    Feedback();
    InputController::Instance()->DisableInputForDelay(1.0f);
    StopSoundifPlaying();
    Press(button);
    const std::string& name = button->name();
    if (name == "Youtube") {
        if (OurStoryDownloadController* videos = OurStoryDownloadController::Instance.get())
            videos->getYoutubeLink();
        return;
    }
    if (name == "Instagram")
        url = SettingLinks::PhotosPageURL;
    else if (name == "Facebook")
        url = SettingLinks::FriendsPageURL;
    else if (name == "Pinterest")
        url = SettingLinks::BoardsPageURL;
    Invoke("OpenFollow", 0.4f, [this] { ShopController::OpenExternalURL(url); });
}
