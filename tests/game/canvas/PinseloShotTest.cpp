// The canvas in the main scene as the tool panel makes it: every built-in picture loads with its committed region
// count and looks as its reference shot does, and the canvas's planes draw between a board assigned to the screen
// camera and the overlay panels; the popups after a load and the level-complete entry. COLOURING_RECORD_SHOTS=1
// writes the reference shots anew.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameCompositor.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIPlacement.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/GamePlayUI.h"
#include "game/canvas/PreferenceKeys.h"
#include "game/canvas/brush/BrushPainter.h"
#include "game/canvas/pinselo/CanvasCameraController.h"
#include "game/canvas/pinselo/PinseloTemplate.h"
#include "game/canvas/stylus/PreferenceKeys.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/preferences/PreferenceKeys.h"
#include "game/core/screens/StackManager.h"
#include "game/core/startup/InitController.h"
#include "game/scenes/MainScene.h"
#include "tests/support/ReturningPlayer.h"
#include "tests/support/TemplateOverride.h"
#include "tests/support/TestRuntime.h"

namespace {

namespace fs = std::filesystem;
using PinseloPro::Vectrine::ImportResult;

const fs::path kFixtures = fs::path(COLOURING_FIXTURES) / "canvas";

struct Picture {
    std::string name;
    int regions = 0;
};

// The committed table: picture name, region count.
std::vector<Picture> RegionTable() {
    std::vector<Picture> table;
    std::istringstream lines(engine::ReadFileText(kFixtures / "picture-regions.csv").value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        const size_t comma = line.rfind(',');
        table.push_back({line.substr(0, comma), std::stoi(line.substr(comma + 1))});
    }
    return table;
}

class PinseloInMainScene : public testing::Test {
  protected:
    PinseloInMainScene() {
        game::BuildMainScene();
        // The central controller comes first in the start-up order; the rest of the order is not needed here.
        engine::GameObject* init = engine::GameObject::Find("InitController");
        if (auto* sequencer = init ? init->GetComponent<InitController>() : nullptr;
            sequencer && !sequencer->AllController.empty())
            sequencer->AllController[0]->SetActive(true);
        runtime->Frame();
        controller = GameUIController::Instance.get();
        if (engine::GameObject* menu = engine::GameObject::Find("MainScreen"))
            menu->SetActive(false);  // the colouring screen is up
        canvas = game::pinselo::EnsurePinselo();
    }

    bool RunUntil(const std::function<bool()>& done, std::chrono::seconds ceiling = std::chrono::seconds(120)) {
        return runtime.RunUntil(done, ceiling);
    }

    // Loads picture `name` of the tap mode (the help picture for "Apple", the brush help for "Airballoon 1").
    bool Load(const std::string& name) {
        engine::PlayerPrefs::DeleteAll();
        // A returning player: the first launch's language check must not open its chooser over the canvas.
        testsupport::MarkFirstLaunchDone(engine::PreferencesOf(*runtime));
        std::string mode = "TapToFill";
        if (name == "Apple") {
            engine::PlayerPrefs::SetInt(game::prefs::kTapToFillModeHelp, 0);
        } else if (name == "Airballoon 1") {
            mode = "FillColors";
        } else {
            engine::PlayerPrefs::SetInt(game::prefs::kTapToFillModeHelp, 1);
        }
        controller->CurrentModeType = mode;
        controller->PictureNameList = {name};
        controller->SelectedPictureId = 0;
        canvas->StartCoroutine(canvas->SetTexturedata(""));
        return RunUntil([&] { return canvas->RegionTexture || canvas->OutlineResult == ImportResult::Failed; }) &&
               canvas->RegionTexture;
    }

    engine::RenderTexture& Frame() {
        runtime->Frame();
        return *runtime->Service<engine::FrameCompositor>().framebuffer();
    }

