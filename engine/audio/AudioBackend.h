// Where sounds go: the silent back end (tests, headless runs) or the SDL2_mixer one (the window). A voice
// is one playing of a clip, named by an id the audio system hands out.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

using VoiceId = std::uint64_t;

struct VoiceSettings {
    float volume = 1;  // 0 to 1, with the source's mute and the master volume already applied
    float pitch = 1;   // a playback rate factor
    bool loop = false;
    double startAt = 0;  // seconds into the clip
};

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;

    // Starts `clip`; false (logged) when it cannot play.
    virtual bool Start(VoiceId id, const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) = 0;
    virtual void Stop(VoiceId id) = 0;
    virtual void StopAll() = 0;
    virtual void SetVolume(VoiceId id, float volume) = 0;
    virtual void SetPitch(VoiceId id, float pitch) = 0;
    virtual void SetLoop(VoiceId id, bool loop) = 0;
    virtual void SetPaused(VoiceId id, bool paused) = 0;
    virtual bool IsPlaying(VoiceId id) const = 0;  // paused voices count as playing
    // Seconds into the clip the voice is at.
    virtual double Position(VoiceId id) const = 0;
    // Called once a frame with the real seconds since the last frame.
    virtual void Advance(double realSeconds) = 0;
};

}  // namespace engine
