/*
 * Counts keep-awake requests and switches the SDL screen saver when the count leaves or returns to
 * zero.
 */
#include "engine/platform/ScreenSleep.h"

#include <SDL.h>

namespace engine {

ScreenSleep::~ScreenSleep() {
    // Requests still held when the service is destroyed are dropped, so the screen saver is not
    // left disabled.
    if (holds_ > 0) {
        holds_ = 0;
        Apply();
    }
}

ScreenSleep& ScreenSleep::Instance() {
    return Runtime::Current().Service<ScreenSleep>();
}

void ScreenSleep::Hold() {
    if (holds_++ == 0)
        Apply();
}

void ScreenSleep::Release() {
    // A surplus Release is ignored, keeping the count from going negative.
    if (holds_ > 0 && --holds_ == 0)
        Apply();
}

void ScreenSleep::Apply() {
    // Without a window there is no display to keep on.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return;
    if (holds_ > 0)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

}  // namespace engine