    // The next frame against the reference shot `name`; the shot is kept in `shots` for a look. Edge pixels may move
    // a little with the rasterizer; lines and planes may not.
    void MatchesReference(const std::string& name, const fs::path& shots) {
        const engine::RenderTexture& frame = Frame();
        engine::Texture2D shot(frame.width(), frame.height());
        ASSERT_TRUE(shot.SetPixels32(frame.pixelData()).ok());
        const fs::path reference = kFixtures / "shots" / "pictures" / (name + ".png");
        auto png = shot.EncodeToPNG();
        ASSERT_TRUE(png.ok());
        if (std::getenv("COLOURING_RECORD_SHOTS")) {
            fs::create_directories(reference.parent_path());
            ASSERT_TRUE(engine::WriteFileAtomic(reference, *png).ok());
            return;
        }
        ASSERT_TRUE(engine::WriteFileAtomic(shots / (name + ".png"), *png).ok());
        auto bytes = engine::ReadFileBytes(reference);
        ASSERT_TRUE(bytes) << "no reference " << reference << "; the shot is in " << shots;
        engine::Texture2D expected(1, 1);
        ASSERT_TRUE(expected.LoadImage(*bytes).ok());
        ASSERT_EQ(expected.width(), shot.width());
        ASSERT_EQ(expected.height(), shot.height());
        const auto& a = shot.pixelData();
        const auto& b = expected.pixelData();
        size_t differing = 0;
        for (size_t i = 0; i < a.size(); ++i) {
            const int d = std::max({std::abs(a[i].r - b[i].r), std::abs(a[i].g - b[i].g), std::abs(a[i].b - b[i].b)});
            if (d > 24)
                ++differing;
        }
        EXPECT_LE(differing, a.size() / 200) << "shot in " << shots;
    }

    testsupport::TestRuntime runtime;
    GameUIController* controller = nullptr;
    CanvasController* canvas = nullptr;
};

TEST_F(PinseloInMainScene, TheTemplateBuildsTheCanvasAndItsCameras) {
    ASSERT_TRUE(controller);
    ASSERT_TRUE(canvas);
    EXPECT_EQ(controller->PinseloCanvas.get(), canvas);
    engine::GameObject* root = engine::GameObject::Find("Pinselo");
    ASSERT_TRUE(root);
    EXPECT_EQ(&root->transform().GetChild(0)->gameObject(), &canvas->gameObject());
    EXPECT_TRUE(canvas->LineConfig);
    ASSERT_TRUE(canvas->CanvasCameraController);
    EXPECT_EQ(canvas->CanvasCameraController->Whitetexture->width(), 890);
    EXPECT_EQ(canvas->CanvasCameraController->BlackTexture->height(), 592);
    EXPECT_EQ(game::pinselo::EnsurePinselo(), canvas);  // one canvas a run

    ASSERT_TRUE(Load("194"));
    const engine::Camera* paintCamera = canvas->CanvasCameraController->Camera.get();
    ASSERT_TRUE(paintCamera && paintCamera->enabled());
    EXPECT_EQ(paintCamera->targetTexture(), canvas->PaintTexture());
    EXPECT_EQ(paintCamera->cullingMask(), 1 << 9);
    EXPECT_EQ(paintCamera->clearFlags(), engine::CameraClearFlags::Nothing);
    EXPECT_FLOAT_EQ(paintCamera->orthographicSize(), 296);
    const engine::Camera* screen = canvas->screenCameraController->GetComponent<engine::Camera>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->cullingMask(), 1 << 5);
    EXPECT_EQ(engine::GameObject::Find("BackLayer")->layer(), 5);
    EXPECT_EQ(engine::GameObject::Find("Outline")->layer(), 5);
}

TEST_F(PinseloInMainScene, EveryBuiltInPictureHasItsRegionsAndLooksAsItsShot) {
    ASSERT_TRUE(controller && canvas);
    const std::vector<Picture> table = RegionTable();
    ASSERT_GE(table.size(), 14u);
    // The built-in list of the tap and brush modes is the authored pictures, all in the table.
    const std::string list = engine::Resources::LoadText("Csv/OtherMode").value_or("");
    for (int id = 194; id < 206; ++id)
        EXPECT_NE(list.find(std::to_string(id)), std::string::npos) << id;

    const fs::path shots = testsupport::FreshFolder("-shots");
    for (const Picture& picture : table) {
        SCOPED_TRACE(picture.name);
        ASSERT_TRUE(Load(picture.name)) << canvas->OutlineFailure;
        EXPECT_EQ(canvas->PaintRegionCount, picture.regions);

        MatchesReference(picture.name, shots);
    }
}

TEST_F(PinseloInMainScene, AFilledRegionShowsUnderTheOutlineOnAWideScreen) {
    ASSERT_TRUE(controller && canvas);
    runtime->Service<engine::FrameCompositor>().SetScreenSize(2400, 1080);
    ASSERT_TRUE(Load("194"));
    // A tap fill as the brush engine makes it: the paint takes a colour wherever the region map has the tapped
    // region's colour (the cat's body).
    const engine::Color32 region = canvas->RegionTexture->GetPixel32(445, 592 - 420);
    engine::RenderTexture& paint = *canvas->PaintTexture();
    engine::PixelBuffer& pixels = paint.mutablePixelData();
    const engine::PixelBuffer& regions = canvas->RegionTexture->pixelData();
    for (size_t i = 0; i < pixels.size(); ++i)
        if (regions[i] == region)
            pixels[i] = {255, 201, 60, 255};
    paint.PixelsChanged();
    MatchesReference("194-filled-2400x1080", testsupport::FreshFolder("-shots"));
}

