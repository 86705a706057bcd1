// The popups around a language pack's download: the progress of the chosen pack only, the slow-download offers of
// the first launch and their give-up, closing the popup or the no-internet popup over the list, and the
// press-and-hold language button.
#include <gtest/gtest.h>

#include "game/content/PreferenceKeys.h"
#include "game/content/screens/DownloadingLanguage.h"
#include "game/content/screens/OnLangugeButtonEvent.h"
#include "game/content/screens/PreferenceKeys.h"
#include "game/content/screens/SelectLanguagePopup.h"
#include "game/content/screens/SlowInternetConnectionErrorPopup.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/ui/HoldLoading.h"
#include "tests/game/content/LanguageScreensTestSupport.h"

namespace {

using engine::PlayerPrefs;
using testsupport::Device;

class LanguageDownload : public testsupport::LanguageScreensTest {
  protected:
    // The first launch of a German device in Austria: the first-launch screen, then the list, German chosen and
    // Continue pressed; the download popup waits for "sound_de" (the start-up English pack is not delivered).
    DownloadingLanguage& FirstLaunchDownload() {
        // The returned reference belongs to the popup on top of the stack, so tests that let the
        // popup close look for it by name afterwards instead of using the reference.
        Start({.language = "German", .country = "AT"}, 4.5);
        EXPECT_EQ(Top(), "InitialLanguageSelect");
        OpenGate();
        Click(Child(TopObject(), "SafeArea/Card/btnMoreLanguages"));
        RunFor(0.45);
        OpenGate();
        Click(TopComponent<SelectLanguagePopup>()->btnContinue.get());
        EXPECT_EQ(Top(), "DownloadingLanguage");
        return *TopComponent<DownloadingLanguage>();
    }
    // A returning player with the interface in French (its pack loaded) choosing German on the list.
    SelectLanguagePopup& ChooseGermanOverTheList(bool offline = false) {
        Start({.country = "US", .offline = offline, .firstLaunch = false}, 0.2);
        // Both preferences and the locale are set to French. Tests that close a popup later expect
        // the interface to come back to this "FR".
        PlayerPrefs::SetString(game::prefs::kOtherLanguageName, "sound_fr");
        PlayerPrefs::SetString(game::prefs::kGameLanguageAfterDownload, "FR");
        LocaleManager::Instance()->ChangeLocale("FR");
        RunFor(4.0);
        // The French table loads asynchronously. The list is opened only once loading has ended,
        // so that texts compared with their "FR" entries are not read too early.
        EXPECT_TRUE(RunUntil([] { return !LocaleManager::Instance()->isLoading(); })) << "the table never arrived";
        auto& list = *stack().SpawnUIScreen("SelectLanguagePopup", false, true)->GetComponent<SelectLanguagePopup>();
        RunFor(0.05);
        OpenGate();
        Click(Child(list.Content_All.get(), "DE"));
        OpenGate();
        Click(list.btnContinue.get());
        return list;
    }
};

// Several packs can be in flight at once, so the popup has to filter by its own folderName. The
// test moves and ends the English pack first, then brings the German one to the front and fails
// it.
TEST_F(LanguageDownload, PopupFollowsOnlyThePackOfTheChosenLanguage) {
    ChooseGermanOverTheList();
    ASSERT_EQ(StackNames(), (std::vector<std::string>{"MainScreen", "SelectLanguagePopup", "DownloadingLanguage"}));
    auto& popup = *TopComponent<DownloadingLanguage>();
    EXPECT_EQ(popup.folderName, "sound_de");
    EXPECT_EQ(popup.DeviceLanguage, "FR") << "outside the first launch it speaks the interface language";
    EXPECT_EQ(popup.Txt_content->text(), Text("txtReadyBundle", "FR"));
    EXPECT_EQ(popup.txt_progres->text(), "0%");

    // The start-up English pack ends first: neither its progress nor its end concern the popup.
    for (auto& pack : packs->packs)
        if (pack->name == "sound_en")
            pack->progress = 0.5f;
    RunFor(0.1);
    EXPECT_EQ(popup.txt_progres->text(), "0%");
    Deliver("sound_en");
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"MainScreen", "SelectLanguagePopup", "DownloadingLanguage"}));

    // Fails whatever is still pending until the newest request is "sound_de", with 0.2 s in each
    // round for the next request to appear. The loop stops before failing the German pack once
    // that is the newest. Ten rounds bound the wait, and the assertion after the loop reports a
    // pack that was never requested.
    for (int round = 0; round < 10 && packs->packs.back()->name != "sound_de"; ++round) {
        for (auto& pack : packs->packs)
            if (!pack->done)
                pack->Fail(engine::AssetDeliveryErrorCode::BundleUnavailable);
        RunFor(0.2);
    }
    ASSERT_EQ(packs->packs.back()->name, "sound_de");
    // 0.375 is 37.5 percent, and the expected "38%" shows that the label rounds; cutting off the
    // fraction would give "37%".
    packs->packs.back()->progress = 0.375f;
    RunFor(0.1);
    EXPECT_EQ(popup.txt_progres->text(), "38%");
    EXPECT_EQ(popup.Txt_content->text(), Text("txtDownloadingBundle", "FR"));
    // Its own pack ends, here failing: the popup closes and takes the list with it.
    packs->packs.back()->Fail(engine::AssetDeliveryErrorCode::NetworkError);
    RunFor(0.1);
    EXPECT_EQ(StackNames(), std::vector<std::string>{"MainScreen"});
    EXPECT_EQ(InterfaceLanguage(), "FR") << "a pack that failed changes nothing";
}

