// The canvas's picture load: the mode's help state, the picture source (help picture, blank or glow sheet, built-in
// or pack picture), the outline and region map, then layers, cameras, undo history and the saved painting.
#include <string>
#include <string_view>

#include "engine/content/Bundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Resources.h"
#include "game/canvas/CameraSizeHandler.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/GamePlayUI.h"
#include "game/canvas/PreferenceKeys.h"
#include "game/canvas/input/ScreenCameraController.h"
#include "game/canvas/mascot/LionSpineAnimationController.h"
#include "game/canvas/pinselo/BackLayerController.h"
#include "game/canvas/pinselo/CanvasCameraController.h"
#include "game/canvas/pinselo/CanvasPlane.h"
#include "game/canvas/pinselo/OutlineLayerController.h"
#include "game/canvas/pinselo/PictureSource.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/screens/StackManager.h"
#include "game/flow/BundleImageHandler.h"
#include "game/menu/PreferenceKeys.h"

using engine::PlayerPrefs;
using PinseloPro::Vectrine::ImportResult;

namespace {

const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kBlack{0, 0, 0, 1};

// The preference that says a mode's first-use help was finished; empty for modes without such a help.
std::string HelpKey(const std::string& mode) {
    if (mode == "TapToFill")
        return std::string(game::prefs::kTapToFillModeHelp);
    if (mode == "FillColors")
        return std::string(game::prefs::kFillColorModeHelp);
    if (mode == "ColorsByNumbers")
        return std::string(game::prefs::kColorByNumberModeHelp);
    if (mode == "WaterWow")
        return std::string(game::prefs::kWaterWowModeHelp);
    return {};
}

// Encouragement is on once the mode's help (and, where the mode has them, the general hints) are finished.
bool EncouragementAllowed(const std::string& mode, bool helpPending) {
    const bool hintsFinished = PlayerPrefs::GetInt(game::prefs::kIsModeHelpFinish) == 1 &&
                               PlayerPrefs::GetInt(game::prefs::kIsObjectSizeHelpFinish) == 1;
    if (mode == "WaterWow" || mode == "ColorsByNumbers")
        return PlayerPrefs::GetInt(HelpKey(mode)) == 1;
    if (mode == "GlowMode")
        return PlayerPrefs::GetInt(game::prefs::kGlowModeHelp) == 1;
    if (mode == "BlankSheet")
        return PlayerPrefs::GetInt(game::prefs::kBlankSheetModeHelp) == 1 && hintsFinished;
    if (mode == "FillColors")
        return PlayerPrefs::GetInt(game::prefs::kFillColorModeHelp) == 1 && hintsFinished;
    if (mode == "TapToFill")
        return PlayerPrefs::GetInt(game::prefs::kIsModeHelpFinish) == 1 && !helpPending;
    return false;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get())
        o->SetActive(active);
}

// A new sheet's number: the stored counter (1 on a fresh store) plus one, stored back.
int NextSheetNumber(std::string_view key) {
    const int number = PlayerPrefs::GetInt(key, 1) + 1;
    PlayerPrefs::SetInt(key, number);
    return number;
}

}  // namespace

void CanvasController::FailLoad(const std::string& why) {
    OutlineResult = ImportResult::Failed;
    OutlineFailure = why;
    engine::Log::Error("CanvasController", "picture not loaded:", why);
    SelectedImageName.clear();
}