TEST_F(PinseloInMainScene, ThePlanesDrawBetweenTheBoardAndThePanels) {
    ASSERT_TRUE(controller && canvas);
    ASSERT_TRUE(Load("194"));
    engine::Camera* screen = canvas->screenCameraController->GetComponent<engine::Camera>();
    ASSERT_TRUE(screen);
    // The gameplay board: a canvas the screen camera draws, below the planes.
    engine::GameObject& boardObject = engine::GameObject::CreateUI("Board");
    auto& board = boardObject.AddComponent<engine::Canvas>();
    board.SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    board.SetWorldCamera(screen);
    board.SetSortingOrder(-1);
    engine::AddUIObject(boardObject.transform(), "BoardImage", engine::Placement::Stretch())
        .AddComponent<engine::Image>()
        .SetColor({0.2f, 0.6f, 0.9f, 1});
    // A panel: an overlay canvas over everything.
    engine::GameObject& panelObject = engine::GameObject::CreateUI("Panel");
    panelObject.AddComponent<engine::Canvas>();
    engine::AddUIObject(panelObject.transform(), "PanelImage", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 800}})
        .AddComponent<engine::Image>()
        .SetColor({1, 0.5f, 0, 1});

    const engine::RenderTexture& frame = Frame();
    auto at = [&](int x, int y) { return frame.pixelData()[static_cast<size_t>(y) * frame.width() + x]; };
    EXPECT_EQ(at(640, 40), engine::Color32(51, 153, 230, 255));  // the board, outside the picture
    EXPECT_EQ(at(303, 567).r, 255);                              // the white paint over the board
    EXPECT_EQ(at(303, 567).b, 255);
    EXPECT_EQ(at(100, 400), engine::Color32(255, 128, 0, 255));  // the panel over the picture's left edge
}

// A popup template of the test's own: a screen object with an inactive child "Flash".
engine::GameObject& TestScreen(engine::Transform* parent) {
    engine::GameObject& screen = engine::GameObject::CreateUI("TestScreen", parent);
    engine::GameObject::CreateUI("Flash", &screen.transform()).SetActive(false);
    return screen;
}

TEST_F(PinseloInMainScene, PopupsAfterALoadOpenOnceAndOnlyWhenTheyExist) {
    ASSERT_TRUE(controller && canvas);
    for (const engine::Ref<engine::GameObject>& object :
         engine::GameObject::Find("InitController")->GetComponent<InitController>()->AllController)
        object->SetActive(true);
    runtime->Frame();
    StackManager* stack = StackManager::Instance.get();
    ASSERT_TRUE(stack);

    GameUIController::Show5ColorEvent = true;
    const testsupport::TemplateOverride patterns("Prefabs/UIScreens/NewPatternsAndStickerPopup", &TestScreen);
    const testsupport::TemplateOverride stylus("Prefabs/UIScreens/StylusPopUp", &TestScreen);
    ASSERT_TRUE(Load("195"));
    RunUntil([&] { return stack->GetPeekScreenName() == "NewPatternsAndStickerPopup"; }, std::chrono::seconds(30));
    EXPECT_EQ(stack->GetPeekScreenName(), "NewPatternsAndStickerPopup");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kShowNewColorsAndStickersPopup), 1);
    EXPECT_FALSE(GameUIController::Show5ColorEvent);
    EXPECT_EQ(stack->PeekScreen()->transform().parent(), &controller->GamePlayCanvas->transform());

    // A pen was seen: the stylus hint opens once for the blank sheet, and the new-content popup waits behind it.
    GameUIController::Show5ColorEvent = true;
    engine::PlayerPrefs::SetInt(game::prefs::kShowStylusPopup, 1);
    controller->CurrentModeType = "BlankSheet";
    controller->SelectedPictureId = -1;
    canvas->StartCoroutine(canvas->SetTexturedata(""));
    RunUntil([&] { return stack->GetPeekScreenName() == "StylusPopUp"; }, std::chrono::seconds(30));
    EXPECT_EQ(stack->GetPeekScreenName(), "StylusPopUp");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kShowStylusPopupBlankSheet), 1);
    EXPECT_TRUE(GameUIController::Show5ColorEvent);
}

