#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr double kTimeEpsilon = 1e-9;
}

bool SilentAudioBackend::Start(VoiceId id, const std::shared_ptr<const AudioClip>& clip,
                               const VoiceSettings& settings) {
    if (!clip)
        return false;
    Voice voice{id, clip, settings, std::clamp(settings.startAt, 0.0, clip->length()), 0, false};
    voices_[id] = voice;
    history_.push_back({id, clip->name(), 0, false, false});
    return true;
}

SilentAudioBackend::Record* SilentAudioBackend::RecordOf(VoiceId id) {
    for (auto it = history_.rbegin(); it != history_.rend(); ++it)
        if (it->id == id)
            return &*it;
    return nullptr;
}

void SilentAudioBackend::Stop(VoiceId id) {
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
    if (auto it = voices_.find(id); it != voices_.end())
        it->second.settings.pitch = pitch;
}
void SilentAudioBackend::SetLoop(VoiceId id, bool loop) {
    if (auto it = voices_.find(id); it != voices_.end())
        it->second.settings.loop = loop;
}
void SilentAudioBackend::SetPaused(VoiceId id, bool paused) {
    if (auto it = voices_.find(id); it != voices_.end())
        it->second.paused = paused;
}

bool SilentAudioBackend::IsPlaying(VoiceId id) const {
    return voices_.count(id) > 0;
}

double SilentAudioBackend::Position(VoiceId id) const {
    auto it = voices_.find(id);
    return it == voices_.end() ? 0 : it->second.position;
}

void SilentAudioBackend::Advance(double realSeconds) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        if (v.paused) {
            ++it;
            continue;
        }
        double length = v.clip->length();
        double rate = std::max(0.0f, v.settings.pitch);
        double advance = realSeconds * rate;
        bool ended = false;
        if (v.settings.loop && length > 0) {
            v.position = std::fmod(v.position + advance, length);
            v.played += realSeconds;
        } else if (v.position + advance >= length - kTimeEpsilon) {
            // The voice ends part way through the step: it played only up to its end.
            v.played += rate > 0 ? (length - v.position) / rate : realSeconds;
            v.position = length;
            ended = true;
        } else {
            v.position += advance;
            v.played += realSeconds;
        }
        if (Record* r = RecordOf(v.id)) {
            r->played = v.played;
            r->finished = ended;
        }
        it = ended ? voices_.erase(it) : std::next(it);
    }
}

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
