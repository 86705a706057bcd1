/*
 * Holds the music and sound switches, loads them from the current child's profile and announces
 * changes through two events. The play methods consult the sound switch before using the shared
 * audio source, apart from the forced click. The story methods change music for a while without
 * touching the stored choice.
 */
#include "game/core/audio/AudioManager.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/GameObject.h"
#include "game/content/locales/LocaleManager.h"
#include "game/core/profiles/MultiUserController.h"

namespace {

constexpr const char* kMusicKey = "isMusicEnabled";
constexpr const char* kSoundKey = "isSoundEnabled";

}  // namespace

void AudioManager::Awake() {
    if (!Instance)
        Instance = this;
    // A source assigned beforehand wins over the one on this object.
    if (!audioSource)
        audioSource = gameObject().GetComponent<engine::AudioSource>();
    MusicStatus = StoredSwitchIsOn(kMusicKey);
    SoundStatus = StoredSwitchIsOn(kSoundKey);
    // Sent after both switches are loaded, so a listener to either event can read the two of them.
    OnMusicStatusChangedEvent.Invoke(MusicStatus);
    OnSoundStatusChangedEvent.Invoke(SoundStatus);
}

bool AudioManager::StoredSwitchIsOn(const char* key) {
    const MultiUserController* profiles = MultiUserController::Instance.get();
    // Stored values are inverted: 0 means on and any other number off. Without a profile
    // controller the answer is off.
    return profiles && profiles->GetCurrentChildValueInt(key) == 0;
}

void AudioManager::SetMusicStatus(bool Status) {
    MusicStatus = Status;
    // Written in the same inverted form, "0" for on. Without a profile controller the change lasts
    // only in memory, and listeners are still told.
    if (MultiUserController* profiles = MultiUserController::Instance.get())
        profiles->SetCurrentChildValue(kMusicKey, Status ? "0" : "1", true);
    OnMusicStatusChangedEvent.Invoke(MusicStatus);
}

void AudioManager::SetSoundStatus(bool Status) {
    SoundStatus = Status;
    if (MultiUserController* profiles = MultiUserController::Instance.get())
        profiles->SetCurrentChildValue(kSoundKey, Status ? "0" : "1", true);
    OnSoundStatusChangedEvent.Invoke(SoundStatus);
}

void AudioManager::PlayButtonClickSound(bool IsSwap) {
    if (!SoundStatus)
        return;
    const auto& clip = IsSwap ? SwapSound : buttonClickSound;
    if (engine::AudioSource* s = source(); s && clip)
        s->PlayOneShot(clip);
}

// Ignores the sound switch, so the click is heard even with sound off.
void AudioManager::PlayClickSoundForced() {
    if (engine::AudioSource* s = source(); s && buttonClickSound)
        s->PlayOneShot(buttonClickSound);
}

void AudioManager::PlayColorFillSound(std::shared_ptr<const engine::AudioClip> Clip) {
    engine::AudioSource* s = source();
    // A fill sound never interrupts what the source is playing; quick repeated fills are dropped,
    // not queued.
    if (!SoundStatus || !s || s->isPlaying())
        return;
    s->SetClip(std::move(Clip));
    s->Play();
}

// The clip is taken by value so that the coroutine keeps it alive through the delay. The sound
// switch is read once, before the wait.
engine::Routine AudioManager::PlayClip(std::shared_ptr<const engine::AudioClip> CurrentClip, float Delay) {
    if (!CurrentClip || !SoundStatus)
        co_return;
    if (Delay != 0)
        co_await engine::WaitForSeconds(Delay);
    if (engine::AudioSource* s = source())
        s->PlayOneShot(CurrentClip);
}

void AudioManager::StopBackgroundMusicinOurStory() {
    // Not written to the profile, which is what lets StartBackgroundMusicinOurStory restore the
    // child's own choice.
    MusicStatus = false;
    OnMusicStatusChangedEvent.Invoke(false);
}

void AudioManager::StartBackgroundMusicinOurStory() {
    MusicStatus = StoredSwitchIsOn(kMusicKey);
    OnMusicStatusChangedEvent.Invoke(MusicStatus);
}

// True for a language outside the six listed: "fr" becomes "FR" and gives false, "it" becomes "IT"
// and gives true. With no current locale the code stays "EN", giving false.
bool AudioManager::IsNewLocalizationLanguage() {
    std::string code = "EN";
    if (const LocaleManager* locales = LocaleManager::Existing(); locales && locales->currentLocale)
        code = locales->currentLocale->languageLocale;
    // Taking `unsigned char` matters: toupper is undefined for negative char values.
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::toupper(c); });
    for (const char* own : {"EN", "FR", "DE", "PT", "RU", "ES"})
        if (code == own)
            return false;
    return true;
}
