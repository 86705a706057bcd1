// The canvas's paint between loads: restoring or clearing it, where it is saved, the input area, the progress
// markers after a stroke, the mascot's timed encouragement, the popups after a load and the level-complete entry.
#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Graphics.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/CommonMode.h"
#include "game/canvas/GamePlayUI.h"
#include "game/canvas/LineConfig.h"
#include "game/canvas/PreferenceKeys.h"
#include "game/canvas/mascot/LionSpineAnimationController.h"
#include "game/canvas/pinselo/BackLayerController.h"
#include "game/canvas/pinselo/CanvasCameraController.h"
#include "game/canvas/pinselo/PictureSource.h"
#include "game/canvas/stylus/PreferenceKeys.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/preferences/PreferenceKeys.h"
#include "game/core/profiles/PreferenceKeys.h"
#include "game/core/save/FileWriter.h"
#include "game/core/screens/StackManager.h"

namespace fs = std::filesystem;
using engine::PlayerPrefs;

namespace {

// Without a controller the mode is empty, which matches none of the named modes, so callers fall
// through to their default branch.
std::string CurrentMode() {
    const GameUIController* controller = GameUIController::Instance.get();
    return controller ? controller->CurrentModeType : std::string();
}

// Adding 0.5 before the cast rounds to the nearest step instead of cutting off: 0.5 becomes 127.5,
// then 128. The clamp comes first because casting a float outside the byte's range is undefined.
engine::Color32 ToColor32(engine::Color c) {
    auto channel = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// The canvas object's parent (the "Pinselo" root) is active; for a canvas without a parent, its own object.
bool CanvasShown(const engine::Component& canvas) {
    const engine::Transform* parent = canvas.transform().parent();
    return parent ? parent->gameObject().activeInHierarchy() : canvas.gameObject().activeInHierarchy();
}

// A screen from its template, parented under the gameplay canvas; none (nothing opened) when the template is not
// built, so a one-time flag is only spent on a popup that really opened.
engine::GameObject* OpenPopupUnderGameplay(const std::string& screen) {
    StackManager* stack = StackManager::Instance.get();
    if (!stack || !engine::TemplateRegistry::Has("Prefabs/UIScreens/" + screen))
        return nullptr;
    engine::GameObject* popup = stack->SpawnUIScreen(screen, false, false);
    const GameUIController* controller = GameUIController::Instance.get();
    if (popup && controller && controller->GamePlayCanvas)
        popup->transform().SetParent(&controller->GamePlayCanvas->transform(), false);
    return popup;
}

}  // namespace

// --- paint ---------------------------------------------------------------------------------------------------

std::shared_ptr<engine::RenderTexture> CanvasController::PaintTexture() const {
    // Null until SetUpLayersAndRestore has made the back layer. The methods here that use the
    // paint test for this and do nothing, or report nothing painted.
    const ::BackLayerController* back = BackLayerController.get();
    return back ? back->RenderTexture : nullptr;
}

// Returns true only when a saved painting of the right size has reached the paint texture; every
// other outcome ends in ClearCanvs and false. RenderTextureSize and the back layer must be set up
// beforehand, as SetUpLayersAndRestore does, because the size check and the copy both depend on
// them.
bool CanvasController::LoadFromDiskOrClear() {
    const int width = static_cast<int>(RenderTextureSize.x), height = static_cast<int>(RenderTextureSize.y);
    if (!MyTemp || MyTemp->width() != width || MyTemp->height() != height)
        MyTemp = std::make_shared<engine::Texture2D>(width, height, engine::TextureFormat::RGB24);
    const GameUIController* controller = GameUIController::Instance.get();
    const std::shared_ptr<engine::RenderTexture> paint = PaintTexture();
    const std::string path = SaveFilePath();
    // A save of this picture still on its way to the disk lands first.
    if (!path.empty())
        game::WaitForWrites(path);
    std::error_code ec;
    // An id of -1 stands for a new blank or glow sheet, which SetTexturedata has just given the
    // next free number, so there is no earlier painting to look for.
    if (paint && controller && controller->SelectedPictureId != -1 && !path.empty() && fs::is_regular_file(path, ec)) {
        SetupTmpTextureSize();
        std::optional<std::vector<std::uint8_t>> bytes = engine::ReadFileBytes(path);
        engine::Status decoded = bytes ? tmpTexture2D->LoadImage(*bytes) : engine::Status::Fail("cannot be read");
        if (!decoded) {
            engine::Log::Error("CanvasController", "saved painting", path, "not restored:", decoded.error());
        } else if (tmpTexture2D->width() != width || tmpTexture2D->height() != height) {
            // A painting of another size would be stretched or cut: the picture starts clean instead.
            engine::Log::Error("CanvasController", "saved painting", path, "is", tmpTexture2D->width(), "x",
                               tmpTexture2D->height(), "not", width, "x", height, "; the canvas is cleared");
        } else if (engine::Status copied = engine::Graphics::CopyTexture(*tmpTexture2D, *paint); !copied) {
            engine::Log::Error("CanvasController", "saved painting", path, "not restored:", copied.error());
        } else {
            SetupTmpTextureSize();
            return true;
        }
        // LoadImage can leave tmpTexture2D with the size and format of the file. It is put back to
        // the paint's size and RGB24 on the failing paths as well as on success, so that the next
        // user finds it as expected.
        SetupTmpTextureSize();
    }
    ClearCanvs();
    return false;
}

// Fills the paint with the background colour first and then copies the mode's sheet over it. If
// there is no canvas camera, no sheet, or one that cannot be copied, the plain colour stays, so
// old strokes are gone in each case.
void CanvasController::ClearCanvs() {
    const std::shared_ptr<engine::RenderTexture> paint = PaintTexture();
    if (!paint)
        return;
    paint->Clear(ToColor32(DefaultBGColor));
    const ::CanvasCameraController* camera = CanvasCameraController.get();
    const std::shared_ptr<engine::Texture2D> sheet =
        camera ? (CurrentMode() == "GlowMode" ? camera->BlackTexture : camera->Whitetexture) : nullptr;
    if (!sheet)
        return;
    if (engine::Status copied = engine::Graphics::CopyTexture(*sheet, *paint); !copied)
        engine::Log::Warning("CanvasController",
                             "the sheet is not of the paint size; cleared to the background:", copied.error());
}

// The outline's size wins over the region map's. The result becomes the size of the paint and of
// the input area, and it is zero when neither texture has been set.
engine::Vector2 CanvasController::GetSize() const {
    if (OutlineTexture)
        return {static_cast<float>(OutlineTexture->width()), static_cast<float>(OutlineTexture->height())};
    if (RegionTexture)
        return {static_cast<float>(RegionTexture->width()), static_cast<float>(RegionTexture->height())};
    return {0, 0};
}

void CanvasController::SetupTmpTextureSize() {
    const int width = static_cast<int>(RenderTextureSize.x), height = static_cast<int>(RenderTextureSize.y);
    if (!tmpTexture2D)
        tmpTexture2D = std::make_shared<engine::Texture2D>(width, height, engine::TextureFormat::RGB24);
    else if (tmpTexture2D->width() != width || tmpTexture2D->height() != height ||
             tmpTexture2D->format() != engine::TextureFormat::RGB24)
        tmpTexture2D->Reinitialize(width, height, engine::TextureFormat::RGB24);
}

// --- input area ----------------------------------------------------------------------------------------------

bool CanvasController::isCoordWithinRect(engine::Vector2 point) const {
    // The point is tested at depth 0. Both areas made by SetInputBounds are centred there and have
    // some depth, so only x and y decide.
    return inputBounds.Contains({point.x, point.y, 0});
}

// Extents are half sizes measured from the centre. For a picture 1024 wide with a margin of 1000,
// the half width is (1024 + 1000) / 2 = 1012, which is 500 beyond each edge. TapToFill and
// ColorsByNumbers load with a margin of 0 and get 512, the picture itself. Width, Height and the
// margin must therefore be set before this is called.
void CanvasController::SetInputBounds(bool fixedArea) {
    inputBounds.center = {0, 0, 0};
    if (fixedArea)
        inputBounds.extents = {420, 290, 0.25f};
    else
        inputBounds.extents = {(Width + static_cast<float>(InputTresholdMargin)) / 2,
                               (Height + static_cast<float>(InputTresholdMargin)) / 2, 0.5f};
}

// --- save folders --------------------------------------------------------------------------------------------

std::string CanvasController::SaveDirectory() const {
    // Picks the folder by mode and progress, and creates it if needed, even when the caller only
    // wants to read. The order of the tests matters: sheets are matched before completion is
    // looked at, so a finished sheet stays in its own folder. SetTexturedata clears
    // Islevelcompleted before the restore, so a load normally looks among the pictures in
    // progress.
    const GameUIController* controller = GameUIController::Instance.get();
    const std::string mode = CurrentMode();
    const bool completed = controller && controller->Islevelcompleted;
    const fs::path root = GameUIController::PersistentPath();
    fs::path folder;
    if (mode == "BlankSheet")
        folder = root / GameUIController::blankSheetDirectoryname;
    else if (mode == "GlowMode")
        folder = root / GameUIController::glowDirectoryname;
    else if (completed)
        folder = root / (mode == "WaterWow" ? GameUIController::waterWowCompletedDirectoryname
                                            : GameUIController::CompletedImageDirectoryname);
    else if (mode == "WaterWow") {
        std::error_code ec;
        // A water picture with an image in the completed folder keeps using that folder, so
        // replaying it restores the finished painting and later saves replace it. The name is
        // checked before it is joined to the path, and an error while looking counts as not
        // finished.
        const bool finishedBefore =
            game::pinselo::IsPlainFileName(SelectedImageName) &&
            fs::exists(root / GameUIController::waterWowCompletedDirectoryname / (SelectedImageName + ".png"), ec);
        folder = root / (finishedBefore ? GameUIController::waterWowCompletedDirectoryname
                                        : GameUIController::waterWowDirectoryname);
    } else if (mode == "ColorsByNumbers")
        folder = root / GameUIController::colorBynumberDirectoryname;
    else
        folder = root / GameUIController::playedImageDirectoryname;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec)
        engine::Log::Error("CanvasController", "save folder", folder.string(), "cannot be made:", ec.message());
    return folder.string();
}

