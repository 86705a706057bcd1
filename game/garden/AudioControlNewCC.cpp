/*
 * Plays the garden's sounds by key. SetSpicificAudio looks a key up in a fixed table that names
 * the clip, source, delay and looping; SetRandomAudioFromList draws a clip from a named list. Both
 * end in PlayOn, which waits out the delay, loads the clip from the bundle on first use and plays
 * it. Loops are tracked per character, so StopCharacterLoop can end running ones and cancel those
 * still waiting. The background music has a source of its own and bypasses PlayOn.
 */
#include "game/garden/AudioControlNewCC.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Bundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/garden/CharacterDragControl.h"
#include "game/rooms/ZumpoRoomRewamp.h"

namespace game::garden {
namespace {

constexpr const char* kLabel = "GardenSound";

// Both ends are included: "WooHoo" from 1 to 5 gives "WooHoo1" to "WooHoo5". If `from` is above
// `to`, the list is empty.
std::vector<std::string> Numbered(const std::string& stem, int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i)
        out.push_back(stem + std::to_string(i));
    return out;
}

}  // namespace

// The table is built on the first call and lives as long as the program, so references into it
// stay valid. An entry gives the clip, the source rule, the delay, whether it loops and a clip to
// follow. A negative delay means the caller's delay is used. Key and clip may differ: "Car_Start"
// plays "Car Start", and "FrontTree" and "BackTree" share one clip.
const std::map<std::string, SoundKey>& SoundKeys() {
    static const std::map<std::string, SoundKey> keys = [] {
        using S = SoundSource;
        std::map<std::string, SoundKey> k = {
            {"horse_Loop", {"horse_Loop", S::ByArgument, -1, true}},
            {"horse_Voice", {"horse_Voice", S::ArgumentOnly, 0}},
            {"Car_Engine_loop", {"Car_Engine_loop", S::EachOnScreen, -1, true}},
            {"Ball_Bounce", {"Ball_Bounce", S::EachOnScreen, 0}},
            {"Ball_Kick", {"Ball_Kick", S::EachOnScreen, 0}},
            {"Car_Start", {"Car Start", S::EachOnScreen, 0}},
            {"Wobble_toy_Toing", {"Wobble toy Toing", S::EachOnScreen, 0}},
            {"Pin_power_touch_Object", {"Pin power touch Object", S::ZumpoElseTiko, 0}},
            {"BgPianoSound1", {"keyboard_music_1", S::ByArgument, 0}},
            {"BgPianoSound2", {"keyboard_music_2", S::ByArgument, 0}},
            {"Radio_Dance", {"1_Zu_Dance_Put_Your_Hands_To_Roll_Over", S::ByArgument, 0}},
            {"Car_Horn_1", {"Car_Horn_1", S::Zumpo, 0, false, "I love My Car_Ring_Done"}},
            {"TK_Whoa This car is amazing", {"Car_Horn_1", S::Tiko, 0, false, "TK_Whoa This car is amazing"}},
            {"lets_go_Starting", {"lets go_Starting", S::Zumpo, 0.1f}},
            {"Zu_Bath_Tube_1time", {"Zu_Bath_Tube_1time", S::Zumpo, 0.1f}},
            {"TK_Lets play_Tiko", {"lets TK_Lets play_Tiko", S::Tiko, 0.1f}},
            {"Wobble_toy_Zumpo_Laugh", {"Wobble toy Zumpo Laugh", S::Zumpo, -1}},
            {"Bushes", {"Bushes Shaking", S::Own, 0}},
            {"FrontTree", {"Tree Shaking", S::Own, 0}},
            {"BackTree", {"Tree Shaking", S::Own, 0}},
            {"MushRoom", {"masroom_Touch", S::Own, 0}},
            {"Play_Audio", {"", S::Own, 0}},
            {"Zumpo_Entry_In_Garden", {"Zumpo_Entry In Garden", S::Zumpo, 0}},
            {"Hi_i_am_Zumpo", {"Hi i am Zumpo", S::Zumpo, 0}},
            {"Hehehehehe_Balloon_pop", {"Hehehehehe _Balloon_pop", S::Zumpo, 0}},
            {"TK_Wobble toy TK Laugh", {"TK_Wobble toy TK Laugh", S::Tiko, 0}},
            // The rabbit's greeting sends this key; it plays her own "Tiko" call.
            {"TK_Hi_i_am_Tiko", {"TK_Hi i am Tiko", S::Tiko, 0}},
            {"Plane_Music", {"Plane_Music", S::ByArgument, 0}},
        };
        // The animal masks' voices, Tiko's with "TK_" in front.
        for (const char* name : {"Mooo_I_am_a_cow", "Quack_Quack_here_comes", "oinky_oinky_here_comes_pig", "Mooo_Mooo",
                                 "oinky_oinky", "Quack_Quack"}) {
            // One name makes two entries: "Mooo_Mooo" plays on Zumpo's source and "TK_Mooo_Mooo"
            // on Tiko's, each with its key as the clip name.
            k.emplace(name, SoundKey{name, S::Zumpo, 0});
            k.emplace(std::string("TK_") + name, SoundKey{std::string("TK_") + name, S::Tiko, 0});
        }
        // One clip serves both characters here; who is on screen decides the source, not the
        // character the caller passes. Unlike emplace, this assignment would replace an earlier
        // entry of the same name.
        for (const char* name : {"Ball_Appear_1", "Balloon_Appear_1", "Car_Change", "Lag_1", "Lag_2", "Pin_Power_Apper",
                                 "Punch", "Punch_Wobble_toy"})
            k[name] = {name, S::ZumpoElseTiko, 0};
        // For these the key is also the clip name. emplace keeps an entry that already exists, so
        // a name repeated here would not override a rule written out above.
        for (const char* name : {"Zumpo_running_break_skid_1",
                                 "Zu_Slide_1",
                                 "Zu_Slide_2",
                                 "scooter_ride",
                                 "Zu_Football_Kick_Laugh",
                                 "Yahoo_2",
                                 "Trampoline_Jumping1",
                                 "Zumpo_Dizzy_Effect",
                                 "Trampoline_Jumping2",
                                 "Hey_Tiko",
                                 "Zumpo_sneezing",
                                 "Paper_plain_Release",
                                 "Zu_Kick_Left_kung_fu",
                                 "Zumpo_Jump",
                                 "Mouth_Swoosh",
                                 "Yahhhh1",
                                 "Zumpo_Pick_up",
                                 "Ohh2",
                                 "Trampoline_Jumping_Happy1",
                                 "Trampoline_Jumping_Happy2",
                                 "Trampoline_Jumping_Happy3",
                                 "Lets_have_some_fun",
                                 "Zu_Ball_Jump",
                                 "Paper_Plane_woohhoooo",
                                 "Hehehehehe_Laugh3",
                                 "Hummmm",
                                 "wooohhhh",
                                 "Zu_punch_Left_kung_fu",
                                 "Hello4",
                                 "Blink",
                                 "hurray_horse",
                                 "Zu_Laugh_3"})
            k.emplace(name, SoundKey{name, S::Zumpo, 0});
        // Spelling counts, spaces included: callers have to send "yes_Zumpo _TIKO" or "TK_Scooter
        // Ride" exactly like this, and the bundle is searched for the same text.
        for (const char* name : {"TK_Hummmm",
                                 "TK_sneezing",
                                 "TK_Ball_Jump",
                                 "TK_Dizzy_Effect",
                                 "TK_Bath_Tube_1time",
                                 "TK_hurray_horse",
                                 "TK_Football_Kick_Laugh",
                                 "TK_Hello4",
                                 "TK_Ohh2",
                                 "TK_Trampoline_Jumping_Happy1",
                                 "TK_Trampoline_Jumping_Happy2",
                                 "TK_Trampoline_Jumping_Happy3",
                                 "TK_punch_Left_kung_fu",
                                 "TK_Slide_1",
                                 "TK_Slide_2",
                                 "TK_wooohhhh",
                                 "TK_Hehehehehe _Balloon_pop",
                                 "TK_Yahoo_2",
                                 "TK_Pick_up",
                                 "TK_Jump",
                                 "TK_Kick_Left_kung_fu",
                                 "TK_Hehehehehe_Laugh3",
                                 "TK_Hi i am Tiko",
                                 "TK_Laugh_3",
                                 "yes_Zumpo _TIKO",
                                 "TK_Scooter Ride",
                                 "TK_Yahhhh1",
                                 "TK_Paper_Plane_woohhoooo"})
            k.emplace(name, SoundKey{name, S::Tiko, 0});
        return k;
    }();
    return keys;
}

