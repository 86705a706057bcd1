// The chooser's delete mode for own drawings in the running main scene: the hold that opens the bar, ticking,
// deleting ticked drawings one by one, select all over pages not built yet; and the keyboard stops of the grid.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/HeadlessTarget.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Selectable.h"
#include "game/canvas/PreferenceKeys.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"
#include "game/core/keyboard/ExplicitKeyboardNavigation.h"
#include "game/core/keyboard/KeyboardNavigationController.h"
#include "game/flow/SelectPicturePopup.h"
#include "game/menu/MainScreen.h"
#include "support/MainSceneRun.h"

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

// Drives the chooser by calling its handlers instead of simulating touches. Card, Ticked and Tap
// go through SelectPicturePopup::Instance, so they may be used only after Open.
class DrawingsRun : public testsupport::MainSceneRun {
  public:
    // `count` glow drawings "GlowImg_1".. with their files, and the glow chooser opened on them.
    SelectPicturePopup& Open(int count) {
        const fs::path folder = fs::path(GameUIController::PersistentPath()) / "GlowMode";
        fs::create_directories(folder);
        auto& list = GameUIController::Instance->glowImageDataList;
        // Records and files are made in pairs under the same name, and old records are dropped
        // first, so the number of cards depends on `count` alone.
        list.clear();
        for (int i = 1; i <= count; ++i) {
            const std::string name = "GlowImg_" + std::to_string(i);
            // The content is no real image; the tests only ask whether the file exists. The
            // temporary stream closes at the end of the statement, so the file is complete before
            // the chooser opens.
            std::ofstream(folder / (name + ".png")) << "png";
            list.push_back(ImageData::Started(name));
        }
        PlayerPrefs::SetInt(game::prefs::kGlowModeHelp, 1);
        EXPECT_TRUE(RunUntilInput()) << "the input gate stays shut";
        MainScreen::Instance->OnModeButtonPressed(MainScreen::Instance->ModeButton("GlowMode"));
        // A page holds at most 12 drawings: with 3 the wait is for 3 cards, with 15 for 12. The
        // plus card is not counted in Cards(), so it is awaited separately.
        const std::size_t firstPage = std::min(count, 12);
        EXPECT_TRUE(RunUntil([&] {
            // Instance is tested first because Card dereferences it.
            return SelectPicturePopup::Instance && SelectPicturePopup::Instance->Cards().size() >= firstPage &&
                   Card("PlusObj");
        })) << "the chooser never showed its first page";
        return *SelectPicturePopup::Instance;
    }
    // Null means that no card of that name is in the grid, either because its page is not built
    // yet or because the drawing was deleted.
    engine::GameObject* Card(const std::string& name) {
        engine::Transform* found = SelectPicturePopup::Instance->ScrollContent->transform().Find(name);
        return found ? &found->gameObject() : nullptr;
    }
    void Tap(const std::string& name) {
        ASSERT_TRUE(RunUntilInput()) << "the input gate stays shut";
        // The click handler takes the card's "Image" child, not the card itself.
        SelectPicturePopup::Instance->OnPictureButtonClick(&Card(name)->transform().Find("Image")->gameObject());
    }
    bool Ticked(const std::string& name) {
        // A card without a tick object counts as not ticked. The name must have a card, since the
        // result of Card is used unchecked.
        engine::Transform* tick = Card(name)->transform().Find("Image/btn-green");
        return tick && tick->gameObject().activeSelf();
    }
    static bool FileThere(const std::string& name) {
        return fs::exists(fs::path(GameUIController::PersistentPath()) / "GlowMode" / (name + ".png"));
    }
    // With `release` the pointer goes up before any time passes, so the hold has no length.
    // Otherwise it stays down through the five seconds run below, which is enough to complete the
    // hold.
    void Hold(SelectPicturePopup& chooser, bool release) {
        ASSERT_TRUE(RunUntilInput()) << "the input gate stays shut";
        chooser.OnDeletePointerDown();
        if (release)
            chooser.OnDeletePointerUp();
        runtime->RunFor(5.0);
    }
};

TEST(ChooserDelete, AHoldOpensTheBarAndYesDeletesTheTickedDrawingsOneByOne) {
    DrawingsRun run;
    SelectPicturePopup& chooser = run.Open(3);
    ASSERT_TRUE(chooser.DeleteButton->activeSelf());
    run.Hold(chooser, /*release=*/true);
    EXPECT_FALSE(chooser.DeleteBarShown()) << "a tap released at once does not open the bar";
    run.Hold(chooser, /*release=*/false);
    ASSERT_TRUE(chooser.DeleteBarShown()) << "a completed hold does";

    // Noted before the taps, so the check below can show that ticking does not choose a picture to
    // paint.
    const int chosen = GameUIController::Instance->SelectedPictureId;
    // The first and third are ticked so that the deletion has to step over the one between them.
    run.Tap("GlowImg_1");
    run.Tap("GlowImg_3");
    run.Tap("PlusObj");
    EXPECT_EQ(run.Card("PlusObj")->transform().Find("Image/btn-green"), nullptr) << "the plus card is never ticked";
    EXPECT_EQ(chooser.TickedCount(), 2);
    EXPECT_EQ(chooser.deleteImgSelectedCount, 2);
    EXPECT_EQ(GameUIController::Instance->SelectedPictureId, chosen) << "a tap in delete mode starts nothing";

    // The screenshot is taken only when the environment names a folder for it; an ordinary run
    // skips this block.
    if (const char* dir = std::getenv("COLOURING_SHOT_DIR")) {
        run.Frames(2);
        app::HeadlessTarget target(*run.runtime, dir);
        EXPECT_TRUE(target.Shot("chooser-delete-bar"));
    }
    chooser.OnDeleteImgYesButtonPressed();
    run.Frames(2);
    EXPECT_FALSE(DrawingsRun::FileThere("GlowImg_1"));
    EXPECT_FALSE(DrawingsRun::FileThere("GlowImg_3"));
    EXPECT_TRUE(DrawingsRun::FileThere("GlowImg_2"));
    const auto& list = GameUIController::Instance->glowImageDataList;
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].ImageName, "GlowImg_2");
    EXPECT_EQ(run.Card("GlowImg_1"), nullptr);
    EXPECT_FALSE(run.Ticked("GlowImg_2"));
    EXPECT_TRUE(chooser.DeleteBarShown()) << "drawings remain: the bar stays open";
}

