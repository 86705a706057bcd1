// The settings panel opened through the screen stack: its header presses, the back key's walk home, the Settings
// tab's switches, the menu-games popup's last-mode lock, and the texts the tabs compose.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/input/InputState.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/OutwardServices.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/EventSystem.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/controller/WebServiceSettings.h"
#include "game/core/preferences/PreferenceKeys.h"
#include "game/core/profiles/MultiUserController.h"
#include "game/grownups/PreferenceKeys.h"
#include "game/grownups/Setting_Panel_New.h"
#include "game/grownups/review/PreferenceKeys.h"
#include "game/grownups/review/StarForRateUs.h"
#include "game/grownups/review/starforgame.h"
#include "game/grownups/settings/HideMainScreenButtons.h"
#include "game/grownups/settings/ModifyGrownUpScreen.h"
#include "game/grownups/settings/PreferenceKeys.h"
#include "game/grownups/settings/Setting_Home.h"
#include "game/grownups/settings/Setting_Screen.h"
#include "game/grownups/settings/VisibleMode.h"
#include "support/net/LoopbackHttpServer.h"
#include "support/net/TestCertificates.h"
#include "tests/game/grownups/settings/SettingPanelRun.h"

namespace {

using Tab = Setting_Panel_New::ScreenList;

// Adds a way to the Settings tab's toggles on top of the shared panel run. The qualified base name
// is needed because this class bears the same name as its base in paneltest.
class PanelRun : public paneltest::PanelRun {
  public:
    using paneltest::PanelRun::PanelRun;
    // The name is used twice in the path, so "Music" leads to Row_Music/toggle_Music. The search
    // starts from the opened panel and the result is dereferenced unchecked, so OpenPanel must
    // come first and the name must match a row exactly.
    engine::Toggle& Switch(const std::string& name) {
        return *Find("WindowContent/MainSelectionPanel/SettingContent/Switches/Row_" + name + "/toggle_" + name)
                    ->GetComponent<engine::Toggle>();
    }
};

// Click invokes the button's onClick directly and then runs a single frame, so no input system
// stands between the two presses. Only the panel's own AllowInput flag can turn the second one
// down.
TEST(SettingPanel, AHeaderPressDuringAnotherPressAnimationIsIgnored) {
    PanelRun run;
    Setting_Panel_New& panel = run.OpenPanel();
    EXPECT_EQ(panel.currentActiveScreen, Tab::Home);
    run.Click("WindowContent/Btn_Settings");
    EXPECT_FALSE(panel.AllowInput);
    // This press comes one frame after the first, while AllowInput is still false. It is dropped
    // rather than kept for later: half a second on, the panel shows Settings and not Home.
    run.Click("WindowContent/Btn_Home");
    run.Settle(0.5);
    EXPECT_EQ(panel.currentActiveScreen, Tab::Settings);
    EXPECT_TRUE(panel.SettingContent->activeSelf());
    EXPECT_FALSE(panel.HomeContent->activeSelf());
    EXPECT_TRUE(panel.AllowInput);
}

// The back key goes through two levels: from Settings it only changes the tab and leaves the panel
// on top, and from Home it closes the panel. Each key waits until the animation before it has
// ended.
TEST(SettingPanel, BackOnSettingsComesHomeAfterThePressThenCloses) {
    PanelRun run;
    Setting_Panel_New& panel = run.OpenPanel();
    run.Click("WindowContent/Btn_Settings");
    run.Settle(1.2);
    ASSERT_EQ(panel.currentActiveScreen, Tab::Settings);
    run.Key(engine::KeyCode::Escape);
    run.Settle(0.1);
    // The two checks bracket the delay: the tab has not changed 0.1 s after the key, and it has
    // changed by 0.4 s.
    EXPECT_EQ(panel.currentActiveScreen, Tab::Settings);
    run.Settle(0.3);
    EXPECT_EQ(panel.currentActiveScreen, Tab::Home);
    EXPECT_TRUE(run.OnTop(Setting_Panel_New::kScreenName));
    run.Settle(1.0);
    run.Key(engine::KeyCode::Escape);
    run.Settle(0.5);
    EXPECT_EQ(run.stack().GetPeekScreenName(), "MainScreen");
}

// Unlike the back key, the cross changes the tab at once: Home is expected right after Click,
// which runs one frame only. The pause before the second press lets the panel take input again.
TEST(SettingPanel, TheCloseButtonOnSettingsComesHomeAndOnHomeCloses) {
    PanelRun run;
    Setting_Panel_New& panel = run.OpenPanel();
    run.Click("WindowContent/Btn_Settings");
    run.Settle(1.2);
    run.Click("WindowContent/btn_Close");
    EXPECT_EQ(panel.currentActiveScreen, Tab::Home);
    run.Settle(0.6);
    run.Click("WindowContent/btn_Close");
    run.Settle(0.8);
    EXPECT_EQ(run.stack().GetPeekScreenName(), "MainScreen");
}

// The stored values differ in sense. isMusicEnabled and isSoundEnabled are kept inverted, with 1
// for off, while the border-line and character-intro preferences hold 1 for on.
TEST(SettingPanel, SwitchesStoreTheirValuesAndAChildSwitchReloadsThemSilently) {
    PanelRun run;
    run.OpenPanel();
    run.Click("WindowContent/Btn_Settings");
    run.Settle(1.2);
    AudioManager& audio = *AudioManager::Instance;
    MultiUserController& profiles = *MultiUserController::Instance;
    run.Switch("Music").SetIsOn(false);
    EXPECT_FALSE(audio.isMusicEnabled());
    // Switching the music off stores 1, the opposite of what the key's name suggests. Reading this
    // value as "enabled" would turn the switch round.
    EXPECT_EQ(profiles.GetCurrentChildValueInt("isMusicEnabled"), 1);
    run.Switch("paintBorderline").SetIsOn(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kAllowpaintOutsideBorderLine, 0), 1);
    run.Settle(0.6);

