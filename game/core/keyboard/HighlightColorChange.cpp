/*
 * The subscription lives from Awake to OnDestroy, and each screen event sets the image and its
 * glow afresh, so no earlier colour has to be remembered.
 */
#include "game/core/keyboard/HighlightColorChange.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "game/core/screens/StackManager.h"

void HighlightColorChange::Awake() {
    if (!Instance)
        Instance = this;
    listener_ = StackManager::OnScreenStatusUpdatedEvent.Subscribe(
        [this](bool isStatus, std::string screenName) { OnScreenStatusUpdatedEventFire(isStatus, screenName); }, this);
}

void HighlightColorChange::OnDestroy() {
    if (listener_)
        StackManager::OnScreenStatusUpdatedEvent.Unsubscribe(listener_);
    listener_ = 0;
    // A second copy never took Instance, so its destruction must not clear the first one's.
    if (Instance.get() == this)
        Instance.reset();
}

void HighlightColorChange::OnScreenStatusUpdatedEventFire(bool /*isStatus*/, const std::string& screenName) {
    const bool settings = screenName == "Setting_Panel";
    if (auto* image = GetComponent<engine::Graphic>())
        image->SetColor(settings ? NewSettingScreen : defaultColor);
    // The glow is optional: without the child, or a graphic on it, only the highlight itself is
    // coloured.
    if (engine::Transform* glow = transform().Find("glow"))
        if (auto* image = glow->gameObject().GetComponent<engine::Graphic>())
            image->SetColor(settings ? NewSettingScreen : defaultColor_Glow);
}
