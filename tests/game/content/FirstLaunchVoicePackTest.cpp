// A first launch of the whole game on the fixed step: the English voice pack is fetched from the built bundles,
// becomes the current language bundle, and a praise line then plays from it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Preferences.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/PreferenceKeys.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/BackgroundMusicController.h"
#include "game/scenes/GameScenes.h"
#include "support/TestRuntime.h"

namespace {

// The downloaded bundles and the current language bundle are statics that outlive a runtime. They
// are emptied before and after each test, since a sound_en left behind would end the wait below
// before anything was fetched.
class FirstLaunchVoicePack : public testing::Test {
  protected:
    FirstLaunchVoicePack() { Clear(); }
    ~FirstLaunchVoicePack() override { Clear(); }
    static void Clear() {
        AssetBundleManager::dictDownloadedBundles.clear();
        AssetBundleManager::currentLangBundle.reset();
    }
    // Each option but the network keeps its default.
    static engine::RuntimeOptions Wifi() {
        engine::RuntimeOptions options;
        options.device.network = "wifi";
        return options;
    }
};

TEST_F(FirstLaunchVoicePack, EnglishIsFetchedAndGoodJobPlaysFromIt) {
    testsupport::TestRuntime runtime(Wifi());
    game::RegisterGameScenes(runtime->scenes());
    runtime->scenes().LoadScene(game::kStartupSceneIndex);
    // At most 600 frames, which is 10 s at 60 frames a second. The loop ends on the first frame
    // that has the bundle, and also when time runs out, so the assertion after it tells the two
    // apart.
    for (int i = 0; i < 600 && !AssetBundleManager::dictDownloadedBundles.count("sound_en"); ++i)
        runtime->Frame();
    ASSERT_TRUE(AssetBundleManager::dictDownloadedBundles.count("sound_en")) << "fetched within 10 s";
    // Fatal, because the next line reads the bundle's name through this pointer.
    ASSERT_TRUE(AssetBundleManager::currentLangBundle);
    EXPECT_EQ(AssetBundleManager::currentLangBundle->name(), "sound_en");
    // The choice must also be stored, as a later launch reads it from the preferences.
    EXPECT_EQ(engine::PlayerPrefs::GetString(game::prefs::kOtherLanguageName), "sound_en");

    // The start-up intro plays before the main scene loads.
    ASSERT_TRUE(runtime.RunUntil([] { return AudioManager::Instance != nullptr; })) << "the main scene never loaded";
    runtime->RunFor(2.5);  // the music controller has started the menu track
    // The silent backend makes no sound but can be asked which clips are playing, and that is how
    // each sound here is checked.
    auto& silent = *engine::AudioSystem::Instance().silent();
    EXPECT_TRUE(silent.IsPlayingClip("MainMenuMusic"));
    ASSERT_TRUE(AudioManager::Instance);
    EXPECT_TRUE(AudioManager::Instance->isSoundEnabled()) << "the first child starts with sound on";
    // Without a clip the press would play nothing, so a missing asset is reported here and not as
    // a playback failure.
    ASSERT_TRUE(AudioManager::Instance->buttonClickSound);
    AudioManager::Instance->PlayButtonClickSound();
    EXPECT_TRUE(silent.IsPlayingClip("ButtonClick"));

    BackgroundMusicController& music = *BackgroundMusicController::Instance;
    music.PlayAssetBundleSound("Good Job", 0, SoundType::motivational);
    // The praise line gets a frame before it is checked; the button click above is expected to
    // play within the call itself.
    runtime->Frame();
    EXPECT_TRUE(silent.IsPlayingClip("Good Job"));
    EXPECT_TRUE(music._Motivational->isPlaying());
}

TEST_F(FirstLaunchVoicePack, TheGameFetchesEnglishFromTheBuiltBundlesOnItsFirstRun) {
    // A folder of its own keeps stored preferences of other runs out, which makes this a first
    // launch, and gives the log a known place.
    const auto data = testsupport::FreshFolder();
    const std::string command = std::string(COLOURING_EXECUTABLE) + " --headless --frames 240 --network wifi" +
                                " --data-dir " + data.string() + " > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    // std::system returns a wait status and not the exit code, so it has to be unpacked; the exit
    // code means something only when the process ended normally.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    auto log = engine::ReadFileText(data / "log.txt");
    ASSERT_TRUE(log);
    // On failure the whole log is printed, since the console output went to /dev/null.
    EXPECT_NE(log->find("Asset Flow: sound_en ended with Downloaded"), std::string::npos) << *log;
}

}  // namespace
