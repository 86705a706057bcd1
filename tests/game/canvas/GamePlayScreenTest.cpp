// The colouring screen in the main scene: the mode start and its panel, Next in its two halves, the back key's
// exit toast, and the close panel's slider, eraser sizes and undo.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <string>
#include <vector>

#include "app/HeadlessTarget.h"
#include "engine/core/Event.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture2D.h"
#include "game/canvas/CameraSizeHandler.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/ClearCanavs.h"
#include "game/canvas/CommonMode.h"
#include "game/canvas/GamePlayClose.h"
#include "game/canvas/GamePlayUI.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/save/FileWriter.h"
#include "tests/game/canvas/panel/ToolPanelRun.h"

namespace {

// The gameplay screen opened on the stack with `mode` started on `pictures[selected]`, the picture loaded.
class GameplayRun : public testsupport::MainSceneRun {
  public:
    // The language has to change before the screen is spawned, so the layout is made for it.
    // Failures here are recorded with EXPECT because a constructor cannot use ASSERT, which
    // returns from the function; a run that failed to start therefore still reaches the test body.
    GameplayRun(const std::string& mode, std::vector<std::string> pictures, int selected,
                const std::string& language = "EN") {
        if (language != "EN")
            EXPECT_TRUE(ChangeLanguage(language));
        paneltest::FinishHelps();
        controller = GameUIController::Instance.get();
        // These fields are how the mode start learns what to open, so they are filled in before
        // the screen is spawned and before StartGameMode runs.
        controller->CurrentModeType = mode;
        controller->PictureNameList = std::move(pictures);
        controller->SelectedPictureId = selected;
        controller->IsFromSelectPictureScreen = true;
        controller->IsDirectFromMode = true;
        stack().SpawnUIScreen("GamePlay", false, true);
        screen = GamePlayUI::Instance.get();
        screen->StartCoroutine(screen->StartGameMode());
        // The wait ends on either outcome: a region texture means the picture is ready, a
        // non-empty OutlineFailure means the load gave up. Without the second condition a failed
        // load would hold the test until the wait's own limit. The canvas pointer is read afresh
        // on every poll because it can still be null at first.
        EXPECT_TRUE(runtime.RunUntil([&] {
            CanvasController* canvas = controller->PinseloCanvas.get();
            return canvas && (canvas->RegionTexture || !canvas->OutlineFailure.empty());
        }));
        runtime->RunFor(1.5);
        gate().EnableInput();
        // Subscribing comes after the start, so both records hold just what the test itself sets
        // off. The handlers capture this, which means a run must stay where it was built and must
        // not be copied or moved.
        nextClicks_ = engine::Subscription(GamePlayUI::OnNextClickedEvent, [this] { ++nextClicks; });
        closing_ = engine::Subscription(GamePlayClose::closingActive, [this](bool allow) { closing.push_back(allow); });
    }

    // Both accessors dereference without a check, so they may be used after the screen has been
    // spawned and not before.
    engine::GameObject& Next() { return *screen->nextButtonTransform; }
    GamePlayClose& Close() { return *GamePlayClose::Instance; }

    GameUIController* controller = nullptr;
    GamePlayUI* screen = nullptr;
    int nextClicks = 0;
    // Keeps the order of the events as well as their values, so a test can compare the whole
    // sequence of pauses and resumes.
    std::vector<bool> closing;

