// The colour-pages screen in the running game, opened as a chooser card opens it: the panel starts on the water
// colours and their eighteenth pencil, the eraser blocks pencils until a mode is pressed, a tap fills the part under
// it, the back key twice saves the page and its record; a record that cannot be read is kept aside.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Preferences.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"
#include "game/core/save/FileWriter.h"
#include "game/core/screens/StackManager.h"
#include "game/modes/PreferenceKeys.h"
#include "game/modes/WorksheetSVGImporter.h"
#include "game/modes/ZumpoWorkSheetInput.h"
#include "game/modes/ZumpoWorkSheetMode.h"
#include "game/modes/colorpages/ColorPagesClose.h"
#include "game/modes/colorpages/ColorPagesPopUp.h"
#include "support/MainSceneRun.h"

using game::WorksheetTexel;

namespace {

namespace fs = std::filesystem;

// Drives the colour-pages screen inside the whole running game, with the singletons and save files
// the game itself uses. SetUp waits for the main screen; Open then puts the chooser on the stack,
// names the page and runs the controller's loading coroutine until page, panel and input are all
// ready. From there the tests call the panel, input and worksheet objects directly and read the
// result from the page's paint, the preferences or the files on disk. Loading and screen changes
// take many frames, so the tests wait on conditions instead of checking straight after a call.
class ColorPagesScreen : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(run.runtime.RunUntil([&] { return run.stack().GetPeekScreenName() == "MainScreen"; }));
    }
    void Open(const std::string& page) {
        GameUIController& controller = *GameUIController::Instance;
        controller.CurrentModeType = "ColorPages";
        // The chooser lies on top when a card starts the page; the page's opening closes it.
        ASSERT_NE(run.stack().SpawnUIScreen("SelectPictureZumpoPages", false, true), nullptr);
        ASSERT_TRUE(run.runtime.RunUntil([&] { return run.stack().GetPeekScreenName() == "SelectPictureZumpoPages"; }));
        controller.SelectedColorPagesImageName = page;
        // The flag is static and may still be set from an earlier page, so it is cleared before
        // the coroutine starts.
        GameUIController::ColorPagesLoadingCompleted = false;
        controller.StartCoroutine(controller.LoadColoringPage());
        // The order of these conditions matters: each Instance is tested before it is used,
        // because the worksheet, its input and the panel may not exist in the first frames.
        // Waiting for the input flags as well keeps a test's first tap from being refused.
        ASSERT_TRUE(run.runtime.RunUntil([&] {
            const ZumpoWorkSheetInput* input = ZumpoWorkSheetInput::Instance.get();
            return run.stack().GetPeekScreenName() == "ZumpoWorkSheetModule" && WorksheetSVGImporter::Instance &&
                   WorksheetSVGImporter::Instance->loaded() && input && input->AllowTap && ColorPagesPopUp::Instance &&
                   ColorPagesPopUp::Instance->AllowInput && InputController::canInput();
        }));
    }
    engine::GameObject* Pencil(const engine::Ref<engine::GameObject>& container, int index) {
        return &container->transform().GetChild(index)->gameObject();
    }
    // An empty name gives the colorpages folder itself, which the unreadable-record test uses to
    // create and list it.
    fs::path PageFile(const std::string& name) {
        return fs::path(GameUIController::PersistentPath()) / "colorpages" / name;
    }

    testsupport::MainSceneRun run;
};

