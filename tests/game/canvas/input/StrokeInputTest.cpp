// The canvas's stroke input in the main scene: which touch starts a stroke in each mode, the one tracked finger,
// refused starts, a cancelled touch, leaving the drawing area, the tap-fill records and their praise, the undo
// steps strokes leave, and a replay of touches against reference shots.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/input/InputState.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Preferences.h"
#include "engine/pool/EffectPool.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameCompositor.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/CommonMode.h"
#include "game/canvas/GamePlayClose.h"
#include "game/canvas/GamePlayUI.h"
#include "game/canvas/LineConfig.h"
#include "game/canvas/PreferenceKeys.h"
#include "game/canvas/StylusPopUp.h"
#include "game/canvas/brush/BrushPainter.h"
#include "game/canvas/input/ScreenCameraController.h"
#include "game/canvas/pinselo/PinseloTemplate.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/effects/ParticleSpawner.h"
#include "game/core/input/InputController.h"
#include "game/core/startup/InitController.h"
#include "game/scenes/MainScene.h"
#include "tests/support/TestRuntime.h"

namespace {

namespace fs = std::filesystem;
using engine::TouchPhase;
using engine::Vector2;
using PinseloPro::Vectrine::ImportResult;

// The replay test reads its reference pictures here, and in a recording run writes them here too,
// so both runs use the same folder.
const fs::path kShots = fs::path(COLOURING_FIXTURES) / "canvas" / "shots" / "input";

// Each test gets a newly built main scene. The constructor stops short of opening a picture: a
// test calls Load first, because Touch, Begin, Continue and ScreenOf go through pointers that only
// Load fills in. Wrap Load in ASSERT_NO_FATAL_FAILURE, since a failed ASSERT inside it only leaves
// Load, not the test.
class StrokeInput : public testing::Test {
  protected:
    StrokeInput() {
        // The resolution is set before the scene is built. The tests that use raw screen points,
        // such as {1250, 400}, count on these 1280 x 800 pixels.
        engine::Screen::SetResolution(1280, 800);
        game::BuildMainScene();
        engine::GameObject* init = engine::GameObject::Find("InitController");
        // Only the first controller of the start-up list is switched on. If the scene has no
        // InitController, or its list is empty, the step is skipped.
        if (auto* sequencer = init ? init->GetComponent<InitController>() : nullptr;
            sequencer && !sequencer->AllController.empty())
            sequencer->AllController[0]->SetActive(true);
        // The scene gets one frame before the singleton is read on the next line.
        runtime->Frame();
        controller = GameUIController::Instance.get();
        // The menu screen is put away so that the tests work with the canvas alone.
        if (engine::GameObject* menu = engine::GameObject::Find("MainScreen"))
            menu->SetActive(false);
        canvas = game::pinselo::EnsurePinselo();
    }

    // Gives false when the ceiling passes before `done` holds, so callers wrap it in ASSERT_TRUE.
    // The 30-second ceilings in some tests replace the default here.
    bool RunUntil(const std::function<bool()>& done, std::chrono::seconds ceiling = testsupport::kWaitCeiling) {
        return runtime.RunUntil(done, ceiling);
    }

    // Loads tap picture 194 (its help done) and gets a crayon ready in `mode`.
    void Load(const std::string& mode = "FillColors") {
        engine::PlayerPrefs::SetInt(game::prefs::kTapToFillModeHelp, 1);
        // The picture is loaded as a tap picture whatever `mode` asks for; the call to Mode
        // further down switches to the wanted one once the load is done.
        controller->CurrentModeType = "TapToFill";
        controller->PictureNameList = {"194"};
        controller->SelectedPictureId = 0;
        canvas->StartCoroutine(canvas->SetTexturedata(""));
        // The wait also ends on a failed import, so a bad outline is reported at once with its
        // reason by the next check instead of running into the ceiling.
        ASSERT_TRUE(RunUntil([&] { return canvas->RegionTexture || canvas->OutlineResult == ImportResult::Failed; }));
        ASSERT_TRUE(canvas->RegionTexture) << canvas->OutlineFailure;
        input = canvas->screenCameraController->GetComponent<ScreenCameraController>();
        ASSERT_TRUE(input);
        // Touches are fed right after Load, so the input must have finished its own set-up by now.
        ASSERT_TRUE(input->isinitdone);
        camera = input->Camera.get();
        InputController::_canInput = true;  // the gate is a static an earlier test may have left closed
        Mode(mode);
        Brush("Crayon", {0.9f, 0.2f, 0.3f, 1});
        runtime->Frame();
    }

