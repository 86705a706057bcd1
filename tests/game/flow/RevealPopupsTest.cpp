// The reveal popups over the real main scene: the closing time without a tool panel, the input gate, the flight of
// a row's items and its one sound, the sorting override given back, and the close button closing only its own
// screen, once.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UIPlacement.h"
#include "game/core/input/InputController.h"
#include "game/core/ui/ScreenPress.h"
#include "game/flow/reveal/NewColorsIOSPopUP.h"
#include "game/flow/reveal/NewPatternsAndStickerPopup.h"
#include "support/MainSceneRun.h"

using game::ScreenPress;

namespace {

using testsupport::MainSceneRun;

// Opens a popup through ScreenPress and steps one frame, so the times in the tests count from just
// after that frame. The tests then advance simulated time and read the popup's counters, its
// canvas sorting and the name on top of the stack. A popup destroys its own screen when it closes,
// so tests that outlast it hold the screen in an engine::Ref and leave the returned reference
// alone afterwards.
NewPatternsAndStickerPopup& Open(MainSceneRun& run, const std::string& name) {
    engine::GameObject* screen = ScreenPress::Open(name);
    EXPECT_NE(screen, nullptr) << name;
    run.Frames(1);
    return *screen->GetComponent<NewPatternsAndStickerPopup>();
}

TEST(NewPatternsAndStickerPopup, WithoutAToolPanelNothingFliesAndItClosesItselfAfterThePulse) {
    MainSceneRun run;
    NewPatternsAndStickerPopup& popup = Open(run, "NewPatternsAndStickerPopup_IOS");
    engine::Ref<engine::GameObject> screen = &popup.gameObject();
    run.runtime->RunFor(1.0);
    EXPECT_FALSE(InputController::canInput());
    EXPECT_EQ(run.stack().GetPeekScreenName(), "NewPatternsAndStickerPopup_IOS");
    // The stages add up to 4.1 s and the two runs to 4.3 s, which leaves 0.2 s to spare.
    run.runtime->RunFor(3.3);  // 1 s dim, 1 s pulse, 1.5 s, then 0.6 s of shrinking
    EXPECT_FALSE(screen);
    EXPECT_EQ(run.stack().GetPeekScreenName(), "MainScreen");
    // Input is checked apart from the closing, with half a second allowed for the gate to open
    // after the screen has gone.
    run.runtime->RunFor(0.5);
    EXPECT_TRUE(InputController::canInput());
}

TEST(NewPatternsAndStickerPopup, EightPatternsLeaveSeventyMillisecondsApartWithOneSoundAndLand) {
    MainSceneRun run;
    NewPatternsAndStickerPopup& popup = Open(run, "NewPatternsAndStickerPopup_IOS");
    engine::GameObject& row = *popup.PatternsRow;
    ASSERT_EQ(row.transform().childCount(), 8);
    engine::GameObject& target =
        engine::AddUIObject(popup.gameObject(), "Target", engine::Placement::Centre({10, 10}, {300, 200}));
    // Zeroed so that the counts below come from the MoveColors call started here.
    popup.soundsPlayed = 0;
    popup.itemsLaunched = 0;
    popup.StartCoroutine(popup.MoveColors(&row, &target));
    // Eight items 0.07 s apart leave at 0, 0.07 and so on up to 0.42 and 0.49 s. At 0.45 s seven
    // are away, and at 0.55 s the eighth is too.
    run.runtime->RunFor(0.45);
    EXPECT_EQ(popup.itemsLaunched, 7);
    run.runtime->RunFor(0.1);
    EXPECT_EQ(popup.itemsLaunched, 8);
    run.runtime->RunFor(0.6);
    EXPECT_EQ(popup.soundsPlayed, 1);
    const engine::Vector3 landed = row.transform().GetChild(0)->position();
    EXPECT_NEAR(landed.x, target.transform().position().x, 0.5);
    EXPECT_NEAR(landed.y, target.transform().position().y, 0.5);
}

TEST(NewPatternsAndStickerPopup, TheLiftedBoxGetsItsOwnSortingBack) {
    MainSceneRun run;
    NewPatternsAndStickerPopup& popup = Open(run, "NewPatternsAndStickerPopup_IOS");
    engine::GameObject& box = engine::GameObject::CreateUI("Box", &popup.transform());
    engine::Canvas& own = box.AddComponent<engine::Canvas>();
    // The box starts with a canvas and an order of its own, so RemoveCanvas has to put back 3 and
    // the override, and must not simply take the canvas off.
    own.SetOverrideSorting(true);
    own.SetSortingOrder(3);
    popup.targetColorBoxParent = &box;
    popup.ApplyCanvas(box, 10);
    EXPECT_EQ(own.sortingOrder(), 10);
    EXPECT_EQ(box.GetComponent<engine::GraphicRaycaster>(), nullptr) << "the lifted box takes no taps of its own";
    popup.RemoveCanvas(box);
    // Looked up afresh, so the check concerns the canvas the box carries now, whichever component
    // that is.
    ASSERT_NE(box.GetComponent<engine::Canvas>(), nullptr);
    EXPECT_EQ(box.GetComponent<engine::Canvas>()->sortingOrder(), 3);
    EXPECT_TRUE(box.GetComponent<engine::Canvas>()->overrideSorting());
}

TEST(NewColorsIOSPopUP, ClosesItsOwnPopupOnceAndLeavesAScreenPushedOverIt) {
    MainSceneRun run;
    NewPatternsAndStickerPopup& popup = Open(run, "NewColorsPopup_OnlyPatternIOS");
    engine::Ref<engine::GameObject> screen = &popup.gameObject();
    auto* close = popup.gameObject().transform().Find("Container/btn_Close");
    ASSERT_NE(close, nullptr);
    close->gameObject().GetComponent<engine::Button>()->onClick.Invoke();
    // Pushed while the first popup is still closing. A close that took whatever is on top of the
    // stack would remove this screen and leave its own behind.
    ASSERT_NE(ScreenPress::Open("YoutubePopup"), nullptr);
    run.runtime->RunFor(0.8);
    EXPECT_FALSE(screen);
    EXPECT_EQ(run.stack().GetPeekScreenName(), "YoutubePopup");
    run.runtime->RunFor(4);  // its own closing, had it lived, would close nothing more
    EXPECT_EQ(run.stack().GetPeekScreenName(), "YoutubePopup");
}

}  // namespace