void AudioControlNewCC::Awake() {
    // The first bank stays the shared one; a second does not take its place.
    if (!Instance)
        Instance = this;
    audioSource = gameObject().GetComponent<engine::AudioSource>();
}

void AudioControlNewCC::OnDestroy() {
    // Only the registered bank clears the pointer, so destroying another one leaves the static
    // calls working.
    if (Instance.get() == this)
        Instance = nullptr;
}

void AudioControlNewCC::OnEnable() {
    // Clips can be loaded only once this is set. Without a hub the bank keeps the bundle it
    // already had.
    if (ZumpoRoomRewamp* hub = ZumpoRoomRewamp::Instance.get())
        modeBundle = hub->modeBundle;
    // The lists are built anew on each enabling, so nothing they remember about earlier draws
    // carries over.
    randomLists.clear();
    randomLists["Balloonpop"].clips = {"Balloon_pop", "Balloon_pop_1", "Balloon_pop_2", "Balloon_pop_3"};
    randomLists["PianoActivity"].clips = Numbered("Keyboard_Key_W_", 1, 8);
    randomLists["BathTubActivity"].clips = Numbered("Bath_Tub_Happy", 1, 5);
    randomLists["TK_BathTubSounds"].clips = Numbered("TK_Bath_Tub_Happy", 1, 5);
    randomLists["SkateRampActivity"].clips = Numbered("WooHoo", 1, 5);
    randomLists["TK_SkateBoardSounds"].clips = Numbered("TK_WooHoo", 1, 5);
    randomLists["ZumpopickUpSounds"].clips = Numbered("Zumpo_Pick_up_Happy", 1, 5);
    randomLists["TK_pickUpSounds"].clips = Numbered("TK_Pick_up_Happy", 1, 5);
}