    // The mode is kept in three places: the UI controller, the line settings and the painter's
    // canvas. A test that changes mode goes through here so that the three agree. It also puts the
    // input area back to the wide one, so a test that wants the fixed area calls
    // SetInputBounds(true) afterwards.
    void Mode(const std::string& mode) {
        controller->CurrentModeType = mode;
        config().ModeType = mode;
        // Each call sets the crayon way of colouring, whatever the mode. Tests of water colour
        // therefore write SelectedMode after Load or Mode; written before, it would be lost.
        config().SelectedMode = "CrayonColorMode";
        if (canvas->Painter)
            canvas->Painter->canvas().CurrentMode = mode;
        canvas->SetInputBounds(false);
        if (mode == "TapToFill")
            canvas->InputTresholdMargin = 0;
    }

    // Needs the painter, which exists once Load has succeeded. An unknown brush name fails the
    // test here, before colour and size are set.
    void Brush(const char* name, engine::Color colour) {
        ASSERT_TRUE(canvas->Painter->SelectBrush(name));
        canvas->Painter->SetColor(colour);
        canvas->Painter->SetSize(50);
    }

    // A reference to the canvas's own settings, not a copy, so what a test writes here is what the
    // input is given by Begin.
    Pinselo::Tools::LineConfig& config() { return *canvas->LineConfig->settings; }

    // World point (dx, dy) from the canvas centre.
    Vector2 At(float dx, float dy) const {
        // One world unit is one pixel of the 890 x 592 picture, so its edges lie 445 units to each
        // side of the centre and 296 above and below.
        const engine::Vector3 c = canvas->transform().position();
        return {c.x + dx, c.y + dy};
    }
    // Goes through the camera as it stands at the call, so a point is converted for each event and
    // not kept across camera moves.
    Vector2 ScreenOf(Vector2 world) const { return camera->WorldToScreenPoint({world.x, world.y, 0}).xy(); }

    // One touch event, then a frame.
    void Touch(int finger, TouchPhase phase, Vector2 world) {
        // Each event has a frame of its own, so the input sees a press, a move and a release one
        // after another and not merged.
        runtime->Service<engine::InputState>().FeedTouch(finger, phase, ScreenOf(world));
        runtime->Frame();
    }
    // Moves are evenly spaced and the last one lands on `to`: from -300 to -200 in six moves the
    // finger stops near -283, -267, -250, -233, -217 and then at -200. The release repeats that
    // point.
    void Stroke(int finger, Vector2 from, Vector2 to, int moves = 6) {
        Touch(finger, TouchPhase::Began, from);
        for (int i = 1; i <= moves; ++i)
            Touch(finger, TouchPhase::Moved, from + (to - from) * (static_cast<float>(i) / moves));
        Touch(finger, TouchPhase::Ended, to);
        // The undo step is looked for one frame after the release was handled, so a finished
        // stroke gets that frame here.
        runtime->Frame();
    }

    // Returned by value, so a picture taken before a stroke stays as it was while the canvas is
    // painted on.
    engine::PixelBuffer Paint() const { return canvas->PaintTexture()->pixelData(); }
    // A finished stroke in a drawing mode adds one command, so the tests count strokes by it.
    size_t Steps() const { return canvas->UndoManager->commandCount(); }

    // Direct calls of the stroke input with world positions.
    void Begin(int line, Vector2 world) { input->BeginLine(config(), line, world, ScreenOf(world), false); }
    // Begin and Continue skip the touch feed and run no frame. A test can so put several calls
    // into one frame, but has to call Frame itself where the input needs one.
    void Continue(int line, Vector2 world) { input->ContinueLine(line, world, ScreenOf(world), true); }

