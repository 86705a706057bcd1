/*
 * Keeps the shared Instance and adds a delayed read of the screen size to the base hook's
 * enabling.
 */
#include "game/core/adapters/sizeHandler.h"

void sizeHandler::Awake() {
    if (!Instance)
        Instance = this;
    // Registers the message that OnEnable invokes.
    ResolutionHook::Awake();
}

void sizeHandler::OnDestroy() {
    // A later duplicate must not clear the first one's entry.
    if (Instance == this)
        Instance = nullptr;
}

void sizeHandler::OnEnable() {
    ResolutionHook::OnEnable();
    Invoke(kReadScreen, 0.1f);
}
