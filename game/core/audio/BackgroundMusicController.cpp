/*
 * Turns requests for music or a short sound into coroutines on this component. The named track
 * methods differ only in the clip, gap and repeat rule they hand to ChangeTrack, while short
 * sounds pass the sound switch and end in PlayOneShot. Both switches are read from the
 * AudioManager instance at the moment of use, and an absent manager counts as off. The delayed
 * first start runs through the same handler as a change of the music switch.
 */
#include "game/core/audio/BackgroundMusicController.h"

#include "engine/tween/Tweens.h"
#include "game/content/AssetBundleManager.h"
#include "game/core/audio/AudioManager.h"

namespace {

constexpr float kStartBackgroundDelay = 1.8f;
constexpr float kStartBackgroundFade = 0.3f;
constexpr float kFadeOutVolume = 0.3f;
constexpr float kFadeOutSeconds = 1.0f;
constexpr float kFadeInSeconds = 1.3f;

void FadeVolume(engine::AudioSource& source, float to, float seconds) {
    engine::tween::Volume(source, to, seconds).SetEase(engine::Ease::Linear).SetTarget(source);
}

}  // namespace

void BackgroundMusicController::Awake() {
    if (!Instance)
        Instance = this;
    // Start's Invoke passes only the text "StartBackground", so it depends on this registration
    // under exactly the same name.
    RegisterMessage("RainbowMusic", [this] { RainbowMusic(); });
    RegisterMessage("StartBackground", [this] { StartBackground(); });
}

void BackgroundMusicController::OnEnable() {
    AudioManager* audio = AudioManager::Instance.get();
    if (!audio)
        return;
    // The manager subscribed to is kept, so OnDisable unsubscribes from that one even if Instance
    // has changed since.
    listenedTo_ = audio;
    listener_ =
        audio->OnMusicStatusChangedEvent.Subscribe([this](bool on) { AudioManager_OnMusicStatusChangedEvent(on); });
}

void BackgroundMusicController::OnDisable() {
    // The audio manager may have gone first; its event went with it.
    if (AudioManager* audio = listenedTo_.get())
        audio->OnMusicStatusChangedEvent.Unsubscribe(listener_);
    listenedTo_ = nullptr;
    listener_ = 0;
}

void BackgroundMusicController::Start() {
    Invoke("StartBackground", kStartBackgroundDelay);
}

void BackgroundMusicController::StartBackground() {
    AudioManager_OnMusicStatusChangedEvent(MusicOn());
    // The fade runs with music off too, so the volume is already up if the switch starts the
    // source later.
    if (engine::AudioSource* music = BackgroundSource.get())
        FadeVolume(*music, 1, kStartBackgroundFade);
}

bool BackgroundMusicController::MusicOn() {
    const AudioManager* audio = AudioManager::Instance.get();
    return audio && audio->MusicStatus;
}

bool BackgroundMusicController::SoundOn() {
    const AudioManager* audio = AudioManager::Instance.get();
    return audio && audio->SoundStatus;
}

// The event's value is ignored and MusicStatus read instead, which lets StartBackground call this
// as well. MusicStatus must therefore hold the new state before the event is raised.
void BackgroundMusicController::AudioManager_OnMusicStatusChangedEvent(bool) {
    engine::AudioSource* music = BackgroundSource.get();
    if (!music)
        return;
    if (MusicOn())
        music->Play();
    else
        music->Stop();
}

engine::AudioSource* BackgroundMusicController::SourceFor(SoundType soundtype) const {
    switch (soundtype) {
        case SoundType::sfx:
            return _SFX.get();
        case SoundType::motivational:
            return _Motivational.get();
        case SoundType::vocal:
            return _Vocals.get();
        case SoundType::music:
        case SoundType::none:
            return BackgroundSource.get();
    }
    // Reached only by a value outside the enumerators, such as one cast from an int.
    return BackgroundSource.get();
}

// --- Track changes ----------------------------------------------------------------------------------------------