// An empty result means the picture's name cannot serve as a file name, and callers must test for
// it before touching the disk. Otherwise "Apple" in TapToFill gives Apple.png in the folder for
// played pictures, or in the completed one once the level is done. The outline texture is given
// the same name on the way.
std::string CanvasController::SaveFilePath() {
    if (!game::pinselo::IsPlainFileName(SelectedImageName))
        return {};
    if (OutlineTexture)
        OutlineTexture->SetName(SelectedImageName);
    return (fs::path(SaveDirectory()) / (SelectedImageName + ".png")).string();
}

// --- after a stroke ------------------------------------------------------------------------------------------

void CanvasController::DoSaveChangesToDisk() {
    const std::string lineMode = LineConfig ? LineConfig->settings->ModeType : std::string();
    engine::Log::Info("CanvasController", "Line: Mode Type: " + lineMode);
    if (GameUIController* controller = GameUIController::Instance.get())
        controller->SaveDataOfImages = true;
    if (lineMode == "WaterWow" && !IswaterWowModeimageCompleted)
        WaterRevealTest();
    if (lineMode == "FillColors" && IsSpineAnimCalled)
        UpdateFillMarkers(CountPaintedCells());
}

// Estimates how much is painted by shrinking the paint to 8 by 8 and counting the cells that are
// not white, so the result runs from 0 to 64. Each cell stands for a single texel: on a paint 1024
// wide the cells are 128 texels apart, and a thin stroke between the sampled points is not
// noticed.
int CanvasController::CountPaintedCells() {
    const std::shared_ptr<engine::RenderTexture> paint = PaintTexture();
    if (!paint)
        return 0;
    constexpr int kCells = 8;
    MydownscaledRT = engine::RenderTexture::GetTemporary(kCells, kCells);
    // The paint's point filter makes the blit take the texel nearest each cell's centre.
    engine::Graphics::Blit(*paint, MydownscaledRT.get());
    // MyTemp usually still has the full paint size from LoadFromDiskOrClear. That is enough here,
    // since only an 8 by 8 corner of it is written and read.
    if (!MyTemp || MyTemp->width() < kCells || MyTemp->height() < kCells)
        MyTemp = std::make_shared<engine::Texture2D>(kCells, kCells, engine::TextureFormat::RGB24);
    // ReadPixels reads from the active target, so the small texture has to be made active for the
    // read. The previous target is put back before the small one is released; otherwise later
    // drawing would go to a texture already returned to the pool.
    const std::shared_ptr<engine::RenderTexture> previous = engine::Graphics::explicitActiveTarget();
    engine::Graphics::SetActiveTarget(MydownscaledRT);
    MyTemp->ReadPixels(engine::Rect{0, 0, kCells, kCells}, 0, 0);
    engine::Graphics::SetActiveTarget(previous);
    engine::RenderTexture::ReleaseTemporary(MydownscaledRT);
    MydownscaledRT.reset();

    int painted = 0;
    for (int y = 0; y < kCells; ++y)
        for (int x = 0; x < kCells; ++x) {
            const engine::Color c = MyTemp->GetPixel(x, y);
            // Squared distance from opaque white. One 8-bit step in one channel is (1/255)², about
            // 0.000015, far above the limit of 1e-10, so the faintest tint counts and only float
            // rounding is ignored. Areas painted pure white count as unpainted.
            const float d =
                (c.r - 1) * (c.r - 1) + (c.g - 1) * (c.g - 1) + (c.b - 1) * (c.b - 1) + (c.a - 1) * (c.a - 1);
            if (d >= 1e-10f)
                ++painted;
        }
    return painted;
}

