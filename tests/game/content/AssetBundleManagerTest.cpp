// The bundle registry: the content managers it makes sure of, the start-up voice choice, the language switch when
// the awaited pack arrives, the voice-clip names of each language, the first-launch code, the founder speech and
// the banners (decoded within limits, one picture per name).
#include "game/content/AssetBundleManager.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "game/content/PreferenceKeys.h"
#include "game/content/RegistryTestSupport.h"
#include "game/content/download/InternetConnectionController.h"
#include "game/content/locales/PreferenceKeys.h"
#include "game/content/screens/PreferenceKeys.h"

namespace {

using engine::PlayerPrefs;
using testsupport::MakeBundle;
using testsupport::TextBytes;
using testsupport::WavBytes;

// Adds nothing to RegistryTest; the separate name groups these tests in a suite of their own,
// since TEST_F takes the suite name from the fixture.
class Registry : public testsupport::RegistryTest {};

// --- Managers -----------------------------------------------------------------------------------------------------

class RegistryManagers : public testsupport::ContentDownloadTest {};

// The base fixture places no managers until PlaceManagers is called, and this test never calls it.
// The scene therefore holds just what the test creates, and every further manager found below was
// added by the registry.
TEST_F(RegistryManagers, MissingManagersAreAddedOnEditorObjectsAndPresentOnesAreLeft) {
    engine::GameObject::Create("PADBundleManager");  // a scene object of that name counts, whatever it carries
    // The named PADBundleManager object has to exist before this line. No frame runs between
    // adding the component and the checks, so the search for missing managers must happen while
    // the component is being added.
    engine::GameObject::Create("AssetBundleManager").AddComponent<AssetBundleManager>();
    for (const char* name :
         {"AssetBundleDownloader_Editor", "AWSBundleManager_Editor", "LoadingSceneLoadAssets_Editor"})
        EXPECT_TRUE(engine::GameObject::Find(name)) << name;
    // The bare object created above has no PADBundleManager component, yet it is enough to keep
    // the editor object from being made: the search goes by object name.
    EXPECT_FALSE(engine::GameObject::Find("PADBundleManager_Editor"));
    // Finding the objects by name would not show that they carry their components, so the
    // instances are checked as well.
    EXPECT_TRUE(AssetBundleDownloader::Instance);
    EXPECT_TRUE(InternetConnectionController::Existing());
    EXPECT_TRUE(LoadingSceneLoadAssets::Instance);
}

// --- Start-up voice choice ----------------------------------------------------------------------------------------

// (interface language, whether the start-up loader stored "sound_en" already)
class FirstLaunch : public testsupport::RegistryTest,
                    public testing::WithParamInterface<std::tuple<std::string, bool>> {};

// The same pack is expected in all six runs: the interface language must not steer the choice, and
// a missing stored name must lead to the same result as a stored "sound_en".
TEST_P(FirstLaunch, LoadsEnglishWhateverTheInterfaceLanguage) {
    const auto [language, stored] = GetParam();
    StartLocales(language);
    // In the unstored runs the key stays unset, so the English name has to come from the registry
    // itself.
    if (stored)
        PlayerPrefs::SetString(game::prefs::kOtherLanguageName, "sound_en");
    StartRegistry();
    // The two runs bracket the wait: 0.45 s is still short of 0.5 s, and 0.45 + 0.1 = 0.55 s is
    // just past it. Changing one figure means checking that the sum still falls on the other side.
    runtime->RunFor(0.45);
    EXPECT_TRUE(packs->packs.empty()) << "the choice waits 0.5 s";
    runtime->RunFor(0.1);
    EXPECT_EQ(packs->names(), std::vector<std::string>{"sound_en"});
    auto english = MakeBundle("sound_en", {{"Good Job.wav", WavBytes()}});
    DeliverCurrent(english);
    // Compares pointers, so the delivered bundle itself must become current, not another one with
    // the same name.
    EXPECT_EQ(AssetBundleManager::currentLangBundle, english);
    EXPECT_EQ(PlayerPrefs::GetString(game::prefs::kOtherLanguageName), "sound_en");
}

// Three languages times two stored states give six runs.
INSTANTIATE_TEST_SUITE_P(Languages, FirstLaunch, testing::Combine(testing::Values("EN", "FR", "AR"), testing::Bool()),
                         [](const auto& test) {
                             // Builds names such as "FR_stored". GoogleTest accepts only letters,
                             // digits and underscores here and needs each name to be unique;
                             // without the suffix both runs of a language would clash.
                             return std::get<0>(test.param) + (std::get<1>(test.param) ? "_stored" : "_unstored");
                         });

// The interface starts in German so that a change to French can be told apart from the starting
// state. The stored pack name and the awaited language code are separate preferences, and both
// point to French.
TEST_F(Registry, AStoredPackSwitchesToTheAwaitedLanguageAndIsQueued) {
    StartLocales("DE");
    PlayerPrefs::SetString(game::prefs::kOtherLanguageName, "sound_fr");
    PlayerPrefs::SetString(game::prefs::kSelectedLanguageForDownload, "FR");
    StartRegistry();
    runtime->RunFor(0.55);
    EXPECT_EQ(Language(), "FR") << "switched at once, before the pack arrives";
    EXPECT_EQ(packs->names(), std::vector<std::string>{"sound_fr"});
    auto french = MakeBundle("sound_fr", {{"Good Job.wav", WavBytes()}});
    DeliverCurrent(french);
    EXPECT_EQ(AssetBundleManager::currentLangBundle, french);
    // Recorded along with the finished pack, whereas the language itself had already changed when
    // the start-up choice was made.
    EXPECT_EQ(PlayerPrefs::GetString(game::prefs::kGameLanguageAfterDownload), "FR");
    EXPECT_EQ(PlayerPrefs::GetString(game::prefs::kOtherLanguageName), "sound_fr");
}

TEST_F(Registry, AStoredPackThatIsRegisteredIsAnsweredAtOnce) {
    StartLocales("DE");
    PlayerPrefs::SetString(game::prefs::kOtherLanguageName, "sound_fr");
    PlayerPrefs::SetString(game::prefs::kSelectedLanguageForDownload, "FR");
    // Registered before the 0.5 s choice falls due, so the choice finds the bundle at hand. The
    // finished event still fires, which lets listeners treat this case like a download, but the
    // pack service is never asked.
    auto french = Register("sound_fr");
    StartRegistry();
    runtime->RunFor(0.55);
    EXPECT_TRUE(packs->packs.empty());
    EXPECT_EQ(finishedNames(), std::vector<std::string>{"sound_fr"});
    EXPECT_EQ(AssetBundleManager::currentLangBundle, french);
    EXPECT_EQ(Language(), "FR");
}

// The flag outranks the stored "sound_de": only "sound_en" is requested. Resetting the flag to 0
// is what limits the change to one start; left at 1, it would force English again on the next.
TEST_F(Registry, TheMergeFlagForcesEnglishOnce) {
    StartLocales("DE");
    PlayerPrefs::SetString(game::prefs::kOtherLanguageName, "sound_de");
    PlayerPrefs::SetInt(game::prefs::kIsForceChangeToEnglishForMergeAsset, 1);
    StartRegistry();
    runtime->RunFor(0.55);
    // No pack is delivered in this test, so the locale code has to be stored when the choice is
    // made, not when the English pack arrives.
    EXPECT_EQ(PlayerPrefs::GetString(game::prefs::kCurrentLocaleCode), "EN");
    EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kIsForceChangeToEnglishForMergeAsset), 0);
    EXPECT_EQ(packs->names(), std::vector<std::string>{"sound_en"});
}

