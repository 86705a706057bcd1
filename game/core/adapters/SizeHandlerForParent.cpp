/*
 * Follows the same pattern as ResolutionHook: a named message, registered in Awake, stores the
 * screen size after a resume or a regained focus.
 */
#include "game/core/adapters/SizeHandlerForParent.h"

#include "engine/render/Screen.h"
#include "game/core/device/ResolutionDetector.h"

namespace {
constexpr const char* kReadScreen = "ReadScreenSize";
}

void SizeHandlerForParent::Awake() {
    // Must be registered before the first Invoke, which refers to the method only by this name.
    RegisterMessage(kReadScreen, [this] { ReadScreenSize(); });
}

void SizeHandlerForParent::OnEnable() {
    resolution_ = engine::Subscription(ResolutionDetector::OnResolutionChangedEvent,
                                       [this](engine::Vector2 size) { ResolutionEvent(size); });
}

void SizeHandlerForParent::OnDisable() {
    resolution_.reset();
}

void SizeHandlerForParent::OnApplicationPause(bool paused) {
    // Only the return from a pause counts; going into one schedules nothing.
    if (!paused)
        Invoke(kReadScreen, 0.3f);
}

void SizeHandlerForParent::OnApplicationFocus(bool focused) {
    if (focused)
        Invoke(kReadScreen, 0.3f);
}

void SizeHandlerForParent::ResolutionEvent(engine::Vector2 /*_temp*/) {}

void SizeHandlerForParent::ReadScreenSize() {
    // Converted to float because the size is kept as a vector.
    screenSize_ = {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}
