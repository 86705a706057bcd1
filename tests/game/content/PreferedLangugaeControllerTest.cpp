// The first launch's language flow and the per-launch decision: which screen the check opens for a device's
// language, country and connection, what the close button and the back key mean on the first-launch list, how a
// launch that ended early is never repeated, when the main menu's intro starts, and the first-launch screen's
// Continue.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/content/PreferedLangugaeController.h"
#include "game/content/PreferenceKeys.h"
#include "game/content/screens/InitialLanguageSelect.h"
#include "game/content/screens/PreferenceKeys.h"
#include "game/content/screens/SelectLanguagePopup.h"
#include "tests/game/content/LanguageScreensTestSupport.h"

namespace {

using engine::PlayerPrefs;
using testsupport::Device;

// Gives these tests their own suite name. The inherited Start and End open and close a whole game,
// so one test can play several launches in a row, each on its own device.
class LanguageFlow : public testsupport::LanguageScreensTest {};

TEST_F(LanguageFlow, FirstLaunchCheckOpensTheScreenTheDeviceCallsFor) {
    struct Case {
        Device device;
        const char* opened;
    };
    // Fields left out of a device keep their defaults, so only the last case is offline. The two
    // German devices differ in country as well as in connection, and the onboarding is what opens
    // when no language screen is called for.
    const Case cases[] = {
        {{.language = "English", .country = "US"}, "SelectLanguagePopup"},
        {{.language = "German", .country = "AT"}, "InitialLanguageSelect"},
        {{.language = "French", .country = "JP"}, "OnBoardingHelpPopup"},  // no language suggested for Japan
        {{.language = "German", .country = "DE", .offline = true}, "OnBoardingHelpPopup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device.language + " " + c.device.country + (c.device.offline ? " offline" : ""));
        // 0.7 s is just short of the 0.8 s check and the further 0.2 s passes it, so a check that
        // came too early or too late would both fail here.
        Start(c.device, 0.7);
        EXPECT_EQ(Top(), "MainScreen") << "the check waits 0.8 s";
        RunFor(0.2);
        EXPECT_EQ(Top(), c.opened);
        EXPECT_EQ(InterfaceLanguage(), "EN");
        if (std::string(c.opened) == "OnBoardingHelpPopup") {
            // The second argument is the value read when the key is unset, so an untouched count
            // would give 1. Reading 2 shows that going straight to the onboarding has stored a new
            // count.
            EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kAppLaunchCountForHelp, 1), 2);
        }
        End();
    }
}

// Both ways out of the list must leave the same preferences and the same next screen, so one body
// runs for each and only the input differs.
TEST_F(LanguageFlow, EnglishDeviceGetsTheListInFirstLaunchDetectionAndCloseContinuesInEnglish) {
    for (bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "close button");
        Start({.language = "English", .country = "US"}, 4.5);
        ASSERT_EQ(Top(), "SelectLanguagePopup");
        auto* list = TopComponent<SelectLanguagePopup>();
        ASSERT_NE(list, nullptr);
        // This flag tells the first-launch list from the same popup opened later; the hidden
        // buttons checked below belong to this state.
        EXPECT_TRUE(AssetBundleManager::Instance->isFirstLaunchDetection);
        EXPECT_FALSE(list->btnOtherLang->activeSelf());
        EXPECT_FALSE(list->btnEnglishLang->activeSelf());
        EXPECT_FALSE(list->Feedbackbtn->activeSelf()) << "the interface is in English";
        EXPECT_TRUE(Child(list->Content_Filtered.get(), "EN/Selected")->activeSelf()) << "EN shown selected";
        EXPECT_EQ(TextAt(list->btnContinue.get(), "Text"), "Continue in English");

        // The gate is opened before the input in both passes; keep that order when adding a press.
        OpenGate();
        if (byBackKey)
            InputController::Instance()->OnDeviceBackKey();
        else
            Click(list->btn_close.get());
        RunFor(0.1);
        // Leaving without a choice is stored as a choice of English, and the flow is marked as
        // shown so that it counts as done.
        EXPECT_EQ(PlayerPrefs::GetString(game::prefs::kLocaleCodeDownloading), "EN");
        EXPECT_EQ(PlayerPrefs::GetString(game::prefs::kSelectedLanguageForDownload), "EN");
        EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kIsSystemLanguageDetectFlowShow), 1);
        EXPECT_EQ(Top(), "OnBoardingHelpPopup") << "the flow is over and the onboarding opens";
        // Checking the top of the stack alone would miss a list left lying beneath the onboarding.
        EXPECT_EQ(engine::GameObject::Find("SelectLanguagePopup"), nullptr);
        End();
    }
}