void AudioControlNewCC::OnDisable() {
    StopBgAudioloop();
}

// Without an AudioManager sound counts as switched on; MusicOn follows the same rule.
bool AudioControlNewCC::SoundOn() {
    AudioManager* audio = AudioManager::Instance.get();
    return !audio || audio->isSoundEnabled();
}

bool AudioControlNewCC::MusicOn() {
    AudioManager* audio = AudioManager::Instance.get();
    return !audio || audio->isMusicEnabled();
}

// The static calls let other code play sounds without holding the bank; when there is none they do
// nothing. Mind the order: delay and character change places on the way to SetSpicificAudio.
void AudioControlNewCC::Play(const std::string& key, CharacterName character, float delay) {
    if (AudioControlNewCC* bank = Instance.get())
        bank->SetSpicificAudio(key, delay, character);
}

void AudioControlNewCC::PlayRandom(const std::string& key, CharacterName character) {
    if (AudioControlNewCC* bank = Instance.get())
        bank->SetRandomAudioFromList(key, 0, character);
}

void AudioControlNewCC::StopAudioloop(CharacterName character) {
    if (AudioControlNewCC* bank = Instance.get())
        bank->StopCharacterLoop(character);
}

// The clip "Car Start" is looked for as "Sounds/Car Start.ogg". A missing bundle or asset gives
// null without a message here, because PlayOn reports that once per clip; only data that cannot be
// read is logged on the spot.
std::shared_ptr<const engine::AudioClip> AudioControlNewCC::LoadAudioFromAssetBundle(const std::string& name) const {
    if (!modeBundle)
        return nullptr;
    const engine::BundleAsset* asset = modeBundle->Find("Sounds/" + name + ".ogg");
    if (!asset)
        return nullptr;
    auto clip = engine::AudioClip::FromMemory(name, asset->bytes);
    if (!clip) {
        engine::Log::Warning(kLabel, "clip", name, "does not read:", clip.error());
        return nullptr;
    }
    return *clip;
}

// A source set in the field wins; otherwise the one on the character's drag control is looked up
// afresh on each call. Any value other than Zumpo is treated as Tiko. The result may be null,
// which PlayOn checks when the clip is due.
engine::AudioSource* AudioControlNewCC::SourceFor(CharacterName character) const {
    if (character == CharacterName::Zumpo) {
        if (!zumpoAudioSource && ZumpoDragControl::Instance)
            return ZumpoDragControl::Instance->gameObject().GetComponent<engine::AudioSource>();
        return zumpoAudioSource.get();
    }
    if (!tikoAudioSource && TikoDragControl::Instance)
        return TikoDragControl::Instance->gameObject().GetComponent<engine::AudioSource>();
    return tikoAudioSource.get();
}

