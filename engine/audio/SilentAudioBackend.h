// A back end that plays nothing but keeps time exactly as if it did: voices advance with the frames,
// one-shots end after their clip's length (over the pitch), loops wrap. Tests ask it what is playing.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/VoiceClock.h"

namespace engine {

class SilentAudioBackend final : public AudioBackend {
  public:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const AudioClip> clip;
        VoiceSettings settings;  // as started, with later volume, pitch and loop changes
        VoiceClock clock;
    };
    // Every voice ever started, in order, with how long it played.
    struct Record {
        VoiceId id = 0;
        std::string clip;
        double played = 0;
        bool finished = false;  // reached its end (not stopped)
        bool stopped = false;
    };

    const char* name() const override { return "silent"; }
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

    // The voices playing now, in starting order.
    std::vector<Voice> playing() const;
    // True when a voice of the clip with this name is playing.
    bool IsPlayingClip(const std::string& clipName) const;
    const std::vector<Record>& history() const { return history_; }

  private:
    Record* RecordOf(VoiceId id);
    std::map<VoiceId, Voice> voices_;
    std::vector<Record> history_;
};

}  // namespace engine
