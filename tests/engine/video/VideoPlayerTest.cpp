/*
 * Plays a real sample video through a VideoPlayer on a test runtime and checks its time, frame
 * count, pixels, sound and hold on the screen's sleep. The sample is also decoded directly, so the
 * pixels on the player's texture can be compared exactly with a known frame. Each test gives the
 * player a source, calls Play and runs frames until a condition holds. Two handlers on the fixture
 * count the ends and collect the error texts, which the waits and checks then read.
 */
#include "engine/video/VideoPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/content/Bundle.h"
#include "engine/core/GameObject.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/ScreenSleep.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/video/VideoDecoder.h"
#include "support/ScratchFolder.h"
#include "support/TestRuntime.h"

namespace {

using engine::VideoPlayer;

const std::filesystem::path kSample =
    std::filesystem::path(COLOURING_CONTENT) / "tweducation" / "tellowind-our-story-passion-project-kids-education.mp4";

// Every frame of the sample, decoded on its own, to compare with what the player shows.
std::vector<engine::VideoFrame> DecodeAll(const std::filesystem::path& file) {
    auto decoder = engine::VideoDecoder::Open({file, nullptr, "sample"});
    // EXPECT is used because ASSERT returns void and cannot stand in a function that returns a
    // value. After a failure the loop guard below stops at once and the list comes back empty.
    EXPECT_TRUE(decoder) << decoder.error();
    std::vector<engine::VideoFrame> frames;
    engine::VideoFrame frame;
    // Any step other than Frame ends the loop, so a short list can mean an error as well as the
    // end of the stream.
    while (decoder && (*decoder)->Next(frame) == engine::VideoDecoder::Step::Frame)
        frames.push_back(frame);
    return frames;
}

class VideoPlayerTest : public testing::Test {
  protected:
    VideoPlayer& MakePlayer() {
        auto& object = engine::GameObject::Create("Video");
        object.AddComponent<engine::SpriteRenderer>();
        VideoPlayer& player = object.AddComponent<VideoPlayer>();
        // Both handlers write to the fixture, so the counts add up over every player that one test
        // makes.
        player.loopPointReached.Subscribe([this](VideoPlayer&) { ++ends; });
        player.errorReceived.Subscribe([this](VideoPlayer&, const std::string& e) { errors.push_back(e); });
        return player;
    }
    // Runs frames until `done` (the decoding runs on a worker; see Waits.h); false at the ceiling.
    bool RunUntil(const std::function<bool()>& done) { return runtime.RunUntil(done); }

    testsupport::TestRuntime runtime;
    int ends = 0;
    std::vector<std::string> errors;
};

TEST_F(VideoPlayerTest, TheSamplePlaysToItsEndShowingTheLastFrameAndReplaysFromTheStart) {
    const auto frames = DecodeAll(kSample);
    // Guards the later uses of frames[0] and frames.back(), which are undefined on an empty list.
    ASSERT_GE(frames.size(), 100u);
    VideoPlayer& player = MakePlayer();
    player.url = kSample.string();
    player.Play();
    // The streamed text is evaluated only on failure. A wait can also run out with no error
    // recorded, hence the check before errors[0].
    ASSERT_TRUE(RunUntil([&] { return player.isPlaying(); })) << (errors.empty() ? "" : errors[0]);
    EXPECT_NEAR(player.length(), 22.0, 0.05);  // the story video: long enough for the review's 15 s
    EXPECT_EQ(player.width(), 640);
    EXPECT_EQ(player.height(), 360);
    EXPECT_TRUE(engine::ScreenSleep::Instance().keptAwake());
    // The sound plays through the audio system (the silent back end here).
    EXPECT_TRUE(engine::AudioSystem::Instance().silent()->IsPlayingClip(kSample.string()));
    auto* renderer = player.gameObject().GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(renderer->sprite());
    EXPECT_EQ(renderer->sprite()->texture(), player.texture());

    // Waiting for either outcome lets a failed playback stop here instead of running on to the
    // ceiling.
    ASSERT_TRUE(RunUntil([&] { return ends > 0 || !errors.empty(); }));
    ASSERT_TRUE(errors.empty()) << errors[0];
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_DOUBLE_EQ(player.time(), player.length());
    // frame() counts from 1: it is 1 while frames[0] shows, as after the replay below, and equals
    // the list's size at the last frame.
    EXPECT_EQ(player.frame(), static_cast<long long>(frames.size()));
    EXPECT_EQ(player.texture()->pixelData(), frames.back().pixels);
    EXPECT_FALSE(engine::ScreenSleep::Instance().keptAwake());
    // Further frames would reveal an end that is raised again while the player rests on its last
    // frame.
    runtime->RunFrames(10);
    EXPECT_EQ(ends, 1);

    player.Replay();
    runtime->Frame();
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(player.frame(), 1);
    EXPECT_EQ(player.texture()->pixelData(), frames[0].pixels);
    ASSERT_TRUE(RunUntil([&] { return ends > 1; }));
    EXPECT_EQ(player.texture()->pixelData(), frames.back().pixels);
}

TEST_F(VideoPlayerTest, PauseHoldsTheTimeAndSeekToStartShowsTheFirstFrame) {
    const auto frames = DecodeAll(kSample);
    VideoPlayer& player = MakePlayer();
    player.url = kSample.string();
    player.Play();
    ASSERT_TRUE(RunUntil([&] { return player.time() >= 1.0; }));
    player.Pause();
    const double paused = player.time();
    const long long shown = player.frame();
    // Both values must match exactly afterwards: a paused player may not creep forward even by one
    // frame's time.
    runtime->RunFrames(30);
    EXPECT_DOUBLE_EQ(player.time(), paused);
    EXPECT_EQ(player.frame(), shown);
    EXPECT_FALSE(engine::ScreenSleep::Instance().keptAwake());
    player.SeekToStart();
    // The seek needs one frame to put the first picture on the texture, and it must not resume a
    // paused player.
    runtime->Frame();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.time(), 0);
    EXPECT_EQ(player.texture()->pixelData(), frames[0].pixels);
    player.Play();
    ASSERT_TRUE(RunUntil([&] { return ends > 0; }));
    EXPECT_TRUE(errors.empty());
}

