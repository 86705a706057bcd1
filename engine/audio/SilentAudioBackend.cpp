/*
 * Runs a clock for each voice and logs each start in history_. Advance moves the clocks, copies
 * the played time into the records and drops voices that reach their end, while Stop and StopAll
 * mark the records instead. A voice in voices_ counts as playing, paused or not; its record stays
 * after it is gone.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>

namespace engine {

bool SilentAudioBackend::Start(VoiceId id, const std::shared_ptr<const AudioClip>& clip,
                               const VoiceSettings& settings) {
    if (!clip)
        return false;
    voices_[id] = Voice{id, clip, settings, VoiceClock::Starting(clip->length(), settings, settings.pitch)};
    history_.push_back({id, clip->name(), 0, false, false});
    return true;
}

// Searches from the newest record back, where recently started voices are found soonest. The
// pointer holds only until history_ grows.
SilentAudioBackend::Record* SilentAudioBackend::RecordOf(VoiceId id) {
    for (auto it = history_.rbegin(); it != history_.rend(); ++it)
        if (it->id == id)
            return &*it;
    return nullptr;
}

void SilentAudioBackend::Stop(VoiceId id) {
    // Only a live voice is marked, so a finished record is not marked stopped as well.
    if (voices_.erase(id) > 0)
        if (Record* r = RecordOf(id))
            r->stopped = true;
}

void SilentAudioBackend::StopAll() {
    for (auto& [id, voice] : voices_)
        if (Record* r = RecordOf(id))
            r->stopped = true;
    voices_.clear();
}

void SilentAudioBackend::SetVolume(VoiceId id, float volume) {
    if (auto it = voices_.find(id); it != voices_.end())
        it->second.settings.volume = volume;
}
void SilentAudioBackend::SetPitch(VoiceId id, float pitch) {
    // The clock's rate is what changes the speed; the copy in settings is there for callers to
    // read.
    if (auto it = voices_.find(id); it != voices_.end())
        it->second.clock.rate = it->second.settings.pitch = pitch;
}
void SilentAudioBackend::SetLoop(VoiceId id, bool loop) {
    if (auto it = voices_.find(id); it != voices_.end())
        it->second.clock.loop = it->second.settings.loop = loop;
}
void SilentAudioBackend::SetPaused(VoiceId id, bool paused) {
    if (auto it = voices_.find(id); it != voices_.end())
        it->second.clock.paused = paused;
}

bool SilentAudioBackend::IsPlaying(VoiceId id) const {
    return voices_.count(id) > 0;
}

double SilentAudioBackend::Position(VoiceId id) const {
    auto it = voices_.find(id);
    return it == voices_.end() ? 0 : it->second.clock.position;
}

void SilentAudioBackend::Advance(double realSeconds) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        if (v.clock.paused) {
            ++it;
            continue;
        }
        const bool ended = v.clock.Advance(realSeconds);
        // Written on each step, so history() also shows how far a voice still playing has come.
        if (Record* r = RecordOf(v.id)) {
            r->played = v.clock.played;
            r->finished = ended;
        }
        it = ended ? voices_.erase(it) : std::next(it);
    }
}

// Gives copies, so the result stays as it is when voices later move on or end. The map's id order
// is the starting order as long as ids count up.
std::vector<SilentAudioBackend::Voice> SilentAudioBackend::playing() const {
    std::vector<Voice> out;
    for (const auto& [id, voice] : voices_)
        out.push_back(voice);
    return out;
}

bool SilentAudioBackend::IsPlayingClip(const std::string& clipName) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const auto& entry) { return entry.second.clip->name() == clipName; });
}

}  // namespace engine