// This test stores no awaited language. The English pack, being registered, is nevertheless made
// current and changes the interface from German to English without a request to the pack service.
TEST_F(Registry, TheRegisteredEnglishPackIsMadeCurrentAndSwitchesToEnglish) {
    StartLocales("DE");
    PlayerPrefs::SetString(game::prefs::kOtherLanguageName, "sound_en");
    auto english = Register("sound_en");
    StartRegistry();
    runtime->RunFor(0.55);
    EXPECT_TRUE(packs->packs.empty());
    EXPECT_EQ(AssetBundleManager::currentLangBundle, english);
    EXPECT_EQ(PlayerPrefs::GetString(game::prefs::kGameLanguageAfterDownload), "EN");
    EXPECT_EQ(Language(), "EN");
}

TEST_F(Registry, ColourRainIsRequestedAtStartWithRoomEnoughOrWhenLoadedBefore) {
    // The first three rows need both wifi and room: 600 MB passes, 400 MB does not, and 600 MB
    // without a network does not either. The last row shows that an earlier load overrides both
    // conditions, even with 100 MB free and no network.
    struct Case {
        const char* network;
        double freeMb;
        int loadedBefore;
        bool requested;
    };
    for (const Case& c : {Case{"wifi", 600, 0, true}, Case{"wifi", 400, 0, false}, Case{"none", 600, 0, false},
                          Case{"none", 100, 1, true}}) {
        SCOPED_TRACE(std::string(c.network) + " " + std::to_string(c.freeMb));
        runtime->device().network = c.network;
        runtime->device().freeStorageMb = c.freeMb;
        PlayerPrefs::SetInt(game::prefs::kIsColorRainModeBundleDownloaded, c.loadedBefore);
        // LoadSoundBundle is called directly, so the cases need not wait for the start-up delay.
        AssetBundleManager& registry = StartRegistry(false);
        registry.LoadSoundBundle();
        // No frame runs after the call, so the request is looked for in the queue's own list and
        // not at the pack service.
        const auto& queued = queue->lstAssetPackDownloadQueue;
        const bool found =
            std::any_of(queued.begin(), queued.end(), [](const auto& r) { return r->Name == "colorrainmodebundle"; });
        EXPECT_EQ(found, c.requested);
        // The queue outlives the cases. Left in place, the request of the first row would make the
        // second row find one that it never made.
        std::erase_if(queue->lstAssetPackDownloadQueue, [](const auto& r) { return r->Name == "colorrainmodebundle"; });
        // Destroyed at once because the loop runs no frames; each case then starts with a registry
        // of its own.
        engine::DestroyImmediate(&registry.gameObject());
    }
}

