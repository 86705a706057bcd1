/*
 * Rereads the screen size a moment after the application comes back, by way of a named message
 * that Awake registers and the pause and focus handlers invoke with a delay.
 */
#include "game/core/adapters/ResolutionHook.h"

#include "engine/render/Screen.h"
#include "game/core/device/ResolutionDetector.h"

namespace game {

void ResolutionHook::Awake() {
    // Invoke finds the method by this name, so an override of Awake has to call this one.
    RegisterMessage(kReadScreen, [this] { ReadScreenSize(); });
}

void ResolutionHook::OnEnable() {
    resolution_ = engine::Subscription(ResolutionDetector::OnResolutionChangedEvent,
                                       [this](engine::Vector2 size) { ResolutionEvent(size); });
}

void ResolutionHook::OnDisable() {
    resolution_.reset();
}

void ResolutionHook::OnApplicationPause(bool paused) {
    if (!paused)
        Invoke(kReadScreen, 0.3f);
}

// A resume may bring both callbacks; a second read merely overwrites the stored size.
void ResolutionHook::OnApplicationFocus(bool focused) {
    if (focused)
        Invoke(kReadScreen, 0.3f);
}

void ResolutionHook::ResolutionEvent(engine::Vector2 /*_temp*/) {}

void ResolutionHook::ReadScreenSize() {
    screenSize_ = {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

}  // namespace game