TEST_F(LanguageFlow, FirstLaunchEndedEarlyIsNotRepeatedAndLaunchTwoRunsItsCheck) {
    // 0.5 s ends the launch before the 0.8 s check, so no language screen has opened, yet the
    // launch has already been counted.
    Start({.language = "English", .country = "US"}, 0.5);
    EXPECT_EQ(PreferedLangugaeController::Instance->LaunchCountForInitalHelp, 1);
    // Created after the first launch, so a message found in it can only come from the second.
    engine::LogCapture log;
    // 2 s is well past the 0.8 s check and the 1 s intro start, so a repeated language check would
    // show by now.
    Relaunch({.language = "English", .country = "US"}, 2.0);
    EXPECT_EQ(PreferedLangugaeController::Instance->LaunchCountForInitalHelp, 2);
    EXPECT_EQ(Top(), "MainScreen") << "no language check on launch 2";
    EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kIsSystemLanguageDetectFlowShow), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kAppLaunchCountForHelp, 1), 3);
    EXPECT_TRUE(log.Contains("MainScreen character intros start"));
}

TEST_F(LanguageFlow, TheMainMenuIntroStartsOneSecondInExceptOnLaunchesOneAndFive) {
    // Each case gives the launch number, the help count stored before it, whether the intro
    // starts, and the help count expected afterwards.
    struct Case {
        int launch;
        int appLaunchCountForHelp;
        bool intro;
        int appLaunchCountAfter;
    };
    // Launch 2 raises the help count from 2 to 3; launches 3 and 5 leave it at 3, so the missing
    // intro on launch 5 follows from the launch number and not from the count.
    for (const Case& c : {Case{1, 1, false, 1}, Case{2, 2, true, 3}, Case{3, 3, true, 3}, Case{5, 3, false, 3}}) {
        SCOPED_TRACE(c.launch);
        // A fresh capture for each case, or the intro message of launch 2 would still be found
        // when launch 5 is checked.
        engine::LogCapture log;
        Device device;
        device.firstLaunch = c.launch == 1;
        // The stored number is that of the launch before, which the controller raises by one: for
        // launch 5 the device holds 4 and the controller must report 5. Launch 1 stores nothing
        // and relies on firstLaunch.
        if (c.launch > 1)
            device.preferences = {{std::string(game::prefs::kCurrentLaunchCountForInitalHelp), c.launch - 1},
                                  {std::string(game::prefs::kAppLaunchCountForHelp), c.appLaunchCountForHelp}};
        // 0.9 s and then 0.3 s more make 1.2 s, which brackets the intro's start at 1 s.
        Start(device, 0.9);
        EXPECT_EQ(PreferedLangugaeController::Instance->LaunchCountForInitalHelp, c.launch);
        EXPECT_FALSE(log.Contains("MainScreen character intros start"));
        RunFor(0.3);
        EXPECT_EQ(log.Contains("MainScreen character intros start"), c.intro);
        EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kAppLaunchCountForHelp, 1), c.appLaunchCountAfter);
        End();
    }
}

// Registers a language pack as loaded, as an earlier download would have.
void RegisterPack(const std::string& name) {
    // An empty bundle is enough: the record only needs an asset and the Downloaded status to count
    // as loaded. The dictionary is static, so a pack registered before Start is there when the
    // game opens.
    auto info = std::make_shared<AssetInfo>(name);
    info->myAsset = std::make_shared<engine::Bundle>();
    info->Status = MyAssetBundleStatus::Downloaded;
    AssetBundleManager::dictDownloadedBundles[name] = info;
}