// --- Finished downloads -------------------------------------------------------------------------------------------

TEST_F(Registry, OnlyTheAwaitedPackSwitchesTheLanguageAndNotAfterAGiveUp) {
    // One registry goes through five steps that build on each other: another language's pack, a
    // failed French pack, one arriving after a cancel, one after the user skipped the download,
    // and one that counts. Their order matters, because later steps use the bundle and preferences
    // left by earlier ones.
    StartLocales("EN");
    Register("sound_en");
    PlayerPrefs::SetString(game::prefs::kOtherLanguageName, "sound_en");
    PlayerPrefs::SetString(game::prefs::kSelectedLanguageForDownload, "FR");
    AssetBundleManager& registry = StartRegistry();
    // Lets the start-up choice pass. The registered English pack answers it, so nothing reaches
    // the pack service, and later entries there come from the requests below.
    runtime->RunFor(0.6);
    ASSERT_TRUE(packs->packs.empty());

    // French is awaited, so a German pack tests the two effects apart: it becomes the current
    // bundle but leaves the interface language alone.
    queue->SetAssetPackInQueueForDownload(Request("sound_de"));
    auto german = MakeBundle("sound_de", {{"Good Job.wav", WavBytes()}});
    DeliverCurrent(german);
    EXPECT_EQ(Language(), "EN") << "not the awaited pack";
    EXPECT_EQ(AssetBundleManager::currentLangBundle, german) << "it is still the current language bundle";

    queue->SetAssetPackInQueueForDownload(Request("sound_fr"));
    packs->last().Fail(engine::AssetDeliveryErrorCode::NetworkError);
    RunUntil([&] { return finished.size() == 2; });
    runtime->RunFor(0.15);
    EXPECT_EQ(Language(), "EN") << "a failed pack";

    registry.isDownloadingCanceledForcefully = true;
    queue->SetAssetPackInQueueForDownload(Request("sound_fr"));
    // The cancel flag stops the language switch but not the registration. This delivery puts
    // "sound_fr" into the registry, which is why the next two requests need no delivery.
    DeliverCurrent();
    EXPECT_EQ(Language(), "EN") << "after the popup gave up";

    // Cleared first so that the skip flag alone can hold back the switch in this step.
    registry.isDownloadingCanceledForcefully = false;
    AssetBundleManager::isLanguageDownloadSkiped = true;
    queue->SetAssetPackInQueueForDownload(Request("sound_fr"));  // registered now: answered at once
    EXPECT_EQ(Language(), "EN") << "after the user went on in English";
    EXPECT_EQ(PlayerPrefs::GetString(game::prefs::kGameLanguageAfterDownload), "EN") << "as the English pack left it";

    // With both flags down, the very same request now switches the language, which shows that the
    // flags were what held it back. The flag is static, so it would otherwise stay set until the
    // fixture clears the registry.
    AssetBundleManager::isLanguageDownloadSkiped = false;
    queue->SetAssetPackInQueueForDownload(Request("sound_fr"));
    EXPECT_EQ(Language(), "FR");
    EXPECT_EQ(PlayerPrefs::GetString(game::prefs::kGameLanguageAfterDownload), "FR");
    EXPECT_EQ(PlayerPrefs::GetString(game::prefs::kOtherLanguageName), "sound_fr");
    // The call to at throws when the key is absent, so this line also proves that the pack was
    // registered.
    EXPECT_EQ(AssetBundleManager::currentLangBundle, AssetBundleManager::dictDownloadedBundles.at("sound_fr")->myAsset);
}