    // Another child's values arrive: the switches follow without writing anything back.
    profiles.SetCurrentChildValue("isSoundEnabled", "1", false);
    // The new values are written behind the switches' backs, and only the event below tells the
    // tab to read them again. Both mean off: "1" for the inverted sound value, 0 for the intro.
    engine::PlayerPrefs::SetInt(game::prefs::kIsShowCharIntroOnLaunch, 0);
    // Remembered before the event because moving the Sound switch must not run its change handler.
    // If it did, the audio manager's state would change along with the switch.
    const bool soundBefore = audio.isSoundEnabled();
    MultiUserController::onCurrentChildChange.Invoke();
    EXPECT_FALSE(run.Switch("Sound").isOn());
    EXPECT_FALSE(run.Switch("CharacterIntro").isOn());
    // Music stays off because the reload finds the 1 that the first part of the test stored.
    EXPECT_FALSE(run.Switch("Music").isOn());
    EXPECT_EQ(audio.isSoundEnabled(), soundBefore);
    // The fallback of 1 differs from the expected 0, so a missing key fails here instead of
    // passing unnoticed.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kIsShowCharIntroOnLaunch, 1), 0);
}

// At least one game must stay on the menu. The popup counts the modes that are off, and with 8 of
// 9 off it makes the one remaining switch non-interactable, so it cannot be turned off as well.
TEST(SettingPanel, WithOneGameLeftOnTheMenuItsSwitchIsLockedUntilAnotherComesBack) {
    struct Case {
        int hidden;
        bool lastLocked;
    };
    // Modes are hidden from the front of the list. With 8 hidden only ColorRain is left and gets
    // locked; with 7 hidden ColorPages is left beside it, so both stay free; with 0 hidden nothing
    // is near the limit.
    for (const Case c : {Case{8, true}, Case{7, false}, Case{0, false}}) {
        PanelRun run;
        MultiUserController& profiles = *MultiUserController::Instance;
        const char* modes[] = {"TapToFill", "FillColors", "BlankSheet", "GlowMode", "ColorsByNumbers",
                               "WaterWow",  "PixelColor", "ColorPages", "ColorRain"};
        // "1" hides a mode and "0" shows it. The values are set before the popup is spawned, so
        // that it opens with them. ColorRain has index 8 and i < 8 is false for it, so it is on in
        // each case.
        for (int i = 0; i < 9; ++i)
            profiles.SetCurrentChildValue(std::string("isMode") + modes[i], i < c.hidden ? "1" : "0", false);
        // The popup is spawned straight onto the stack without the settings panel. The run's panel
        // member is therefore empty, and the searches below have to pass the popup as their root.
        engine::GameObject* popup = run.stack().SpawnUIScreen("VisibleMode", false, true);
        ASSERT_NE(popup, nullptr);
        run.Settle(0.6);
        VisibleMode& modesPopup = *popup->GetComponent<VisibleMode>();
        engine::Toggle& last =
            *run.Find(popup, "WindowContent/mainContainer/ColorRain")->GetComponent<engine::Toggle>();
        EXPECT_EQ(modesPopup.countGameModeOff, c.hidden);
        EXPECT_TRUE(last.isOn());
        EXPECT_EQ(last.interactable(), !c.lastLocked) << c.hidden;
        if (c.hidden == 8) {
            engine::Toggle& first =
                *run.Find(popup, "WindowContent/mainContainer/TapToFill")->GetComponent<engine::Toggle>();
            // Bringing TapToFill back stores 0 for it and lowers the count from 8 to 7. The lock
            // on ColorRain must go within the same call, as no frame is run before the check.
            first.SetIsOn(true);
            EXPECT_TRUE(last.interactable());
            EXPECT_EQ(profiles.GetCurrentChildValueInt("isModeTapToFill"), 0);
            EXPECT_EQ(modesPopup.countGameModeOff, 7);
        }
    }
}