// The waits add up to the limit in the name: the first offer comes at about 10 s, the second 10 s
// after Wait, and the give-up about 15 s after that. Each limit is checked from both sides or just
// past it, so changing one of these times in the game means changing the waits here.
TEST_F(LanguageDownload, SlowDownloadIsOfferedAt10sAndWaitGivesUpBy35s) {
    DownloadingLanguage& popup = FirstLaunchDownload();
    EXPECT_EQ(popup.DeviceLanguage, "DE") << "in the first launch it speaks the chosen language";
    EXPECT_EQ(popup.Txt_content->text(), Text("txtReadyBundle", "DE"));
    // 9.9 s is just short of the first offer and the next 0.2 s passes it. The popup's own close
    // button appears together with the offer.
    RunFor(9.9);
    EXPECT_EQ(Top(), "DownloadingLanguage");
    EXPECT_FALSE(popup.btn_close->activeSelf());
    RunFor(0.2);
    ASSERT_EQ(Top(), "SlowInternetConnectionErrorPopup");
    EXPECT_TRUE(popup.btn_close->activeSelf());
    RunFor(0.05);
    auto* slow = TopComponent<SlowInternetConnectionErrorPopup>();
    EXPECT_EQ(slow->txt_Title->text(), Text("txtInternetIssue", "DE"));
    EXPECT_EQ(TextAt(slow->btnWait.get(), "Text"), "Warten");
    EXPECT_EQ(TextAt(slow->btnSkip.get(), "Text"), "Weiter auf Englisch");

    OpenGate();
    Click(slow->btnWait.get());
    RunFor(0.5);
    EXPECT_EQ(Top(), "DownloadingLanguage");
    RunFor(9.6);
    ASSERT_EQ(Top(), "SlowInternetConnectionErrorPopup") << "offered again 10 s after Wait";
    RunFor(0.05);
    // The component is fetched again because the pointer from the first offer must not be relied
    // on after Wait has closed that popup. The second offer has no Wait button, only Close, so
    // waiting cannot be prolonged a second time.
    slow = TopComponent<SlowInternetConnectionErrorPopup>();
    EXPECT_FALSE(slow->btnWait->activeSelf());
    EXPECT_TRUE(slow->btnClose->activeSelf());
    // With the 0.05 s above this makes 14.85 s, still inside the last wait; the next 0.3 s goes
    // past 15 s and both popups close without a click.
    RunFor(14.8);
    EXPECT_EQ(Top(), "SlowInternetConnectionErrorPopup");
    RunFor(0.3);
    EXPECT_EQ(engine::GameObject::Find("DownloadingLanguage"), nullptr) << "both popups closed";
    EXPECT_EQ(engine::GameObject::Find("SlowInternetConnectionErrorPopup"), nullptr);
    EXPECT_EQ(Top(), "OnBoardingHelpPopup");
    EXPECT_TRUE(AssetBundleManager::isLanguageDownloadSkiped);
    EXPECT_EQ(InterfaceLanguage(), "EN") << "the language of the pack that is loaded";

    // The pack that arrives late switches nothing.
    DeliverEnglish();
    // The delivery itself has to succeed, otherwise the language check after it would pass without
    // having tested a late pack.
    ASSERT_TRUE(Deliver("sound_de"));
    EXPECT_EQ(InterfaceLanguage(), "EN");
}

