// The walk a child takes through the colouring screen in the running main scene: a mode button, the chooser's
// card, the picture on the canvas with its panel, Next, the picture saved and the chooser back over the screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/Preferences.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/GamePlayUI.h"
#include "game/canvas/PreferenceKeys.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"
#include "game/core/save/FileWriter.h"
#include "game/flow/SelectPicturePopup.h"
#include "game/menu/MainScreen.h"
#include "support/MainSceneRun.h"

namespace {

namespace fs = std::filesystem;

// Plays the walk by calling the handlers behind the buttons and then running frames until the
// expected state appears. Waiting on conditions instead of fixed times keeps the steps in order
// whatever the loading takes.
class Walk : public testsupport::MainSceneRun {
  public:
    std::string top() { return stack().GetPeekScreenName(); }
    bool Until(const std::function<bool()>& done) { return runtime.RunUntil(done); }
    // The chooser of `mode` from its menu button, its cards built.
    SelectPicturePopup* OpenChooser(const std::string& mode) {
        // A button is pressed once the input gate is open, as a player's touch would be.
        EXPECT_TRUE(Until([] { return InputController::canInput(); }));
        MainScreen::Instance->OnModeButtonPressed(MainScreen::Instance->ModeButton(mode));
        // The instance is tested first, so the later parts of the condition cannot touch a null
        // chooser. At least three cards are needed because the test goes on to use the cards at 1
        // and 2.
        EXPECT_TRUE(Until([&] {
            return SelectPicturePopup::Instance && top() == "SelectPicturePopup" &&
                   SelectPicturePopup::Instance->Cards().size() >= 3;
        }));
        return SelectPicturePopup::Instance.get();
    }
};

TEST(GamePlayWalk, ChooserCardPaintsAndNextSavesAndReopensTheChooser) {
    Walk walk;
    // Marks the mode's help as done before the picture is chosen. While it is not, TapToFill loads
    // its help picture instead of the one on the card.
    engine::PlayerPrefs::SetInt(game::prefs::kTapToFillModeHelp, 1);
    engine::PlayerPrefs::SetInt(game::prefs::kIsModeHelpFinish, 1);
    SelectPicturePopup* chooser = walk.OpenChooser("TapToFill");
    ASSERT_NE(chooser, nullptr);
    engine::GameObject* card = chooser->Cards()[1];
    // Copied, since the card belongs to the chooser and the name is needed long after it has been
    // left.
    const std::string picture = card->name();
    chooser->OnPictureButtonClick(&card->transform().Find("Image")->gameObject());

    GameUIController* central = GameUIController::Instance.get();
    ASSERT_TRUE(walk.Until([&] {
        CanvasController* canvas = central->PinseloCanvas.get();
        return walk.top() == "GamePlay" && canvas && canvas->RegionTexture && GamePlayUI::Instance->currentGameMode;
    })) << "top: "
        << walk.top();
    EXPECT_EQ(central->PinseloCanvas->SelectedImageName, picture);
    EXPECT_EQ(GamePlayUI::Instance->currentGameMode->name(), "Fill Colors_Mode");
    ASSERT_TRUE(walk.Until([] { return InputController::canInput(); }));

    GamePlayUI& screen = *GamePlayUI::Instance;
    screen.OnNextButtonPressed(screen.nextButtonTransform.get());
    // Nothing was painted, so Next must lead back to the chooser and not to a completed level.
    ASSERT_TRUE(walk.Until([&] { return walk.top() == "SelectPicturePopup"; })) << "top: " << walk.top();
    const fs::path saved = fs::path(GameUIController::PersistentPath()) / "OtherMode" / (picture + ".png");
    game::WaitForWrites(saved);
    EXPECT_TRUE(fs::exists(saved)) << "an unfinished picture is saved into its mode's folder";
    EXPECT_FALSE(central->Islevelcompleted);

    // The next picture from the chooser over the screen: a new panel takes the old one's place.
    SelectPicturePopup* again = SelectPicturePopup::Instance.get();
    // Waits again for both cards and gate, because the chooser is opened anew and its cards may
    // still be on their way.
    ASSERT_TRUE(walk.Until([&] { return again->Cards().size() >= 3 && InputController::canInput(); }));
    engine::GameObject* next = again->Cards()[2];
    const std::string nextPicture = next->name();
    again->OnPictureButtonClick(&next->transform().Find("Image")->gameObject());
    // A region texture alone could be the old picture's, so the name is compared as well. The
    // absence of _switch_CurrentGameMode shows that the old panel's handover is over.
    ASSERT_TRUE(walk.Until([&] {
        CanvasController* canvas = central->PinseloCanvas.get();
        return walk.top() == "GamePlay" && canvas->RegionTexture && canvas->SelectedImageName == nextPicture &&
               !screen.transform().Find("_switch_CurrentGameMode");
    })) << "top: "
        << walk.top();
    // Both pictures use the same mode, so an old panel left behind would carry the same name and
    // make the count 2.
    int panels = 0;
    for (int i = 0; i < screen.transform().childCount(); ++i)
        panels += screen.transform().GetChild(i)->gameObject().name() == "Fill Colors_Mode";
    EXPECT_EQ(panels, 1);
    EXPECT_TRUE(central->PinseloCanvas->gameObject().activeInHierarchy()) << "the canvas is shown again";
}

}  // namespace
