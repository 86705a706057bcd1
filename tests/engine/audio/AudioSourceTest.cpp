/*
 * Plays clips through an AudioSource and follows them on the silent back end, which keeps lists of
 * playing and past voices. Frames move the playback time on, so a clip's end can be worked out as
 * a number of frames at 1/60 s each. The last test switches the shared AudioSystem to the mixer,
 * after which there is no silent back end to inspect.
 */
#include "engine/audio/AudioSource.h"
#include "support/TestRuntime.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

const std::string kAudio = COLOURING_FIXTURES "/audio";

class AudioSourceTest : public testing::Test {
  protected:
    // Members are constructed in this order, and the source and the silent back end below need the
    // runtime to exist first.
    Runtime runtime{{.dataFolder = testsupport::FreshFolder()}};
    std::shared_ptr<const AudioClip> beep = *AudioClip::LoadFile(kAudio + "/beep.wav");
    std::shared_ptr<const AudioClip> chime = *AudioClip::LoadFile(kAudio + "/chime.ogg");
    AudioSource& source = GameObject::Create("speaker").AddComponent<AudioSource>();
    // Valid while the silent back end is in use. After UseMixer, silent() gives null, so this
    // reference must not be touched any more.
    SilentAudioBackend& silent = *AudioSystem::Instance().silent();
};

TEST_F(AudioSourceTest, OneShotPlaysForItsLengthOnTheSilentBackEnd) {
    source.PlayOneShot(chime, 0.5f);
    ASSERT_EQ(silent.playing().size(), 1u);
    EXPECT_EQ(silent.playing()[0].clip->name(), "chime");
    EXPECT_FLOAT_EQ(silent.playing()[0].settings.volume, 0.5f);
    int frames = 0;
    // The cap ends the loop if the clip never finishes; the frame count below then fails instead
    // of the test hanging.
    while (source.isPlaying() && frames < 1000) {
        runtime.Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 36);  // 0.6 s at 60 frames a second
    ASSERT_EQ(silent.history().size(), 1u);
    EXPECT_TRUE(silent.history()[0].finished);
    EXPECT_NEAR(silent.history()[0].played, chime->length(), 1e-9);
    EXPECT_FALSE(silent.IsPlayingClip("chime"));
}

TEST_F(AudioSourceTest, LoopingClipPlaysUntilStopped) {
    source.SetClip(beep);
    source.SetLoop(true);
    source.Play();
    runtime.RunFor(1.0);
    EXPECT_TRUE(source.isPlaying());
    // The beep lasts 5512 / 22050 s, just under 0.25 s, so after four full loops the place is a
    // tiny step past the start, not 1 s.
    EXPECT_NEAR(source.time(), std::fmod(1.0, beep->length()), 1e-3);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(silent.history()[0].stopped);
    EXPECT_NEAR(silent.history()[0].played, 1.0, 1e-6);
}

TEST_F(AudioSourceTest, PitchChangesHowLongAClipLasts) {
    source.SetClip(chime);
    source.SetPitch(2);
    source.Play();
    // Seventeen frames at double speed cover 34/60, about 0.567 s of the clip, just short of its
    // 0.6 s.
    runtime.RunFrames(17);
    EXPECT_TRUE(source.isPlaying());
    runtime.RunFrames(1);  // 0.3 s: the 0.6 s clip at double speed
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, OffSourcesStopAndPlayOnAwakeStartsThemAgain) {
    source.SetClip(chime);
    source.Play();
    source.PlayOneShot(beep);
    source.gameObject().SetActive(false);
    EXPECT_TRUE(silent.playing().empty());
    source.gameObject().SetActive(true);
    // Switching on again restarts the source's own clip because playOnAwake is on by default. The
    // one-shot is not brought back.
    ASSERT_EQ(silent.playing().size(), 1u);
    EXPECT_EQ(silent.playing()[0].clip->name(), "chime");
    source.playOnAwake = false;
    source.SetEnabled(false);
    source.SetEnabled(true);
    EXPECT_TRUE(silent.playing().empty());
}

TEST_F(AudioSourceTest, VolumeMuteAndMasterVolumeReachPlayingVoices) {
    source.SetClip(chime);
    source.SetVolume(0.8f);
    source.Play();
    source.PlayOneShot(beep, 0.5f);
    AudioSystem::Instance().SetMasterVolume(0.5f);
    auto volumes = [&] {
        std::vector<float> v;
        for (auto& voice : silent.playing())
            v.push_back(voice.settings.volume);
        return v;
    };
    // The factors multiply: 0.8 × 0.5 = 0.4 for the clip, and 0.8 × 0.5 × 0.5 = 0.2 for the
    // one-shot with its own scale.
    EXPECT_EQ(volumes(), (std::vector<float>{0.4f, 0.2f}));
    source.SetMute(true);
    EXPECT_EQ(volumes(), (std::vector<float>{0, 0}));
    source.SetMute(false);
    tween::Volume(source, 0, 0.5f).SetEase(Ease::Linear);
    // Fifteen frames are half of the 0.5 s tween, so the volume is halfway from 0.8 to 0. The
    // master volume halves the 0.4 again to 0.2 on the voice.
    runtime.RunFrames(15);
    EXPECT_NEAR(source.volume(), 0.4f, 1e-3);
    EXPECT_NEAR(volumes()[0], 0.2f, 1e-3);
}

TEST_F(AudioSourceTest, PauseHoldsTheClipsPlace) {
    source.SetClip(chime);
    source.Play();
    runtime.RunFrames(12);
    source.Pause();
    runtime.RunFrames(60);
    // A paused source still counts as playing, so isPlaying cannot tell a pause from sound.
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.2f, 1e-4);
    source.UnPause();
    // 12 frames before the pause and 24 after it make 36, the clip's 0.6 s; the 60 paused frames
    // add nothing.
    runtime.RunFrames(24);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, MixerBackEndPlaysOggAndWavOnADummyDevice) {
    // The driver has to be chosen before UseMixer opens the device. The dummy driver needs no
    // sound hardware; if opening still fails, the test is skipped.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    Status opened = AudioSystem::Instance().UseMixer();
    if (!opened)
        GTEST_SKIP() << opened.error();
    EXPECT_EQ(AudioSystem::Instance().silent(), nullptr);
    source.SetClip(chime);
    source.SetLoop(true);
    source.Play();
    source.PlayOneShot(beep);
    EXPECT_TRUE(source.isPlaying());
    runtime.RunFrames(3);
    EXPECT_TRUE(source.isPlaying()) << "a looping clip is still on its channel";
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

}  // namespace
}  // namespace engine