    // Declared before the pointers and built before the constructor's body runs, since building
    // the scene needs it. Being a member, it also outlives TearDown.
    testsupport::TestRuntime runtime;
    GameUIController* controller = nullptr;
    CanvasController* canvas = nullptr;
    // Null until Load has found it, as is the camera below. None of these pointers owns its
    // object; they belong to the scene.
    ScreenCameraController* input = nullptr;
    engine::Camera* camera = nullptr;
};

// The same finger id is used for each mode, so the test also shows that a release leaves nothing
// behind for the next stroke.
TEST_F(StrokeInput, EachModeStartsItsStrokeAtTheTouchOrAtTheFirstMove) {
    ASSERT_NO_FATAL_FAILURE(Load());
    struct Case {
        const char* mode;
        bool atTouch;
    };
    // True means the stroke exists right after the press; false means it waits for the first move.
    const Case cases[] = {{"FillColors", false}, {"BlankSheet", false}, {"GlowMode", true}, {"TapToFill", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Mode(c.mode);
        Touch(1, TouchPhase::Began, At(-100, 0));
        EXPECT_EQ(input->ContextByLineId(1) != nullptr, c.atTouch);
        Touch(1, TouchPhase::Moved, At(-80, 10));
        EXPECT_TRUE(input->ContextByLineId(1));
        Touch(1, TouchPhase::Ended, At(-80, 10));
        EXPECT_FALSE(input->ContextByLineId(1));
        // The list of tracked fingers has to be empty as well: an id left in it would keep the
        // next press from being taken as the one finger.
        EXPECT_TRUE(input->TouchIdList.empty());
        runtime->Frame();
    }
}

// Covers two separate things: telling a pen from a finger, and the switch that other screens throw
// over the input.
TEST_F(StrokeInput, APenTouchIsSeenAndOtherScreensSwitchInputOff) {
    ASSERT_NO_FATAL_FAILURE(Load());
    // A touch of radius 0 counts as a pen, one of radius 10 as a finger. The finger comes first,
    // so the flag has to change to true and cannot just be left over.
    const std::pair<float, bool> radii[] = {{10, false}, {0, true}};
    for (const auto& [radius, pen] : radii) {
        runtime->Service<engine::InputState>().FeedTouch(1, TouchPhase::Began, ScreenOf(At(0, 0)), radius);
        runtime->Frame();
        EXPECT_EQ(controller->UsingPen, pen) << radius;
        runtime->Service<engine::InputState>().FeedTouch(1, TouchPhase::Ended, ScreenOf(At(0, 0)), radius);
        runtime->Frame();
    }
    GamePlayClose::closingActive.Invoke(false);
    EXPECT_FALSE(input->allowInput);
    Touch(1, TouchPhase::Began, At(-100, 0));
    // In FillColors a stroke starts only at the first move, so a press alone would prove nothing
    // about the switch; the move is what would have started it.
    Touch(1, TouchPhase::Moved, At(-90, 0));
    EXPECT_FALSE(input->ContextByLineId(1));
    Touch(1, TouchPhase::Ended, At(-90, 0));
    // A different screen's event switches input on again, and the same press and move that were
    // refused above now start a stroke.
    StylusPopUp::PopUpClosed.Invoke(true);
    EXPECT_TRUE(input->allowInput);
    Touch(1, TouchPhase::Began, At(-100, 0));
    Touch(1, TouchPhase::Moved, At(-90, 0));
    EXPECT_TRUE(input->ContextByLineId(1));
}

TEST_F(StrokeInput, TheMouseDrawsAndItsReleaseEndsTheStroke) {
    ASSERT_NO_FATAL_FAILURE(Load());
    engine::InputState& devices = runtime->Service<engine::InputState>();
    devices.FeedMouseMove(ScreenOf(At(-100, 0)));
    devices.FeedMouseButton(0, true);
    runtime->Frame();
    EXPECT_TRUE(input->ContextByLineId(0));
    devices.FeedMouseMove(ScreenOf(At(0, 50)));
    runtime->Frame();
    devices.FeedMouseButton(0, false);
    runtime->Frame();
    EXPECT_FALSE(input->ContextByLineId(0));
    // The stroke is gone after the release frame; its undo step is counted one frame later.
    runtime->Frame();
    EXPECT_EQ(Steps(), 1u);
}

TEST_F(StrokeInput, AFirstTouchOverTheHelpHandStartsTheStrokeLaterOnAClearedSheet) {
    ASSERT_NO_FATAL_FAILURE(Load());
    Stroke(1, At(-300, 0), At(-200, 0));  // paint the help's clearing takes away
    const auto painted = Paint();
    engine::GameObject* gameplayCanvas = controller->GamePlayCanvas.get();
    // The scene may come without this object, so the test makes one and hands it to the
    // controller; the hand has to be its child.
    if (!gameplayCanvas) {
        gameplayCanvas = &engine::GameObject::Create("GamePlayCanvas");
        controller->GamePlayCanvas = gameplayCanvas;
    }
    // The hand is given this exact name under the gameplay canvas, which is the set-up the touch
    // has to react to.
    engine::GameObject& hand = engine::GameObject::Create("Hand_ClickParent", &gameplayCanvas->transform());
    Mode("BlankSheet");
    Touch(1, TouchPhase::Began, At(0, 0));
    // The press hides the hand and marks the begin as called, yet no line exists: the stroke is
    // put off.
    EXPECT_FALSE(hand.activeSelf());
    EXPECT_TRUE(input->BeginLineCalled);
    EXPECT_FALSE(input->ContextByLineId(1));
    // The late stroke is the finger's own, so the finger's release ends it.
    ASSERT_TRUE(RunUntil([&] { return input->ContextByLineId(1) != nullptr; }, std::chrono::seconds(30)));
    // The sheet no longer holds the picture taken before the touch, where the first stroke was
    // still on it.
    EXPECT_NE(Paint(), painted);
    Touch(1, TouchPhase::Ended, At(0, 0));
    EXPECT_FALSE(input->ContextByLineId(1));
}

// A quick tap lifts before the late stroke begins: that stroke ends at once, or the next stroke would carry on
// from the tap.
TEST_F(StrokeInput, ATapOverTheHelpHandLeavesNoStrokeRunning) {
    ASSERT_NO_FATAL_FAILURE(Load());
    engine::GameObject* gameplayCanvas = controller->GamePlayCanvas.get();
    if (!gameplayCanvas) {
        gameplayCanvas = &engine::GameObject::Create("GamePlayCanvas");
        controller->GamePlayCanvas = gameplayCanvas;
    }
    engine::GameObject& hand = engine::GameObject::Create("Hand_ClickParent", &gameplayCanvas->transform());
    Mode("WaterWow");
    // Press and release are both handled before the put-off stroke gets its turn, so by then there
    // is no finger left to end it.
    Touch(0, TouchPhase::Began, At(0, 0));
    Touch(0, TouchPhase::Ended, At(0, 0));
    EXPECT_FALSE(hand.activeSelf());
    // A second of frames on the fixed step: the late stroke begins and ends within the one frame.
    for (int frame = 0; frame < 60; ++frame) {
        runtime->Frame();
        ASSERT_FALSE(input->ContextByLineId(0)) << "frame " << frame;
    }
    // The painter is asked too: a line missing from the input's own records would not show that
    // the painter has let go of it.
    EXPECT_EQ(canvas->Painter->activeLines(), 0u);
}

TEST_F(StrokeInput, ASecondFingerNeverDraws) {
    ASSERT_NO_FATAL_FAILURE(Load());
    Touch(1, TouchPhase::Began, At(-100, 0));
    Touch(1, TouchPhase::Moved, At(-90, 0));
    Touch(2, TouchPhase::Began, At(100, 0));
    // The second finger moves as well, because in this mode its press alone would not have started
    // a stroke even if it were tracked.
    Touch(2, TouchPhase::Moved, At(110, 0));
    Touch(1, TouchPhase::Moved, At(-80, 0));
    // The first finger's id is the whole list, so the second was never taken in, and the first
    // still draws after it.
    EXPECT_EQ(input->TouchIdList, std::vector<int>{1});
    EXPECT_TRUE(input->ContextByLineId(1));
    EXPECT_FALSE(input->ContextByLineId(2));
}

// The size buttons write the central brush size while the picture is open: the next stroke takes it up.
TEST_F(StrokeInput, AStrokeTakesTheSizeChosenAfterTheLoad) {
    ASSERT_NO_FATAL_FAILURE(Load());
    // The size is a static that outlives the test, so it is kept here and put back after both
    // strokes.
    const float loaded = GameUIController::BrushSize;
    // Paints one stroke of a given size and counts the pixels whose red, green or blue changed;
    // alpha is ignored. The two strokes lie 300 units apart, so the second does not paint over the
    // first and lose count.
    auto paintedBy = [&](float size, float dy) {
        GameUIController::BrushSize = size;
        const engine::PixelBuffer before = Paint();
        Stroke(1, At(-400, dy), At(-260, dy));
        const engine::PixelBuffer after = Paint();
        size_t changed = 0;
        for (size_t i = 0; i < before.size(); ++i)
            changed += before[i].r != after[i].r || before[i].g != after[i].g || before[i].b != after[i].b;
        return changed;
    };
    const size_t thin = paintedBy(30, 150);
    const size_t thick = paintedBy(90, -150);
    GameUIController::BrushSize = loaded;
    // Without this, a thin stroke that painted nothing would let any paint at all pass the next
    // check, as twice zero is zero.
    ASSERT_GT(thin, 0u);
    // The size grows threefold, from 30 to 90; asking for more than double leaves room for the
    // brush's uneven edge.
    EXPECT_GT(thick, thin * 2) << "thin " << thin << ", thick " << thick;
}

// Uses TapToFill because there a press alone starts a stroke, so a missing line after the press
// means that it was refused.
TEST_F(StrokeInput, StartsOutsideTheViewportOrOffTheSurfaceAreRefused) {
    ASSERT_NO_FATAL_FAILURE(Load("TapToFill"));
    const Vector2 screens[] = {{1250, 400}, {1270, 10}, {5, 790}};  // the panel's strip, corners off the picture
    for (Vector2 s : screens) {
        SCOPED_TRACE(testing::Message() << s.x << "," << s.y);
        runtime->Service<engine::InputState>().FeedTouch(1, TouchPhase::Began, s);
        runtime->Frame();
        EXPECT_FALSE(input->ContextByLineId(1));
        runtime->Service<engine::InputState>().FeedTouch(1, TouchPhase::Ended, s);
        runtime->Frame();
    }
    EXPECT_EQ(Steps(), 0u);
    // The input's own test for a point must agree with what the touches showed: the strip is
    // barred, the centre is not.
    EXPECT_TRUE(input->DontAllowInteraction(input->GetWorldPosition({1250, 400})));
    EXPECT_FALSE(input->DontAllowInteraction(At(0, 0)));
}

TEST_F(StrokeInput, ACancelledTouchRestoresThePaintAndLeavesNoStep) {
    ASSERT_NO_FATAL_FAILURE(Load());
    Stroke(1, At(-200, -100), At(200, 100));
    runtime->Frame();
    // One finished stroke is there beforehand, so the last checks show that the cancel neither
    // adds a step nor takes away the earlier one.
    ASSERT_EQ(Steps(), 1u);
    const auto before = Paint();
    Touch(1, TouchPhase::Began, At(-200, 100));
    for (int i = 1; i <= 5; ++i)
        Touch(1, TouchPhase::Moved, At(-200 + 60.0f * i, 100 - 30.0f * i));
    // The stroke must have left paint before the cancel, or finding the old picture afterwards
    // would prove nothing.
    ASSERT_NE(Paint(), before);
    // Cancelled where the last move stopped: the fifth is at -200 + 300 = 100 and 100 - 150 = -50.
    Touch(1, TouchPhase::Canceled, At(100, -50));
    runtime->Frame();
    runtime->Frame();
    EXPECT_EQ(Paint(), before);
    EXPECT_EQ(Steps(), 1u);
}

TEST_F(StrokeInput, LeavingTheAreaEndsTheStrokeOnce) {
    ASSERT_NO_FATAL_FAILURE(Load());
    // Back inside, a sheet mode asks the screen camera to start a new stroke at the next move; the brush mode not.
    const std::pair<const char*, bool> cases[] = {{"FillColors", false}, {"BlankSheet", true}};
    size_t steps = 0;
    for (const auto& [mode, restart] : cases) {
        SCOPED_TRACE(mode);
        Mode(mode);
        // Comes after Mode, which sets the wide area. The fixed one reaches 420 units to each side
        // and the surface 445, so 400 is inside and 430 is outside but still on the surface.
        canvas->SetInputBounds(true);  // the fixed 840 x 580 area, inside the drawing surface
        // A static, cleared for each case so that the result of one mode does not leak into the
        // next.
        GameUIController::wasForceFullyEnded = false;
        Begin(1, At(300, 0));
        Continue(1, At(400, 0));
        ASSERT_TRUE(input->ContextByLineId(1));
        Continue(1, At(430, 0));  // outside the area, still on the surface
        EXPECT_FALSE(input->ContextByLineId(1));
        EXPECT_TRUE(input->lineTerminated);
        // Further moves outside must not end the stroke a second time.
        Continue(1, At(435, 10));
        Continue(1, At(438, 20));
        runtime->Frame();
        runtime->Frame();
        // The undo list is not emptied between the cases, so the expected count goes up by one for
        // each: 1, then 2.
        EXPECT_EQ(Steps(), ++steps);
        // Coming back in starts no line by itself in either mode; only the request flag differs.
        Continue(1, At(400, 20));
        EXPECT_FALSE(input->ContextByLineId(1));
        EXPECT_EQ(GameUIController::wasForceFullyEnded, restart);
    }
    // Later tests read the same static.
    GameUIController::wasForceFullyEnded = false;
}

TEST_F(StrokeInput, ARunningLineKeepsItsStroke) {
    ASSERT_NO_FATAL_FAILURE(Load());
    Begin(3, At(-100, 0));
    Continue(3, At(-90, 0));
    Continue(3, At(-80, 0));
    Pinselo::Tools::BrushContext* running = input->ContextByLineId(3);
    ASSERT_TRUE(running);
    // Copied, not referenced, so that the comparison below still has the old value if the second
    // begin changes the points.
    const Vector2 first = running->BasePoints.front().Position;
    Begin(3, At(100, 0));
    // The pointer alone is not enough, since a line restarted in place would keep its address; the
    // first point is therefore compared too.
    EXPECT_EQ(input->ContextByLineId(3), running);
    EXPECT_FLOAT_EQ(running->BasePoints.front().Position.x, first.x);
    EXPECT_FLOAT_EQ(running->BasePoints.front().Position.y, first.y);
}

TEST_F(StrokeInput, StrokesInWaterAndNumberModesLeaveNoSteps) {
    ASSERT_NO_FATAL_FAILURE(Load());
    for (const char* mode : {"WaterWow", "ColorsByNumbers"}) {
        SCOPED_TRACE(mode);
        Mode(mode);
        Begin(1, At(-100, 0));
        Continue(1, At(0, 0));
        input->EndLine(1, At(0, 0), false);
        runtime->Frame();
        // The same two frames after which other modes show their step, so a late one would be
        // noticed here.
        runtime->Frame();
        EXPECT_EQ(Steps(), 0u);
    }
}

TEST_F(StrokeInput, AStrokeBegunInTheFrameAnotherEndedKeepsBothSteps) {
    ASSERT_NO_FATAL_FAILURE(Load());
    const auto blank = Paint();
    Begin(1, At(-200, 0));
    Continue(1, At(-100, 0));
    runtime->Frame();
    input->EndLine(1, At(-100, 0), false);
    Begin(2, At(100, 0));  // a touch later in the same frame
    Continue(2, At(200, 0));
    runtime->Frame();
    input->EndLine(2, At(200, 0), false);
    runtime->Frame();
    runtime->Frame();
    EXPECT_EQ(Steps(), 2u);
    // Undone newest first, back to the blank sheet. A step that had taken in part of the other
    // stroke, or missed some paint, would leave a difference.
    canvas->UndoManager->Undo();
    canvas->UndoManager->Undo();
    EXPECT_EQ(Paint(), blank);
}

// Adds to the loaded scene a bucket, water colouring and a tool panel, whose eraser switch a test
// can turn on.
class TapFill : public StrokeInput {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Load("TapToFill"));
        Brush("Bucket", {0.2f, 0.6f, 0.9f, 1});
        // Written after Load, since the Mode call inside it has just chosen the crayon way.
        config().SelectedMode = "WaterColorMode";
        canvas->IsSpineAnimCalled = true;
        panel = &engine::GameObject::Create("ToolPanel").AddComponent<CommonMode>();
    }
    void TearDown() override { engine::DestroyImmediate(&panel->gameObject()); }

