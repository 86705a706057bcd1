/*
 * Plays one voice clip per showing and reports its end to the popup. OnEnable only arms
 * startPending_, and the next Update runs StartLine. From then on speaking_ picks the path: either
 * the source is polled until it stops, or silentLeft_ counts down, and both lead to Finish.
 */
#include "game/menu/story/StoryLineVoice.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/content/AssetBundleManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/menu/story/OnBoardingStoryPopup.h"

using game::StoryLineVoice;

void StoryLineVoice::OnEnable() {
    // The mark's bars bounce while it shows.
    engine::tween::ScaleY(transform(), 0.7f, 0.25f).SetLoops(-1, engine::LoopType::Yoyo).SetTarget(transform());
    speaking_ = false;
    silentLeft_ = kSilentSeconds;
    // The line starts on the next frame, once the mark's audio source is on too.
    startPending_ = true;
}

// Each early return leaves speaking_ false, so the row still ends through the silent countdown.
void StoryLineVoice::StartLine() {
    startPending_ = false;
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
    // Read back instead of assumed: a clip that did not start gets the silent wait, not an
    // immediate finish.
    speaking_ = player->isPlaying();
}

void StoryLineVoice::OnDisable() {
    // The bounce loops endlessly and can stop at any height, so the scale is put back for the next
    // showing.
    engine::tween::KillTarget(transform());
    transform().SetLocalScale({1, 1, 1});
    if (engine::AudioSource* player = source.get())
        player->Stop();
    speaking_ = false;
}

void StoryLineVoice::Update() {
    if (startPending_)
        StartLine();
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
    // Without this refill a mark left enabled after a silent line would report again on every
    // frame.
    silentLeft_ = kSilentSeconds;
    if (OnBoardingStoryPopup* owner = popup.get())
        owner->LineFinished(row);
}
