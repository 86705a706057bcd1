// The app's music and its one-shot channels. One looping music source carries the background track; a track
// change is a cross-fade on it (toward 0.3, a gap, the new clip, back to 1), made only while music is on. Effects,
// praise lines and spoken instructions play as one-shots on three further sources, chosen by SoundType; the
// spoken and praise lines come by English title from the current language bundle. Follows the audio manager's
// music switch while enabled.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/audio/SoundType.h"

class AudioManager;

class BackgroundMusicController : public engine::Component {
  public:
    // The single instance: the first component created keeps it.
    static inline engine::Ref<BackgroundMusicController> Instance;

    engine::Ref<engine::AudioSource> BackgroundSource;  // the music, looping
    engine::Ref<engine::AudioSource> _SFX;
    engine::Ref<engine::AudioSource> _Motivational;
    engine::Ref<engine::AudioSource> _Vocals;

    std::shared_ptr<const engine::AudioClip> MainMenuMusic;
    std::shared_ptr<const engine::AudioClip> GamePlayMusic;
    std::shared_ptr<const engine::AudioClip> GiftCollectMusic;  // sticker, toy and stamp rewards
    std::shared_ptr<const engine::AudioClip> RevampMusic;       // the character room
    std::shared_ptr<const engine::AudioClip> GoodJobMusic;      // the celebration
    std::shared_ptr<const engine::AudioClip> RainBowSound;      // the rainbow transition

    // The two gaps between the fade-out and the new track, in seconds.
    float _Delay = 1.3f;
    float _Delay1 = 0.9f;

    // --- Track changes (each tests the music switch once, when it starts) --------------------------------------
    void startGamePlayMusic();
    engine::Routine ChangeToGamePlayBackgroundMusic();
    void ZumpoRoomRevampBgMusic();
    void ToyStickerStampBackgroundMusic();
    void GoodJobBackgroundMusic();
    void MainMenuBackgroundMusic();
    // Switches to `clip` without a gap, unless it is the music source's clip already.
    void PlayBackgroundMusic(std::shared_ptr<const engine::AudioClip> clip);
    // With sound on: the rainbow sound as a one-shot on the music source, one frame later. Also callable by name.
    void RainbowMusic();

    // --- One-shots (nothing with sound off) ---------------------------------------------------------------------
    // A voice or praise line by its English title from the current language bundle, after `Delay` seconds.
    void PlayAssetBundleSound(const std::string& SoundName, float Delay, SoundType soundtype);
    // `CurrentClip` on the source of `soundtype` after `Delay` seconds; the sound switch is read once, at the start.
    // Start it on this component.
    engine::Routine PlayClip(std::shared_ptr<const engine::AudioClip> CurrentClip, float Delay, SoundType soundtype);
    void PlayOtherClip(std::shared_ptr<const engine::AudioClip> CurrentClip);

    // The music switch changed: the music source plays its clip from the start when music is on, else stops.
    void AudioManager_OnMusicStatusChangedEvent(bool obj);

    // The source a clip of this kind plays on.
    engine::AudioSource* SourceFor(SoundType soundtype) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    // The common cross-fade: fade toward 0.3 over 1 s, wait `gap` (none when negative), then `clip` at volume
    // rising to 1 over 1.3 s. `unlessPlaying`: nothing happens when `clip` is the source's clip already.
    engine::Routine ChangeTrack(std::shared_ptr<const engine::AudioClip> clip, float gap, bool unlessPlaying);
    engine::Routine PlayRainbowSound();
    void StartBackground();
    static bool MusicOn();
    static bool SoundOn();

    engine::Ref<AudioManager> listenedTo_;
    engine::ListenerId listener_ = 0;
};