    // A tap at `world`; the record of the region under it (by the region map), or none.
    RegionData* Tap(Vector2 world) {
        // Press and release come within one frame, as in a quick tap; the frame after them lets
        // the fill finish before the record is looked up.
        Begin(1, world);
        input->EndLine(1, world, false);
        runtime->Frame();
        int x = 0, y = 0;
        // Null comes back in two cases: the point is off the picture, or no record carries the
        // colour that the region map has there. Otherwise the pointer leads into the canvas's own
        // list, so read it before that list changes.
        if (!input->WorldToPaintPixel(world, x, y))
            return nullptr;
        // The region map gives each pixel its region's colour, and that colour is the key to the
        // record.
        const engine::Color32 key = canvas->RegionTexture->GetPixel32(x, y);
        for (RegionData& r : canvas->regionDataList)
            if (r.backcolor == key)
                return &r;
        return nullptr;
    }

    CommonMode* panel = nullptr;
};

TEST_F(TapFill, ATapNearABorderRecordsTheRegionItFilled) {
    // Points about three pixels in from the corners: 442 of 445 sideways, 293 of 296 upwards.
    const Vector2 taps[] = {At(-442, 293), At(440, -292), At(-440, -292), At(442, 292)};
    for (Vector2 tap : taps) {
        SCOPED_TRACE(testing::Message() << tap.x << "," << tap.y);
        RegionData* record = Tap(tap);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->FillColor, engine::Color32::From(config().Color.Color()));
        EXPECT_EQ(record->ColorModeType, "WaterColorMode");
        int x = 0, y = 0;
        ASSERT_TRUE(input->WorldToPaintPixel(tap, x, y));
        // Pixels lie row by row, 890 to a row, so x = 3, y = 10 is at 10 * 890 + 3 = 8903. Painted
        // pixel and record must agree, or the record belongs to another region than the one
        // filled.
        const engine::Color32 painted = canvas->PaintTexture()->pixelData()[static_cast<size_t>(y) * 890 + x];
        EXPECT_EQ(painted, record->FillColor);
    }
    int x = 0, y = 0;
    // One unit beyond the edge in each direction: 446 against 445, then 297 against 296.
    EXPECT_FALSE(input->WorldToPaintPixel(At(446, 0), x, y));
    EXPECT_FALSE(input->WorldToPaintPixel(At(0, 297), x, y));
}

