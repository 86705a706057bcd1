#include "game/core/adapters/sizeHandler.h"

#include "engine/render/Screen.h"
#include "game/core/device/ResolutionDetector.h"

namespace {
constexpr const char* kReadScreen = "ReadScreenSize";
}

void sizeHandler::Awake() {
    if (!Instance)
        Instance = this;
    RegisterMessage(kReadScreen, [this] { ReadScreenSize(); });
}

void sizeHandler::OnDestroy() {
    if (Instance == this)
        Instance = nullptr;
}

void sizeHandler::OnEnable() {
    resolution_ = engine::Subscription(ResolutionDetector::OnResolutionChangedEvent,
                                       [this](engine::Vector2 size) { ResolutionEvent(size); });
    Invoke(kReadScreen, 0.1f);
}

void sizeHandler::OnDisable() {
    resolution_.reset();
}

void sizeHandler::OnApplicationPause(bool paused) {
    if (!paused)
        Invoke(kReadScreen, 0.3f);
}

void sizeHandler::OnApplicationFocus(bool focused) {
    if (focused)
        Invoke(kReadScreen, 0.3f);
}

void sizeHandler::ResolutionEvent(engine::Vector2 /*_temp*/) {}

void sizeHandler::ReadScreenSize() {
    screenSize_ = {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}
