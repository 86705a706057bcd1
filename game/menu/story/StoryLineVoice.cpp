#include "game/menu/story/StoryLineVoice.h"

#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "game/content/AssetBundleManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/menu/story/OnBoardingStoryPopup.h"

void StoryLineVoice::OnEnable() {
    speaking_ = false;
    silentLeft_ = kSilentSeconds;
    const bool soundOn = !AudioManager::Instance || AudioManager::Instance->isSoundEnabled();
    engine::AudioSource* player = source.get();
    if (!soundOn || !player)
        return;
    auto clip = AssetBundleManager::LoadAudioFromAssetBundle(clipTitle);
    if (!clip) {
        engine::Log::Warning("OnBoardingStoryPopup", "no voice line", clipTitle, "in the language in force");
        return;
    }
    player->SetClip(std::move(clip));
    player->Play();
    speaking_ = true;
}

void StoryLineVoice::OnDisable() {
    if (engine::AudioSource* player = source.get())
        player->Stop();
    speaking_ = false;
}

void StoryLineVoice::Update() {
    if (speaking_) {
        engine::AudioSource* player = source.get();
        if (!player || !player->isPlaying())
            Finish();
        return;
    }
    silentLeft_ -= engine::Time::deltaTime();
    if (silentLeft_ <= 0)
        Finish();
}

void StoryLineVoice::Finish() {
    speaking_ = false;
    silentLeft_ = kSilentSeconds;
    if (OnBoardingStoryPopup* owner = popup.get())
        owner->LineFinished(row);
}
