// The older room's built-in clips ("Sounds/Rooms/<name>.ogg"), once per name; a missing one is logged and skipped.
#pragma once

#include <memory>
#include <string>

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game::olderroom {

std::shared_ptr<const engine::AudioClip> Clip(const std::string& name);
// Plays `name` once on `source` when sound is on; gives whether it plays.
bool PlayOnce(engine::AudioSource* source, const std::string& name);

}  // namespace game::olderroom