TEST_F(TapFill, RecordsSoundsAndPraise) {
    // One spot for all taps, so it is the new colour that makes a fill count, not a new region.
    const Vector2 spot = At(-430, 280);
    const engine::Color colours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1},
                                     {1, 1, 0, 1}, {1, 0, 1, 1}, {0, 1, 1, 1}};
    // Taps one to four count up, the fifth brings the count back to 0, and the sixth starts again
    // at 1.
    const int counts[] = {1, 2, 3, 4, 0, 1};  // every fifth new fill is praised and the count starts again
    for (int i = 0; i < 6; ++i) {
        canvas->Painter->SetColor(colours[i]);
        ASSERT_TRUE(Tap(spot));
        EXPECT_FALSE(input->IsColorFilled) << i;
        EXPECT_EQ(input->FilledRegionCount, counts[i]) << i;
    }
    // The same colour again: filled already, silent and not counted.
    Tap(spot);
    // The last colour of the loop is still set, so this tap changes nothing and the count stays at
    // 1.
    EXPECT_TRUE(input->IsColorFilled);
    EXPECT_EQ(input->FilledRegionCount, 1);
    // The eraser resets the record to black and counts nothing.
    panel->eraserButtonActive = true;
    RegionData* record = Tap(spot);
    ASSERT_TRUE(record);
    // Black with full alpha is what the record holds after erasing, along with an empty colouring
    // mode.
    EXPECT_EQ(record->FillColor, (engine::Color32{0, 0, 0, 255}));
    EXPECT_EQ(record->ColorModeType, "");
    EXPECT_EQ(input->FilledRegionCount, 1);
}

