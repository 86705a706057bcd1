// Built-in clips loaded by resource path and played as one-shots on a screen's source, under the sound switch.
#pragma once

#include <memory>
#include <string_view>

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game::audio {

// The built-in clip at `resourcePath`; a missing one is one logged error (under `label`) and none, so the sound is
// then silence.
std::shared_ptr<const engine::AudioClip> LoadClip(std::string_view resourcePath, std::string_view label = "Audio");

// False while the player has switched sound off; true without an audio manager (a scene of its own).
bool SoundOn();

// One shot of `clip` on `source` while sound is on; nothing without either. True when it played.
bool PlayOneShot(engine::AudioSource* source, const std::shared_ptr<const engine::AudioClip>& clip);

}  // namespace game::audio
