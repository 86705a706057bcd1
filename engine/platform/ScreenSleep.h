// Whether the display may dim and sleep: anything that must stay on screen (a playing video) holds a keep-awake
// request while it needs it. With a window open the desktop's screen saver is held off (SDL_DisableScreenSaver)
// while any request is held; headless runs only keep the count. One per runtime; main thread only.
#pragma once

#include "engine/core/Runtime.h"

namespace engine {

class ScreenSleep : public RuntimeService {
  public:
    ~ScreenSleep() override;
    static ScreenSleep& Instance();

    // Adds and removes one request; every Hold needs one Release.
    void Hold();
    void Release();
    bool keptAwake() const { return holds_ > 0; }

  private:
    void Apply();
    int holds_ = 0;
};

}  // namespace engine
