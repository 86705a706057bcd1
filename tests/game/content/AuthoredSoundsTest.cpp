// The authored sounds: every available language has its voice pack among the built bundles, named by the
// bundle-name table, holding every line the game asks for under the clip name of that language; the built-in
// clips are small mono Ogg files at the paths the main scene loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/RegistryTestSupport.h"

namespace {

// The English titles the game plays lines by: the 21 of the clip-name table and the other spoken instructions.
const std::vector<std::string> kTitles = {"Wonderful!",
                                          "You DId It",
                                          "Outstanding!",
                                          "Marvelous",
                                          "Marvelous!",
                                          "Good Job",
                                          "Lion say Hi",
                                          "Wow",
                                          "I believe in you",
                                          "Fantastic",
                                          "Nice",
                                          "Superb",
                                          "Great",
                                          "Amazing",
                                          "I am glad you here",
                                          "Pick a sticker",
                                          "Pick a stamp",
                                          "Perfect",
                                          "You Can Do It",
                                          "well done",
                                          "That was awesome!",
                                          "Select your favorite stamp",
                                          "my_collection",
                                          "pleaseeeee",
                                          "Fantastic!",
                                          "Wow!",
                                          "lion no no no no"};

// Builds on RegistryTest for its locale set-up and for the clearing of the static registry around
// each test.
class AuthoredSounds : public testsupport::RegistryTest {};

// Follows the route the game takes for a line: language code to pack name, pack to current bundle,
// title to clip name, and clip name to audio. A mismatch between the table and the authored files
// shows up at the step where it occurs.
TEST_F(AuthoredSounds, EveryAvailableLanguageHasItsPackWithEveryLine) {
    LocaleManager& locales = StartLocales("EN");
    // Without a minimum, an empty language list would skip the loop and the test would pass with
    // nothing checked.
    ASSERT_GE(locales.locales.size(), 8u);
    for (const Locale& locale : locales.locales) {
        SCOPED_TRACE(locale.languageLocale);
        std::string lower = locale.languageLocale;
        // The parameter is an unsigned char because std::tolower is undefined for negative values
        // other than EOF. For "ZHsi" the result is "zhsi", so the expected pack is "sound_zhsi".
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        const std::string pack = locales.GetAssetBundleNameFromCountryCode(locale.languageLocale);
        EXPECT_EQ(pack, "sound_" + lower);
        const std::filesystem::path file = std::filesystem::path(COLOURING_BUNDLES) / pack;
        // An assertion ends the whole test, so the first missing pack also stops the check of the
        // languages after it.
        ASSERT_TRUE(std::filesystem::exists(file)) << "a language is switched to only when its pack arrives";
        auto bundle = engine::Bundle::OpenFile(file);
        ASSERT_TRUE(bundle) << bundle.error();
        // Compares the name stored in the bundle with the file name, since a copied or renamed
        // file could still open.
        EXPECT_EQ(bundle->name(), pack);

        // Both statics of the lookup have to change together: the locale decides the clip name and
        // the bundle supplies the clip. The loop variable is a reference, so this pointer leads to
        // the manager's own entry and not to a temporary copy.
        locales.currentLocale = &locale;
        // Moves the bundle out of the result, so the result must not be read after this line.
        AssetBundleManager::currentLangBundle = std::make_shared<const engine::Bundle>(std::move(*bundle));
        // Titles are matched exactly, so "Wow" and "Wow!" are separate entries and each must lead
        // to a clip.
        for (const std::string& title : kTitles) {
            auto clip = AssetBundleManager::LoadAudioFromAssetBundle(title);
            // The message gives the title and the clip name it became, which is the name to look
            // for in the pack.
            ASSERT_TRUE(clip) << title << " as " << AssetBundleManager::VoiceClipName(title);
            EXPECT_EQ(clip->format(), engine::AudioFormat::Ogg) << title;
            EXPECT_EQ(clip->channels(), 1) << title;
            EXPECT_GT(clip->length(), 0.1) << title;  // a short word still sounds
            EXPECT_LT(clip->length(), 5.0) << title;
        }
    }
    // Leaves the manager on English instead of on the last language of the loop.
    locales.currentLocale = locales.GetLocaleFromCode("EN");
}

// Each clip has its own length range, so an empty or cut-off file fails at the lower end and an
// overlong one at the upper end.
TEST_F(AuthoredSounds, TheBuiltInClipsAreShortMonoOggFiles) {
    struct Case {
        const char* path;
        double shortest;
        double longest;
    };
    // Ranges follow the use: 0.01 to 0.2 s for a button click, 2 to 10 s for each music track.
    // Both ends are allowed, unlike the strict limits for the voice lines.
    for (const Case& c : {Case{"Sounds/ButtonClick", 0.01, 0.2},     Case{"Sounds/SwapSound", 0.05, 0.5},
                          Case{"Sounds/RainBowSound", 0.5, 3},       Case{"Sounds/Music/MainMenuMusic", 2, 10},
                          Case{"Sounds/Music/GamePlayMusic", 2, 10}, Case{"Sounds/Music/GiftCollectMusic", 2, 10},
                          Case{"Sounds/Music/RevampMusic", 2, 10},   Case{"Sounds/Music/GoodJobMusic", 2, 10},
                          Case{"Sounds/Mascot/Clap", 0.1, 1},        Case{"Sounds/Mascot/LionLaugh", 0.2, 1.5},
                          Case{"Sounds/Mascot/Jump", 0.1, 1},        Case{"Sounds/Mascot/Whistle", 0.2, 1.5},
                          Case{"Sounds/Mascot/SkateBoard", 0.3, 2},  Case{"Sounds/Mascot/Skid", 0.1, 1},
                          Case{"Sounds/Mascot/LionRun1", 0.1, 1},    Case{"Sounds/Mascot/LionRun2", 0.1, 1},
                          Case{"Sounds/Mascot/LionNoNo", 0.2, 1.5},  Case{"Sounds/Mascot/LionJumpIn", 0.1, 1},
                          Case{"Sounds/Mascot/LionJumpOut", 0.1, 1}, Case{"Sounds/LevelComplete/Glitter", 0.2, 1}}) {
        SCOPED_TRACE(c.path);
        // Loads by resource path without a file extension, so the format has to be checked
        // separately below.
        auto clip = engine::AudioClip::LoadResource(c.path);
        ASSERT_TRUE(clip) << clip.error();
        // The first dereference opens the result and the second the clip it holds, which is valid
        // only after the assertion above.
        EXPECT_EQ((*clip)->format(), engine::AudioFormat::Ogg);
        EXPECT_EQ((*clip)->channels(), 1);
        EXPECT_GE((*clip)->length(), c.shortest);
        EXPECT_LE((*clip)->length(), c.longest);
        // The limit is 64 * 1024 = 65536 bytes of encoded data, and a clip of exactly that size
        // fails.
        EXPECT_LT((*clip)->bytes().size(), 64u * 1024);
    }
}

}  // namespace