// The opening check: the star popup opens 1.3 s after the panel when its count comes due, never over a screen
// that covers the panel by then.
TEST(SettingPanel, TheOpeningCheckOpensTheStarPopupWhenItsCountIsDue) {
    // countBefore is the launch count before this opening, which itself counts: 1 becomes 2 and
    // meets a next of 2, while 2 becomes 3 and misses it. A completed flow or a pending native
    // review holds the star popup back even when the count is due.
    struct Case {
        const char* what;
        int countBefore, next, completed, nativeFlag;
        bool covered, opens;
    };
    const Case cases[] = {
        {"due", 1, 2, 0, 0, false, true},
        {"not due", 2, 2, 0, 0, false, false},
        {"due but covered", 1, 2, 0, 0, true, false},
        {"flow completed outside India", 1, 2, 1, 0, false, false},
        {"a native review pending instead", 1, 2, 0, 1, false, false},
    };
    for (const Case& c : cases) {
        PanelRun run;
        engine::PlayerPrefs::SetInt(game::prefs::kSettingPanelLaunchCount, c.countBefore);
        engine::PlayerPrefs::SetInt(game::prefs::kNextAutoStarPopUpLaunchCount, c.next);
        engine::PlayerPrefs::SetInt(game::prefs::kIsReviewFlowCompleted, c.completed);
        engine::PlayerPrefs::SetInt(game::prefs::kShouldShowNativeReview, c.nativeFlag);
        // Spawned directly because OpenPanel would settle 0.2 s of its own and shift the times
        // below. The preferences are written first, since the opening check depends on them.
        run.panel = run.stack().SpawnUIScreen(Setting_Panel_New::kScreenName, false, true);
        // One second is short of the 1.3 s delay and the further half second goes past it, so the
        // popup has to appear between the two checks.
        run.Settle(1.0);
        EXPECT_NE(run.stack().GetPeekScreenName(), "StarForGame") << c.what << ": too early";
        if (c.covered)
            run.stack().SpawnUIScreen("VisibleMode", false, true);
        // In the covered case VisibleMode went up at 1.0 s, so the check at 1.3 s no longer finds
        // the panel on top and opens nothing.
        run.Settle(0.5);
        EXPECT_EQ(run.stack().GetPeekScreenName() == "StarForGame", c.opens) << c.what;
    }
}

