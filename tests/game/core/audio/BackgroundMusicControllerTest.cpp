// The music controller: the cross-fade of every track change (toward 0.3 over 1 s, the gap, the new clip, back to 1
// over 1.3 s), the same-clip guards, requests while music is off, the music switch, and the one-shot channels.
#include "game/core/audio/BackgroundMusicController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/content/AssetBundleManager.h"
#include "game/core/audio/AudioTestSupport.h"

namespace {

using testsupport::AudioTest;

class MusicTest : public AudioTest {
  protected:
    // The profiles come first, because the audio manager takes its switches from them when it
    // starts, and the manager comes before the music controller that follows those switches. The
    // run of 2.2 s covers the 1.8 s wait and the 0.3 s fade-in with 0.1 s to spare, so a test
    // begins with the menu track at full volume.
    void SetUp() override {
        AssetBundleManager::currentLangBundle.reset();
        StartProfiles();
        audio = &StartAudio();
        music = &StartMusic();
        source = music->BackgroundSource.get();
        runtime().RunFor(2.2);  // the background music has started and faded in
    }
    // The language bundle is static and outlives a test, so it is cleared on both sides to keep
    // one test's bundle out of the next.
    void TearDown() override { AssetBundleManager::currentLangBundle.reset(); }
    // Runs to `seconds` after the request (made at 0).
    void RunTo(double seconds) {
        // Times are counted from the request, not from the previous call: RunTo(0.5) followed by
        // RunTo(1.25) runs 0.75 s more. They must therefore rise, and a test that makes a fresh
        // request sets elapsed back to 0 first.
        runtime().RunFor(seconds - elapsed);
        elapsed = seconds;
    }
    std::string playingClip() const { return source->clip() ? source->clip()->name() : ""; }