engine::Routine BackgroundMusicController::ChangeTrack(std::shared_ptr<const engine::AudioClip> clip, float gap,
                                                       bool unlessPlaying) {
    // With music off the request is dropped, not kept for later: switching music on plays whatever
    // clip the source still has.
    if (!MusicOn())
        co_return;
    // This copy is tested again after the gap, since the source can be destroyed during the wait.
    engine::Ref<engine::AudioSource> source = BackgroundSource;
    if (!source || (unlessPlaying && source->clip() == clip))
        co_return;
    // Fade and gap run side by side. From volume 1, the default 1.3 s gap lets the fade reach 0.3
    // and hold it for 0.3 s; the default 0.9 s gap brings the new clip in at about 0.37.
    FadeVolume(*source, kFadeOutVolume, kFadeOutSeconds);
    if (gap >= 0)
        co_await engine::WaitForSeconds(gap);
    // The switch is not read again: a track asked for before music went off still starts.
    if (!source)
        co_return;
    source->SetClip(clip);
    source->Play();
    FadeVolume(*source, 1, kFadeInSeconds);
}

engine::Routine BackgroundMusicController::ChangeToGamePlayBackgroundMusic() {
    return ChangeTrack(GamePlayMusic, _Delay, true);
}

void BackgroundMusicController::startGamePlayMusic() {
    StartCoroutine(ChangeToGamePlayBackgroundMusic());
}

void BackgroundMusicController::ZumpoRoomRevampBgMusic() {
    // `false` makes the track start over even when it is already the source's clip.
    StartCoroutine(ChangeTrack(RevampMusic, _Delay1, false));
}

void BackgroundMusicController::ToyStickerStampBackgroundMusic() {
    StartCoroutine(ChangeTrack(GiftCollectMusic, _Delay1, false));
}

void BackgroundMusicController::GoodJobBackgroundMusic() {
    StartCoroutine(ChangeTrack(GoodJobMusic, _Delay1, false));
}

void BackgroundMusicController::MainMenuBackgroundMusic() {
    StartCoroutine(ChangeTrack(MainMenuMusic, _Delay1, true));
}

void BackgroundMusicController::PlayBackgroundMusic(std::shared_ptr<const engine::AudioClip> clip) {
    StartCoroutine(ChangeTrack(std::move(clip), -1, true));
}

void BackgroundMusicController::RainbowMusic() {
    StartCoroutine(PlayRainbowSound());
}

engine::Routine BackgroundMusicController::PlayRainbowSound() {
    if (!SoundOn())
        co_return;
    co_await engine::NextFrame{};
    if (engine::AudioSource* music = BackgroundSource.get(); music && RainBowSound)
        music->PlayOneShot(RainBowSound);
}

// --- One-shots --------------------------------------------------------------------------------------------------

void BackgroundMusicController::PlayAssetBundleSound(const std::string& SoundName, float Delay, SoundType soundtype) {
    // Tested before the bundle is asked for the clip, so nothing is loaded with sound off.
    // PlayClip tests again for callers that start it directly.
    if (!SoundOn())
        return;
    StartCoroutine(PlayClip(AssetBundleManager::LoadAudioFromAssetBundle(SoundName), Delay, soundtype));
}

engine::Routine BackgroundMusicController::PlayClip(std::shared_ptr<const engine::AudioClip> CurrentClip, float Delay,
                                                    SoundType soundtype) {
    if (!SoundOn())
        co_return;
    if (Delay != 0)
        co_await engine::WaitForSeconds(Delay);
    if (!CurrentClip)
        co_return;
    if (engine::AudioSource* source = SourceFor(soundtype))
        source->PlayOneShot(CurrentClip);
}

// Plays at once on the music source, yet obeys the sound switch, not the music switch.
void BackgroundMusicController::PlayOtherClip(std::shared_ptr<const engine::AudioClip> CurrentClip) {
    if (!SoundOn() || !CurrentClip)
        return;
    if (engine::AudioSource* music = BackgroundSource.get())
        music->PlayOneShot(std::move(CurrentClip));
}
