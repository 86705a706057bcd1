// The two sound switches of the running app (music and sound, kept in the current child's document as "0" for on
// and "1" for off) with their change events, and the short interface sounds: the button click, the swap sound,
// colour-fill sounds and delayed one-shots, all on one audio source.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class AudioManager : public engine::Component {
  public:
    // The single instance: the first component created keeps it.
    static inline engine::Ref<AudioManager> Instance;

    bool MusicStatus = true;
    bool SoundStatus = true;

    std::shared_ptr<const engine::AudioClip> buttonClickSound;
    std::shared_ptr<const engine::AudioClip> SwapSound;
    // Every sound of this manager plays here; the source on the manager's own object when none is assigned.
    engine::Ref<engine::AudioSource> audioSource;

    // Raised with the new state of the switch.
    engine::Event<bool> OnMusicStatusChangedEvent;
    engine::Event<bool> OnSoundStatusChangedEvent;

    bool isMusicEnabled() const { return MusicStatus; }
    bool isSoundEnabled() const { return SoundStatus; }

    // Sets the switch, stores it for the current child (saving the document) and announces it.
    void SetMusicStatus(bool Status);
    void SetSoundStatus(bool Status);
    // The same, as a toggle control calls it.
    void ToggleMusicStatus(bool state) { SetMusicStatus(state); }
    void ToggleSoundStatus(bool state) { SetSoundStatus(state); }

    // With sound on: the swap sound or the button click, as a one-shot.
    void PlayButtonClickSound(bool IsSwap = false);
    // The button click whatever the sound switch.
    void PlayClickSoundForced();
    // With sound on and nothing playing on the source: `Clip` becomes the source's clip and plays. While one fill
    // sound plays, the next ones are dropped.
    void PlayColorFillSound(std::shared_ptr<const engine::AudioClip> Clip);
    // A one-shot after `Delay` game seconds; nothing without a clip or with sound off when the routine starts
    // (the switch is not read again after the wait). Start it on this component.
    engine::Routine PlayClip(std::shared_ptr<const engine::AudioClip> CurrentClip, float Delay);

    // Mutes the music for a while; nothing is stored.
    void StopBackgroundMusicinOurStory();
    // Ends such a mute: the music switch is read again from the current child's document.
    void StartBackgroundMusicinOurStory();

    // True when the language in force (upper-cased) is none of the six with their own clip names: EN, FR, DE, PT,
    // RU, ES.
    static bool IsNewLocalizationLanguage();

    void Awake() override;

  private:
    // The current child's stored switch: "0" is on; no child document reads as off.
    static bool StoredSwitchIsOn(const char* key);
    engine::AudioSource* source() const { return audioSource.get(); }
};