// Five stars close the popup after the thanks; a second later the review is asked: the in-app review after a
// successful request, the store page when none succeeded.
TEST(SettingPanel, FiveStarsAskForTheReviewAfterTheClose) {
    for (bool requestFails : {false, true}) {
        engine::RuntimeOptions options;
        // Makes the platform's review request fail, which sends the second pass down the
        // store-page branch.
        if (requestFails)
            options.device.failingCalls.insert("requestReviewFlow");
        PanelRun run(options);
        engine::PlayerPrefs::SetInt(game::prefs::kSettingPanelLaunchCount, 1);
        run.OpenPanel();
        // OpenPanel has already settled 0.2 s, so 1.6 s have passed by now and the popup due at
        // 1.3 s is up.
        run.Settle(1.4);
        ASSERT_EQ(run.stack().GetPeekScreenName(), "StarForGame");
        // The panel opened this popup by itself, so there is no pointer from a spawn call and it
        // is looked up by name.
        engine::GameObject* popup = testsupport::MainSceneRun::GameObject("StarForGame");
        ASSERT_NE(popup, nullptr);
        run.ClickOn(popup, "WindowContent/MainContent/startContainer/star_5");
        // The outward services are one shared instance, so the test notes both counts here and
        // later compares differences. Whatever an earlier pass or test left in them then does not
        // matter.
        const int launches = engine::OutwardServices::Instance().reviewLaunches();
        const std::size_t opened = engine::OutwardServices::Instance().openedURLs().size();
        run.Settle(2.2);  // the choice
        run.Settle(3.2);  // the thanks, then the close
        EXPECT_EQ(run.stack().GetPeekScreenName(), Setting_Panel_New::kScreenName);
        // At this point the review is only marked as pending with 1; the request follows a second
        // after the close. That is why the counts are checked after the next wait and not here.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kShouldShowNativeReview, 0), 1);
        run.Settle(1.3);
        // A successful request clears the mark to 0 and launches one in-app review. A failed one
        // leaves the mark at 1 and opens one URL instead. The flow counts as completed in both
        // cases.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kShouldShowNativeReview, 0), requestFails ? 1 : 0);
        EXPECT_EQ(engine::OutwardServices::Instance().reviewLaunches(), launches + (requestFails ? 0 : 1));
        EXPECT_EQ(engine::OutwardServices::Instance().openedURLs().size(), opened + (requestFails ? 1 : 0));
        EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kIsReviewFlowCompleted, 0), 1);
    }
}

// Choosing subtraction shows its example and the next gate asks a subtraction.
TEST(SettingPanel, TheChosenQuestionTypeShowsItsExampleAndTheGateAsksIt) {
    // The types are stored as numbers: 1 is the default choice with a panel of its own, and 3 is
    // subtraction. Starting from 1 makes sure the later 3 comes from the switch.
    PanelRun run;
    engine::PlayerPrefs::SetInt(game::prefs::kGrownUpNumtype, 1);
    engine::GameObject* popup = run.stack().SpawnUIScreen("ModifyGrownUpScreen", false, true);
    ASSERT_NE(popup, nullptr);
    run.Settle(0.5);
    ModifyGrownUpScreen& types = *popup->GetComponent<ModifyGrownUpScreen>();
    EXPECT_TRUE(types.defaultoption->isOn());
    EXPECT_TRUE(types.DefaultPanel->activeSelf());
    // One change has several effects that must agree: the number 3 is stored, the default panel
    // gives way to the example "3 - 1 =", and the default option goes off without being touched.
    types.sub->SetIsOn(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kGrownUpNumtype, 1), 3);
    EXPECT_FALSE(types.DefaultPanel->activeSelf());
    EXPECT_EQ(types.Numbers->text(), "3 - 1 =");
    EXPECT_FALSE(types.defaultoption->isOn());
    run.stack().OnBackButtonPressed(true);
    run.Settle(0.5);
    // The gate is opened only after the popup has closed and is handed no type, so the 3 it
    // reports must come from the stored preference.
    engine::GameObject* gate = run.stack().SpawnUIScreen(ParentSectionScript::kScreenName, false, true);
    ASSERT_NE(gate, nullptr);
    run.Settle(0.5);
    EXPECT_EQ(gate->GetComponent<ParentSectionScript>()->GrownUpNumType, 3);
}

