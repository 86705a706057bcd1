/*
 * Loads the older room's sounds by name and keeps each result, so that PlayOnce and direct callers
 * of Clip share one clip per name.
 */
#include "game/rooms/older/OlderRoomClips.h"

#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/OneShotClips.h"

namespace game::olderroom {

std::shared_ptr<const engine::AudioClip> Clip(const std::string& name) {
    static std::map<std::string, std::shared_ptr<const engine::AudioClip>> loaded;
    if (name.empty())
        return nullptr;
    auto it = loaded.find(name);
    if (it != loaded.end())
        return it->second;
    auto clip = game::audio::LoadClip("Sounds/Rooms/" + name + ".ogg", "Rooms");
    // Whatever LoadClip gave is stored, null included, so a name that failed is not loaded again
    // on later calls.
    loaded.emplace(name, clip);
    return clip;
}

bool PlayOnce(engine::AudioSource* source, const std::string& name) {
    return game::audio::PlayOneShot(source, Clip(name));
}

}  // namespace game::olderroom
