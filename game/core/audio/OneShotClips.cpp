/*
 * Turns a failed load into a null clip and lets PlayOneShot accept null, so a caller can pass
 * LoadClip's result straight on without testing it.
 */
#include "game/core/audio/OneShotClips.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "game/core/audio/AudioManager.h"

namespace game::audio {

std::shared_ptr<const engine::AudioClip> LoadClip(std::string_view resourcePath, std::string_view label) {
    auto clip = engine::AudioClip::LoadResource(resourcePath);
    if (!clip) {
        engine::Log::Error(label, clip.error());
        return nullptr;
    }
    return *clip;
}

// An absent manager means on here, whereas BackgroundMusicController::SoundOn takes it as off.
bool SoundOn() {
    const AudioManager* audio = AudioManager::Instance.get();
    return !audio || audio->isSoundEnabled();
}

bool PlayOneShot(engine::AudioSource* source, const std::shared_ptr<const engine::AudioClip>& clip) {
    if (!source || !clip || !SoundOn())
        return false;
    source->PlayOneShot(clip);
    return true;
}

}  // namespace game::audio