// A child switch while the menu-buttons popup is open shows the new child's switches; a switch stores its value.
TEST(SettingPanel, TheMenuButtonsPopupFollowsTheChildAndStoresItsSwitches) {
    // isMoreApps is stored inverted: 1 hides the button and shows its switch as off, 0 shows it as
    // on.
    PanelRun run;
    MultiUserController& profiles = *MultiUserController::Instance;
    profiles.SetCurrentChildValue("isMoreApps", "1", false);
    engine::GameObject* popup = run.stack().SpawnUIScreen("HideMainScreenButtons", false, true);
    ASSERT_NE(popup, nullptr);
    run.Settle(0.5);
    HideMainScreenButtons& buttons = *popup->GetComponent<HideMainScreenButtons>();
    EXPECT_FALSE(buttons.IsMoreBtn->isOn());
    profiles.SetCurrentChildValue("isMoreApps", "0", false);
    // The event is raised by hand in place of a real child switch. The popup must listen to it
    // while open, because it is neither closed nor spawned again before the check.
    MultiUserController::onCurrentChildChange.Invoke();
    EXPECT_TRUE(buttons.IsMoreBtn->isOn());
    // The stored value was 0 a moment ago, so the 1 read next can only have been written by this
    // switch.
    buttons.IsMoreBtn->SetIsOn(false);
    EXPECT_EQ(profiles.GetCurrentChildValueInt("isMoreApps"), 1);
}

// In India a due review opens the store-rating popup instead, only while the settings panel is still on top: a
// panel closed within the delay leaves the child's menu, where an ungated rating must not appear.
TEST(SettingPanel, InIndiaTheDelayedRatingPopupOpensOnlyOverThePanel) {
    for (bool closeFirst : {false, true}) {
        engine::RuntimeOptions india;
        india.device.country = "IN";
        PanelRun run(india);
        engine::PlayerPrefs::SetInt(game::prefs::kShouldShowNativeReview, 1);
        engine::PlayerPrefs::SetInt(game::prefs::kSettingPanelLaunchCount, 3);
        run.OpenPanel();
        run.Settle(0.3);  // the opening check asks for the popup 1.5 s on
        // The panel is closed about half a second after opening, and the 0.7 s wait still ends
        // within the popup's delay. The delayed call thus finds the main screen on top when it
        // comes due.
        if (closeFirst) {
            run.Click("WindowContent/btn_Close");
            run.Settle(0.7);
            ASSERT_EQ(run.stack().GetPeekScreenName(), "MainScreen");
        }
        run.Settle(1.5);
        EXPECT_EQ(run.stack().GetPeekScreenName(), closeFirst ? "MainScreen" : "RateForGame") << closeFirst;
        // The flow is marked as completed in both passes, even when the closed panel kept the
        // rating popup from opening.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kIsReviewFlowCompleted, 0), 1);
    }
}

// The rating popup switches the scene's UI input off for its first 2 s; a back key within them must not leave it
// off. Closing without rating brings the star popup back at the sixth opening; rating through it does not.
TEST(SettingPanel, TheRatingPopupLeavesUIInputOnAndSetsTheNextPrompt) {
    PanelRun run;
    // Taken before the popup opens, so that the test can look at this same object while it is
    // switched off and compare it with the current one afterwards.
    engine::Ref<engine::EventSystem> events = engine::EventSystem::current();
    ASSERT_TRUE(events);
    engine::GameObject* popup = run.stack().SpawnUIScreen("RateForGame", false, true);
    ASSERT_NE(popup, nullptr);
    run.Settle(0.5);
    ASSERT_FALSE(events->enabled());
    // Only about half a second of the 2 s has passed, so the popup closes before its own timer
    // could switch the input on again. The closing itself has to do it.
    run.stack().OnBackButtonPressed(true);
    run.Settle(0.3);
    EXPECT_NE(run.stack().GetPeekScreenName(), "RateForGame");
    EXPECT_TRUE(events->enabled());
    EXPECT_EQ(engine::EventSystem::current(), events.get());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kNextAutoStarPopUpLaunchCount, 0), 6);
}

