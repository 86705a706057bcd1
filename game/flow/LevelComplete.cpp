#include "game/flow/LevelComplete.h"

#include <filesystem>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIPlacement.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/GamePlayUI.h"
#include "game/canvas/capture/CameraScript.h"
#include "game/canvas/mascot/LionSpineAnimationController.h"
#include "game/core/audio/BackgroundMusicController.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"
#include "game/core/keyboard/nextbuttonHiglight.h"
#include "game/core/save/FileWriter.h"
#include "game/core/screens/StackManager.h"
#include "game/core/ui/ScreenKit.h"
#include "game/core/ui/ScreenPress.h"
#include "game/flow/ArtGalleryButton.h"
#include "game/flow/CloseRingEnds.h"
#include "game/flow/MainMenuUnderCanvas.h"
#include "game/flow/PreferenceKeys.h"
#include "game/flow/Slerp_PicturetoartGallery.h"
#include "game/flow/saved/SavedPictureLook.h"

using game::FindCloseRingEnds;
using game::LeaveForMainMenu;
using game::MainMenuUnderCanvasActive;
using game::ScreenPress;

namespace {

constexpr const char* kLabel = "LevelComplete";

bool HelpDone() {
    return engine::PlayerPrefs::GetInt(game::prefs::kArtGalleryHelp, 0) != 0;
}

// The finished colour-rain picture shows on this screen once captured; its game screen goes out of sight (it is
// destroyed when the child leaves or moves on to the next picture).
void HideColorRainScreen() {
    const GameUIController* controller = GameUIController::Instance.get();
    engine::Transform* screen =
        controller && controller->UICanvas ? controller->UICanvas->transform().Find("ColorRainMode") : nullptr;
    if (screen)
        screen->gameObject().SetActive(false);
}

}  // namespace

std::string LevelComplete::Mode() const {
    GameUIController* controller = GameUIController::Instance.get();
    return controller ? controller->CurrentModeType : std::string();
}

void LevelComplete::OnEnable() {
    // Until the hint's gallery button is pressed the gate stays closed; the main sequence reopens it when the
    // hint cannot show, so the child is never left without Next and back.
    if (HelpDone())
        InputController::Instance()->DisableInputForDelay(6.0f);
    else
        InputController::Instance()->DisableInput();
    if (!subscribed_) {
        nextListener_ = GamePlayUI::OnNextClickedEvent.Subscribe([this] { OnNextButtonClicked(); }, this);
        subscribed_ = true;
    }
    StartCoroutine(PlayClip());
    if (GamePlayUI* gameplay = GamePlayUI::Instance.get(); gameplay && gameplay->ArtGalleryButton) {
        ArtGalleryButton = gameplay->ArtGalleryButton;
        LiftGalleryButton();
    }
    if (Mode() != "WaterWow")
        Invoke("EnableArtGalleryButton", 3.5f, [this] { EnableArtGalleryButton(); });
}

void LevelComplete::OnDisable() {
    GamePlayUI::OnNextClickedEvent.UnsubscribeOwner(this);
    subscribed_ = false;
    EndHint();
    if (engine::GameObject* gallery = ArtGalleryButton.get())
        gallery->SetActive(false);
    LeaveFocusRing();
    ReturnGalleryButton();
}

void LevelComplete::LiftGalleryButton() {
    engine::GameObject* gallery = ArtGalleryButton.get();
    engine::RectTransform* rect = gallery ? gallery->rectTransform() : nullptr;
    if (!rect || gallery->transform().parent() == &transform())
        return;
    // The board lives on the background's canvas, under the paper and the top bar: while this screen is up it is
    // drawn (and pressed) on this screen, over the dimming of the hint, until it goes back in OnDisable.
    liftedFrom_ = gallery->transform().parent() ? &gallery->transform().parent()->gameObject() : nullptr;
    liftedPlacement_ = engine::Placement{rect->anchorMin(), rect->anchorMax(), rect->pivot(), rect->anchoredPosition(),
                                         rect->sizeDelta()};
    gallery->SetActive(false);  // shown at EnableArtGalleryButton
    gallery->transform().SetParent(&transform(), false);
    gallery->transform().SetAsLastSibling();
    engine::Place(*gallery, engine::Placement{
                                {0.5f, 1}, {0.5f, 1}, liftedPlacement_.pivot, kGalleryButtonAt, liftedPlacement_.size});
}