TEST_F(Registry, TheBannerBundlesArrivalIsRemembered) {
    StartLocales("EN");
    // With English registered, the start-up choice can be met without the pack service if it falls
    // due while frames run, so the last pack there stays the banner bundle.
    Register("sound_en");
    StartRegistry();
    queue->SetAssetPackInQueueForDownload(Request("moreappsbanner"));
    packs->last().Fail(engine::AssetDeliveryErrorCode::NetworkError);
    RunUntil([&] { return finished.size() == 1; });
    // The extra time gives a late write a chance to show up; checking right at the event could
    // miss one.
    runtime->RunFor(0.15);
    EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kIsMoreAppsBannerBundleDownloaded), 0);
    // A failed bundle is not registered, so the second request goes out to the pack service again
    // and can be delivered.
    queue->SetAssetPackInQueueForDownload(Request("moreappsbanner"));
    DeliverCurrent();
    EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kIsMoreAppsBannerBundleDownloaded), 1);
}

// --- Voice clips --------------------------------------------------------------------------------------------------

TEST_F(Registry, VoiceClipNamesFollowTheLanguage) {
    // The test points the manager at a local Locale so that it can set any code, including ones
    // paired with a bundle of another name.
    LocaleManager& locales = StartLocales("EN");
    Locale locale;
    locales.currentLocale = &locale;
    struct Case {
        const char* code;
        const char* bundle;  // the current language bundle's name; empty for none
        const char* title;
        const char* clip;
    };
    for (const Case& c : {
             // A title in the table gives a stem and the lower-cased code, as in "good_job" +
             // "_it"; the stem may differ from the title, as "take_a_sticker" does. A title
             // outside the table keeps its spelling and gets the code. With "sound_common"
             // current, table names end in "_sq" while the others still end in "_it". The FR and
             // es rows return the title unchanged.
             Case{"IT", "", "Good Job", "good_job_it"},
             Case{"IT", "sound_it", "I\u2019m proud of you", "I\u2019m proud of you_it"},
             Case{"IT", "sound_common", "Good Job", "good_job_sq"},
             Case{"IT", "sound_common", "I\u2019m proud of you", "I\u2019m proud of you_it"},
             Case{"FR", "sound_fr", "Good Job", "Good Job"}, Case{"es", "sound_es", "Pick a sticker", "Pick a sticker"},
             Case{"ZHsi", "sound_zhsi", "Pick a sticker", "take_a_sticker_zhsi"},
             Case{"HI", "sound_hi", "Marvelous!", "marvelous_hi"},
             Case{"AR", "sound_ar", "good job", "good job_ar"},  // the table matches exactly
         }) {
        SCOPED_TRACE(std::string(c.code) + " " + c.title);
        locale.languageLocale = c.code;
        // An empty name stands for no current bundle. The other bundles hold just a text file,
        // because the name is worked out without looking for the clip inside.
        AssetBundleManager::currentLangBundle =
            *c.bundle ? MakeBundle(c.bundle, {{"readme.txt", TextBytes("x")}}) : nullptr;
        EXPECT_EQ(AssetBundleManager::VoiceClipName(c.title), c.clip);
    }
    // The manager holds a pointer to the local Locale, so it is pointed back at one of its own
    // before that object goes out of scope.
    locales.currentLocale = locales.GetLocaleFromCode("EN");
}

// Both names are in one bundle with different lengths, 0.4 s for the Italian clip and 0.2 s for
// the plain one, so the length confirms which recording was served.
TEST_F(Registry, AVoiceClipComesFromTheCurrentLanguageBundleOnly) {
    LocaleManager& locales = StartLocales("EN");
    Locale italian;
    italian.languageLocale = "IT";
    locales.currentLocale = &italian;
    EXPECT_EQ(AssetBundleManager::LoadAudioFromAssetBundle("Good Job"), nullptr) << "no language bundle";
    AssetBundleManager::currentLangBundle =
        MakeBundle("sound_it", {{"good_job_it.wav", WavBytes(0.4)}, {"Good Job.wav", WavBytes(0.2)}});
    auto clip = AssetBundleManager::LoadAudioFromAssetBundle("Good Job");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "good_job_it");
    EXPECT_NEAR(clip->length(), 0.4, 1e-3);
    // A clip the bundle lacks gives null; there is no fallback to another clip.
    EXPECT_EQ(AssetBundleManager::LoadAudioFromAssetBundle("Wow"), nullptr) << "the bundle lacks it";
    // Ends the use of the local Italian locale and doubles as a test step: with the same bundle,
    // English asks for the plain title and gets the other clip.
    locales.currentLocale = locales.GetLocaleFromCode("EN");
    EXPECT_EQ(AssetBundleManager::LoadAudioFromAssetBundle("Good Job")->name(), "Good Job");
}