// Here the player ends the download with a button instead of letting the time run out. The flow
// goes on to the same onboarding popup, but the download is marked as cancelled by force and the
// language detection flow as shown.
TEST_F(LanguageDownload, ContinueInEnglishOnTheSlowPopupEndsTheFlowInEnglish) {
    FirstLaunchDownload();
    RunFor(10.2);
    ASSERT_EQ(Top(), "SlowInternetConnectionErrorPopup");
    OpenGate();
    Click(TopComponent<SlowInternetConnectionErrorPopup>()->btnSkip.get());
    RunFor(0.5);
    EXPECT_EQ(Top(), "OnBoardingHelpPopup");
    EXPECT_EQ(engine::GameObject::Find("DownloadingLanguage"), nullptr);
    EXPECT_TRUE(AssetBundleManager::Instance->isDownloadingCanceledForcefully);
    EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kIsSystemLanguageDetectFlowShow), 1);
}

TEST_F(LanguageDownload, ClosingThePopupOverTheListKeepsTheListAndRestoresTheLanguage) {
    ChooseGermanOverTheList();
    auto& popup = *TopComponent<DownloadingLanguage>();
    // Moving the locale away from French gives the last check its meaning: had it stayed "FR", a
    // close that restored nothing would pass too.
    LocaleManager::Instance()->ChangeLocale("ES");  // changed meanwhile, say by the developer's switcher
    // The close button becomes active after the same 10 s as in the first launch, though no offer
    // covers the popup here.
    RunFor(10.1);
    ASSERT_TRUE(popup.btn_close->activeSelf());
    EXPECT_EQ(Top(), "DownloadingLanguage") << "no slow-download popup outside the first launch";
    Click(popup.btn_close.get());
    RunFor(0.1);
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"MainScreen", "SelectLanguagePopup"}));
    EXPECT_EQ(InterfaceLanguage(), "FR");
    EXPECT_TRUE(AssetBundleManager::Instance->isDownloadingCanceledForcefully);
}

TEST_F(LanguageDownload, ClosingTheNoInternetPopupRestoresTheLanguageAndEndsTheDownload) {
    // Offline, pressing Continue puts the no-internet popup on top of the download popup. Closing
    // the upper one has to remove both and leave the list standing.
    ChooseGermanOverTheList(true);
    ASSERT_EQ(StackNames(), (std::vector<std::string>{"MainScreen", "SelectLanguagePopup", "DownloadingLanguage",
                                                      "NoInternetConnectionErrorPopup"}));
    LocaleManager::Instance()->ChangeLocale("ES");
    RunFor(0.1);
    OpenGate();
    Click(Child(TopObject(), "SafeArea/Card/btn_close"));
    RunFor(0.5);
    EXPECT_EQ(InterfaceLanguage(), "FR") << "\"GameLanguageAfterDownload\"";
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"MainScreen", "SelectLanguagePopup"}));
    EXPECT_FALSE(PlayerPrefs::HasKey(game::prefs::kSelectedLanguageForDownload)) << "nothing was queued";
}

TEST_F(LanguageDownload, LanguageButtonOpensTheListOnlyAfterACompletedHold) {
    Start({.country = "US", .firstLaunch = false}, 4.0);
    engine::GameObject& button =
        engine::GameObject::CreateUI("btn_Language", &GameUIController::Instance->UICanvas->transform());
    auto& hold = button.AddComponent<OnLangugeButtonEvent>();
    hold.IsFromMainScreen = true;

    // Released after 2 s: nothing opens, and the gate opens again with the cancel.
    OpenGate();
    // The press and release handlers are called directly, so the test decides how long the button
    // is held by the time it runs between them.
    hold.OnLanguageButtoneDownEvent();
    ASSERT_NE(hold.HoldContent.get(), nullptr);
    EXPECT_TRUE(hold.HoldContent->activeSelf());
    EXPECT_FALSE(InputController::canInput()) << "the hold keeps the gate shut";
    RunFor(2.0);
    hold.OnLanguageButtonUpEvent();
    // Together with the 2 s before the release this is 5 s, longer than the 3.6 s that opens the
    // list below. A hold that went on counting after the release would therefore show up here.
    RunFor(3.0);
    EXPECT_EQ(Top(), "MainScreen");
    EXPECT_TRUE(InputController::canInput());
    EXPECT_EQ(engine::GameObject::Find("HoldContent"), nullptr) << "the overlay goes when the hold ends";

    // Held to the end: the countdown reaches 1 and the list opens.
    OpenGate();
    hold.OnLanguageButtoneDownEvent();
    // The label reads "2" after 1.5 s, which places the second press in the middle of the
    // countdown.
    RunFor(1.5);
    EXPECT_EQ(TextAt(hold.HoldContent.get(), "Loading2/Text"), "2");
    hold.OnLanguageButtoneDownEvent();  // a second press while the overlay shows is ignored
    // This brings the hold to 3.6 s from the first press. Had the second press restarted the
    // countdown, it would be only 2.1 s old now.
    RunFor(2.1);
    EXPECT_EQ(Top(), "SelectLanguagePopup");
}

}  // namespace