engine::Routine CanvasController::SetTexturedata(std::string /*ModeType*/) {
    const unsigned load = ++loadNumber_;
    GameUIController* controller = GameUIController::Instance.get();
    const std::string mode = controller ? controller->CurrentModeType : std::string();

    // 1. Reset: no textures until the new picture has them (the rainbow waits for the region map). A save asked
    // for while no picture was named (Next after the level-complete screen read the old one) holds the old
    // painting: it must not land under the new picture's name and come back as its start.
    if (controller && SelectedImageName.empty())
        controller->SaveDataOfImages = false;
    OutlineTexture.reset();
    RegionTexture.reset();
    OutlineResult = ImportResult::Pending;
    OutlineFailure.clear();
    IsSpineAnimCalled = false;
    IswaterWowModeimageCompleted = false;
    IsDoSaveChangesCalled = false;
    if (engine::Transform* parent = transform().parent())
        if (engine::Transform* leftover = parent->Find("image_complete_water"))
            engine::Destroy(&leftover->gameObject());
    SetActive(mask, false);

    // 2. Help state of the mode.
    const std::string helpKey = HelpKey(mode);
    const int helpFlag = helpKey.empty() ? 1 : PlayerPrefs::GetInt(helpKey);
    if (!helpKey.empty() && helpFlag == 0) {
        IsHelpPending = true;
        SetActive(mask, mode == "WaterWow");
    } else if (EncouragementAllowed(mode, IsHelpPending)) {
        IsSpineAnimCalled = true;
        if (LionSpineAnimationController* mascot = LionSpineAnimationController::Instance.get();
            mascot && mode == "WaterWow")
            mascot->ResetCount();
        SetActive(mask, true);
        StopStartLionAnimation();
    } else {
        CancelLionAnimInvoking(false);
    }

    // 3. Buttons, completion flag, input margin.
    if (GamePlayUI* gameplay = GamePlayUI::Instance.get())
        gameplay->EnableGameplayButtons(true);
    if (controller)
        controller->Islevelcompleted = false;
    InputTresholdMargin = (mode == "TapToFill" || mode == "ColorsByNumbers") ? 0 : 1000;

    // 4-5. The picture. An index outside the picture list (and -1) has no picture: the load fails at once in
    // ChoosePicture instead of leaving the rainbow waiting for a region map.
    const int pictureId = controller ? controller->SelectedPictureId : 0;
    if (mode == "BlankSheet" || mode == "GlowMode") {
        IsHelpPending = false;
        const bool blank = mode == "BlankSheet";
        SVGAsset =
            engine::Resources::LoadText(blank ? "SVGOtherMode/White.svg" : "SVGOtherMode/black.svg").value_or("");
        DefaultBGColor = blank ? kWhite : kBlack;
        const std::string prefix = blank ? "BlankImg_" : "GlowImg_";
        const int number = pictureId == -1
                               ? NextSheetNumber(blank ? game::prefs::kBlankImageId : game::prefs::kGlowImageId)
                               : pictureId;
        SelectedImageName = prefix + std::to_string(number);
        ::CanvasCameraController* camera = CanvasCameraController.get();
        std::shared_ptr<engine::Texture2D> sheet =
            camera ? (blank ? camera->Whitetexture : camera->BlackTexture) : nullptr;
        if (!sheet) {
            FailLoad("the canvas camera has no " + std::string(blank ? "white" : "black") + " sheet");
            co_return;
        }
        OutlineTexture = sheet;
        RegionTexture = sheet;
        OutlineResult = ImportResult::Done;
        if (OutlineLayerController)
            OutlineLayerController->gameObject().SetActive(false);
    } else {
        if (!ChoosePicture(mode, helpFlag))
            co_return;
        if (mode == "WaterWow") {
            // 7. Two images instead of SVG text, through the water-reveal set-up.
            if (!waterWowSetUp) {
                FailLoad("the water-reveal set-up is not connected");
                co_return;
            }
            co_await waterWowSetUp(*this);
            if (load != loadNumber_)
                co_return;
        } else {
            // 8. Outline render and region map (seeded from the number layout in colour by numbers).
            if (mode == "ColorsByNumbers")
                ReadjsonFile(SelectedImageName);
            co_await BuildPicture(mode);
            if (load != loadNumber_)
                co_return;
            if (!RegionTexture) {
                // BuildPicture has logged why; the picture is not this canvas's any more.
                if (OutlineResult == ImportResult::Pending || OutlineResult == ImportResult::Done)
                    OutlineResult = ImportResult::Failed;
                SelectedImageName.clear();
                co_return;
            }
        }
    }

    // 9. The region map of a picture whose images arrive later.
    if (!RegionTexture) {
        co_await engine::WaitUntil([this, load] {
            return RegionTexture || load != loadNumber_ || OutlineResult == ImportResult::Failed ||
                   OutlineResult == ImportResult::Cancelled;
        });
        if (load != loadNumber_ || !RegionTexture) {
            SelectedImageName.clear();
            co_return;
        }
    }

    // 10. Layers, cameras, undo history, the saved painting.
    SetUpLayersAndRestore(mode);

    // 11. Memory, then the stylus and new-content popups a frame later.
    Invoke("ClearGC", 0, [] {
        if (StackManager* stack = StackManager::Instance.get())
            stack->ReleaseAllMemeory();
    });
    co_await engine::NextFrame();
    Invoke("SpawnStylus", 0, [this] { SpawnStylus(); });
}