// The feedback form goes once to the maker's service with its five fields in order; a blank text cannot be sent.
TEST(SettingPanel, TheFeedbackFormPostsItsFiveFieldsAndABlankOneCannotBeSent) {
    PanelRun run;
    testsupport::LoopbackHttpServer server(
        [](const testsupport::LoopbackRequest&) {
            return testsupport::LoopbackResponse{200, "ok"};
        },
        &testsupport::TestCertificates::Get().server);
    // The loopback server uses a test certificate, so its authority is written to a file and
    // handed over with the server's address. Both must be in place before the post is made.
    const auto ca = run.runtime->dataFolder() / "ca.pem";
    ASSERT_TRUE(engine::WriteFileAtomic(ca, testsupport::TestCertificates::Get().authorityPem));
    game::WebServiceSettings::Override(server.url(""), ca);

    engine::GameObject* popup = run.stack().SpawnUIScreen("StarForGame", false, true);
    ASSERT_NE(popup, nullptr);
    run.Settle(0.3);
    starforgame& stars = *popup->GetComponent<starforgame>();
    // Spaces, tabs and line breaks alone count as blank, just like an empty text.
    for (const char* blank : {"", "   ", "\n\t "}) {
        stars.OnFeedbackChanged(blank);
        EXPECT_FALSE(stars.sendButton->interactable()) << '"' << blank << '"';
    }
    stars.OnFeedbackChanged("More animals");
    EXPECT_TRUE(stars.sendButton->interactable());

    std::optional<bool> outcome;
    // The callback writes to a local variable by reference, so the test keeps running frames until
    // it has been called. An empty outcome means still waiting, which is different from a failed
    // post.
    starforgame::PostFeedback("More animals & trains", "Spanish", [&](bool ok) { outcome = ok; });
    EXPECT_TRUE(run.RunUntil([&] { return outcome.has_value(); })) << "the post never ended";
    // The override is lifted before the ASSERT lines that follow, because a failing ASSERT leaves
    // the test at once and would keep the test server's address in force for later tests.
    game::WebServiceSettings::Reset();
    ASSERT_EQ(outcome, true);
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, starforgame::kFeedbackPath);
    const std::string& body = requests[0].body;
    std::vector<std::string> names;
    // Splits the body at each "&" and keeps what stands before the "=", so "language=Spanish"
    // gives "language". The last pair has no "&" after it; start then becomes the body's size and
    // ends the loop. An unescaped "&" in the feedback text would show up as a sixth name.
    for (std::size_t start = 0; start < body.size();) {
        const std::size_t amp = body.find('&', start);
        const std::string pair = body.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        names.push_back(pair.substr(0, pair.find('=')));
        start = amp == std::string::npos ? body.size() : amp + 1;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"feedback", "appname", "language", "appversion", "platform"}));
    EXPECT_NE(body.find("language=Spanish"), std::string::npos);
    EXPECT_NE(body.find("platform=Google"), std::string::npos);
    EXPECT_NE(body.find("%26"), std::string::npos);  // the text's own "&" is escaped
}