void AudioControlNewCC::PlayOn(engine::AudioSource* source, const std::string& clipName, float delay, bool loop,
                               CharacterName owner) {
    // Logged before the sound setting is checked, so the log shows what was asked for, not what
    // was heard.
    playedLog.push_back(clipName);
    if (!SoundOn())
        return;
    // The playing happens later, when the source or the bank itself may be gone, so both are held
    // as Refs and checked again then.
    engine::Ref<engine::AudioSource> target = source;
    engine::Ref<AudioControlNewCC> self = this;
    // Remembers how often this owner's loops have been stopped. If the count is 2 now and
    // StopCharacterLoop raises it to 3 during the delay, the waiting loop is dropped; otherwise it
    // would start after its own stop. One-shots ignore the count.
    const int stops = loopStops_[owner];
    auto play = [self, target, clipName, loop, owner, stops] {
        AudioControlNewCC* bank = self.get();
        if (!bank || (loop && bank->loopStops_[owner] != stops))
            return;
        // Each clip is loaded on first use and then reused. A failed load leaves the entry empty,
        // so the next request tries again.
        auto& cached = bank->cache_[clipName];
        if (!cached)
            cached = bank->LoadAudioFromAssetBundle(clipName);
        if (!cached) {
            // insert reports true only for a new text, so the warning appears once per clip. The
            // prefixes "clip ", "key " and "list " keep equal names of different kinds apart in
            // the shared set.
            if (bank->reported_.insert("clip " + clipName).second)
                engine::Log::Warning(kLabel, "Audio clip is null:", '"' + clipName + '"',
                                     bank->modeBundle ? "is not in the garden bundle; it stays silent"
                                                      : "has no garden bundle to come from; it stays silent");
            return;
        }
        engine::AudioSource* s = target.get();
        if (!s) {
            engine::Log::Warning(kLabel, "Audio source is null. Cannot play audio clip:", clipName);
            return;
        }
        if (loop) {
            bank->StartLoop(*s, cached, owner);
        } else {
            s->PlayOneShot(cached);
        }
    };
    engine::tween::DelayedCall(delay, play);
}

void AudioControlNewCC::StartLoop(engine::AudioSource& source, std::shared_ptr<const engine::AudioClip> clip,
                                  CharacterName owner) {
    // Drops entries whose source is gone, no longer loops or has stopped. Left in place, such an
    // entry would block another character's loop on that source.
    std::erase_if(loops_, [](const LoopOwner& l) { return !l.source || !l.source->loop() || !l.source->isPlaying(); });
    auto it = std::find_if(loops_.begin(), loops_.end(), [&](const LoopOwner& l) { return l.source.get() == &source; });
    // A source carries one loop at a time. Another character's running loop is kept and the new
    // one refused, while the same owner may replace the clip without gaining a second entry.
    if (it != loops_.end() && it->owner != owner) {
        engine::Log::Debug(kLabel, "a loop for another character plays on", source.gameObject().name(), "; kept");
        return;
    }
    if (it == loops_.end())
        loops_.push_back({&source, owner});
    source.SetClip(std::move(clip));
    source.SetLoop(true);
    source.Play();
}

void AudioControlNewCC::SetSpicificAudio(const std::string& key, float delay, CharacterName character) {
    engine::Log::Debug(kLabel, "Clipname|", key);
    const auto& keys = SoundKeys();
    auto it = keys.find(key);
    // An unknown key plays nothing and is reported only the first time.
    if (it == keys.end()) {
        if (reported_.insert("key " + key).second)
            engine::Log::Warning(kLabel, "default|", '"' + key + '"', "is not a garden sound; nothing plays");
        return;
    }
    const SoundKey& rule = it->second;
    if (rule.clip.empty())
        return;
    // "horse_Loop" has -1 and so waits as long as the caller asks; "lets_go_Starting" waits 0.1 s
    // whatever the caller passes.
    const float wait = rule.delay < 0 ? delay : rule.delay;
    const bool zumpoIn = ZumpoDragControl::IsZumpoInScreen, tikoIn = TikoDragControl::isTikoInScreen;
    auto on = [&](engine::AudioSource* source) {
        PlayOn(source, rule.clip, wait, rule.loop, character);
        // The follow-up starts 2 s after the first clip is due: for "Car_Horn_1" the horn comes at
        // 0 s and the second clip at 2 s on the same source. It never loops.
        if (!rule.then.empty())
            PlayOn(source, rule.then, wait + 2.0f, false);
    };
    switch (rule.source) {
        case SoundSource::Zumpo:
            on(SourceFor(CharacterName::Zumpo));
            break;
        case SoundSource::Tiko:
            on(SourceFor(CharacterName::Tiko));
            break;
        // Anyone who is not Zumpo plays on Tiko's source.
        case SoundSource::ByArgument:
            on(SourceFor(character == CharacterName::Zumpo ? CharacterName::Zumpo : CharacterName::Tiko));
            break;
        // Stricter than ByArgument: a character that is neither of the two plays nothing.
        case SoundSource::ArgumentOnly:
            if (character == CharacterName::Zumpo || character == CharacterName::Tiko)
                on(SourceFor(character));
            break;
        // Plays on both sources when both characters are on screen, and nothing when neither is. A
        // loop started this way belongs to the passed character on both sources, so one
        // StopCharacterLoop for that character ends both.
        case SoundSource::EachOnScreen:
            if (zumpoIn)
                on(SourceFor(CharacterName::Zumpo));
            if (tikoIn)
                on(SourceFor(CharacterName::Tiko));
            break;
        // Falls back to Tiko's source without asking whether Tiko is on screen.
        case SoundSource::ZumpoElseTiko:
            on(SourceFor(zumpoIn ? CharacterName::Zumpo : CharacterName::Tiko));
            break;
        case SoundSource::Own:
            on(audioSource.get());
            break;
    }
}

