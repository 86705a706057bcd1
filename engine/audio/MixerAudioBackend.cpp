/*
 * Plays voices on SDL_mixer channels, from clips decoded once and cached in chunks_. Start finds
 * or decodes the chunk, takes a free channel and records the voice in both voices_ and
 * channelOwner_; later calls reach the channel only while that voice still owns it. Advance,
 * called once a frame, drops voices whose channel has ended and then frees chunks whose clip is
 * gone. A voice may own a view into a cached chunk, so views must be released before the chunk
 * they point into.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/UnusedAssets.h"

namespace engine {
namespace {
// Also the size of channelOwner_, so each channel the mixer hands out has a slot. With all 32
// busy, Start fails.
constexpr int kChannels = 32;
}

MixerAudioBackend::~MixerAudioBackend() {
    // Unregistered first, since the callback reads chunks_ and voices_.
    if (unusedHook_)
        UnusedAssets::Unregister(unusedHook_);
    if (!open_)
        return;
    Mix_HaltChannel(-1);
    // Views go before the cached chunks whose samples they point into, and both before the mixer
    // closes.
    for (auto& [id, voice] : voices_)
        Release(voice);
    for (auto& [clip, cached] : chunks_)
        Mix_FreeChunk(cached.chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Status MixerAudioBackend::Open() {
    if (open_)
        return Status::Ok();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return Status::Fail(std::string("SDL audio: ") + SDL_GetError());
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::string error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return Status::Fail("SDL_mixer: " + error);
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    frequency_ = frequency;
    // Cached sounds are decoded to the device's format, so offsets need its real frame size:
    // 16-bit stereo gives 2 * 16 / 8 = 4 bytes.
    bytesPerFrame_ = std::max(1, channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8));
    Mix_AllocateChannels(kChannels);
    channelOwner_.assign(kChannels, 0);
    open_ = true;
    unusedHook_ = UnusedAssets::Register("decoded sounds", [this] { return ReleaseChunksOfGoneClips(); });
    Log::Info("Audio", "device open", frequency, "Hz", channels, "channels");
    return Status::Ok();
}

std::size_t MixerAudioBackend::ReleaseChunksOfGoneClips() {
    std::size_t freed = 0;
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        // A voice holds only the clip's address, so a clip can expire while its sound still plays;
        // the chunk has to stay until that voice is gone.
        const bool playing = std::any_of(voices_.begin(), voices_.end(),
                                         [&](const auto& entry) { return entry.second.clip == it->first; });
        if (it->second.clip.expired() && !playing) {
            Mix_FreeChunk(it->second.chunk);
            it = chunks_.erase(it);
            ++freed;
        } else {
            ++it;
        }
    }
    return freed;
}

// The cache is keyed by address, and the weak pointer tells whether an entry still belongs to a
// living clip. Null when the bytes cannot be decoded; that failure is not cached, so the next
// Start tries again.
Mix_Chunk* MixerAudioBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = chunks_.find(clip.get());
    if (it != chunks_.end() && !it->second.clip.expired())
        return it->second.chunk;
    if (it != chunks_.end()) {  // a clip that died and left its address to a new one
        Mix_FreeChunk(it->second.chunk);
        chunks_.erase(it);
    }
    const auto& bytes = clip->bytes();
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The sound is decoded in full here and the 1 closes rw, so the clip's bytes are not needed
    // during play.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        Log::Error("Audio", "cannot decode", clip->name(), Mix_GetError());
        return nullptr;
    }
    chunks_[clip.get()] = {clip, chunk};
    return chunk;
}

bool MixerAudioBackend::Start(VoiceId id, const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) {
    if (!open_ || !clip)
        return false;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk)
        return false;
    if (settings.pitch != 1 && !pitchWarned_) {
        pitchWarned_ = true;
        Log::Info("Audio", "pitch changes are not played by this back end; clips play at their own pitch");
    }
    Voice voice;
    voice.clip = clip.get();
    voice.clock = VoiceClock::Starting(clip->length(), settings, 1);
    Mix_Chunk* play = chunk;
    if (voice.clock.position > 0) {
        // Rounded to whole frames before scaling to bytes, so that the channels stay aligned: 0.5
        // s at 44100 Hz with 4-byte frames is 22050 * 4 = 88200.
        Uint32 offset = static_cast<Uint32>(std::llround(voice.clock.position * frequency_)) * bytesPerFrame_;
        if (offset >= chunk->alen)
            return false;
        voice.offsetChunk = Mix_QuickLoad_RAW(chunk->abuf + offset, chunk->alen - offset);
        play = voice.offsetChunk;
    }
    int channel = Mix_PlayChannel(-1, play, settings.loop ? -1 : 0);
    if (channel < 0) {
        Log::Warning("Audio", "no free channel for", clip->name());
        // The view, if one was made, is not in voices_ yet, so nothing else would free it.
        Release(voice);
        return false;
    }
    // A channel keeps the volume of its last voice, so it is set on each start; 0.5 becomes 64 of
    // 128.
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(settings.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    voice.channel = channel;
    channelOwner_[channel] = id;
    voices_[id] = voice;
    return true;
}

// The mixer reuses channels. If voice 5 ends on channel 3 and voice 9 starts there before the next
// Advance, channelOwner_[3] is 9, and calls for voice 5 must no longer reach the channel.
bool MixerAudioBackend::Owns(VoiceId id, int channel) const {
    return channel >= 0 && channel < static_cast<int>(channelOwner_.size()) && channelOwner_[channel] == id;
}

void MixerAudioBackend::Release(Voice& voice) {
    if (voice.offsetChunk)
        Mix_FreeChunk(voice.offsetChunk);  // frees the view only, not the samples
    voice.offsetChunk = nullptr;
}

void MixerAudioBackend::Stop(VoiceId id) {
    auto it = voices_.find(id);
    if (it == voices_.end())
        return;
    if (Owns(id, it->second.channel)) {
        Mix_HaltChannel(it->second.channel);
        channelOwner_[it->second.channel] = 0;
    }
    Release(it->second);
    voices_.erase(it);
}

void MixerAudioBackend::StopAll() {
    if (!open_)
        return;
    // Halted first, so that no channel still reads a view when it is freed.
    Mix_HaltChannel(-1);
    for (auto& [id, voice] : voices_)
        Release(voice);
    voices_.clear();
    std::fill(channelOwner_.begin(), channelOwner_.end(), 0);
}

void MixerAudioBackend::SetVolume(VoiceId id, float volume) {
    auto it = voices_.find(id);
    if (it != voices_.end() && Owns(id, it->second.channel))
        Mix_Volume(it->second.channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void MixerAudioBackend::SetPitch(VoiceId, float pitch) {
    if (pitch != 1 && !pitchWarned_) {
        pitchWarned_ = true;
        Log::Info("Audio", "pitch changes are not played by this back end; clips play at their own pitch");
    }
}

void MixerAudioBackend::SetLoop(VoiceId id, bool loop) {
    // The mixer fixes the loop count when a channel starts; the change holds for the voice's clock only.
    if (auto it = voices_.find(id); it != voices_.end())
        it->second.clock.loop = loop;
}

void MixerAudioBackend::SetPaused(VoiceId id, bool paused) {
    auto it = voices_.find(id);
    if (it == voices_.end() || !Owns(id, it->second.channel))
        return;
    it->second.clock.paused = paused;
    if (paused)
        Mix_Pause(it->second.channel);
    else
        Mix_Resume(it->second.channel);
}

bool MixerAudioBackend::IsPlaying(VoiceId id) const {
    auto it = voices_.find(id);
    // Mix_Playing also counts paused channels, so a paused voice is not taken for an ended one.
    return it != voices_.end() && Owns(id, it->second.channel) && Mix_Playing(it->second.channel);
}

double MixerAudioBackend::Position(VoiceId id) const {
    auto it = voices_.find(id);
    if (it == voices_.end())
        return 0;
    // Read from the voice's clock, not from the device, so it moves only with Advance.
    return it->second.clock.position;
}

void MixerAudioBackend::Advance(double realSeconds) {
    if (!open_)
        return;
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        if (!IsPlaying(it->first)) {
            // Cleared only while still owned; the slot may already name a newer voice.
            if (Owns(it->first, v.channel))
                channelOwner_[v.channel] = 0;
            Release(v);
            it = voices_.erase(it);
            continue;
        }
        // The device says when a voice ends; the clock only tells where it is.
        v.clock.Advance(realSeconds);
        ++it;
    }
    // Decoded clips nobody holds any more are freed once no channel plays them.
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        // Ended voices were dropped above, so their chunks can go in this same call.
        bool inUse = std::any_of(voices_.begin(), voices_.end(),
                                 [&](const auto& entry) { return entry.second.clip == it->first; });
        if (it->second.clip.expired() && !inUse) {
            Mix_FreeChunk(it->second.chunk);
            it = chunks_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
