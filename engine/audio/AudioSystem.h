// The runtime's audio: which back end plays (silent unless the window asks for the device), the master
// volume and pause, and the voice ids sources use. One per runtime.
#pragma once

#include <map>
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Result.h"
#include "engine/core/Runtime.h"

namespace engine {

class SilentAudioBackend;

class AudioSystem : public RuntimeService {
  public:
    explicit AudioSystem(Runtime& runtime);
    ~AudioSystem() override;

    static AudioSystem& Instance();

    // Opens the audio device through SDL2_mixer and plays through it from now on. On failure the silent
    // back end stays (the error is returned and logged). Voices already playing are stopped.
    Status UseMixer();
    AudioBackend& backend() { return *backend_; }
    // The silent back end when it is in use (tests and headless runs), else nullptr.
    SilentAudioBackend* silent();

    // Starts a voice; 0 when nothing could play. `volume` is before the master volume.
    VoiceId Play(const std::shared_ptr<const AudioClip>& clip, VoiceSettings settings);
    void Stop(VoiceId id);
    void SetVolume(VoiceId id, float volume);
    void SetPitch(VoiceId id, float pitch) { backend_->SetPitch(id, pitch); }
    void SetLoop(VoiceId id, bool loop) { backend_->SetLoop(id, loop); }
    void SetPaused(VoiceId id, bool paused);
    bool IsPlaying(VoiceId id) const { return id != 0 && backend_->IsPlaying(id); }
    double Position(VoiceId id) const { return backend_->Position(id); }

    // Every voice's volume is multiplied by this (0 to 1), at once for voices already playing.
    float masterVolume() const { return masterVolume_; }
    void SetMasterVolume(float volume);
    // Pauses every voice (and keeps new ones paused) until switched back.
    bool paused() const { return paused_; }
    void SetPaused(bool paused);

  private:
    Runtime& runtime_;
    int hook_ = 0;
    double lastRealTime_ = 0;
    std::unique_ptr<AudioBackend> backend_;
    std::map<VoiceId, float> voices_;  // voices maybe still playing, with their volume before the master
    VoiceId nextVoice_ = 1;
    float masterVolume_ = 1;
    bool paused_ = false;
};

}  // namespace engine