bool CanvasController::ChoosePicture(const std::string& mode, int helpFlag) {
    IsHelpPending = false;
    DefaultBGColor = kWhite;
    GameUIController* controller = GameUIController::Instance.get();
    std::string name;
    std::string builtIn;  // resource path of a help picture
    if (mode == "TapToFill" && helpFlag == 0 && PlayerPrefs::GetInt(game::prefs::kChristmasMode) != 1) {
        name = "Apple";
        builtIn = "SVGOtherMode/Apple.svg";
    } else if (mode == "FillColors" && helpFlag == 0) {
        name = "Airballoon 1";
        builtIn = "ColorByNumber/Airballoon 1.svg";
    } else if (mode == "ColorsByNumbers" && helpFlag == 0) {
        name = "Ball 1";
        builtIn = "ColorByNumber/Ball 1.svg";
    } else {
        const int id = controller ? controller->SelectedPictureId : -1;
        const int count = controller ? static_cast<int>(controller->PictureNameList.size()) : 0;
        if (id < 0 || id >= count) {
            FailLoad("picture index " + std::to_string(id) + " is outside the " + std::to_string(count) +
                     " pictures of " + mode);
            return false;
        }
        name = controller->PictureNameList[static_cast<size_t>(id)];
    }
    if (!game::pinselo::IsPlainFileName(name)) {
        FailLoad("picture name \"" + name + "\" is not a plain file name");
        return false;
    }

    if (mode == "WaterWow") {
        SelectedImageName = name;
        return true;  // the water-reveal set-up loads its own images
    }
    std::optional<std::string> svg;
    if (!builtIn.empty()) {
        svg = engine::Resources::LoadText(builtIn);
    } else {
        const bool pack = game::pinselo::IsPackPicture(name, mode);
        engine::Log::Info("CanvasController", "BundleImage", pack ? "True" : "False");
        if (pack) {
            std::shared_ptr<const engine::Bundle> bundle =
                BundleImageHandler::ReturnBundleBasedOnNameImageName(name, mode);
            if (!bundle) {
                // The old picture's SVG text must not be loaded under the new name.
                FailLoad("the pack of picture " + name + " is not loaded");
                return false;
            }
            svg = bundle->LoadText(game::pinselo::PackAssetName(bundle->name(), mode, name));
        } else if (std::optional<std::string> path = game::pinselo::BuiltInPicturePath(name, mode)) {
            svg = engine::Resources::LoadText(*path);
        }
    }
    if (!svg) {
        engine::Log::Error("CanvasController", "SelectedImageName is null");
        FailLoad("picture " + name + " has no SVG text");
        return false;
    }
    SVGAsset = std::move(*svg);
    SelectedImageName = name;
    return true;
}

void CanvasController::SetUpLayersAndRestore(const std::string& mode) {
    OutlineTexture->SetName(SelectedImageName);
    RegionTexture->SetName(SelectedImageName);
    const engine::Vector2 size = GetSize();
    Width = size.x;
    Height = size.y;
    SetInputBounds(false);
    RenderTextureSize = size;
    SetupTmpTextureSize();

    const bool sheet = mode == "GlowMode" || mode == "BlankSheet";
    if (!BackLayerController) {
        engine::GameObject& back = engine::GameObject::Create("BackLayer", &transform());
        back.SetLayer(game::pinselo::kPlaneRenderLayer);
        back.transform().SetLocalPosition({0, 0, BackLayerOffset});
        auto& layer = back.AddComponent<::BackLayerController>();
        BackLayerController = &layer;
        layer.Init(*this);
    } else {
        BackLayerController->Resize();
    }
    if (!OutlineLayerController) {
        engine::GameObject& outline = engine::GameObject::Create("Outline", &transform());
        outline.SetLayer(game::pinselo::kPlaneRenderLayer);
        auto& layer = outline.AddComponent<::OutlineLayerController>();
        OutlineLayerController = &layer;
        layer.Init(*this);
    } else {
        OutlineLayerController->Resize();
    }
    engine::GameObject& outline = OutlineLayerController->gameObject();
    outline.transform().SetLocalPosition({0, 0, sheet ? 0.0f : OutlineLayerOffset});
    outline.SetActive(!sheet);

    if (::CanvasCameraController* camera = CanvasCameraController.get())
        camera->Init(*this);
    else
        engine::Log::Error("CanvasController", "the canvas has no canvas camera; brush strokes have nowhere to go");
    if (CameraSizeHandler* fit = CameraSizeHandler::Instance.get())
        fit->setUpScreenCameraSize();
    if (!UndoManager)
        UndoManager = std::make_unique<::UndoManager>(*this, HistorySize);
    else
        UndoManager->Reinit(RenderTextureSize);

    const bool restored = LoadFromDiskOrClear();
    engine::Log::Info("CanvasController", "picture", SelectedImageName, restored ? "restored" : "cleared");
    BindPainter();
    if (ScreenCameraController* input =
            screenCameraController ? screenCameraController->GetComponent<ScreenCameraController>() : nullptr) {
        input->SetUpCameraSize();
        input->ClearTouchList();
    }
    if (onPictureReady)
        onPictureReady(*this);
}