// The press is the same in both passes. With the pack loaded the language changes before the
// onboarding opens; without it the choice is remembered and the change happens when the pack is
// delivered.
TEST_F(LanguageFlow, InitialScreenContinueSwitchesNowWhenThePackIsThereOrWhenItArrives) {
    for (bool loaded : {true, false}) {
        SCOPED_TRACE(loaded ? "pack loaded" : "pack still to come");
        if (loaded)
            RegisterPack("sound_de");
        Start({.language = "German", .country = "DE"}, 4.5);
        ASSERT_EQ(Top(), "InitialLanguageSelect");
        // Already stored when the screen opens, before any press: the suggested language is
        // preselected.
        EXPECT_EQ(PlayerPrefs::GetString(game::prefs::kSelectedLanguageForDownload), "DE");
        auto* screen = TopComponent<InitialLanguageSelect>();
        EXPECT_EQ(TextAt(screen->RightBox.get(), "Text_main"), "Deutsch");
        // The expected heading is taken from the German table and upper-cased the same way, so
        // editing the table's wording doesn't break the test.
        EXPECT_EQ(screen->txt_LocalisedHeading->text(), engine::ToUpperAscii(Text("txtSelectLanguage", "DE")));
        EXPECT_EQ(TextAt(screen->btnContinue.get(), "Text"), "Weiter auf Deutsch");
        EXPECT_TRUE(InputController::Instance()->IsIntialHelpEnable) << "the back key is inert here";

        OpenGate();
        Click(screen->btnContinue.get());
        // 0.8 s and then 0.1 s more bracket the 0.85 s between the press and its effect.
        RunFor(0.8);
        EXPECT_EQ(Top(), "InitialLanguageSelect") << "the choice is acted on 0.85 s after the press";
        RunFor(0.1);
        EXPECT_EQ(Top(), "OnBoardingHelpPopup");
        EXPECT_EQ(PlayerPrefs::GetString(game::prefs::kFirstLaunchDownloadingBundle), "DE");
        EXPECT_TRUE(AssetBundleManager::Instance->isFirstLaunchDetection);
        if (loaded) {
            EXPECT_EQ(InterfaceLanguage(), "DE") << "switched before the onboarding opened";
            EXPECT_EQ(PlayerPrefs::GetString(game::prefs::kGameLanguageAfterDownload), "DE");
        } else {
            // The interface stays in English while DE is noted as the locale being downloaded;
            // that note is what the later delivery is matched with.
            EXPECT_EQ(InterfaceLanguage(), "EN");
            EXPECT_EQ(PlayerPrefs::GetString(game::prefs::kLocaleCodeDownloading), "DE");
            DeliverEnglish();
            // Asserted, because the language check that follows says nothing if the pack never
            // arrived.
            ASSERT_TRUE(Deliver("sound_de"));
            EXPECT_EQ(InterfaceLanguage(), "DE") << "the pack switches the language behind the onboarding";
        }
        End();
    }
}

TEST_F(LanguageFlow, InitialScreenShowsAScriptSampleForLanguagesOfTheirOwnScript) {
    for (const char* code : {"HI", "AR", "IW", "TA", "OD", "OR"})
        EXPECT_TRUE(InitialLanguageSelect::IsALDCharacterShowLanguage(code)) << code;
    // ZHsi is refused although Chinese has a script of its own: the answer comes from a fixed set
    // of codes, not from the kind of script.
    for (const char* code : {"DE", "EN", "FR", "ZHsi"})
        EXPECT_FALSE(InitialLanguageSelect::IsALDCharacterShowLanguage(code)) << code;

    Start({.language = "Hindi", .country = "IN"}, 1.0);
    ASSERT_EQ(Top(), "InitialLanguageSelect");
    auto* screen = TopComponent<InitialLanguageSelect>();
    // The samples are children named by language code. Only the one for the suggested language may
    // be active, and the general Letter child must give way to it.
    EXPECT_TRUE(Child(screen->RightBox.get(), "HI")->activeSelf());
    EXPECT_FALSE(Child(screen->RightBox.get(), "AR")->activeSelf());
    EXPECT_FALSE(Child(screen->RightBox.get(), "Letter")->activeSelf());
    EXPECT_TRUE(Child(screen->LeftBox.get(), "Text")->activeSelf());
    // Pins where the language name sits in the right box while a script sample is shown.
    EXPECT_EQ(Child(screen->RightBox.get(), "Text_main")->rectTransform()->anchoredPosition(), engine::Vector2(0, -54));
}

}  // namespace
