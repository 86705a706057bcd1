// The reveal of new patterns and stickers over the play screen: it dims the screen, lifts the tool buttons above
// the dimming, pulses its "new" label, flies each row's items into the matching tool button and shrinks away,
// closing its own screen. Input stays closed while it shows.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class NewPatternsAndStickerPopup : public engine::Component {
  public:
    static constexpr float kItemGap = 0.07f;
    static constexpr float kFlightSeconds = 0.47f;

    engine::Ref<engine::GameObject> PatternsRow, StickersRow, newTag, bgBlackImage;
    std::shared_ptr<const engine::AudioClip> ColorSound, StickerSound;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::GameObject> Stickerparticle, Sticker_Particle;
    engine::Ref<engine::GameObject> BG, Mask, Container, PatternRowShadow;
    engine::Ref<engine::GameObject> targetColorBoxParent;

    int soundsPlayed = 0;   // clips started (for the log and tests)
    int itemsLaunched = 0;  // items sent on their way
    bool closed = false;    // the closing sequence closed the screen

    engine::Routine MoveColors(engine::GameObject* row, engine::GameObject* target);
    // Gives `object` its own sorting override ("UI", `order`); RemoveCanvas puts back what it had before.
    void ApplyCanvas(engine::GameObject& object, int order);
    void RemoveCanvas(engine::GameObject& object);
    void SetStickerParticle(engine::GameObject& target);
    // Closes this popup's own screen, once, whatever is on top (a screen pushed over it stays).
    void CloseOwnScreen();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    struct Saved {
        engine::Ref<engine::GameObject> object;
        bool hadCanvas = false;
        bool overrideSorting = false;
        std::string layer;
        int order = 0;
    };
    engine::Routine Reveal();
    void PlaySound(const std::shared_ptr<const engine::AudioClip>& clip);
    std::optional<Saved> box_;
};