    AudioManager* audio = nullptr;
    BackgroundMusicController* music = nullptr;
    // These pointers own nothing. A test that replaces the controller has to point them at the new
    // objects before using them again.
    engine::AudioSource* source = nullptr;
    double elapsed = 0;
};

// Volumes are sampled at frame ends. A fade of 0.7 per second moves about 0.012 per frame, so this
// allows for roughly two and a half frames.
constexpr float kVolumeTolerance = 0.03f;

TEST_F(MusicTest, EachTrackChangeFadesOutWaitsItsGapAndFadesTheNewTrackIn) {
    struct Case {
        const char* name;
        std::function<void(BackgroundMusicController&)> request;
        const char* clip;
        double gap;
    };
    // The gap runs from the request to the start of the new clip. At 0.9 s it is shorter than the
    // 1 s fade-out, so those tracks take over at a volume near 1 - 0.7 * 0.9 = 0.37, before the
    // floor of 0.3 is reached.
    const std::vector<Case> cases = {
        {"gameplay", [](auto& m) { m.startGamePlayMusic(); }, "gameplay", 1.3},
        {"room", [](auto& m) { m.ZumpoRoomRevampBgMusic(); }, "room", 0.9},
        {"rewards", [](auto& m) { m.ToyStickerStampBackgroundMusic(); }, "gift", 0.9},
        {"celebration", [](auto& m) { m.GoodJobBackgroundMusic(); }, "goodjob", 0.9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The controller is shared by all cases, so the menu track and full volume are restored by
        // hand; otherwise a case would begin with the track of the one before.
        source->SetClip(menuTrack);
        source->Play();
        source->SetVolume(1);
        elapsed = 0;
        c.request(*music);
        RunTo(0.5);
        EXPECT_NEAR(source->volume(), 1 - 0.7f * 0.5f, kVolumeTolerance) << "a linear fade toward 0.3 over 1 s";
        RunTo(c.gap - 0.05);
        EXPECT_EQ(playingClip(), "menu") << "the old track plays through the gap";
        RunTo(c.gap + 0.05);
        EXPECT_EQ(playingClip(), c.clip);
        EXPECT_TRUE(silent().IsPlayingClip(c.clip));
        RunTo(c.gap + 1.3 + 0.1);
        EXPECT_NEAR(source->volume(), 1, kVolumeTolerance) << "back to full over 1.3 s";
        EXPECT_TRUE(source->isPlaying());
    }
}

TEST_F(MusicTest, TheGameplayFadeReachesItsFloorBeforeTheLongerGapEnds) {
    music->startGamePlayMusic();
    RunTo(1.05);
    EXPECT_NEAR(source->volume(), 0.3f, kVolumeTolerance);
    EXPECT_EQ(playingClip(), "menu");
    // The fade-in starts with the new clip at 1.3 s and lasts 1.3 s, so 0.65 s later it is halfway
    // from 0.3 to 1, at 0.65.
    RunTo(1.3 + 0.65);
    EXPECT_NEAR(source->volume(), 0.3f + 0.7f * 0.5f, kVolumeTolerance) << "halfway up";
}

TEST_F(MusicTest, TracksThatPlayAlreadyAreKeptExceptTheCelebration) {
    music->MainMenuBackgroundMusic();
    RunTo(2.5);
    // The one start counted here is the one made during SetUp.
    EXPECT_EQ(Starts("menu"), 1) << "the menu track plays already: no fade, no restart";
    EXPECT_FLOAT_EQ(source->volume(), 1);

    // The clip is started directly on the source, which counts as one start. The request for the
    // same track must add none, even after its gap has long passed.
    source->SetClip(gameplayTrack);
    source->Play();
    music->startGamePlayMusic();
    RunTo(5);
    EXPECT_EQ(Starts("gameplay"), 1);

    source->SetClip(goodJobTrack);
    source->Play();
    elapsed = 0;
    music->GoodJobBackgroundMusic();
    RunTo(0.5);
    EXPECT_LT(source->volume(), 0.9f) << "the celebration fades out even over itself";
    RunTo(1.0);
    // One start came from the direct Play above and the second from the controller once its gap
    // had ended.
    EXPECT_EQ(Starts("goodjob"), 2) << "and starts again after 0.9 s";
}

TEST_F(MusicTest, AGivenClipFollowsTheFadeOutInTheSameFrame) {
    // No frame runs between the request and the checks, so the clip has to be exchanged inside the
    // call itself, without the gap the named tracks have.
    music->PlayBackgroundMusic(roomTrack);
    EXPECT_EQ(playingClip(), "room");
    EXPECT_TRUE(silent().IsPlayingClip("room"));
    RunTo(1.5);
    EXPECT_NEAR(source->volume(), 1, kVolumeTolerance);
    music->PlayBackgroundMusic(roomTrack);
    RunTo(3);
    EXPECT_EQ(Starts("room"), 1) << "the same clip is not restarted";
}

TEST_F(MusicTest, ARequestWhileMusicIsOffIsDroppedAndMusicOnPlaysTheOldTrackFromItsStart) {
    audio->SetMusicStatus(false);
    EXPECT_FALSE(source->isPlaying()) << "the switch stops the music";
    // Both requests are forgotten, not queued. The 3 s that follow are longer than either gap, so
    // a pending change would have shown itself as a new clip.
    music->startGamePlayMusic();
    music->GoodJobBackgroundMusic();
    RunTo(3);
    EXPECT_EQ(playingClip(), "menu");
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume(), 1) << "no fade either";

    audio->SetMusicStatus(true);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(playingClip(), "menu");
    EXPECT_LT(source->time(), 0.01f) << "from the start";
    // The first start was in SetUp; switching music on makes a second one from time zero instead
    // of resuming the stopped voice.
    EXPECT_EQ(Starts("menu"), 2);
}

TEST_F(MusicTest, MusicSwitchedOffDuringTheGapStillStartsTheNewTrack) {
    music->ZumpoRoomRevampBgMusic();
    RunTo(0.5);
    // The mute falls at 0.5 s, inside the 0.9 s gap. It stops the old track at once, but the
    // change already under way does not ask the switch again and starts its clip.
    audio->StopBackgroundMusicinOurStory();
    EXPECT_FALSE(source->isPlaying());
    RunTo(1.0);
    EXPECT_EQ(playingClip(), "room");
    EXPECT_TRUE(source->isPlaying()) << "the switch was read when the change began";
}

TEST_F(MusicTest, StartBackgroundAppliesTheSwitchAndFadesInAfterTheFirstFrame) {
    source->Stop();
    source->SetVolume(0);
    engine::GameObject& object = music->gameObject();
    // Destroying the controller also destroys its sources, which are children of its object, so
    // source is taken anew from the fresh controller.
    engine::DestroyImmediate(&object);
    BackgroundMusicController& fresh = StartMusic();
    source = fresh.BackgroundSource.get();
    // With the new source stopped and silent, playback at 1.85 s and full volume at 2.2 s can only
    // be the controller's work: it starts at 1.8 s and fades in until 2.1 s.
    source->Stop();
    source->SetVolume(0);
    elapsed = 0;
    RunTo(1.7);
    EXPECT_FALSE(source->isPlaying()) << "the scene's clip and volume stay until 1.8 s";
    RunTo(1.85);
    EXPECT_TRUE(source->isPlaying());
    RunTo(2.2);
    EXPECT_NEAR(source->volume(), 1, kVolumeTolerance) << "faded in over 0.3 s";
}

TEST_F(MusicTest, OneShotsPlayOnTheSourceOfTheirKind) {
    struct Case {
        SoundType type;
        engine::AudioSource* expected;
    };
    // The types none and music share the background source, so for them all three one-shot sources
    // must stay silent in the loop further down.
    for (const Case& c :
         {Case{SoundType::none, music->BackgroundSource.get()}, Case{SoundType::music, music->BackgroundSource.get()},
          Case{SoundType::vocal, music->_Vocals.get()}, Case{SoundType::sfx, music->_SFX.get()},
          Case{SoundType::motivational, music->_Motivational.get()}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(music->SourceFor(c.type), c.expected);
        for (engine::AudioSource* s : {music->_SFX.get(), music->_Motivational.get(), music->_Vocals.get()})
            s->Stop();
        music->StartCoroutine(music->PlayClip(click, 0.5f, c.type));
        runtime().RunFor(0.4);
        EXPECT_EQ(silent().IsPlayingClip("click"), false) << "after its delay";
        // The click begins at 0.5 s and lasts 0.1 s, so the check at 0.55 s falls while it sounds.
        // The 0.2 s at the end of the loop let it finish before the next type is tried.
        runtime().RunFor(0.15);
        EXPECT_TRUE(silent().IsPlayingClip("click"));
        for (engine::AudioSource* s : {music->_SFX.get(), music->_Motivational.get(), music->_Vocals.get()})
            EXPECT_EQ(s->isPlaying(), s == c.expected);
        runtime().RunFor(0.2);
    }
}

TEST_F(MusicTest, OneShotsAndTheRainbowNeedSoundOn) {
    audio->SetSoundStatus(false);
    music->StartCoroutine(music->PlayClip(click, 0, SoundType::sfx));
    music->PlayOtherClip(swap);
    music->RainbowMusic();
    // A few frames pass before counting, because the coroutine and the rainbow sound could
    // otherwise still be waiting to start.
    runtime().RunFrames(3);
    EXPECT_EQ(Starts("click") + Starts("swap") + Starts("rainbow"), 0);

    audio->SetSoundStatus(true);
    music->PlayOtherClip(swap);
    EXPECT_TRUE(silent().IsPlayingClip("swap"));
    // The sound is requested by method name and starts on the following frame, whereas the other
    // clip above starts within its call.
    music->ReceiveMessage("RainbowMusic");
    EXPECT_EQ(Starts("rainbow"), 0) << "one frame later";
    runtime().Frame();
    EXPECT_EQ(Starts("rainbow"), 1);
    EXPECT_EQ(playingClip(), "menu") << "a one-shot over the track";
}

TEST_F(MusicTest, ALineByTitleComesFromTheLanguageBundleOnlyWithSoundOn) {
    // A clip that does not read: looking it up logs an error, so a silent lookup is seen.
    AssetBundleManager::currentLangBundle = testsupport::MakeBundle(
        "sound_en", {{"Good Job.wav", testsupport::WavBytes(0.3)}, {"Wow.ogg", testsupport::TextBytes("not ogg")}});
    {
        engine::LogCapture log;
        audio->SetSoundStatus(false);
        music->PlayAssetBundleSound("Wow", 0, SoundType::motivational);
        // Sound is on again well before this line's 0.2 s delay ends, yet it must not play: the
        // switch is read when the request is made.
        music->PlayAssetBundleSound("Good Job", 0.2f, SoundType::motivational);
        audio->SetSoundStatus(true);
        runtime().RunFor(0.5);
        EXPECT_EQ(Starts("Good Job"), 0);
        EXPECT_FALSE(log.Contains("Wow")) << "sound off: nothing is looked up";
    }
    engine::LogCapture log;
    music->PlayAssetBundleSound("Wow", 0, SoundType::motivational);
    EXPECT_TRUE(log.Contains("Wow")) << "looked up at once";
    music->PlayAssetBundleSound("Good Job", 0.2f, SoundType::motivational);
    // At 0.25 s the line has been playing for 0.05 s of its 0.3 s, so both the clip and its source
    // are caught in the act.
    runtime().RunFor(0.25);
    EXPECT_TRUE(silent().IsPlayingClip("Good Job"));
    EXPECT_TRUE(music->_Motivational->isPlaying());
    music->PlayAssetBundleSound("Superb", 0, SoundType::vocal);
    runtime().Frame();
    EXPECT_FALSE(music->_Vocals->isPlaying()) << "a line the bundle lacks plays nothing";
}

}  // namespace