void LevelComplete::ReturnGalleryButton() {
    engine::GameObject* gallery = ArtGalleryButton.get();
    engine::GameObject* home = liftedFrom_.get();
    // Once this screen's tree is being destroyed the board goes with it; its background makes a new one when
    // it is next shown.
    if (gallery && home && !gallery->pendingDestroy() && gallery->transform().parent() == &transform()) {
        gallery->transform().SetParent(&home->transform(), false);
        engine::Place(*gallery, liftedPlacement_);
    }
    liftedFrom_ = nullptr;
}

void LevelComplete::Start() {
    StartCoroutine(MainSequence());
}

engine::Routine LevelComplete::PlayClip() {
    co_await engine::WaitForSeconds(0.5f);
    if (BackgroundMusicController* music = BackgroundMusicController::Instance.get())
        music->GoodJobBackgroundMusic();
}

std::shared_ptr<engine::Texture2D> LevelComplete::GetSpriteFromPersistantPath(const std::string& imgName) const {
    const std::filesystem::path folder = engine::Application::persistentDataPath() / DirName;
    const std::filesystem::path file = folder / (imgName + ".png");
    std::error_code error;
    if (imgName.empty() || !std::filesystem::is_directory(folder, error) || !std::filesystem::exists(file, error))
        return nullptr;
    auto bytes = engine::ReadFileBytes(file);
    if (!bytes) {
        engine::Log::Error(kLabel, "the finished picture cannot be read:", file.string());
        return nullptr;
    }
    auto texture = engine::Texture2D::Create(890, 592);
    if (engine::Status read = texture->LoadImage(*bytes); !read.ok()) {
        engine::Log::Error(kLabel, "the finished picture is not a PNG:", file.string(), read.error());
        return nullptr;
    }
    return texture;
}

engine::Routine LevelComplete::ShowWhenSaved(std::string imgName, std::string mode) {
    // The picture may still be on its way to the disk: the board shows what it holds until the writer signals
    // that the save has landed, and the sequence goes on meanwhile.
    const std::filesystem::path file = engine::Application::persistentDataPath() / DirName / (imgName + ".png");
    game::AwaitWrites saved(game::WhenWritten(file));
    if (engine::Status landed = co_await saved; !landed.ok())
        engine::Log::Warning(kLabel,
                             "the finished picture's save failed, the board shows the file as it is:", file.string(),
                             landed.error());
    auto picture = GetSpriteFromPersistantPath(imgName);
    if (!picture || !RegionImg)
        co_return;
    // The file holds the paint alone; the board shows it with its outline, as the canvas did.
    if (!mode.empty())
        if (engine::Status lines = game::savedpicture::ShowAsOnCanvas(*picture, imgName, mode); !lines)
            engine::Log::Error(kLabel, "the finished picture shows without its outline:", lines.error());
    RegionImg->SetTexture(picture);
}

engine::Routine LevelComplete::MainSequence() {
    const std::string mode = Mode();
    DirName = mode == "WaterWow" ? GameUIController::waterWowCompletedDirectoryname
                                 : GameUIController::CompletedImageDirectoryname;
    if (mode == "ColorPages") {
        // The page was captured and saved when its Next was pressed: its picture is shown as saved.
        DirName = GameUIController::colorPagesDirectoryName;
        if (const GameUIController* controller = GameUIController::Instance.get(); controller && RegionImg)
            StartCoroutine(ShowWhenSaved(controller->SelectedColorPagesImageName, {}));
    } else if (mode == "ColorRain") {
        // The capture camera draws the board copy the game made; it saves the picture into the gallery too.
        CameraScript& camera = CameraScript::Ensure();
        camera.CapturedScreen_Obj = GameUIController::ColorRainCapturedBoard();
        if (auto picture = camera.CaptureFinalImageForColorRainMode(); picture && RegionImg)
            RegionImg->SetTexture(picture);
    } else {
        GameUIController* controller = GameUIController::Instance.get();
        MyCanvas = controller ? controller->PinseloCanvas : engine::Ref<CanvasController>();
        if (CanvasController* canvas = MyCanvas.get()) {
            if (RegionImg)
                StartCoroutine(ShowWhenSaved(canvas->SelectedImageName, mode));
            canvas->SelectedImageName.clear();
        }
    }
    co_await engine::WaitForSeconds(0.5f);  // the capture is drawn and read back by now
    if (mode == "ColorRain")
        HideColorRainScreen();
    if (engine::GameObject* board = MainBoard.get()) {
        board->SetActive(true);
        board->transform().SetLocalScale({0.6f, 0.6f, 1});
        engine::tween::Scale(board->transform(), 1.0f, 0.35f).SetEase(engine::Ease::OutBack);
    }
    co_await engine::WaitForSeconds(2.0f);
    if (mode != "WaterWow")
        StartFlyer();
    if (LionSpineAnimationController* mascot = LionSpineAnimationController::Instance.get())
        mascot->PlayLionAnimOnLevelComplete();
    co_await engine::WaitForSeconds(3.8f);
    if (GamePlayUI* gameplay = GamePlayUI::Instance.get())
        gameplay->OnNextButtonEnable();
    if (mode == "WaterWow") {
        InputController::Instance()->EnableInput();
    } else if (!HelpDone() && !SpwanHelpContent()) {
        engine::Log::Warning(kLabel, "no gallery hint could show; the gate opens");
        InputController::Instance()->EnableInput();
    }
}