TEST_F(VideoPlayerTest, ABundleVideoPlaysLikeAFile) {
    auto bundle = engine::Bundle::OpenFile(std::filesystem::path(COLOURING_BUNDLES) / "tweducation");
    ASSERT_TRUE(bundle) << bundle.error();
    VideoPlayer& player = MakePlayer();
    ASSERT_TRUE(player.SetClipFromBundle(*bundle, "tellowind-our-story-passion-project-kids-education.mp4"));
    // A name that is not in the bundle is refused and must leave the clip set above in place,
    // since Play below still has to show the sample.
    EXPECT_FALSE(player.SetClipFromBundle(*bundle, "no-such-video.mp4"));
    player.Play();
    ASSERT_TRUE(RunUntil([&] { return ends > 0 || !errors.empty(); }));
    EXPECT_TRUE(errors.empty()) << errors[0];
    EXPECT_EQ(player.texture()->pixelData(), DecodeAll(kSample).back().pixels);
}

TEST_F(VideoPlayerTest, MissingDamagedAndNonVideoSourcesEndWithAnError) {
    testsupport::ScratchFolder scratch("video");
    auto sample = engine::ReadFileBytes(kSample);
    ASSERT_TRUE(sample);
    std::vector<std::uint8_t> half(sample->begin(), sample->begin() + sample->size() / 2);
    std::vector<std::uint8_t> scrambled = *sample;
    // The first eighth stays intact, so the file still begins like the sample. From there every
    // seventh byte changes, because XOR with a non-zero value cannot leave a byte as it was.
    for (size_t i = scrambled.size() / 8; i < scrambled.size(); i += 7)
        scrambled[i] ^= 0x5A;
    const std::string text = "this is a text file, not a video\n";
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        // False only for the missing file; the empty one is written, with no bytes.
        bool write = true;
    };
    const Case cases[] = {
        {"missing.mp4", {}, false},
        {"text.mp4", std::vector<std::uint8_t>(text.begin(), text.end())},
        {"empty.mp4", {}},
        {"cut-off.mp4", half},
        {"scrambled.mp4", scrambled},
    };
    for (const Case& c : cases) {
        // One fixture serves all the cases, so the error and end of an earlier case must not
        // satisfy this one's wait.
        errors.clear();
        ends = 0;
        const auto file = scratch / c.name;
        if (c.write) {
            ASSERT_TRUE(engine::WriteFileAtomic(file, c.bytes));
        }
        VideoPlayer& player = MakePlayer();
        player.url = file.string();
        player.Play();
        EXPECT_TRUE(RunUntil([&] { return !errors.empty() || ends > 0; })) << c.name;
        EXPECT_EQ(errors.size(), 1u) << c.name;
        EXPECT_EQ(ends, 0) << c.name;
        EXPECT_FALSE(player.isPlaying()) << c.name;
        EXPECT_FALSE(engine::ScreenSleep::Instance().keptAwake()) << c.name;
        // The size check above does not stop the test, so errors may still be empty here.
        if (!errors.empty()) {
            EXPECT_NE(errors[0].find(c.name), std::string::npos) << errors[0];
        }
        // Removed at once, so that no player from this case is still there when the next one
        // starts.
        engine::DestroyImmediate(&player.gameObject());
    }
}

TEST_F(VideoPlayerTest, DestroyingAPlayingPlayerStopsItsDecoder) {
    VideoPlayer& player = MakePlayer();
    player.url = kSample.string();
    player.Play();
    ASSERT_TRUE(RunUntil([&] { return player.frame() > 3; }));
    // The player is torn down in the middle of playback. Its reference may dangle after the frames
    // below, so only the global sleep state is checked.
    engine::Destroy(&player.gameObject());
    runtime->RunFrames(2);
    EXPECT_FALSE(engine::ScreenSleep::Instance().keptAwake());
}

}  // namespace

namespace {

TEST_F(VideoPlayerTest, ALoopingVideoStartsAgainAtItsEnd) {
    VideoPlayer& player = MakePlayer();
    player.url = kSample.string();
    player.isLooping = true;
    player.Play();
    // The wait stops on the frame that raised the end. The player has already gone back to time 0
    // by then, and the next frame shows picture 1 again.
    ASSERT_TRUE(RunUntil([&] { return ends > 0 || !errors.empty(); }));
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(player.time(), 0);
    runtime->Frame();
    EXPECT_EQ(player.frame(), 1);
    EXPECT_TRUE(engine::ScreenSleep::Instance().keptAwake());
}

}  // namespace
