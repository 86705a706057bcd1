/*
 * Listens for screen changes only while the button is enabled. A screen name that KeepsButton
 * rejects deactivates the object, which in turn runs OnDisable and drops the subscription.
 */
#include "game/core/ui/DisableButtonChangeScreen.h"

#include "engine/core/GameObject.h"
#include "game/core/screens/StackManager.h"

bool DisableButtonChangeScreen::KeepsButton(const std::string& screenName) {
    // A substring match, so longer names that contain either text also keep the button.
    return screenName.find("MainScreen") != std::string::npos ||
           screenName.find("ParentSectionPopUp") != std::string::npos;
}

void DisableButtonChangeScreen::OnEnable() {
    // The callback captures this, so the subscription must not outlive the component.
    screenChanged_ = engine::Subscription(StackManager::OnScreenStatusUpdatedEvent,
                                          [this](bool, std::string name) { OnScreenChanged(name); });
}

void DisableButtonChangeScreen::OnDisable() {
    screenChanged_.reset();
}

void DisableButtonChangeScreen::OnScreenChanged(const std::string& screenName) {
    if (!KeepsButton(screenName))
        gameObject().SetActive(false);  // unsubscribes: nothing brings it back
}
