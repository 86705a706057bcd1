// The hub's clip player: voice and toy clips by field name from the room bundle ("Sounds/<name>.ogg"), on the hub's
// own source, only while sound is on. A clip the bundle lacks is logged and skipped.
#pragma once

#include <memory>
#include <string>

namespace engine {
class AudioClip;
class AudioSource;
class Bundle;
}  // namespace engine

namespace game {
class RoomClips {
  public:
    // The loaded clip, or nullptr (logged) when the bundle has none of that name.
    static std::shared_ptr<const engine::AudioClip> Find(const std::string& field);
    // Plays the clip replacing the one the hub source plays; gives whether anything plays.
    static bool Play(const std::string& field);
    // Plays the clip once over whatever the hub source plays.
    static bool PlayOneShot(const std::string& field);
    // The clip player's loop (a dance's music): replaces the source's clip and repeats until StopLoop.
    static bool PlayLoop(const std::string& field);
    static void StopLoop();
    // Stops what the hub source plays, one-shots included.
    static void Stop();
    // The length of a clip in seconds; 0 when it is missing.
    static float Length(const std::string& field);
    // The name of the last clip asked for, played or not.
    static inline std::string lastAsked;
};
}  // namespace game