// These helpers are static and build their results from their arguments, so they are checked
// without opening a panel.
TEST(SettingPanel, ComposedTexts) {
    EXPECT_EQ(ModifyGrownUpScreen::DeviceLine({"one", "two", "three", "four"}), "( one, two, three, four )");
    // With four empty words the whole line is empty, with no brackets or commas left over.
    EXPECT_EQ(ModifyGrownUpScreen::DeviceLine({"", "", "", ""}), "");
    EXPECT_EQ(ModifyGrownUpScreen::Example(2), "5 + 2 =");
    EXPECT_EQ(ModifyGrownUpScreen::Example(4), "2 x 3 =");

    // Brackets only around a text: a device language without a string table adds nothing.
    EXPECT_EQ(Setting_Screen::LanguageTitle("Language", "भाषा", false), "Language (भाषा)");
    EXPECT_EQ(Setting_Screen::LanguageTitle("Language", "", false), "Language");
    // The last argument drops the bracketed part even though a text is given, as it does for
    // "English" below, where the same word would otherwise appear twice.
    EXPECT_EQ(Setting_Screen::LanguageTitle("Language", "Langue", true), "Language");
    EXPECT_EQ(Setting_Screen::CurrentLanguageText("Deutsch", "German", false), "Deutsch(German)");
    EXPECT_EQ(Setting_Screen::CurrentLanguageText("English", "English", true), "English");
    EXPECT_EQ(Setting_Screen::CurrentLanguageText("Deutsch", "", false), "Deutsch");

    struct Time {
        float seconds;
        bool left;
        const char* text;
    };
    // Seconds are rounded to the nearest whole before they are split into minutes: 75.6 becomes 76
    // and gives 01:16, and 119.6 becomes 120 and gives 02:00 rather than 01:60. A negative time
    // counts as zero, and the flag puts "- " in front.
    for (const Time t : {Time{75.6f, true, "- 01:16"}, Time{119.6f, false, "02:00"}, Time{0, false, "00:00"},
                         Time{59.4f, false, "00:59"}, Time{-3, true, "- 00:00"}})
        EXPECT_EQ(Setting_Home::FormatTime(t.seconds, t.left), t.text) << t.seconds;

    EXPECT_EQ(starforgame::NextEnjoyingPrompt(5), 14);
    EXPECT_EQ(starforgame::NextEnjoyingPrompt(6), 14);
    // The number is read with or without the "star_" prefix, and one beyond the five stars gives
    // 0.
    EXPECT_EQ(StarForRateUs::StarNumber("star_5"), 5);
    EXPECT_EQ(StarForRateUs::StarNumber("3"), 3);
    EXPECT_EQ(StarForRateUs::StarNumber("star_9"), 0);

    // The tab's name is matched here in lower case, and an unknown name falls back to Home.
    EXPECT_EQ(Setting_Panel_New::ParseTab("settings"), Tab::Settings);
    EXPECT_EQ(Setting_Panel_New::ParseTab("Nothing"), Tab::Home);
    EXPECT_EQ(Setting_Panel_New::PanelColorCode("tab_KidsApp").g, 0.51f);
    EXPECT_EQ(Setting_Panel_New::PanelColorCode("NoneDisableOBject").r, 0.65f);
}

}  // namespace

// The Settings page's rows stand inside its background with the gap above the first row repeated below the last
// one of the full column; none touches the page's edge or the row next to it.
TEST(SettingPanel, TheSettingsRowsKeepTheSameGapAboveTheFirstAndBelowTheLast) {
    PanelRun run;
    run.OpenPanel();
    run.Click("WindowContent/Btn_Settings");
    run.Settle(1.2);
    const std::string page = "WindowContent/MainSelectionPanel/";
    engine::GameObject* background = run.Find(page + "Backgrounds/bg_Settings");
    ASSERT_NE(background, nullptr);
    struct Box {
        float bottom, top;
    };
    // The corners start at the bottom left and go on to the top left, so entry 0 gives the lower
    // edge and entry 1 the upper one. World y grows upwards.
    auto box = [](engine::GameObject& object) {
        engine::Vector3 corners[4];
        object.rectTransform()->GetWorldCorners(corners);
        return Box{corners[0].y, corners[1].y};
    };
    const Box pageBox = box(*background);
    for (const char* column : {"Switches", "Buttons"}) {
        SCOPED_TRACE(column);
        engine::GameObject* holder = run.Find(page + "SettingContent/" + column);
        ASSERT_NE(holder, nullptr);
        std::vector<Box> rows;
        for (engine::Transform* child : holder->transform().children()) {
            child->gameObject().SetActive(true);  // the gallery's row too, shown once a picture is finished
            rows.push_back(box(child->gameObject()));
        }
        // Besides expecting full columns, this stops the test before front() and back() could be
        // called on an empty list.
        ASSERT_GE(rows.size(), 5u);
        const float above = pageBox.top - rows.front().top;
        EXPECT_GT(above, 8.0f);
        // The rows must come in order from top to bottom: each gap is the upper row's lower edge
        // minus the next row's upper edge, and an overlap makes it negative.
        for (size_t i = 1; i < rows.size(); ++i)
            EXPECT_GT(rows[i - 1].bottom - rows[i].top, 4.0f) << "rows " << i - 1 << " and " << i;
        const float below = rows.back().bottom - pageBox.bottom;
        // Switches is the full column, so its two gaps must match: with 20 above, 19.5 to 20.5 is
        // accepted below. The Buttons column may end higher up, so it only has to leave at least
        // 19.5.
        if (std::string(column) == "Switches")
            EXPECT_NEAR(below, above, 0.5f);
        else
            EXPECT_GE(below, above - 0.5f);
    }
}