// Interface codes for Chinese mix cases, so upper-casing alone is not enough: "zhsi" must become
// "ZHsi", while "fr" simply becomes "FR". An unset key, an empty text and a stored "N/A" all read
// as "N/A".
TEST_F(Registry, TheFirstLaunchCodeReadsChineseInAnyCase) {
    AssetBundleManager& registry = StartRegistry(false);
    EXPECT_EQ(registry.FirstLaunchDownloadingBundle(), "N/A") << "not stored";
    for (const auto& [stored, code] : std::vector<std::pair<std::string, std::string>>{{"ZHSI", "ZHsi"},
                                                                                       {"zhsi", "ZHsi"},
                                                                                       {"ZhSi", "ZHsi"},
                                                                                       {"zhTR", "ZHtr"},
                                                                                       {"fr", "FR"},
                                                                                       {"", "N/A"},
                                                                                       {"N/A", "N/A"}}) {
        PlayerPrefs::SetString(game::prefs::kFirstLaunchDownloadingBundle, stored);
        EXPECT_EQ(registry.FirstLaunchDownloadingBundle(), code) << stored;
    }
}

// --- Founder speech -----------------------------------------------------------------------------------------------

TEST_F(Registry, TheSpeechBundleIsRequestedWhileMissingAndServedOnceLoaded) {
    StartLocales("EN");
    PlayerPrefs::SetString(game::prefs::kGetDeviceCodeforSpeech, "EN");
    AssetBundleManager& registry = StartRegistry(false);
    // Asking for a clip before the bundle is there gives null without waiting for the download.
    EXPECT_EQ(registry.GetAssetBundleSoundForSpeech("intro"), nullptr);
    EXPECT_FALSE(registry.IsSpeechBundleDownloaded());
    EXPECT_EQ(packs->names(), std::vector<std::string>{"speechfounder"});
    // Asking again while the pack is under way must not queue it twice; the count at the end of
    // the test confirms a single request.
    EXPECT_FALSE(registry.IsSpeechBundleDownloaded()) << "still on its way";
    DeliverCurrent(MakeBundle("speechfounder", {{"intro.wav", WavBytes(0.3)}}));
    EXPECT_TRUE(registry.IsSpeechBundleDownloaded());
    auto clip = registry.GetAssetBundleSoundForSpeech("intro");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "intro");
    // With the bundle loaded, an unknown clip gives null and does not cause a new download.
    EXPECT_EQ(registry.GetAssetBundleSoundForSpeech("outro"), nullptr);
    EXPECT_EQ(packs->packs.size(), 1u);
}

// Each half blocks the request by one condition: first the device code is HI with wifi available,
// then the code is EN but the network is gone.
TEST_F(Registry, TheSpeechBundleNeedsEnglishOnBothSidesAndTheNetwork) {
    StartLocales("EN");
    AssetBundleManager& registry = StartRegistry(false);
    PlayerPrefs::SetString(game::prefs::kGetDeviceCodeforSpeech, "HI");
    EXPECT_FALSE(registry.IsSpeechBundleDownloaded());
    PlayerPrefs::SetString(game::prefs::kGetDeviceCodeforSpeech, "EN");
    runtime->device().network = "none";
    EXPECT_FALSE(registry.IsSpeechBundleDownloaded());
    // A few frames give the queue time to pass a request on, so both the pack service and the
    // waiting list are checked for one.
    runtime->RunFrames(3);
    EXPECT_TRUE(packs->packs.empty());
    EXPECT_TRUE(queue->lstAssetPackDownloadQueue.empty());
}

// --- Banners ------------------------------------------------------------------------------------------------------