  private:
    // Declared after the counter and the list the handlers write to. Members are destroyed in
    // reverse order, so the subscriptions go first and no handler can touch a record that is
    // already gone.
    engine::Subscription nextClicks_, closing_;
};

TEST(GamePlayScreen, PanelTemplatePerMode) {
    struct Case {
        const char* mode;
        const char* panel;
    };
    // Three modes share one panel, two have their own, and the last three give an empty string,
    // meaning no panel template. The lookup is static, so no scene has to be started.
    for (const Case c :
         {Case{"TapToFill", "Prefabs/GameMode/Fill Colors_Mode"},
          Case{"FillColors", "Prefabs/GameMode/Fill Colors_Mode"},
          Case{"BlankSheet", "Prefabs/GameMode/Fill Colors_Mode"}, Case{"GlowMode", "Prefabs/GameMode/GlowMode_Mode"},
          Case{"ColorsByNumbers", "Prefabs/GameMode/ColorsByNumbers_Mode"}, Case{"WaterWow", ""},
          Case{"PixelColor", ""}, Case{"ColorRain", ""}})
        EXPECT_EQ(GamePlayUI::PanelTemplateFor(c.mode), c.panel) << c.mode;
}

// Right to left the painting screen mirrors: the tool panel at the left edge, Next at the bottom left, Undo at the
// bottom right, and the picture moved over to the right.
TEST(GamePlayScreen, RightToLeftTheScreenMirrors) {
    struct Case {
        const char* language;
        const char* mode;
        bool mirrored;
    };
    for (const Case c :
         {Case{"EN", "FillColors", false}, Case{"AR", "FillColors", true}, Case{"AR", "ColorsByNumbers", true}}) {
        // A new run for every row, because language and mode are fixed at construction. It is
        // destroyed at the end of the pass, before the next row builds its own.
        GameplayRun run(c.mode, {"194"}, 0, c.language);
        EXPECT_EQ(GamePlayUI::MirroredFor(c.mode), c.mirrored) << c.language << " " << c.mode;
        // The sides are judged against the screen's own x position, so the test needs no pixel
        // widths.
        const float middle = run.screen->transform().position().x;
        const auto x = [](engine::GameObject& object) { return object.transform().position().x; };
        engine::Transform* panel = run.screen->currentGameMode->transform().Find("Content");
        ASSERT_NE(panel, nullptr);
        // Comparing the side test with c.mirrored checks both layouts in one line: for EN the
        // panel must not lie left of the middle, for AR it must. Undo is the opposite of Next, so
        // its comparison is turned round.
        EXPECT_EQ(x(panel->gameObject()) < middle, c.mirrored) << c.language << " " << c.mode << ": the panel";
        EXPECT_EQ(x(run.Next()) < middle, c.mirrored) << c.language << " " << c.mode << ": Next";
        EXPECT_EQ(x(*run.screen->Undobutton) > middle, c.mirrored) << c.language << " " << c.mode << ": Undo";
        ASSERT_TRUE(CameraSizeHandler::Instance && CameraSizeHandler::Instance->camera);
        const engine::Rect view = CameraSizeHandler::Instance->camera->rect();
        // The camera's rect is in fractions of the screen, so 0.5 is the middle. A view with x 0.2
        // and width 0.8 has its centre at 0.6 and counts as moved to the right.
        EXPECT_EQ(view.x + view.width / 2 > 0.5f, c.mirrored) << c.language << " " << c.mode << ": the picture";
    }
}

TEST(GamePlayScreen, ModeStartMakesThePanelUnderTheScreenAndShowsTheClosePanel) {
    GameplayRun run("FillColors", {"194"}, 0);
    ASSERT_TRUE(run.screen->currentGameMode);
    EXPECT_EQ(run.screen->currentGameMode->name(), "Fill Colors_Mode");
    // Compares addresses: the panel has to be a direct child of this very screen, not merely
    // somewhere below it.
    EXPECT_EQ(run.screen->currentGameMode->transform().parent(), &run.screen->transform());
    EXPECT_TRUE(run.screen->gameplayCloseTransform->activeSelf());
    EXPECT_TRUE(run.Next().activeInHierarchy());
    EXPECT_TRUE(run.screen->Eraserbutton->activeInHierarchy());
    EXPECT_TRUE(run.screen->BoardCanvas->activeSelf()) << "the board comes with the screen";
}

TEST(GamePlayScreen, NextAdvancesThePictureInItsTwoHalves) {
    struct Case {
        int selected;
        int after;
    };
    // With two pictures, the first row is a plain step from 0 to 1 and the second wraps from the
    // last index back to 0.
    for (const Case c : {Case{0, 1}, Case{1, 0}}) {
        SCOPED_TRACE(c.selected);
        GameplayRun run("FillColors", {"194", "195"}, c.selected);
        run.screen->OnNextButtonPressed(&run.Next());
        EXPECT_FALSE(InputController::canInput()) << "the gate closes for 2 s";
        // The press alone must change nothing but the gate. At 0.25 s the event has not fired and
        // the index is still the old one.
        run.runtime->RunFor(0.25);
        EXPECT_EQ(run.nextClicks, 0);
        EXPECT_EQ(run.controller->SelectedPictureId, c.selected);
        // This brings the total to 0.35 s, so the second half has to begin between 0.25 s and 0.35
        // s after the press. Event, new index and the cleared IsDirectFromMode are all expected by
        // then.
        run.runtime->RunFor(0.1);
        EXPECT_EQ(run.nextClicks, 1);
        EXPECT_EQ(run.controller->SelectedPictureId, c.after);
        EXPECT_FALSE(run.controller->IsDirectFromMode);
        // Now 0.95 s after the press, long enough for the buttons to have left and for the save
        // request to have been taken up.
        run.runtime->RunFor(0.6);
        EXPECT_FALSE(run.Next().activeSelf()) << "the buttons slid away";
        EXPECT_FALSE(run.screen->Eraserbutton->activeSelf());
        EXPECT_FALSE(run.controller->SaveDataOfImages) << "the picture was captured and saved";
    }
}

TEST(GamePlayScreen, AnAuthoredPictureColouredEverywhereTheLinesAllowFinishesOnNext) {
    GameplayRun run("TapToFill", {"194", "195"}, 0);
    CanvasController& canvas = *run.controller->PinseloCanvas;
    // What tapping every region leaves: each open pixel painted, the pixels under the lines still white.
    std::vector<engine::Color32> paint = canvas.OutlineTexture->GetPixels32();
    int underLines = 0;
    for (engine::Color32& pixel : paint) {
        // The same alpha limit the canvas uses for its regions decides what is a line: at
        // RegionMaxAlpha or above the pixel stays white, below it the pixel is open and gets the
        // colour.
        const bool line = pixel.a >= canvas.RegionMaxAlpha;
        underLines += line;
        pixel = line ? engine::Color32{255, 255, 255, 255} : engine::Color32{240, 90, 60, 255};
    }
    // Guards the premise of the test. If few pixels lay under the lines, the picture would count
    // as finished even when those pixels were held against it, and the result would prove nothing.
    ASSERT_GT(underLines, 700) << "the lines alone hold more white than a finished picture may";
    engine::Texture2D painted(canvas.OutlineTexture->width(), canvas.OutlineTexture->height());
    // The pixels go through a texture of the outline's size and are then copied over the canvas's
    // paint. Both steps are asserted, since a failed copy would leave the sheet unpainted and the
    // later wait would fail for a misleading reason.
    ASSERT_TRUE(painted.SetPixels32(paint).ok());
    ASSERT_TRUE(engine::Graphics::CopyTexture(painted, *canvas.PaintTexture()).ok());
    // Copied by value before the press, because Next moves on to picture 195 and the canvas may no
    // longer hold this name when the file is looked for.
    const std::string name = canvas.SelectedImageName;
    run.screen->OnNextButtonPressed(&run.Next());
    ASSERT_TRUE(run.runtime.RunUntil([&] { return run.screen->IslevelCompletedCalled; }));
    const std::filesystem::path saved =
        std::filesystem::path(GameUIController::PersistentPath()) / "ArtGallery" / (name + ".png");
    // The completion flag says nothing about the file being on disk, so pending writes are waited
    // for first. The folder matters too: a finished picture belongs in ArtGallery, an unfinished
    // one of this mode in OtherMode.
    game::WaitForWrites(saved);
    EXPECT_TRUE(std::filesystem::exists(saved));
}

TEST(GamePlayScreen, GlowNextNeitherAdvancesNorTests) {
    GameplayRun run("GlowMode", {"GlowImg_1"}, 0);
    run.screen->OnNextButtonPressed(&run.Next());
    // Later than the 0.35 s by which the other modes have moved on, so the second half has run:
    // the event still fires, while the index and IsNextClicked stay as they were.
    run.runtime->RunFor(0.4);
    EXPECT_EQ(run.nextClicks, 1);
    EXPECT_EQ(run.controller->SelectedPictureId, 0);
    EXPECT_FALSE(run.screen->IsNextClicked);
}

TEST(GamePlayScreen, BackShowsTheToastOnceAndLeavesOnTheSecondPress) {
    GameplayRun run("TapToFill", {"194"}, 0);
    // False means the press was used up by the warning and the player stays; true means the screen
    // is to be left.
    EXPECT_FALSE(run.screen->OnBackButton());
    EXPECT_TRUE(run.screen->ExitToast->activeSelf());
    // Optional picture of the toast, taken when the variable names a folder. One frame runs first
    // so that the toast just activated is part of what gets drawn.
    if (const char* dir = std::getenv("COLOURING_SHOT_DIR")) {
        run.Frames(1);
        app::HeadlessTarget target(*run.runtime, dir);
        EXPECT_TRUE(target.Shot("exit-toast"));
    }
    run.runtime->RunFor(2.1);
    EXPECT_FALSE(run.screen->ExitToast->activeSelf()) << "the toast goes after 2 s";
    // This press opens a new warning period, and the next one comes 1 s into it, so that one
    // returns true.
    EXPECT_FALSE(run.screen->OnBackButton()) << "a press after the toast has gone warns again";
    run.runtime->RunFor(1.0);
    EXPECT_TRUE(run.screen->OnBackButton()) << "a second press within 2 s leaves";
}

TEST(GamePlayScreen, BackFromTheSliderLeavesAtOnce) {
    GameplayRun slider("TapToFill", {"194"}, 0);
    // Set by hand to stand for the slider having reached its end; with it set, the back key skips
    // the toast and the second press.
    slider.controller->IsSliderCall = true;
    EXPECT_TRUE(slider.screen->OnBackButton()) << "the slider leaves at once";
    EXPECT_FALSE(slider.screen->ExitToast->activeSelf());
}

TEST(GamePlayScreen, SliderPausesPaintingUntilLetGoOrPaused) {
    GameplayRun run("FillColors", {"194"}, 0);
    engine::Slider* slider = run.Close().slidermenu.get();
    ASSERT_NE(slider, nullptr);
    run.Close().OnPointerEnter(slider);
    EXPECT_TRUE(run.Close().BlackBackground->activeSelf());
    EXPECT_TRUE(run.Close().HandObj->activeSelf());
    // Moves the handle without telling listeners, so the leave action cannot start here. Letting
    // go must then bring the value back to 0.
    slider->SetValueWithoutNotify(0.6f);
    run.Close().OnPointerExit(slider);
    EXPECT_FLOAT_EQ(slider->value(), 0);
    EXPECT_FALSE(run.Close().BlackBackground->activeSelf());
    run.Close().OnPointerEnter(slider);
    run.Close().OnApplicationPause(true);
    // Traced in order: enter gives false, exit gives true, the second enter gives false, and the
    // application pause gives true. A pause in the middle of a drag must therefore end it just as
    // letting go does, or painting would stay blocked.
    EXPECT_EQ(run.closing, (std::vector<bool>{false, true, false, true}));
    EXPECT_FALSE(run.Close().HandObj->activeSelf());
}

TEST(GamePlayScreen, SliderAtTheEndLeavesTheModeOnce) {
    GameplayRun run("FillColors", {"194"}, 0);
    engine::Slider* slider = run.Close().slidermenu.get();
    // SetValue does notify, unlike the call in the pause test, so reaching 1 triggers the leaving.
    // The flag is set within this call, while the change of screen needs the time that follows.
    slider->SetValue(1);
    EXPECT_TRUE(run.controller->IsSliderCall);
    run.runtime->RunFor(3.0);
    EXPECT_EQ(run.stack().GetPeekScreenName(), "MainScreen");
}

TEST(GamePlayScreen, EraserSizesScaleTheCursor) {
    GameplayRun run("FillColors", {"194"}, 0);
    engine::Transform* sizes = run.screen->Eraserbutton->transform().Find("Content/Sizes");
    ASSERT_NE(sizes, nullptr);
    struct Case {
        const char* size;
        float scale;
    };
    // The names are those of the size buttons and the handler is given the button itself. The
    // scales do not grow in proportion to the names: 40 gives 70 and 70 gives 105, so the table
    // lists each pair.
    for (const Case c : {Case{"40", 70}, Case{"55", 90}, Case{"70", 105}}) {
        run.Close().OnEraseScaleChangeButton(&sizes->Find(c.size)->gameObject());
        EXPECT_FLOAT_EQ(run.controller->PinseloCanvas->SelectedEraser->transform().localScale().x, c.scale) << c.size;
        EXPECT_TRUE(sizes->Find(c.size)->Find("Chosen")->gameObject().activeSelf());
    }
    // The loop ended on 70, so the mark that 40 received in the first pass has to be gone, and
    // choosing a size has to have closed the size list.
    EXPECT_FALSE(sizes->Find("40")->Find("Chosen")->gameObject().activeSelf()) << "one size is chosen at a time";
    EXPECT_FALSE(run.screen->Eraserbutton->transform().Find("Content")->gameObject().activeSelf());
}

TEST(GamePlayScreen, ClearPopupDeletesBothWaterCopiesAndSavesTheClearedCanvas) {
    GameplayRun run("FillColors", {"194"}, 0);
    CanvasController& canvas = *run.controller->PinseloCanvas;
    const std::filesystem::path root = GameUIController::PersistentPath();
    // The files hold one letter instead of an image because the test looks at nothing but whether
    // they exist. Both folders are filled, so a clear that handled just one of them would be
    // noticed.
    for (const char* folder : {"WaterWowCompleteMode", "WaterWowMode"})
        ASSERT_TRUE(
            engine::WriteFileAtomic(root / folder / (canvas.SelectedImageName + ".png"), std::string("x")).ok());
    // Gives the controller a finished entry for the same picture; clearing has to mark that entry
    // as reset as well as delete the files.
    run.controller->waterWowimageDataList = {ImageData::FinishedWaterWow(canvas.SelectedImageName)};
    engine::GameObject* popup = engine::TemplateRegistry::Instantiate(ClearCanavs::kTemplate, &run.screen->transform());
    ASSERT_NE(popup, nullptr);
    popup->rectTransform()->SetAnchoredPosition3D({0, 122, 0});
    run.Frames(1);
    if (const char* dir = std::getenv("COLOURING_SHOT_DIR")) {
        app::HeadlessTarget target(*run.runtime, dir);
        EXPECT_TRUE(target.Shot("clear-popup"));
    }
    engine::Transform* clear = popup->transform().Find("Card/btn-delete");
    ASSERT_NE(clear, nullptr);
    popup->GetComponent<ClearCanavs>()->OnClearbutton(&clear->gameObject());
    EXPECT_TRUE(run.controller->SaveDataOfImages) << "the cleared canvas is saved after its next render";
    // The save flag is read before this frame, as a rendered frame may use it up. The popup is
    // looked for after it, when it must be gone from the screen.
    run.Frames(1);
    EXPECT_EQ(run.screen->transform().Find("ClearImageContent"), nullptr);
    for (const char* folder : {"WaterWowCompleteMode", "WaterWowMode"})
        EXPECT_FALSE(std::filesystem::exists(root / folder / (canvas.SelectedImageName + ".png"))) << folder;
    EXPECT_TRUE(run.controller->waterWowimageDataList.front().isReset);
    EXPECT_TRUE(run.controller->SaveDataOfImages || run.controller->PinseloCanvas)
        << "the cleared canvas is saved next";
}

}  // namespace
