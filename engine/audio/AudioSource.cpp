/*
 * Turns a source's settings into voices of the runtime's AudioSystem and keeps only their ids:
 * main_ for the clip (0 for none) and a list for the one-shots. The volume, pitch, loop and mute
 * setters store the value first and then pass it to the live voices, so it also counts for the
 * next Play. Ids of ended voices may linger, since they match nothing in the back end; Prune drops
 * those of one-shots.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// Null when no runtime is current, so the setters still store their values then and Stop does
// nothing.
AudioSystem* System() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? &runtime->Service<AudioSystem>() : nullptr;
}
}  // namespace

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == clip_)
        return;
    if (main_ != 0)
        if (AudioSystem* audio = System())
            audio->Stop(main_);
    main_ = 0;
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    AudioSystem* audio = System();
    if (!audio)
        return;
    // Volume 0.8 with a one-shot scale of 0.5 gives that shot 0.4; when muted both get 0 while
    // volume_ keeps 0.8.
    audio->SetVolume(main_, effectiveVolume());
    Prune();
    for (const OneShot& shot : oneShots_)
        audio->SetVolume(shot.id, effectiveVolume(shot.scale));
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::max(0.0f, pitch);
    if (AudioSystem* audio = System()) {
        audio->SetPitch(main_, pitch_);
        for (const OneShot& shot : oneShots_)
            audio->SetPitch(shot.id, pitch_);
    }
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (AudioSystem* audio = System())
        audio->SetLoop(main_, loop_);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    // volume_ keeps its value here; the call sends the effective volume, now 0 or back to normal,
    // to the live voices.
    SetVolume(volume_);
}

void AudioSource::Play() {
    if (!clip_) {
        Log::Warning("AudioSource", "no clip to play on", gameObject().name());
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource", "cannot play", clip_->name(), "on", gameObject().name(), "while it is off");
        return;
    }
    AudioSystem& audio = AudioSystem::Instance();
    // The old voice has to end before main_ is overwritten, or it would play on with no id left
    // here to stop it.
    audio.Stop(main_);
    paused_ = false;
    main_ = audio.Play(clip_, {effectiveVolume(), pitch_, loop_, 0});
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) {
        Log::Warning("AudioSource", "PlayOneShot without a clip on", gameObject().name());
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource", "cannot play", clip->name(), "on", gameObject().name(), "while it is off");
        return;
    }
    Prune();
    // Never looped, so the shot ends by itself and Prune can drop it.
    VoiceId id = AudioSystem::Instance().Play(clip, {effectiveVolume(volumeScale), pitch_, false, 0});
    if (id != 0)
        oneShots_.push_back({id, volumeScale});
}

void AudioSource::Stop() {
    AudioSystem* audio = System();
    if (!audio)
        return;
    audio->Stop(main_);
    main_ = 0;
    for (const OneShot& shot : oneShots_)
        audio->Stop(shot.id);
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::Pause() {
    paused_ = true;
    if (AudioSystem* audio = System())
        audio->SetPaused(main_, true);
}

void AudioSource::UnPause() {
    paused_ = false;
    if (AudioSystem* audio = System())
        audio->SetPaused(main_, false);
}

void AudioSource::Prune() const {
    AudioSystem* audio = System();
    if (!audio)
        return;
    std::erase_if(oneShots_, [audio](const OneShot& shot) { return !audio->IsPlaying(shot.id); });
}

bool AudioSource::isPlaying() const {
    AudioSystem* audio = System();
    if (!audio)
        return false;
    Prune();
    return audio->IsPlaying(main_) || !oneShots_.empty();
}

float AudioSource::time() const {
    AudioSystem* audio = System();
    return audio && audio->IsPlaying(main_) ? static_cast<float>(audio->Position(main_)) : 0;
}

std::unique_ptr<Component> AudioSource::Clone() const {
    auto copy = std::make_unique<AudioSource>();
    // main_, oneShots_ and paused_ stay at their defaults: with copied ids, stopping the copy
    // would silence the original.
    copy->clip_ = clip_;
    copy->volume_ = volume_;
    copy->pitch_ = pitch_;
    copy->loop_ = loop_;
    copy->mute_ = mute_;
    copy->playOnAwake = playOnAwake;
    return copy;
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace engine