// Turns the cell count into one-time praise. A count of 15 adds marker 11 and plays the sound; 18
// finds the marker already there and stays silent; 25 lies between brackets and changes nothing.
// The brackets do not overlap, so one call handles at most one of them, and a jump from 5 to 35
// adds only 33.
void CanvasController::UpdateFillMarkers(int count) {
    struct Bracket {
        int low, high, marker;
    };
    static constexpr Bracket kBrackets[] = {{11, 20, 11}, {31, 40, 33}, {51, 60, 55}};
    const CommonMode* panel = CommonMode::Instance.get();
    const bool erasing = panel && panel->IsEraserButtonActive();
    for (const Bracket& bracket : kBrackets) {
        if (count < bracket.low || count > bracket.high)
            continue;
        auto found = std::find(FillColorRatio.begin(), FillColorRatio.end(), bracket.marker);
        // With the eraser active, a count inside a bracket takes its marker away, so painting back
        // into that range is praised again.
        if (erasing) {
            if (found != FillColorRatio.end())
                FillColorRatio.erase(found);
        } else if (found == FillColorRatio.end()) {
            FillColorRatio.push_back(bracket.marker);
            if (LionSpineAnimationController* mascot = LionSpineAnimationController::Instance.get())
                mascot->CallMotivationSound();
        }
    }
}

