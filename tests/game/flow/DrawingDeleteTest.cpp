// Yes on the delete confirmation of an open free drawing: the drawing's file and record go, and the way back
// leads under the rainbow to the main menu, which will reopen that mode's chooser.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/core/controller/GameUIController.h"
#include "game/core/ui/ScreenPress.h"
#include "game/flow/ClaerGalleryConfirmationPopup.h"
#include "tests/game/canvas/panel/ToolPanelRun.h"

using game::ScreenPress;

namespace {

namespace fs = std::filesystem;

TEST(ConfirmationPopup, AfterADrawingDeleteTheBackStepLeadsToTheMainMenu) {
    paneltest::PanelRun run("BlankSheet");
    ASSERT_NE(run.canvas, nullptr);
    const fs::path folder = fs::path(GameUIController::PersistentPath()) / GameUIController::blankSheetDirectoryname;
    fs::create_directories(folder);
    std::ofstream(folder / "d1.png") << "png";
    std::ofstream(folder / "d2.png") << "png";
    run.canvas->SelectedImageName = "d1";
    run.controller->blanksheetImageDataList = {ImageData::Started("d1"), ImageData::Started("d2")};

    engine::GameObject* opened = ScreenPress::Open("ConfirmationPopup");
    ASSERT_NE(opened, nullptr);
    auto* popup = opened->GetComponent<ClaerGalleryConfirmationPopup>();
    run.runtime->RunFor(0.5);  // the popup takes its folder from the mode 0.2 s in
    popup->onYesButton();
    EXPECT_FALSE(fs::exists(folder / "d1.png"));
    EXPECT_TRUE(fs::exists(folder / "d2.png")) << "only the open drawing goes";
    ASSERT_EQ(run.controller->blanksheetImageDataList.size(), 1u);
    EXPECT_EQ(run.controller->blanksheetImageDataList[0].ImageName, "d2");
    EXPECT_EQ(run.controller->IsFromWhichMode, GameUIController::blankSheetDirectoryname);
    run.runtime->RunFor(2.0);
    EXPECT_EQ(ScreenPress::Top(), "MainScreen");
}

}  // namespace