TEST_F(ColorPagesScreen, PanelEraserTapAndTheSaveOnTheSecondBack) {
    Open("page_1");
    ColorPagesPopUp& panel = *ColorPagesPopUp::Instance;
    ASSERT_TRUE(panel.LastSelectedTopBox);
    EXPECT_EQ(panel.LastSelectedTopBox->name(), "WaterColorMode");
    EXPECT_EQ(panel.currentFillType, FillType::_color);
    EXPECT_EQ(panel.selectedPencil.get(), Pencil(panel.WaterColorMode, 17));

    // The wall of the house, in view units from the view's centre.
    const engine::Vector2 wall{0, 21};
    ZumpoWorkSheetInput& input = *ZumpoWorkSheetInput::Instance;
    panel.OnColorPencilClick(Pencil(panel.WaterColorMode, 0));
    const engine::Color32 chosen = panel.screenWriteColor;
    ASSERT_TRUE(input.TapAtLocal(wall));
    WorksheetSVGImporter& worksheet = *WorksheetSVGImporter::Instance;
    const WorksheetTexel texel = worksheet.cam.TexelAt(wall);
    // The tapped point is converted to a page texel by the same camera, so the check reads the
    // pixel under the tap. Paint is stored fully opaque, hence 255 in place of the chosen colour's
    // own alpha.
    EXPECT_EQ(worksheet.page.PaintAt(texel.x, texel.y), engine::Color32(chosen.r, chosen.g, chosen.b, 255));

    auto& controls = *panel.colorPagesClose;
    controls.OnEraserButtonPressed(controls.EraserButton.get());
    panel.OnColorPencilClick(Pencil(panel.WaterColorMode, 3));
    EXPECT_EQ(panel.currentFillType, FillType::Eraser);
    EXPECT_EQ(panel.screenWriteColor, chosen);  // the pencil did nothing
    // Input can be switched off for a while after the eraser press, so the test waits for it
    // before tapping again.
    ASSERT_TRUE(run.runtime.RunUntil([&] { return InputController::canInput(); }));
    ASSERT_TRUE(input.TapAtLocal(wall));
    EXPECT_EQ(worksheet.page.PaintAt(texel.x, texel.y), engine::Color32(255, 255, 255, 255));
    panel.OnModeClick(&panel.TopColorBox->transform().GetChild(2)->gameObject());  // crayon
    EXPECT_EQ(panel.currentFillType, FillType::_TextureCrayon);
    // Pressing a mode leaves the eraser and selects that mode's eighteenth pencil (index 17),
    // whose name forms the texture path.
    EXPECT_EQ(panel.currentTexture,
              "Texture/Pattern/CrayonColorMode/" + Pencil(panel.CrayonColorMode, 17)->name() + "-pet");

    // The first back only shows the toast; the second saves the page and goes home.
    run.stack().OnBackButtonPressed(true);
    run.Frames(2);
    EXPECT_EQ(run.stack().GetPeekScreenName(), "ZumpoWorkSheetModule");
    EXPECT_FALSE(fs::exists(PageFile("page_1.png")));
    run.stack().OnBackButtonPressed(true);
    ASSERT_TRUE(
        run.runtime.RunUntil([&] { return run.stack().GetPeekScreenName() == "MainScreen"; }, std::chrono::seconds(20)))
        << run.stack().GetPeekScreenName();
    // Files are written in the background, so the home screen can appear before they are on disk.
    // Without this wait the checks below could run too early.
    game::FinishWrites();
    EXPECT_TRUE(fs::exists(PageFile("page_1.png")));
    auto record = engine::ReadFileText(PageFile("page_1.xml"));
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->find("PartsInfo"), std::string::npos);  // encrypted: no plain XML in the file
}

TEST_F(ColorPagesScreen, PinchZoomsOnlyPastItsThresholdAndTheFinishedListFollowsEachSave) {
    Open("page_1");
    ZumpoWorkSheetInput& input = *ZumpoWorkSheetInput::Instance;
    WorksheetSVGImporter& worksheet = *WorksheetSVGImporter::Instance;
    // The zoom state carries over from row to row, so their order matters. Spreading by 25 is too
    // little and by 31 zooms in; closing by 21 leaves the zoom on and by 31 takes it off. The last
    // row only means something because the second one zoomed in.
    const struct {
        float before, after;
        bool zoomed;
    } pinches[] = {{100, 125, false}, {100, 131, true}, {131, 110, true}, {131, 100, false}};
    for (const auto& p : pinches) {
        input.Pinch(p.before, p.after);
        EXPECT_EQ(worksheet.cam.zoomed(), p.zoomed) << p.before << " -> " << p.after;
    }
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kIsPinchHelp, 0), 1);

    // The loop runs over a copy of the overlays, so it stays valid whatever Fill does to the
    // page's own list.
    for (const ApplyOverlay& part : std::vector<ApplyOverlay>(worksheet.page.overlays()))
        worksheet.Fill(part.myOriginalColor, FillType::Automatic, nullptr, {0, 0, 0, 1}, "");
    ASSERT_TRUE(worksheet.IsLevelCompleted());
    worksheet.captureFinalImage();
    EXPECT_EQ(engine::PlayerPrefs::GetString(game::prefs::kColorPagesFullCompletedImages), "page_1");
    // Erasing one part is enough to make the page unfinished, and the next save must take it off
    // the finished list again.
    worksheet.Fill(worksheet.page.overlays()[0].myOriginalColor, FillType::Eraser, nullptr, {0, 0, 0, 1}, "");
    worksheet.captureFinalImage();
    EXPECT_EQ(engine::PlayerPrefs::GetString(game::prefs::kColorPagesFullCompletedImages), "");
}

TEST_F(ColorPagesScreen, AnUnreadableRecordIsKeptAsideAndThePageStartsEmpty) {
    fs::create_directories(PageFile(""));
    // The bad record has to be on disk before Open, since loading the page is what reads it and
    // moves it aside.
    ASSERT_TRUE(engine::WriteFileAtomic(PageFile("page_2.xml"), std::string("not a record")).ok());
    Open("page_2");
    EXPECT_TRUE(WorksheetSVGImporter::Instance->page.objSaveWorksheetInfo.lstPartsInfo.empty());
    EXPECT_GT(WorksheetSVGImporter::Instance->page.totalCount(), 0);
    bool keptAside = false;
    // A match at position 0 means the file name begins with this prefix; the rest of the name is
    // left open because it can vary.
    for (const auto& entry : fs::directory_iterator(PageFile("")))
        keptAside |= entry.path().filename().string().find("page_2.xml.unreadable-") == 0;
    EXPECT_TRUE(keptAside);
}

}  // namespace