void LevelComplete::StartFlyer() {
    engine::GameObject* source = objPictureCompleted.get();
    engine::GameObject* board = MainBoard.get();
    engine::GameObject* gallery = ArtGalleryButton.get();
    if (!source || !board || !gallery) {
        engine::Log::Info(kLabel, "no gallery button to fly to; the picture stays on its board");
        return;
    }
    // The copy is built from the frame's art and the picture's texture, above the board.
    engine::RectTransform* from = source->rectTransform();
    engine::GameObject& copyObject = engine::AddUIObject(
        *board, "PictureFlyer", engine::Placement::Centre(from ? from->sizeDelta() : engine::Vector2{500, 346}));
    engine::GameObject* copy = &copyObject;
    game::screenkit::Art(copyObject, "Art/Rewards/PictureFrame").SetRaycastTarget(false);
    engine::GameObject* image = nullptr;
    if (engine::RawImage* picture = RegionImg.get()) {
        image = &engine::AddUIObject(copyObject, "Image", engine::Placement::Centre({370, 246}));
        auto& raw = image->AddComponent<engine::RawImage>();
        raw.SetTexture(picture->texture());
        raw.SetRaycastTarget(false);
    }
    if (engine::RectTransform* rect = copy->rectTransform())
        rect->SetAnchoredPosition(from ? from->anchoredPosition() : engine::Vector2{});
    copy->transform().SetLocalScale({0.95f, 0.95f, 1});
    copy->SetActive(true);
    auto& flight = copy->AddComponent<Slerp_PicturetoartGallery>();
    // A short wobble on the board, then the arc into the button.
    engine::Transform& t = copy->transform();
    engine::tween::Scale(t, 1.0f, 0.2f);
    engine::Sequence wobble = engine::tween::NewSequence();
    wobble.Append(engine::tween::LocalRotate(t, {1, 1, 2}, 0.2f))
        .Append(engine::tween::LocalRotate(t, {1, 1, -2}, 0.2f))
        .Append(engine::tween::LocalRotate(t, {1, 1, 1}, 0.2f))
        .Append(engine::tween::LocalRotate(t, {1, 1, 0}, 0.2f))
        .AppendCallback([flyer = engine::Ref<Slerp_PicturetoartGallery>(&flight),
                         from = engine::Ref<engine::GameObject>(source), to = engine::Ref<engine::GameObject>(gallery),
                         picture = engine::Ref<engine::GameObject>(image), glitter = GlitterSound] {
            Slerp_PicturetoartGallery* f = flyer.get();
            if (!f || !from || !to)
                return;
            f->startAnimation(CentreOf(*from), CentreOf(*to), &f->gameObject(), picture.get(), to.get(), glitter,
                              kFlightSeconds);
        });
}

engine::Vector3 LevelComplete::CentreOf(const engine::GameObject& object) {
    const engine::RectTransform* rect = object.rectTransform();
    if (!rect)
        return object.transform().position();
    const engine::Rect r = rect->rect();
    return object.transform().TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
}

void LevelComplete::EnableArtGalleryButton() {
    engine::GameObject* gallery = ArtGalleryButton.get();
    if (!gallery)
        return;
    gallery->SetActive(true);
    if (ScreenPress::KeyboardMode())
        JoinFocusRing();
}

ExplicitKeyboardNavigation* LevelComplete::CloseNavigator() {
    const GameUIController* controller = GameUIController::Instance.get();
    engine::GameObject* close = controller ? controller->gameplayCloseTransform_UI.get() : nullptr;
    if (!close || !close->activeInHierarchy())
        return nullptr;
    return close->GetComponent<ExplicitKeyboardNavigation>();
}

