/*
 * Loads clips from files, built-in resources, memory and raw samples, and checks the layout and
 * length read from their headers. The fixtures' known sample counts give the expected lengths.
 * Results carry either a clip or an error, so the tests assert success before they look inside.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Resources.h"

namespace engine {
namespace {

const std::string kAudio = COLOURING_FIXTURES "/audio";

TEST(AudioClip, ReadsLayoutAndLengthFromWavAndOggHeaders) {
    struct Case {
        const char* file;
        AudioFormat format;
        int channels;
        int frequency;
        // Counted per channel, so a stereo clip's length is also samples / frequency: 13230 /
        // 22050 = 0.6 s for the chime.
        std::int64_t samples;
    };
    for (const Case& c :
         {Case{"beep.wav", AudioFormat::Wav, 1, 22050, 5512}, Case{"chime.ogg", AudioFormat::Ogg, 2, 22050, 13230}}) {
        auto clip = AudioClip::LoadFile(kAudio + "/" + c.file);
        ASSERT_TRUE(clip) << clip.error();
        EXPECT_EQ((*clip)->format(), c.format) << c.file;
        EXPECT_EQ((*clip)->channels(), c.channels) << c.file;
        EXPECT_EQ((*clip)->frequency(), c.frequency) << c.file;
        EXPECT_EQ((*clip)->samples(), c.samples) << c.file;
        EXPECT_NEAR((*clip)->length(), static_cast<double>(c.samples) / c.frequency, 1e-9);
    }
}

TEST(AudioClip, LoadsFromTheBuiltInResources) {
    auto previous = Resources::Root();
    Resources::SetRoot(kAudio);
    auto clip = AudioClip::LoadResource("chime");
    // The root is shared by the whole process, so it is put back before the first assertion, which
    // could leave the test early.
    Resources::SetRoot(previous);
    ASSERT_TRUE(clip) << clip.error();
    EXPECT_EQ((*clip)->name(), "chime");
    EXPECT_NEAR((*clip)->length(), 0.6, 1e-6);
}

TEST(AudioClip, RefusesWhatIsNotAudio) {
    auto wav = *ReadFileBytes(kAudio + "/beep.wav");
    auto ogg = *ReadFileBytes(kAudio + "/chime.ogg");
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* error;
    };
    // Twelve bytes are just the RIFF header, which ends before the first chunk. Forty bytes of the
    // Ogg file keep its opening marker, so it is taken for Ogg and then fails inside the page.
    std::vector<Case> cases = {
        {"text", {'h', 'e', 'l', 'l', 'o'}, "neither WAV nor OGG"},
        {"header only", std::vector<std::uint8_t>(wav.begin(), wav.begin() + 12), "missing fmt or data chunk"},
        {"cut ogg", std::vector<std::uint8_t>(ogg.begin(), ogg.begin() + 40), "truncated Ogg page"},
    };
    for (auto& c : cases) {
        auto clip = AudioClip::FromMemory("bad", c.bytes);
        ASSERT_FALSE(clip) << c.what;
        EXPECT_NE(clip.error().find(c.error), std::string::npos) << c.what << ": " << clip.error();
        EXPECT_NE(clip.error().find("bad"), std::string::npos) << "names the clip";
    }
    EXPECT_FALSE(AudioClip::LoadFile(kAudio + "/missing.wav"));
}

TEST(AudioClip, SamplesMadeInCodeReadBackAsAWav) {
    // The channels are interleaved: 8820 values make 4410 stereo samples, and 4410 / 44100 = 0.1
    // s.
    std::vector<std::int16_t> samples(2 * 4410, 1000);  // 0.1 s of stereo at 44.1 kHz
    auto made = AudioClip::FromSamples("tone", samples, 2, 44100);
    auto read = AudioClip::FromMemory("tone", made->bytes());
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ((*read)->samples(), 4410);
    EXPECT_EQ((*read)->channels(), 2);
    EXPECT_NEAR((*read)->length(), 0.1, 1e-9);
}

}  // namespace
}  // namespace engine