// The delay parameter is unnamed and unused; a drawn clip is always requested with a delay of 0.
void AudioControlNewCC::SetRandomAudioFromList(const std::string& key, float, CharacterName character) {
    engine::Log::Debug(kLabel, "SetRandomAudioFromList|", key);
    auto it = randomLists.find(key);
    if (it == randomLists.end()) {
        if (reported_.insert("list " + key).second)
            engine::Log::Warning(kLabel, "default|", '"' + key + '"', "is not a garden sound list; nothing plays");
        return;
    }
    const std::string clip = it->second.Next([](int n) { return engine::Random::Range(0, n); });
    if (clip.empty())
        return;
    // These two lists hold one set of clips for both characters, so the argument picks the source.
    // For the others the key's prefix decides and the argument is ignored: "TK_BathTubSounds" goes
    // to Tiko even if Zumpo is passed.
    const bool shared = key == "Balloonpop" || key == "PianoActivity";
    const bool tiko = shared ? character != CharacterName::Zumpo : key.rfind("TK_", 0) == 0;
    PlayOn(SourceFor(tiko ? CharacterName::Tiko : CharacterName::Zumpo), clip, 0, false);
}

void AudioControlNewCC::StopCharacterLoop(CharacterName character) {
    // Raising the count cancels loops still waiting in PlayOn, which have no entry in loops_ yet
    // and would be missed by the pass below.
    ++loopStops_[character];
    std::erase_if(loops_, [&](const LoopOwner& l) {
        // Entries of other characters stay, except those whose source no longer exists.
        if (l.owner != character)
            return !l.source;
        if (engine::AudioSource* source = l.source.get()) {
            source->SetLoop(false);
            source->SetClip(nullptr);  // ends the loop, not the one-shots playing over it
        }
        return true;
    });
}

void AudioControlNewCC::StartBackgroundAudioClip() {
    // The music setting is read only at the start; music already playing is not affected by this
    // check.
    if (!MusicOn())
        return;
    engine::AudioSource* bg = BgSource();
    auto clip = LoadAudioFromAssetBundle("Zumpo_Garden_BG_MUSIC");
    if (!bg || !clip)
        return;
    bg->SetClip(clip);
    bg->SetLoop(true);
    bg->Play();
}

// Leaves the loop flag as it is, whereas StopBgAudioloop clears it as well.
void AudioControlNewCC::StopContentBackgroundMusic() {
    if (engine::AudioSource* bg = BgSource(); bg && bg->isPlaying())
        bg->Stop();
}

engine::AudioSource* AudioControlNewCC::BgSource() {
    // Looked up on first need and then kept; without a background object the result is null, which
    // the callers check.
    if (!BgAudioSource)
        if (engine::GameObject* bg = bgAudioObject.get())
            BgAudioSource = bg->GetComponent<engine::AudioSource>();
    return BgAudioSource.get();
}

void AudioControlNewCC::StopBgAudioloop() {
    if (engine::AudioSource* bg = BgSource()) {
        bg->SetLoop(false);
        bg->Stop();
    }
}

void AudioControlNewCC::OnMusicToyButtonClick(int index) {
    // The negative test must come before the index is cast to size_t, where -1 would turn into a
    // huge number.
    if (index < 0 || index >= static_cast<int>(MusicToyClips.size()))
        return;
    PlayOn(audioSource.get(), MusicToyClips[static_cast<size_t>(index)], 0, false);
}

}  // namespace game::garden
