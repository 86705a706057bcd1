#include "game/rooms/older/OlderRoomClips.h"

#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "game/core/audio/AudioManager.h"

namespace game::olderroom {

std::shared_ptr<const engine::AudioClip> Clip(const std::string& name) {
    static std::map<std::string, std::shared_ptr<const engine::AudioClip>> loaded;
    if (name.empty())
        return nullptr;
    auto it = loaded.find(name);
    if (it != loaded.end())
        return it->second;
    auto clip = engine::AudioClip::LoadResource("Sounds/Rooms/" + name + ".ogg");
    std::shared_ptr<const engine::AudioClip> out;
    if (clip)
        out = *clip;
    else
        engine::Log::Warning("Rooms", "no clip", name, "for the older room; skipped");
    loaded.emplace(name, out);
    return out;
}

bool PlayOnce(engine::AudioSource* source, const std::string& name) {
    auto clip = Clip(name);
    if (!clip || !source || !(AudioManager::Instance && AudioManager::Instance->isSoundEnabled()))
        return false;
    source->PlayOneShot(clip);
    return true;
}

}  // namespace game::olderroom
