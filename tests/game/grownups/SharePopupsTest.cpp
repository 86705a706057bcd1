// The two share popups: outside the settings the our-mission popup's share goes through the grown-ups gate, which
// closes both and shares the app with the pressed button's name; the share-the-app popup shares at once while
// online; the our-mission counters never ask for the popup.
#include <gtest/gtest.h>

#include "engine/platform/Preferences.h"
#include "game/core/ui/ScreenPress.h"
#include "game/grownups/NativeShareController.h"
#include "game/grownups/OurMissionController.h"
#include "game/grownups/PreferenceKeys.h"
#include "tests/game/grownups/GrownUpsGateSupport.h"

using game::ScreenPress;

namespace {

using gatetest::GateRun;
using gatetest::LogLines;
using gatetest::Pending;

TEST(SharePopups, TheOurMissionShareGoesThroughTheGate) {
    GateRun run;
    LogLines log;
    // The controller is created before the popup is pressed, because the button's name is kept in
    // its Instance until the gate is passed.
    engine::GameObject::Create("NativeShareController").AddComponent<NativeShareController>();
    engine::GameObject* popup = run.stack().SpawnUIScreen("OurMissionSharePopup", false, true);
    ASSERT_NE(popup, nullptr);
    run.Settle();
    engine::GameObject& share = popup->transform().Find("WindowContent/SharePanel/General")->gameObject();
    ASSERT_TRUE(share.activeInHierarchy()) << "the share buttons show";
    // The press only prepares the share: it stores the pending action and the button's name and
    // brings up the gate. The log must stay empty of shares until the answer is right.
    share.GetComponent<engine::Button>()->onClick.Invoke();
    run.Settle();
    ASSERT_TRUE(run.GateOnTop());
    EXPECT_EQ(GameUIController::Instance->NextOpen_ParentShareScreen, Pending::NativeShare);
    EXPECT_EQ(NativeShareController::Instance->nativeShareButtonName, "General");
    EXPECT_FALSE(log.Has("share General")) << "nothing shared before the gate";

    // This gate came up through the popup and not through run.Open, so the run has to be pointed
    // at it before Gate() and the keypad typing can reach it.
    run.gateObject = run.stack().PeekScreen();
    run.TypeOnKeypad(run.Gate()->cmprDigit);
    run.Settle(2.0);
    EXPECT_EQ(run.stack().GetPeekScreenName(), "MainScreen") << "the gate and the popup closed";
    EXPECT_TRUE(log.Has("share General from 2 without a file"));
    // The pending action is back to otherScreen after the share, so it does not remain set for the
    // next time the gate opens.
    EXPECT_EQ(GameUIController::Instance->NextOpen_ParentShareScreen, Pending::otherScreen);
}

TEST(SharePopups, TheShareTheAppPopupSharesAtOnce) {
    GateRun run;
    LogLines log;
    engine::GameObject::Create("NativeShareController").AddComponent<NativeShareController>();
    engine::GameObject* popup = run.stack().SpawnUIScreen("ShareKidsEduPopup", false, true);
    ASSERT_NE(popup, nullptr);
    run.Settle();
    // This press has no gate in between: the same button name reaches the log directly, and the
    // sharing needs no typed answer.
    popup->transform().Find("WindowContent/General")->gameObject().GetComponent<engine::Button>()->onClick.Invoke();
    run.Settle(2.0);
    // The expected result is taken from the connection state, so the test holds both ways: online
    // the share line must appear, offline it must be absent.
    const bool online = ScreenPress::Online();
    EXPECT_EQ(log.Has("share General from 0 without a file"), online) << "only while online";
}

TEST(SharePopups, TheOurMissionCountersNeverAskForThePopup) {
    GateRun run;
    // The stored counts are written before the component is added, because it reads them as it
    // comes up. The launch count goes from 9 to 10 there, while the settings count stays at 4.
    engine::PlayerPrefs::SetInt(game::prefs::kOurMissionSettingScreenCount, 4);
    engine::PlayerPrefs::SetInt(game::prefs::kOurMissionAppLaunchCount, 9);
    auto& counters = engine::GameObject::Create("OurMissionController").AddComponent<OurMissionController>();
    EXPECT_EQ(counters.settingScreenCount, 4);
    EXPECT_EQ(counters.appLaunchCount, 10);
    // The answer is no for both arguments, and the two calls together raise the settings count by
    // just one, from 4 to 5. That rise lives in the field alone; the stored value remains 4.
    EXPECT_FALSE(counters.isShowOurMissionPopup(false));
    EXPECT_FALSE(counters.isShowOurMissionPopup(true));
    EXPECT_EQ(counters.settingScreenCount, 5);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kOurMissionSettingScreenCount, 0), 4) << "never written back";
    EXPECT_TRUE(OurMissionController::IsMultipalOf(10, 5));
    EXPECT_FALSE(OurMissionController::IsMultipalOf(10, 0)) << "no division by zero";
}

}  // namespace