class Banners : public testsupport::RegistryTest {
  protected:
    void SetUp() override {
        RegistryTest::SetUp();
        // The component belongs to its game object, so the fixture keeps a plain pointer and does
        // not delete it.
        registry = &StartRegistry(false);
    }
    // Kept out of SetUp so that a test can ask for a banner before the bundle exists.
    void RegisterBanners() {
        std::vector<std::uint8_t> padded = testsupport::PngBytes(4, 4);
        // The image is a valid 4 by 4 picture, so its size in bytes, one over the limit, is the
        // sole ground for refusing it.
        padded.resize(AssetBundleManager::kMaxBannerBytes + 1);  // decoders ignore what follows the image
        // Each bad entry breaks a single rule: one pixel too wide, one too tall, one byte too
        // long, or not an image at all. "appthree" exists only as a picture asset in a folder,
        // with no ".bytes" entry.
        Register("moreappsbanner",
                 MakeBundle("moreappsbanner",
                            {{"appone.bytes", testsupport::PngBytes(8, 4)},
                             {"wide.bytes", testsupport::PngBytes(AssetBundleManager::kMaxBannerSide + 1, 2)},
                             {"tall.bytes", testsupport::PngBytes(2, AssetBundleManager::kMaxBannerSide + 1)},
                             {"padded.bytes", padded},
                             {"junk.bytes", TextBytes("not a picture")},
                             {"sprites/appthree.png", testsupport::PngBytes(6, 6)}}));
    }
    AssetBundleManager* registry = nullptr;
};

TEST_F(Banners, NoneBeforeTheBannerBundleIsLoaded) {
    EXPECT_EQ(registry->GetAssetBundleImageForBanner("AppOne"), nullptr);
    EXPECT_TRUE(AssetBundleManager::dictBannerPictures.empty()) << "nothing is kept before the bundle is there";
    // The same name is asked for before and after this line. Had the first null been kept, the
    // second lookup would fail for the rest of the run.
    RegisterBanners();
    EXPECT_TRUE(registry->GetAssetBundleImageForBanner("AppOne"));
}

TEST_F(Banners, RawBytesBecomeOneWholePictureKeptPerName) {
    RegisterBanners();
    // The bundle entry is in lower case, so the name asked for has to be lower-cased before the
    // search, and the picture takes that form as its own name.
    auto picture = registry->GetAssetBundleImageForBanner("AppOne");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->name(), "appone");
    EXPECT_EQ(picture->texture()->width(), 8);
    EXPECT_EQ(picture->texture()->height(), 4);
    EXPECT_EQ(picture->texture()->format(), engine::TextureFormat::ARGB32);
    EXPECT_FLOAT_EQ(picture->rect().width, 8);
    EXPECT_FLOAT_EQ(picture->normalizedPivot().x, 0.5f);
    EXPECT_FLOAT_EQ(picture->normalizedPivot().y, 0.5f);
    // Red (200) differs from blue (40), so swapped channels would show up here.
    EXPECT_EQ(picture->texture()->GetPixel32(3, 2), (engine::Color32{200, 40, 40, 255}));
    // Pointer equality shows that spellings differing only in case share one kept picture.
    EXPECT_EQ(registry->GetAssetBundleImageForBanner("APPONE"), picture) << "the same picture, not a new texture";
    EXPECT_EQ(registry->GetAssetBundleImageForBanner("appone"), picture);
}

TEST_F(Banners, APictureAssetServesWhenThereAreNoBytes) {
    RegisterBanners();
    // Found by its bare file name, without the folder, after no raw bytes turned up under that
    // name.
    auto picture = registry->GetAssetBundleImageForBanner("AppThree");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->name(), "appthree");
    EXPECT_EQ(picture->texture()->width(), 6);
    EXPECT_EQ(registry->GetAssetBundleImageForBanner("missing"), nullptr);
}

// A refusal is kept for each name, unlike the null given while the bundle is missing. The second
// lookup therefore returns null without decoding or logging again.
TEST_F(Banners, OversizedOrBrokenImagesAreRefusedWithALogLineOnce) {
    RegisterBanners();
    for (const char* name : {"wide", "tall", "padded", "junk"}) {
        SCOPED_TRACE(name);
        engine::LogCapture log;
        EXPECT_EQ(registry->GetAssetBundleImageForBanner(name), nullptr);
        EXPECT_TRUE(log.Contains(std::string("banner ") + name + " refused")) << name;
        // Starts after the first lookup, so it sees only what the second one logs.
        engine::LogCapture again;
        EXPECT_EQ(registry->GetAssetBundleImageForBanner(name), nullptr);
        EXPECT_FALSE(again.Contains("refused")) << "decided once for the run";
    }
}

}  // namespace