// The main scene's spawner publishes the shared pool, so a tap fill's shine spawns under the canvas's parent,
// shows, and goes back under the spawner a moment later.
TEST_F(TapFill, TheMainScenesSpawnerServesTheTapShine) {
    engine::GameObject* spawner = engine::GameObject::Find("ParticleSpawner");
    ASSERT_TRUE(spawner);
    ASSERT_EQ(ParticleSpawner::ParticlePool, &ParticleSpawner::Pool());
    EXPECT_EQ(ParticleSpawner::PartiplePoolRoot.get(), &spawner->transform());
    // Shines show only over the gameplay screen.
    GamePlayUI* gameplay = engine::GameObject::Find("UICanvas")->GetComponentInChildren<GamePlayUI>(true);
    ASSERT_TRUE(gameplay);
    // The screen is looked up with inactive objects included and switched on here; its Instance is
    // checked after a frame.
    gameplay->gameObject().SetActive(true);
    runtime->Frame();
    ASSERT_TRUE(GamePlayUI::Instance);
    engine::EffectPool& pool = ParticleSpawner::Pool();
    // Which of the four shines a tap picks is left open, so the counts are summed over all of
    // them. The argument decides whether spawned or waiting ones are counted.
    auto count = [&](auto of) {
        int n = 0;
        for (int i = 1; i <= 4; ++i)
            n += of("touch_shine-" + std::to_string(i));
        return n;
    };
    auto out = [&] { return count([&](const std::string& name) { return pool.spawnedCount(name); }); };
    auto back = [&] { return count([&](const std::string& name) { return pool.availableCount(name); }); };
    // Taken before the tap, to compare with the number waiting once the shine has gone back.
    const int waiting = back();
    ASSERT_TRUE(Tap(At(-430, 280)));
    ASSERT_EQ(out(), 1);
    engine::Transform* shine = nullptr;
    // A matching name is not enough: the child must also be one that the pool has out at the
    // moment.
    for (int i = 0; i < canvas->transform().parent()->childCount() && !shine; ++i)
        if (engine::Transform* child = canvas->transform().parent()->GetChild(i);
            child->gameObject().name().starts_with("touch_shine-") && pool.IsSpawned(child->gameObject()))
            shine = child;
    ASSERT_TRUE(shine) << "the shine is under the canvas's parent";
    EXPECT_TRUE(shine->gameObject().activeInHierarchy());
    EXPECT_EQ(shine->localScale().x, 70);
    ASSERT_TRUE(RunUntil([&] { return out() == 0; }, std::chrono::seconds(30)));
    // One more than before the tap, so this shine was newly made and not one of those already
    // waiting.
    EXPECT_EQ(back(), waiting + 1);
    // The object is kept for reuse, not destroyed, so the pointer from before still leads to it:
    // under the spawner and switched off.
    EXPECT_EQ(shine->parent(), &spawner->transform());
    EXPECT_FALSE(shine->gameObject().activeSelf());
}