// --- encouragement -------------------------------------------------------------------------------------------

void CanvasController::StopStartLionAnimation() {
    IsPositiveWordCalled = false;
    CancelInvoke("ShowLionAnim");
    if (CanvasShown(*this))
        InvokeRepeating("ShowLionAnim", 18, 18, [this] { ShowLionAnim(); });
}

void CanvasController::ShowLionAnim() {
    // Checked again on each tick, because the canvas may have been hidden or encouragement
    // switched off since the timer was started. The tick is then skipped but the timer keeps
    // running.
    if (!CanvasShown(*this) || !IsSpineAnimCalled)
        return;
    // Records that the mascot has been called up, which is how CancelLionAnimInvoking knows there
    // is a lion canvas to put away.
    IsPositiveWordCalled = true;
    if (LionSpineAnimationController* mascot = LionSpineAnimationController::Instance.get())
        mascot->ShowingLionAnimforMotivationSound(0);
}

// Stops the timer in every case, but touches the mascot's canvases only if a showing has taken
// place or force is set. With force alone, only the first of the two calls is made. The flag is
// cleared last because both tests read it.
void CanvasController::CancelLionAnimInvoking(bool force) {
    if (IsPositiveWordCalled || force) {
        if (GamePlayUI* gameplay = GamePlayUI::Instance.get()) {
            gameplay->DisableTikkoCanvas(true, true);
            if (IsPositiveWordCalled)
                gameplay->DisableLionCanvas(false, false, false);
        }
    }
    IsPositiveWordCalled = false;
    CancelInvoke("ShowLionAnim");
}