TEST_F(PinseloInMainScene, LevelCompleteOpensThenTheCanvasAndThePanelGo) {
    ASSERT_TRUE(controller && canvas);
    for (const engine::Ref<engine::GameObject>& object :
         engine::GameObject::Find("InitController")->GetComponent<InitController>()->AllController)
        object->SetActive(true);
    runtime->Frame();
    StackManager* stack = StackManager::Instance.get();
    ASSERT_TRUE(stack);
    ASSERT_TRUE(Load("194"));
    const testsupport::TemplateOverride levelComplete("Prefabs/UIScreens/LevelComplete", &TestScreen);
    ASSERT_TRUE(stack->SpawnUIScreen("GamePlay", false, true));
    GamePlayUI* gameplay = GamePlayUI::Instance.get();
    ASSERT_TRUE(gameplay);
    engine::GameObject& panel = engine::GameObject::Create("TapToFillPanel");
    gameplay->currentGameMode = &panel;
    engine::Ref<engine::GameObject> panelRef = &panel;

    canvas->StartCoroutine(canvas->CallLevelCompleteAnimation());
    ASSERT_EQ(stack->GetPeekScreenName(), "LevelComplete");
    EXPECT_TRUE(stack->PeekScreen()->transform().Find("Flash")->gameObject().activeSelf());
    engine::GameObject* root = canvas->transform().parent() ? &canvas->transform().parent()->gameObject() : nullptr;
    ASSERT_TRUE(root);
    EXPECT_TRUE(root->activeSelf());
    RunUntil([&] { return !root->activeSelf(); }, std::chrono::seconds(30));
    EXPECT_FALSE(root->activeSelf());
    RunUntil([&] { return !panelRef; }, std::chrono::seconds(30));
    EXPECT_FALSE(panelRef);
}

}  // namespace

namespace {

// Paint pixel (x, y), counted from the paint's lower left, as a world point on the canvas.
engine::Vector2 WorldAt(const CanvasController& canvas, int x, int y) {
    const engine::Vector3 centre = canvas.transform().position();
    return {centre.x + static_cast<float>(x) + 0.5f - canvas.Width / 2,
            centre.y + static_cast<float>(y) + 0.5f - canvas.Height / 2};
}

}  // namespace

// The canvas's own painter on a loaded picture: a tap with the bucket fills exactly the tapped region, and a
// crayon stroke dragged across the picture's lines paints only inside the region it started in.
TEST_F(PinseloInMainScene, ATapFillsItsRegionAndAStrokeStaysInsideIt) {
    ASSERT_TRUE(controller && canvas);
    ASSERT_TRUE(Load("194"));
    ASSERT_TRUE(canvas->Painter);
    Pinselo::Tools::BrushPainter& painter = *canvas->Painter;
    const engine::PixelBuffer& regions = canvas->RegionTexture->pixelData();
    const engine::Color32 body = canvas->RegionTexture->GetPixel32(445, 592 - 420);  // the cat's body
    const engine::PixelBuffer before = canvas->PaintTexture()->pixelData();

    ASSERT_TRUE(painter.SelectBrush("Bucket"));
    painter.SetColor({1, 0.2f, 0.2f, 1});
    painter.Tap(WorldAt(*canvas, 445, 592 - 420));
    painter.Render();
    const engine::PixelBuffer& filled = canvas->PaintTexture()->pixelData();
    size_t inside = 0, changedOutside = 0;
    for (size_t i = 0; i < filled.size(); ++i) {
        if (regions[i] == body)
            inside += filled[i] == engine::Color32(255, 51, 51, 255) ? 1 : 0;
        else
            changedOutside += filled[i] == before[i] ? 0 : 1;
    }
    EXPECT_GT(inside, 1000u);
    EXPECT_EQ(changedOutside, 0u);

    // A stroke from the body out across the picture: only the body's pixels may change.
    const engine::PixelBuffer beforeStroke = canvas->PaintTexture()->pixelData();
    ASSERT_TRUE(painter.SelectBrush("Crayon"));
    painter.SetColor({0.2f, 0.4f, 1, 1});
    painter.SetSize(50);
    painter.BeginStroke(0, WorldAt(*canvas, 445, 592 - 420));
    for (int step = 1; step <= 30; ++step)
        painter.MoveStroke(0, WorldAt(*canvas, 445 + step * 12, 592 - 420));
    painter.EndStroke(0, WorldAt(*canvas, 445 + 30 * 12, 592 - 420));
    painter.Render();
    const engine::PixelBuffer& stroked = canvas->PaintTexture()->pixelData();
    size_t strokedInside = 0;
    changedOutside = 0;
    for (size_t i = 0; i < stroked.size(); ++i) {
        if (stroked[i] == beforeStroke[i])
            continue;
        if (regions[i] == body)
            ++strokedInside;
        else
            ++changedOutside;
    }
    EXPECT_GT(strokedInside, 100u);
    EXPECT_EQ(changedOutside, 0u);
}
