/*
 * Sits between the sources and the back end: hands out voice ids, scales volumes by the master and
 * moves the back end's time on at BeginFrame. voices_ keeps each voice's volume before the master,
 * so a new master can be applied without loss. After each step the hook drops the entries whose
 * voice has ended. UseMixer swaps the back end, and ids keep counting up across the swap, so an
 * old id cannot match a new voice.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"

namespace engine {

AudioSystem::AudioSystem(Runtime& runtime) : runtime_(runtime), backend_(std::make_unique<SilentAudioBackend>()) {
    lastRealTime_ = runtime_.clock().realtimeSinceStartup;
    // Time passed before this frame is what a voice started last frame has played by now.
    hook_ = runtime_.AddHook(FramePhase::BeginFrame, [this] {
        double now = runtime_.clock().realtimeSinceStartup;
        double step = std::max(0.0, now - lastRealTime_);
        lastRealTime_ = now;
        // While all is paused the step is 0, but the call still lets the mixer back end clear
        // ended voices.
        backend_->Advance(paused_ ? 0 : step);
        std::erase_if(voices_, [this](const auto& entry) { return !backend_->IsPlaying(entry.first); });
    });
}

AudioSystem::~AudioSystem() {
    // The hook captures this, so it has to go before the members it uses.
    runtime_.RemoveHook(hook_);
    backend_->StopAll();
}

AudioSystem& AudioSystem::Instance() {
    return Runtime::Current().Service<AudioSystem>();
}

Status AudioSystem::UseMixer() {
    if (dynamic_cast<MixerAudioBackend*>(backend_.get()))
        return Status::Ok();
    // Opened before the old back end is touched, so a failure leaves its voices as they were.
    auto mixer = std::make_unique<MixerAudioBackend>();
    Status opened = mixer->Open();
    if (!opened) {
        Log::Error("Audio", "cannot open the audio device; staying silent:", opened.error());
        return opened;
    }
    backend_->StopAll();
    voices_.clear();
    backend_ = std::move(mixer);
    return Status::Ok();
}

SilentAudioBackend* AudioSystem::silent() {
    return dynamic_cast<SilentAudioBackend*>(backend_.get());
}

VoiceId AudioSystem::Play(const std::shared_ptr<const AudioClip>& clip, VoiceSettings settings) {
    if (!clip)
        return 0;
    VoiceId id = nextVoice_++;
    float volume = std::clamp(settings.volume, 0.0f, 1.0f);
    // With volume 0.5 and master 0.5 the back end gets 0.25, while voices_ keeps 0.5.
    settings.volume = volume * masterVolume_;
    if (!backend_->Start(id, clip, settings))
        return 0;
    if (paused_)
        backend_->SetPaused(id, true);
    voices_[id] = volume;
    return id;
}

void AudioSystem::Stop(VoiceId id) {
    if (id == 0)
        return;
    backend_->Stop(id);
    voices_.erase(id);
}

void AudioSystem::SetVolume(VoiceId id, float volume) {
    auto it = voices_.find(id);
    if (it == voices_.end())
        return;
    it->second = std::clamp(volume, 0.0f, 1.0f);
    backend_->SetVolume(id, it->second * masterVolume_);
}

void AudioSystem::SetPaused(VoiceId id, bool paused) {
    // A source that unpauses while everything is paused stays paused.
    if (id != 0)
        backend_->SetPaused(id, paused || paused_);
}

void AudioSystem::SetMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    for (const auto& [id, own] : voices_)
        backend_->SetVolume(id, own * masterVolume_);
}

void AudioSystem::SetPaused(bool paused) {
    if (paused_ == paused)
        return;
    paused_ = paused;
    for (const auto& [id, own] : voices_)
        backend_->SetPaused(id, paused);
}

}  // namespace engine
