// The music of the app on its one music source; here, the track changes the rainbow transition asks for. The
// cross-fades and the voice channels come with the music controller itself.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class BackgroundMusicController : public engine::Component {
  public:
    static inline engine::Ref<BackgroundMusicController> Instance;

    // Plays the rainbow sound (start it on this component).
    engine::Routine RainbowMusic();
    // Switches to the main-menu track (start it on this component).
    engine::Routine MainMenuBackgroundMusic();
    // Switches to the gameplay track.
    void startGamePlayMusic();

    void Awake() override;
};
