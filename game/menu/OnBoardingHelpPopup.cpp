#include "game/menu/OnBoardingHelpPopup.h"

#include "engine/platform/Preferences.h"
#include "game/content/PreferedLangugaeController.h"
#include "game/core/input/InputController.h"
#include "game/core/screens/StackManager.h"

namespace {
void ClearLaunchHelp() {
    if (PreferedLangugaeController* flow = PreferedLangugaeController::Instance.get())
        flow->isAppLaunchHelpShow = false;
}
}  // namespace

void OnBoardingHelpPopup::Awake() {
    if (!Instance)
        Instance = this;
}

void OnBoardingHelpPopup::OnEnable() {
    if (engine::PlayerPrefs::GetInt("IsIntialHelpEnable", 0) == 0)
        InputController::Instance()->IsIntialHelpEnable = true;
    engine::PlayerPrefs::SetInt("IsIntialHelpEnable", 1);
    // The language flow does not run again once the pages have shown.
    engine::PlayerPrefs::SetInt("LanguageDetectionCompleted", 1);
    engine::PlayerPrefs::SetInt("SelectLanguagePopupShown", 1);
    screenEvents_ = engine::Subscription(
        StackManager::OnScreenStatusUpdatedEvent,
        [this](bool isStatus, std::string name) { OnScreenStatusUpdatedEventFire(isStatus, name); });
}

void OnBoardingHelpPopup::Start() {
    ClearLaunchHelp();
    if (StackManager* stack = StackManager::Instance.get())
        stack->PushScreen(&gameObject());
}

void OnBoardingHelpPopup::OnDisable() {
    screenEvents_.reset();
    ClearLaunchHelp();
}

void OnBoardingHelpPopup::OnScreenStatusUpdatedEventFire(bool /*isStatus*/, const std::string& screenName) {
    if (screenName != gameObject().name())
        previousScreenName = screenName;
}