// --- popups after a load -------------------------------------------------------------------------------------

void CanvasController::SpawnStylus() {
    const std::string mode = CurrentMode();
    std::string key;
    if (mode == "BlankSheet" || mode == "FillColors" || mode == "WaterWow")
        key = game::prefs::ShowStylusPopupKey(mode);
    if (!key.empty() && PlayerPrefs::GetInt(game::prefs::kShowStylusPopup) == 1 && PlayerPrefs::GetInt(key) == 0) {
        if (OpenPopupUnderGameplay("StylusPopUp"))
            PlayerPrefs::SetInt(key, 1);
    }
    SpawnNewColorsPopup();
}

void CanvasController::SpawnNewColorsPopup() {
    const StackManager* stack = StackManager::Instance.get();
    if (stack && stack->GetPeekScreenName() == "StylusPopUp")
        return;
    const std::string mode = CurrentMode();
    if (mode != "BlankSheet" && mode != "TapToFill" && mode != "FillColors")
        return;
    // Meant for returning users: the event must be on and the popup not yet recorded as shown.
    // Both marks are changed only after it has opened, so a load that could not open it leaves the
    // next one free to try.
    if (PlayerPrefs::GetInt(game::prefs::kIsNewUser) == 1 || !GameUIController::Show5ColorEvent ||
        PlayerPrefs::GetInt(game::prefs::kShowNewColorsAndStickersPopup) != 0)
        return;
    if (!OpenPopupUnderGameplay("NewPatternsAndStickerPopup"))
        return;
    engine::Log::Info("CanvasController", "NewColorsPopup :" + mode);
    GameUIController::Show5ColorEvent = false;
    PlayerPrefs::SetInt(game::prefs::kShowNewColorsAndStickersPopup, 1);
}

// --- level complete ------------------------------------------------------------------------------------------

engine::Routine CanvasController::CallLevelCompleteAnimation() {
    // Does nothing when no screen is open or when LevelComplete is already on top, so a repeated
    // call does not stack a second one.
    StackManager* stack = StackManager::Instance.get();
    if (!stack || !stack->PeekScreen() || stack->GetPeekScreenName() == "LevelComplete")
        co_return;
    if (engine::GameObject* screen = stack->SpawnUIScreen("LevelComplete", false, true))
        if (engine::Transform* flash = screen->transform().Find("Flash"))
            flash->gameObject().SetActive(true);
    co_await engine::WaitForSeconds(0.5f);
    // Hiding the canvas ends this routine, so the panel's removal is timed by the central controller.
    if (GameUIController* controller = GameUIController::Instance.get())
        controller->Invoke("DestroyCurrentGameMode", 0.25f, [] {
            // The gameplay screen is looked up when the timer fires rather than captured now,
            // since it may be gone by then. With the half-second wait before it, the panel is
            // removed about 0.75 seconds after the level-complete screen opens.
            if (GamePlayUI* gameplay = GamePlayUI::Instance.get(); gameplay && gameplay->currentGameMode)
                engine::Destroy(gameplay->currentGameMode.get());
        });
    // Hiding the parent also makes CanvasShown false, so ShowLionAnim does nothing from here on
    // and StopStartLionAnimation starts no new timer until the canvas is shown again.
    if (engine::Transform* parent = transform().parent())
        parent->gameObject().SetActive(false);
}
