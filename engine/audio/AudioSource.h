// Plays clips on its object: one main clip (play, stop, loop, pause) and any number of one-shots on top,
// all at the source's volume and pitch. Switching the source off stops it; with playOnAwake it plays its
// clip each time it is switched on.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/PlayingComponent.h"
#include "engine/core/PropertyTargets.h"

namespace engine {

class AudioSource : public PlayingComponent, public VolumeTarget {
  public:
    AudioSource() = default;

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // Changing the clip stops the one playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    float volume() const { return volume_; }
    void SetVolume(float volume);
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    bool playOnAwake = true;

    // Plays the clip from its start (restarting it when it plays already).
    void Play();
    // Plays `clip` once over whatever plays, at volume × `volumeScale`. Stop() ends it too.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
    void Stop();
    void Pause();
    void UnPause();
    // True while the clip or a one-shot plays (also while paused).
    bool isPlaying() const;
    // Seconds into the main clip.
    float time() const;

    float tweenVolume() const override { return volume_; }
    void SetTweenVolume(float volume) override { SetVolume(volume); }

    std::unique_ptr<Component> Clone() const override;
    void OnDestroy() override;

  protected:
    bool PlaysOnAwake() const override { return playOnAwake && clip_; }
    void PlayOnAwake() override { Play(); }
    void StopOnDisable() override { Stop(); }

  private:
    struct OneShot {
        VoiceId id;
        float scale;
    };
    float effectiveVolume(float scale = 1) const { return mute_ ? 0 : volume_ * scale; }
    void Prune() const;

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool paused_ = false;
    VoiceId main_ = 0;
    mutable std::vector<OneShot> oneShots_;
};

}  // namespace engine
