// The back end that plays through SDL2_mixer on the desktop's audio device. Nothing touches the device
// until Open() (the window front end calls it through AudioSystem::UseMixer).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/VoiceClock.h"
#include "engine/core/Result.h"

struct Mix_Chunk;

namespace engine {

class MixerAudioBackend final : public AudioBackend {
  public:
    MixerAudioBackend() = default;
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    // Opens the audio device (44.1 kHz stereo, 32 mixing channels).
    Status Open();
    bool isOpen() const { return open_; }

    const char* name() const override { return "mixer"; }
    bool Start(VoiceId id, const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) override;
    void Stop(VoiceId id) override;
    void StopAll() override;
    void SetVolume(VoiceId id, float volume) override;
    void SetPitch(VoiceId id, float pitch) override;
    void SetLoop(VoiceId id, bool loop) override;
    void SetPaused(VoiceId id, bool paused) override;
    bool IsPlaying(VoiceId id) const override;
    double Position(VoiceId id) const override;
    void Advance(double realSeconds) override;

  private:
    struct Cached {
        std::weak_ptr<const AudioClip> clip;
        Mix_Chunk* chunk = nullptr;
    };
    struct Voice {
        const AudioClip* clip = nullptr;  // the key of its cached chunk
        int channel = -1;
        Mix_Chunk* offsetChunk = nullptr;  // a view into the cached chunk when starting part way in
        VoiceClock clock;                  // at the clip's own pitch: the mixer plays no other
    };
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    // Frees the decoded sounds of clips that are gone and no voice plays; gives how many went.
    std::size_t ReleaseChunksOfGoneClips();
    bool Owns(VoiceId id, int channel) const;
    void Release(Voice& voice);

    bool open_ = false;
    int frequency_ = 0;
    int bytesPerFrame_ = 4;
    std::map<const AudioClip*, Cached> chunks_;
    std::map<VoiceId, Voice> voices_;
    std::vector<VoiceId> channelOwner_;
    bool pitchWarned_ = false;
    int unusedHook_ = 0;
};

}  // namespace engine