void LevelComplete::JoinFocusRing() {
    ExplicitKeyboardNavigation* navigator = CloseNavigator();
    engine::GameObject* gallery = ArtGalleryButton.get();
    engine::Selectable* board = gallery ? gallery->GetComponent<engine::Selectable>() : nullptr;
    if (!navigator || !board)
        return;
    const auto [undo, next] = FindCloseRingEnds(*navigator);
    // Up from Undo or Next reaches the board; the board leads down to Next and right to Undo.
    board->SetNavigation(engine::Navigation::Explicit(board, next, board, undo));
    if (undo)
        undo->SetNavigation(engine::Navigation::Explicit(board, undo, board, next));
    if (next)
        next->SetNavigation(engine::Navigation::Explicit(board, next, undo, next));
    objExplicitKeyboardNavigation = navigator;
    objExplicit_Selectable = Explicit_Selectable{board, gallery};
    navigator->lstOfDefaultSelectables.push_back(objExplicit_Selectable);
    navigator->lstOfExplicitSelectables.push_back(objExplicit_Selectable);
}

void LevelComplete::LeaveFocusRing() {
    ExplicitKeyboardNavigation* navigator = objExplicitKeyboardNavigation.get();
    const engine::Selectable* board = objExplicit_Selectable.selectableObject.get();
    if (!navigator)
        return;
    auto isBoard = [board](const Explicit_Selectable& entry) {
        return !entry.selectableObject || entry.selectableObject.get() == board;
    };
    std::erase_if(navigator->lstOfDefaultSelectables, isBoard);
    std::erase_if(navigator->lstOfExplicitSelectables, isBoard);
    objExplicitKeyboardNavigation = nullptr;
}

bool LevelComplete::SpwanHelpContent() {
    GameUIController* controller = GameUIController::Instance.get();
    engine::GameObject* gallery = ArtGalleryButton.get();
    if (!controller || !gallery)
        return false;
    engine::Animator* hand = controller->SpwanHelpContent(false);
    if (!hand)
        return false;
    hand->SetEnabled(true);
    if (hand->gameObject().activeInHierarchy())
        hand->SetTrigger("draw paint help-taping");
    if (engine::Transform* parent = hand->transform().parent()) {
        parent->SetParent(&gallery->transform(), false);
        if (engine::RectTransform* rect = parent->gameObject().rectTransform())
            rect->SetAnchoredPosition({47, -57});
    }
    if (engine::GameObject* dim = Black_Bg.get())
        dim->SetActive(true);
    if (engine::GameObject* closePanel = ArtGalleryButton::GameplayClosePanel())
        closePanel->SetActive(false);
    if (ScreenPress::KeyboardMode()) {
        // With a keyboard the board holds the focus, so Enter presses it.
        auto* focus = gallery->GetComponent<nextbuttonHiglight>();
        if (!focus)
            focus = &gallery->AddComponent<nextbuttonHiglight>();
        focus->SetEnabled(true);
        focus->SelectthisObject();
    }
    // The gallery button answers while the hand sits under it, though the gate is closed; its press ends the hint.
    return true;
}

void LevelComplete::EndHint() {
    if (engine::GameObject* dim = Black_Bg.get())
        dim->SetActive(false);
}

void LevelComplete::OnNextButtonClicked() {
    if (IsNextClicked)
        return;
    IsNextClicked = true;
    StartCoroutine(DisablelevelComplete());
}

engine::Routine LevelComplete::DisablelevelComplete() {
    co_await engine::WaitForSeconds(1.5f);
    if (GamePlayUI* gameplay = GamePlayUI::Instance.get(); gameplay && gameplay->IsMoveCurrentBgCalled)
        co_await engine::WaitForSeconds(1.1f);
    if (StackManager* stack = StackManager::Instance.get())
        stack->OnBackButtonPressed(true);
}

bool LevelComplete::OnBackButton() {
    // Every answer leads to this screen's end: the board goes home before the screen's tree is destroyed.
    ReturnGalleryButton();
    if (IsNextClicked || MainMenuUnderCanvasActive())
        return true;
    GameUIController* controller = GameUIController::Instance.get();
    std::string mode = controller ? controller->CurrentModeType : std::string();
    if (mode == "ColorPages" || mode == "ColorRain") {
        // Colour pages and colour rain leave through the central controller's close sequences; the screen takes
        // itself off the stack.
        if (controller)
            controller->StartCoroutine(mode == "ColorPages" ? controller->CloseColorPageMode()
                                                            : controller->CloseColorRainMode());
        if (BackgroundMusicController* music = BackgroundMusicController::Instance.get())
            music->MainMenuBackgroundMusic();
        StackManager* stack = StackManager::Instance.get();
        if (stack && stack->PeekScreen() == &gameObject()) {
            stack->PopScreeen();
            engine::Destroy(&gameObject());
        }
    } else {
        LeaveForMainMenu();
    }
    return false;
}
