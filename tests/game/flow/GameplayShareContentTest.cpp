// The drawing panel under a reopened free drawing: the car-display layout, the touch delete that opens the
// confirmation when the hold completes, and what the gate's print and share leave behind.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/HeadlessTarget.h"
#include "engine/core/TemplateRegistry.h"
#include "game/canvas/GamePlayUI.h"
#include "game/core/device/AndroidAutoDetection.h"
#include "game/core/input/InputController.h"
#include "game/core/keyboard/ExplicitKeyboardNavigation.h"
#include "game/core/keyboard/KeyboardNavigationController.h"
#include "game/core/ui/ScreenPress.h"
#include "game/flow/gameplaysharecontent.h"
#include "support/MainSceneRun.h"

using game::ScreenPress;

namespace {

// Each test runs the real main scene, has Make put the panel prefab under UICanvas, then advances
// frames or simulated seconds and checks what is left. The panel can destroy itself, so the
// fixture keeps it in an engine::Ref that turns false once the object is gone. The car-display and
// keyboard switches are static and outlive a test, so a test that raises one lowers it again after
// the steps that need it.
class PanelRun : public testsupport::MainSceneRun {
  public:
    gameplaysharecontent& Make() {
        engine::GameObject* made = engine::TemplateRegistry::Instantiate(
            "Prefabs/GameplayShareContent", &engine::GameObject::Find("UICanvas")->transform());
        EXPECT_NE(made, nullptr);
        panel = made->GetComponent<gameplaysharecontent>();
        return *panel;
    }
    engine::Ref<gameplaysharecontent> panel;
};

TEST(GameplayShareContent, OnACarDisplayOnlyDeleteAndEditShow) {
    // Raised before Make, so the panel already finds the car display when it lays itself out in
    // the first two frames.
    AndroidAutoDetection::isRunningOnAndroidAuto = true;
    PanelRun run;
    gameplaysharecontent& panel = run.Make();
    run.Frames(2);
    AndroidAutoDetection::isRunningOnAndroidAuto = false;
    EXPECT_FALSE(panel.Btn_Share->activeSelf());
    EXPECT_FALSE(panel.Btn_Print->activeSelf());
    EXPECT_EQ(panel.Btn_Delete->rectTransform()->anchoredPosition(), (engine::Vector2{66, -50}));
    EXPECT_EQ(panel.Btn_Edit->rectTransform()->anchoredPosition(), (engine::Vector2{188, -50}));
    EXPECT_EQ(panel.black_bg->rectTransform()->sizeDelta(), (engine::Vector2{267, 118}));
}

TEST(GameplayShareContent, AHeldDeleteOpensTheConfirmationAtTheFillEndAndThePanelGoes) {
    PanelRun run;
    run.Make();
    run.runtime->RunFor(0.5);
    ASSERT_TRUE(InputController::canInput());
    run.panel->OnDeleteDownEvent();
    run.runtime->RunFor(2.6);
    if (const char* dir = std::getenv("COLOURING_SHOT_DIR")) {
        app::HeadlessTarget target(*run.runtime, dir);
        EXPECT_TRUE(target.Shot("drawing-panel-hold"));
    }
    // The release comes 2.6 s into the hold with no confirmation yet, and the popup must be up 1 s
    // later. The fill therefore ends between 2.6 and 3.6 s after the press, and letting go this
    // late does not call it off.
    run.panel->OnDeleteUpEvent();  // released on "1"
    EXPECT_NE(ScreenPress::Top(), "ConfirmationPopup");
    run.runtime->RunFor(1.0);
    EXPECT_EQ(ScreenPress::Top(), "ConfirmationPopup");
    EXPECT_FALSE(run.panel) << "the panel goes at once";
}

TEST(GameplayShareContent, APrintThroughTheGateKeepsThePanelAndAShareSlidesItAway) {
    PanelRun run;
    run.Make();
    run.runtime->RunFor(0.5);
    // With a keyboard, Print asks the gate (which cancels the auto-hide); the gate then prints.
    KeyboardNavigationController::isKeyBoardNavigation = true;
    run.panel->OnPrintButtonPressed(nullptr);
    KeyboardNavigationController::isKeyBoardNavigation = false;
    EXPECT_EQ(ScreenPress::Top(), "ParentSectionPopUp");
    // The gate's popup is removed by hand and the call below stands in for its answer, so no
    // password is entered.
    ScreenPress::PopAndDestroyTop();
    run.panel->OnPrintButtonAfterPassword();
    run.runtime->RunFor(6.0);
    // An ASSERT, because the share step below goes through the Ref and needs a living panel.
    ASSERT_TRUE(run.panel) << "the auto-hide is over, the strip stays";
    run.panel->OnShareButtonAfterPassword();
    run.runtime->RunFor(0.5);
    EXPECT_FALSE(run.panel);
}

}  // namespace

// With a keyboard the panel's buttons join the close panel's ring, Edit between Print and Undo, and leave it when
// the panel hides itself.
TEST(GameplayShareContent, WithAKeyboardEditSitsBetweenPrintAndUndoUntilThePanelHides) {
    PanelRun run;
    run.screen("MainScreen").SetActive(false);  // as the stack does when the gameplay screen comes up
    run.screen("GamePlay").SetActive(true);
    GamePlayUI* gameplay = GamePlayUI::Instance.get();
    ASSERT_NE(gameplay, nullptr);
    gameplay->gameplayCloseTransform->SetActive(true);
    auto* ring = gameplay->gameplayCloseTransform->GetComponent<ExplicitKeyboardNavigation>();
    ASSERT_NE(ring, nullptr);
    // Taken before the panel exists: the baseline for stops + 4 while it shows and for plain stops
    // after it hides.
    const std::size_t stops = ring->lstOfExplicitSelectables.size();
    // Stays raised for the panel's whole life, so that both joining and leaving the ring happen
    // with a keyboard in use.
    KeyboardNavigationController::isKeyBoardNavigation = true;
    gameplaysharecontent& panel = run.Make();
    run.Frames(2);
    auto* edit = panel.Btn_Edit->GetComponent<engine::Selectable>();
    auto* print = panel.Btn_Print->GetComponent<engine::Selectable>();
    auto* undo = gameplay->Undobutton->GetComponent<engine::Selectable>();
    ASSERT_TRUE(edit && print && undo);
    EXPECT_EQ(ring->lstOfExplicitSelectables.size(), stops + 4) << "Delete, Share, Print and Edit";
    EXPECT_EQ(edit->navigation().selectOnLeft.get(), print);
    EXPECT_EQ(edit->navigation().selectOnRight.get(), undo);
    // The link is checked from both ends, since moving right from Edit and left from Undo follow
    // separate fields.
    EXPECT_EQ(undo->navigation().selectOnLeft.get(), edit);
    // The extra second lets the hide finish once its timer runs out. From here on only run.panel
    // may be asked, as the local reference names a destroyed object.
    run.runtime->RunFor(gameplaysharecontent::kAutoHide + 1.0);
    KeyboardNavigationController::isKeyBoardNavigation = false;
    EXPECT_FALSE(run.panel) << "the panel hid itself";
    EXPECT_EQ(ring->lstOfExplicitSelectables.size(), stops) << "its buttons left the ring with it";
}