TEST(ChooserDelete, SelectAllTicksTheDrawingsOfPagesNotBuiltYetAndYesDeletesThemAll) {
    DrawingsRun run;
    SelectPicturePopup& chooser = run.Open(15);
    ASSERT_EQ(chooser.Cards().size(), 12u) << "one page built";
    run.Hold(chooser, false);
    ASSERT_TRUE(chooser.DeleteBarShown());
    // Nothing is scrolled here: selecting all must bring in the remaining three cards by itself.
    chooser.OnSelectAllButtonPressed(chooser.selectAllButton.get());
    ASSERT_TRUE(run.RunUntil([&] { return chooser.Cards().size() >= 15; })) << "the second page never came";
    // The wait accepts 15 or more, so this catches cards built twice.
    ASSERT_EQ(chooser.Cards().size(), 15u);
    EXPECT_EQ(chooser.TickedCount(), 15);
    // This card did not exist when select all was pressed; it has to be ticked as it is built.
    EXPECT_TRUE(run.Ticked("GlowImg_15"));

    // A drawing unticked after select all is kept.
    run.Tap("GlowImg_4");
    EXPECT_FALSE(chooser.selectAllButton->activeSelf());
    chooser.OnDeleteImgYesButtonPressed();
    run.Frames(2);
    EXPECT_TRUE(DrawingsRun::FileThere("GlowImg_4"));
    EXPECT_FALSE(DrawingsRun::FileThere("GlowImg_15"));
    // Fourteen of the fifteen were ticked, so one record remains.
    EXPECT_EQ(GameUIController::Instance->glowImageDataList.size(), 1u);

    // This time nothing is left, so the bar closes and the delete button goes too, unlike in the
    // test above, where a remaining drawing keeps the bar open.
    chooser.OnSelectAllButtonPressed(chooser.selectAllButton.get());
    chooser.OnDeleteImgYesButtonPressed();
    run.Frames(2);
    EXPECT_TRUE(GameUIController::Instance->glowImageDataList.empty());
    EXPECT_FALSE(chooser.DeleteButton->activeSelf());
    EXPECT_FALSE(chooser.DeleteBarShown());
}

// The flag is static, so it is reset in the destructor, which also runs when an ASSERT leaves the
// test early. Left on, it would put later tests into keyboard mode.
struct KeyboardMode {
    KeyboardMode() { KeyboardNavigationController::isKeyBoardNavigation = true; }
    ~KeyboardMode() { KeyboardNavigationController::isKeyBoardNavigation = false; }
};

TEST(ChooserKeyboard, GridStopsRunInRowsOfThreeAndTheirArrowsLeadAsTheTableSays) {
    DrawingsRun run;
    KeyboardMode keyboard;                      // after the scene's start, which decides it from the device
    SelectPicturePopup& chooser = run.Open(4);  // the plus card and four drawings: five stops
    auto* navigator = chooser.GetComponent<ExplicitKeyboardNavigation>();
    // The links between the stops are read only after the navigator reports its list as loaded.
    ASSERT_TRUE(run.RunUntil([&] { return navigator->IsListLoaded; })) << "the list never loaded";
    ASSERT_EQ(chooser.Cards().size(), 4u);
    // Kept in grid order, so the indexes give the rows: 0, 1 and 2 in the first, 3 and 4 in the
    // second.
    std::vector<engine::Selectable*> stops;
    for (const char* name : {"PlusObj", "GlowImg_1", "GlowImg_2", "GlowImg_3", "GlowImg_4"})
        stops.push_back(run.Card(name)->transform().Find("Image")->gameObject().GetComponent<engine::Selectable>());
    auto* close = chooser.btnClose->GetComponent<engine::Selectable>();
    auto* selectAll = chooser.btnSelectAll->GetComponent<engine::Selectable>();
    auto* remove = chooser.DeleteButton->GetComponent<engine::Selectable>();
    EXPECT_EQ(stops[0]->navigation().selectOnUp.get(), close);
    EXPECT_EQ(stops[0]->navigation().selectOnLeft.get(), close);
    EXPECT_EQ(stops[0]->navigation().selectOnDown.get(), stops[3]) << "rows of three also on two columns";
    EXPECT_EQ(stops[1]->navigation().selectOnDown.get(), stops[4]);
    // Down means three stops further. From 2 that would be 5, past the last stop 4, so the arrow
    // leaves the grid for select all.
    EXPECT_EQ(stops[2]->navigation().selectOnDown.get(), selectAll);
    EXPECT_EQ(stops[4]->navigation().selectOnRight.get(), selectAll);
    EXPECT_EQ(stops[3]->navigation().selectOnUp.get(), stops[0]);
    EXPECT_EQ(close->navigation().selectOnLeft.get(), remove) << "the gallery button is hidden";
    ASSERT_EQ(navigator->lstOfDefaultSelectables.size(), 3u);
    EXPECT_EQ(navigator->LastSelected.get(), stops[0]);
}

}  // namespace
