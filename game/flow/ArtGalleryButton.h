// Every art-gallery button (the main menu's, the choosers', the gameplay board's): the only way into the gallery.
// Its first press ever also ends the level-complete hint that points at it, even while that hint holds the input
// gate shut.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

class ArtGalleryButton : public engine::Component {
  public:
    static constexpr const char* kHint = "Hand_ClickParent";

    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::GameObject> ClickedParticle;  // replayed on a press and when a picture lands (fly-in)

    // The press; `PressedButton` carries the "Pressed" animator trigger.
    void OnArtGalleryButtonPressed(engine::GameObject* PressedButton);
    // Opens the gallery over the stack, unless it is on top already.
    void OnArtGalleryButton();
    // Switches the click particles off and on, so they play again.
    void RestartParticle();
    // The gameplay screen's close panel (the top bar with Next), which the level-complete hint hides; none
    // outside play.
    static engine::GameObject* GameplayClosePanel();
};
