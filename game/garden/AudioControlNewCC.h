// The garden's sound bank: every garden sound by a string key, mapped to a clip of the garden bundle and to the
// source that plays it (the lead's, the rabbit's or the bank's own), with a delay and looping; random lists that
// hand out each clip once before repeating; the background track; the music toys' clips.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/garden/GardenModel.h"

namespace engine {
class AudioClip;
class AudioSource;
class Bundle;
class GameObject;
}  // namespace engine

namespace game::garden {

// Where a key's clip plays.
enum class SoundSource {
    Zumpo,          // the lead's source
    Tiko,           // the rabbit's source
    ByArgument,     // the rabbit's when the character argument is not Zumpo, else the lead's
    ArgumentOnly,   // the argument's own source; nothing for any other character
    EachOnScreen,   // once on every character's source whose character is on screen
    ZumpoElseTiko,  // the lead's when he is on screen, else the rabbit's
    Own,            // the bank's own source, at once
};

struct SoundKey {
    std::string clip;
    SoundSource source = SoundSource::Zumpo;
    float delay = -1;  // seconds; -1 takes the caller's
    bool loop = false;
    std::string then;  // a second clip on the same source 2 s later ("" none)
};

// The key table: "" clip means the key plays nothing. Keys absent from it log and play nothing.
const std::map<std::string, SoundKey>& SoundKeys();

// A no-repeat list: draws each clip once, then refills from the clips it has handed out (its own only).
class NoRepeatList {
  public:
    std::vector<std::string> clips, played;
    // The next clip name; "" for a list without clips. `draw` picks an index below its argument.
    template <class Draw>
    std::string Next(Draw&& draw) {
        if (clips.empty()) {
            clips.insert(clips.end(), played.begin(), played.end());
            played.clear();
        }
        if (clips.empty())
            return {};
        const size_t index = static_cast<size_t>(draw(static_cast<int>(clips.size())));
        std::string clip = clips[index < clips.size() ? index : 0];
        clips.erase(clips.begin() + static_cast<std::ptrdiff_t>(index < clips.size() ? index : 0));
        played.push_back(clip);
        return clip;
    }
};

class AudioControlNewCC : public engine::Component {
  public:
    static inline engine::Ref<AudioControlNewCC> Instance;

    engine::Ref<engine::AudioSource> audioSource, zumpoAudioSource, tikoAudioSource, BgAudioSource;
    // The background track's object; its source is taken from it once the screen is built (its components may
    // come after the bank's in the template).
    engine::Ref<engine::GameObject> bgAudioObject;
    std::shared_ptr<const engine::Bundle> modeBundle;
    std::vector<std::string> MusicToyClips{"music_toy_1", "music_toy_2", "music_toy_3", "music_toy_4"};

    // Plays a key through the single bank, when there is one.
    static void Play(const std::string& key, CharacterName character = CharacterName::Zumpo, float delay = 0);
    static void PlayRandom(const std::string& key, CharacterName character = CharacterName::Zumpo);
    static void StopAudioloop(CharacterName character);

    void SetSpicificAudio(const std::string& Clipname, float Delay, CharacterName characterName);
    void SetRandomAudioFromList(const std::string& Clipname, float Delay, CharacterName characterName);
    // Ends the loops started for one character (its toy's), wherever they play, and any still waiting for their
    // delay; another toy's loops, the one-shots and the background track play on.
    void StopCharacterLoop(CharacterName character);
    void StartBackgroundAudioClip();
    void StopContentBackgroundMusic();
    void StopBgAudioloop();
    void OnMusicToyButtonClick(int Index);
    std::shared_ptr<const engine::AudioClip> LoadAudioFromAssetBundle(const std::string& name) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The random lists by request key (each with its own played list).
    std::map<std::string, NoRepeatList> randomLists;
    // The clip names played, in order (for the tests and the logs).
    std::vector<std::string> playedLog;

  private:
    std::map<std::string, std::shared_ptr<const engine::AudioClip>> cache_;
    // Whose loop each source plays (the character whose toy started it).
    struct LoopOwner {
        engine::Ref<engine::AudioSource> source;
        CharacterName owner;
    };
    std::vector<LoopOwner> loops_;
    // Raised at each stop of a character's loops, so that a loop still in its delay does not start after it.
    std::map<CharacterName, int> loopStops_;
    // Missing clips and unknown keys already logged: each is reported once a visit, not at every play.
    std::set<std::string> reported_;
    engine::AudioSource* SourceFor(CharacterName character) const;
    engine::AudioSource* BgSource();
    // A loop is `owner`'s: it does not take over a source that loops for another character.
    void PlayOn(engine::AudioSource* source, const std::string& clip, float delay, bool loop,
                CharacterName owner = CharacterName::None);
    void StartLoop(engine::AudioSource& source, std::shared_ptr<const engine::AudioClip> clip, CharacterName owner);
    static bool SoundOn();
    static bool MusicOn();
};

}  // namespace game::garden