// The headless replay: a tap fill, a stroke across a border, a second finger and an undo, each against its
// reference shot. COLOURING_RECORD_SHOTS=1 writes the references anew.
TEST_F(StrokeInput, ReplayedTouchesLookAsTheirShots) {
    ASSERT_NO_FATAL_FAILURE(Load("TapToFill"));
    Brush("Bucket", {0.95f, 0.35f, 0.55f, 1});
    config().SelectedMode = "WaterColorMode";
    // A failed ASSERT in here leaves only this lambda, so the replay goes on and the later shots
    // are still compared.
    auto check = [&](const std::string& name) {
        runtime->Frame();
        const engine::RenderTexture& frame = *runtime->Service<engine::FrameCompositor>().framebuffer();
        engine::Texture2D shot(frame.width(), frame.height());
        ASSERT_TRUE(shot.SetPixels32(frame.pixelData()).ok());
        auto png = shot.EncodeToPNG();
        ASSERT_TRUE(png.ok());
        const fs::path reference = kShots / (name + ".png");
        // A recording run writes the reference and returns before comparing.
        if (std::getenv("COLOURING_RECORD_SHOTS")) {
            fs::create_directories(kShots);
            ASSERT_TRUE(engine::WriteFileAtomic(reference, *png).ok());
            return;
        }
        // The shot is saved before it is compared, so there is a picture to look at when the check
        // fails.
        const fs::path kept = testsupport::FreshFolder("-shots") / (name + ".png");
        ASSERT_TRUE(engine::WriteFileAtomic(kept, *png).ok());
        auto bytes = engine::ReadFileBytes(reference);
        ASSERT_TRUE(bytes) << "no reference " << reference;
        engine::Texture2D expected(1, 1);
        ASSERT_TRUE(expected.LoadImage(*bytes).ok());
        ASSERT_EQ(expected.width(), shot.width());
        const auto& a = shot.pixelData();
        const auto& b = expected.pixelData();
        size_t differing = 0;
        // A pixel differs when its worst colour channel is off by more than 24: 100 against 124
        // still passes, 125 does not. Alpha is left out.
        for (size_t i = 0; i < a.size(); ++i)
            if (std::max({std::abs(a[i].r - b[i].r), std::abs(a[i].g - b[i].g), std::abs(a[i].b - b[i].b)}) > 24)
                ++differing;
        // One pixel in 200 may differ; for a frame of 1280 x 800 that is 5120 of 1,024,000.
        EXPECT_LE(differing, a.size() / 200) << "shot in " << kept;
    };
    Touch(1, TouchPhase::Began, At(0, -60));
    Touch(1, TouchPhase::Ended, At(0, -60));
    check("tap");
    // Mode also takes the colouring back from water to crayon, so the stroke that follows is drawn
    // as a crayon's.
    Mode("FillColors");
    Brush("Crayon", {0.2f, 0.5f, 0.95f, 1});
    Stroke(1, At(-350, -200), At(300, 150), 12);
    check("stroke-across-a-border");
    // A new colour sets this stroke apart from the blue one before it in the shot.
    canvas->Painter->SetColor({0.3f, 0.8f, 0.4f, 1});
    Touch(1, TouchPhase::Began, At(-300, 200));
    Touch(1, TouchPhase::Moved, At(-250, 180));
    // The second finger presses, moves and lifts while the first is still drawing, so any mark of
    // its own would show in the shot.
    Touch(2, TouchPhase::Began, At(250, -200));
    Touch(2, TouchPhase::Moved, At(300, -150));
    Touch(1, TouchPhase::Moved, At(-150, 150));
    Touch(2, TouchPhase::Ended, At(300, -150));
    Touch(1, TouchPhase::Ended, At(-150, 150));
    check("second-finger");
    // One step back, taken after the stroke that the second finger tried to disturb.
    canvas->UndoManager->Undo();
    check("undo");
}

}  // namespace
