// The gameplay screen's life, its mode start, the back key with the exit toast, and the mascot and rabbit layers.
#include "game/canvas/GamePlayUI.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/CommonMode.h"
#include "game/canvas/PreferenceKeys.h"
#include "game/canvas/mascot/LionSpineAnimationController.h"
#include "game/canvas/pinselo/PinseloTemplate.h"
#include "game/core/animation/DotweenObjectKill.h"
#include "game/core/audio/BackgroundMusicController.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/screens/StackManager.h"

namespace {

constexpr const char* kLabel = "GamePlayUI";
constexpr const char* kOutgoingPanel = "_switch_CurrentGameMode";

LionSpineAnimationController* Mascot() {
    return LionSpineAnimationController::Instance.get();
}

GameUIController* Central() {
    return GameUIController::Instance.get();
}

// Without a controller the mode is empty, which PanelTemplateFor maps to no panel.
std::string Mode() {
    GameUIController* controller = Central();
    return controller ? controller->CurrentModeType : std::string();
}

CanvasController* SharedCanvas() {
    GameUIController* controller = Central();
    return controller ? controller->PinseloCanvas.get() : nullptr;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get())
        o->SetActive(shown);
}

// The canvas component sits on a child, and showing, hiding or moving the painting is done on that
// child's parent. Gives null for a missing canvas or one without a parent, so callers must check.
engine::GameObject* CanvasRoot(CanvasController* canvas) {
    engine::Transform* parent = canvas ? canvas->gameObject().transform().parent() : nullptr;
    return parent ? &parent->gameObject() : nullptr;
}

}  // namespace

// --- life of the screen ---------------------------------------------------------------------------------------

void GamePlayUI::Awake() {
    // The first screen wins: a second one destroys its own object, and since OnDestroy compares
    // before clearing, its end leaves Instance pointing at the first.
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void GamePlayUI::OnDestroy() {
    if (Instance.get() == this)
        Instance = nullptr;
}

void GamePlayUI::OnEnable() {
    if (engine::GameObject* board = BoardCanvas.get()) {
        // The board is drawn by the main camera, under the paint; the camera exists once the scene is built.
        if (auto* canvas = board->GetComponent<engine::Canvas>(); canvas && !canvas->worldCamera())
            canvas->SetWorldCamera(engine::Camera::main());
        board->SetActive(true);
    }
    ResetScreen();
    // Does its work only in WaterWow and ends at once in other modes.
    StartCoroutine(setPinselo());
    ZumpoMovePos = GameUIController::isNotchDevice ? -90.0f : -60.0f;
}

void GamePlayUI::OnDisable() {
    Show(BoardCanvas, false);
    if (engine::GameObject* panel = currentGameMode.get())
        engine::Destroy(panel);
    currentGameMode = nullptr;
    ResetScreen();
}

// Runs both when the screen is shown and when it is hidden, so no toast, mascot or flag from one
// visit carries over into the next.
void GamePlayUI::ResetScreen() {
    Show(LionCanvas, false);
    Show(ExitToast, false);
    Show(TikkoCanvas, false);
    Show(Board_tikkocanvas, false);
    exitToastShown_ = false;
    // A hide still pending from an earlier toast would otherwise cut short the next one.
    CancelInvoke("HideExitToast");
    // While this flag is set, OnBackButton treats any back press as coming from the slider and
    // leaves without the toast.
    if (GameUIController* controller = Central())
        controller->IsSliderCall = false;
    IslevelCompletedCalled = false;
    DisableCloseButton();
}

// --- mode start -------------------------------------------------------------------------------------------------

std::string GamePlayUI::PanelTemplateFor(const std::string& mode) {
    // GlowMode gives "Prefabs/GameMode/GlowMode_Mode", and a mode not named here, such as
    // TapToFill, gets the shared "Fill Colors_Mode" panel. An empty result means this screen
    // spawns no panel and, through MirroredFor, is never mirrored.
    if (mode == "GlowMode" || mode == "ColorsByNumbers")
        return "Prefabs/GameMode/" + mode + "_Mode";
    if (mode == "PixelColor" || mode == "ColorRain" || mode == "WaterWow" || mode == "ColorPages" || mode.empty())
        return {};
    return "Prefabs/GameMode/Fill Colors_Mode";
}

bool GamePlayUI::MirroredFor(const std::string& mode) {
    return GameUIController::IsRTLlangugaes() && !PanelTemplateFor(mode).empty();
}

engine::Placement GamePlayUI::GalleryBoardPlace(bool mirrored) {
    return mirrored ? engine::Placement::TopRight({40, 30}, {168, 140})
                    : engine::Placement::TopLeft({40, 30}, {168, 140});
}

bool GamePlayUI::ScreenMirrored() {
    const GamePlayUI* screen = Instance.get();
    return screen && screen->StandsMirrored();
}

void GamePlayUI::FaceReadingDirection(engine::Transform& object, bool mirrored) {
    // Taking the absolute value first makes repeated calls harmless: with mirrored set, a scale of
    // 1 becomes -1 and stays -1 on the next call instead of flipping back.
    const engine::Vector3 s = object.localScale();
    object.SetLocalScale({mirrored ? -std::abs(s.x) : std::abs(s.x), s.y, s.z});
}

// Works in a fixed order: turn the screen to its reading direction, rename the outgoing panel,
// open either the chooser or a new panel, and only then remove the old one. Mode and direction are
// read once at the start and hold for the whole run, including the part after the wait.
engine::Routine GamePlayUI::StartGameMode() {
    IsSelectPictureScreenSpawn = false;
    IsNextClicked = false;
    IsMoveCurrentBgCalled = false;
    GameUIController* controller = Central();
    const std::string mode = Mode();
    engine::Log::Info(kLabel, "start mode", mode);
    // Right to left the whole screen stands mirrored: the tool panel at the left edge, the slide-to-leave track,
    // Undo, the eraser, Next and the mascots each on the other side; the toast's words read as written.
    const bool mirrored = MirroredFor(mode);
    FaceReadingDirection(transform(), mirrored);
    // The caption is flipped along with the screen, and the two negative scales cancel out, which
    // keeps its words readable.
    if (engine::GameObject* toast = ExitToast.get())
        if (engine::Transform* caption = toast->transform().Find("Caption"))
            FaceReadingDirection(*caption, mirrored);
    if (engine::GameObject* background = Gameplay_Background.get())
        for (engine::Transform* picture : background->transform().children())
            if (engine::Transform* board = picture->Find("bg-Pattern/board"))
                engine::Place(board->gameObject(), GalleryBoardPlace(mirrored));

    // The spawner makes nothing while an object of the panel's name exists: the outgoing panel gives its name up.
    engine::Ref<engine::GameObject> outgoing = currentGameMode;
    if (engine::GameObject* old = outgoing.get())
        old->SetName(kOutgoingPanel);

    // The chooser opens only if no level completion is pending, the mode was not entered directly,
    // the chooser has not been called already and the shared canvas exists. Opening it sets
    // IsSelectPictureScreenSpawn, which skips the panel block below.
    if (!IslevelCompletedCalled && controller && !controller->IsDirectFromMode && !IsSelectPictureCalled &&
        controller->PinseloCanvas) {
        // Back on the screen after a picture: the chooser comes up over it.
        if (BackgroundMusicController* music = BackgroundMusicController::Instance.get())
            music->startGamePlayMusic();
        IsSelectPictureScreenSpawn = true;
        StartCoroutine(SpawnSelectPictureScreen());
    }

    if (!IsSelectPictureScreenSpawn && mode != "WaterWow") {
        currentGameMode = nullptr;
        const std::string path = PanelTemplateFor(mode);
        StackManager* stack = StackManager::Instance.get();
        engine::GameObject* panel = nullptr;
        if (!path.empty() && stack) {
            // GlowMode and ColorsByNumbers panels hang directly under this screen; the others go
            // beside the close panel when it has a parent, and under this screen otherwise.
            const bool underClosePanel = mode != "GlowMode" && mode != "ColorsByNumbers";
            engine::Transform* parent = &transform();
            if (underClosePanel && gameplayCloseTransform && gameplayCloseTransform->transform().parent())
                parent = gameplayCloseTransform->transform().parent();
            panel = stack->SpawnPrefabFromResources(path, true, parent, false);
            if (!panel)
                engine::Log::Warning(kLabel, "no panel for the mode", mode, "from", path);
        }
        if (panel) {
            currentGameMode = panel;
            if (auto* tools = panel->GetComponent<CommonMode>()) {
                tools->Eraserbutton = Eraserbutton;  // the panel's eraser particle sits on this screen's button
                // These parts get the same flip as the screen, so the two cancel out and they look
                // unmirrored.
                for (const auto& upright : tools->UprightWhenMirrored)
                    if (engine::GameObject* object = upright.get())
                        FaceReadingDirection(object->transform(), mirrored);
            }
            if (engine::Transform* board = panel->transform().Find("ModeGameplay/Main-Board"))
                board->gameObject().SetActive(true);
            if (engine::GameObject* root = CanvasRoot(SharedCanvas())) {
                // Detaches the painting from any parent so that the screen's scale, negative when
                // mirrored, does not apply to it; the position is then set to the world origin.
                root->transform().SetParent(nullptr, true);
                root->transform().SetPosition({0, 0, 0});
                root->transform().SetSiblingIndex(1);
            }
            // The close panel and the mascot draw over the new panel.
            if (gameplayCloseTransform)
                gameplayCloseTransform->transform().SetAsLastSibling();
        }
    }

    if (outgoing) {
        // The old panel stays for a second while the new panel or the chooser comes up. It is
        // looked up again afterwards because it may have been destroyed during the wait.
        co_await engine::WaitForSeconds(1.0f);
        if (engine::GameObject* old = outgoing.get())
            engine::Destroy(old);
    }
    if (LionCanvas)
        LionCanvas->transform().SetAsLastSibling();
}

// The painting is hidden after 0.5 s and the chooser requested 0.7 s later, 1.2 s from the start.
engine::Routine GamePlayUI::SpawnSelectPictureScreen() {
    co_await engine::WaitForSeconds(0.5f);
    if (engine::GameObject* root = CanvasRoot(SharedCanvas()))
        root->SetActive(false);
    co_await engine::WaitForSeconds(0.7f);
    if (StackManager* stack = StackManager::Instance.get())
        if (!stack->SpawnUIScreen("SelectPicturePopup", false, true))
            engine::Log::Warning(kLabel, "the picture chooser did not open");
    // Set even when the chooser failed to open, so the next StartGameMode builds a panel unless
    // the flag has been cleared, as MoveGamePlayBackground does on Next.
    IsSelectPictureCalled = true;
}

engine::Routine GamePlayUI::setPinselo() {
    if (Mode() != "WaterWow")
        co_return;  // the tool panel makes the canvas in the other modes
    GameUIController* controller = Central();
    // Has to be read before EnsurePinselo, after which the canvas exists either way. Only a newly
    // made root gets its scale set and is kept in Pinselo; an existing one is left as it stands.
    const bool existed = controller && controller->PinseloCanvas;
    CanvasController* canvas = game::pinselo::EnsurePinselo();
    if (!canvas)
        co_return;  // logged by the template
    Canvas = canvas;
    engine::GameObject* root = CanvasRoot(canvas);
    if (!existed && root) {
        root->transform().SetLocalScale({1, 1, 1});
        Pinselo = root;
    }
    co_await engine::WaitForSeconds(1.0f);
    // The canvas is fetched again after the wait instead of reusing the pointer from before it.
    if (engine::GameObject* r = CanvasRoot(Canvas.get()))
        r->SetActive(true);
    if (CanvasController* c = Canvas.get())
        c->StartCoroutine(c->SetTexturedata(""));
    EnableCloseButton();
}

// --- back key and exit toast ------------------------------------------------------------------------------------

bool GamePlayUI::OnBackButton() {
    GameUIController* controller = Central();
    const bool fromSlider = controller && controller->IsSliderCall;
    // A first press only shows the toast and returns false; a second press while it is up, or a
    // call from the slider, leaves and returns true. Presses at 0 s and 1.5 s leave, while presses
    // at 0 s and 2.5 s each show the toast, because it goes after 2 s.
    if (!exitToastShown_ && !fromSlider) {
        ShowExitToast();
        return false;
    }
    const std::string mode = Mode();
    engine::Log::Info(kLabel, "leaving mode", mode);
    StackManager* stack = StackManager::Instance.get();
    // Pops the level-complete screen only when it is on top of the stack, so no other screen is
    // taken off by mistake.
    auto popLevelComplete = [stack] {
        if (stack && stack->GetPeekScreenName() == "LevelComplete")
            if (engine::GameObject* screen = stack->PopScreeen())
                engine::Destroy(screen);
    };
    BackgroundMusicController* music = BackgroundMusicController::Instance.get();
    if (controller && mode == "ColorPages") {
        controller->StartCoroutine(controller->CloseColorPageMode());
        if (music)
            music->MainMenuBackgroundMusic();
        popLevelComplete();
    } else if (controller && mode == "ColorRain") {
        if (music)
            music->MainMenuBackgroundMusic();
        popLevelComplete();
        controller->StartCoroutine(controller->CloseColorRainMode());
    } else {
        if (CanvasController* canvas = SharedCanvas()) {
            // After a slider close, GamePlayClose has scheduled the same call; the method only
            // deactivates the root, so running it twice changes nothing more.
            Invoke("SetParentOfPinselo", 1.0f, [this] { SetParentOfPinselo(); });
            Show(canvas->MyCanvas, false);
        }
        if (controller)
            Show(controller->OtherCamera, true);
        StartCoroutine(CloseCamera());
    }
    return true;
}

void GamePlayUI::ShowExitToast() {
    exitToastShown_ = true;
    Show(ExitToast, true);
    if (ExitToast)
        ExitToast->transform().SetAsLastSibling();
    Invoke("HideExitToast", 2.0f, [this] { HideExitToast(); });
}

void GamePlayUI::HideExitToast() {
    // Cancelling here keeps a direct call from leaving a timer behind that would hide a later
    // toast.
    CancelInvoke("HideExitToast");
    exitToastShown_ = false;
    Show(ExitToast, false);
}

// Changes no parent: it deactivates the root of the shared canvas, and does nothing when there is
// none.
void GamePlayUI::SetParentOfPinselo() {
    if (engine::GameObject* root = CanvasRoot(SharedCanvas()))
        root->SetActive(false);
}

// --- mascot and rabbit layers -----------------------------------------------------------------------------------

void GamePlayUI::EnableLionCanvas(bool directEnabled, bool IsEnabled, bool IsNoAnim) {
    engine::GameObject* lion = LionCanvas.get();
    if (!lion)
        return;
    // With IsEnabled true the lion is just switched on where it stands. Otherwise it is moved in,
    // and any tween still running on it is stopped first so the two do not pull against each
    // other.
    if (!IsEnabled && lion->rectTransform()) {
        DotweenObjectKill::On(*lion);
        engine::RectTransform& rect = *lion->rectTransform();
        // The "no" entrance rises from y -305 to ZumpoMovePos, which OnEnable sets to -60, or -90
        // on a notched device, in 0.3 s.
        if (IsNoAnim) {
            rect.SetAnchoredPosition3D({108, -305, 0});
            if (LionSpineAnimationController* mascot = Mascot())
                mascot->SetDefaultRoationLion();
            // The "no" starts once the lion stands, so it is seen whole.
            engine::tween::AnchorPosY(rect, ZumpoMovePos, 0.3f).OnComplete([] {
                if (LionSpineAnimationController* mascot = Mascot())
                    mascot->CallSpineAnim();
            });
        } else {
            // Here ZumpoMovePos serves as an x position, so the lion slides in sideways to -60 or
            // -90, or to 120 when directEnabled is set.
            engine::tween::AnchorPosX(rect, directEnabled ? 120 : ZumpoMovePos, 0.2f);
        }
    }
    lion->SetActive(true);
}

void GamePlayUI::DisableLionCanvas(bool /*IsFromLevelComplete*/, bool IsDisabled, bool IsLionNo) {
    engine::GameObject* lion = LionCanvas.get();
    if (!lion || !lion->activeSelf())
        return;
    auto done = [](engine::GameObject& layer) {
        if (LionSpineAnimationController* mascot = Mascot())
            mascot->ClearTracks();
        layer.SetActive(false);
    };
    // Without a rect there is nothing to slide, so the layer is cleared and hidden at once, just
    // as when IsDisabled asks for it.
    if (IsDisabled || !lion->rectTransform()) {
        done(*lion);
        return;
    }
    DotweenObjectKill::On(*lion);
    engine::RectTransform& rect = *lion->rectTransform();
    // The tween callbacks hold a Ref and check it, because the layer may be destroyed during the
    // half second they take.
    engine::Ref<engine::GameObject> layer = lion;
    if (IsLionNo) {
        // Sinks out of view, then, once hidden, is put at x -280, the same x where the sideways
        // exit ends, so the next sideways entrance starts from the left in both cases.
        engine::tween::AnchorPosY(rect, -380, 0.5f).OnComplete([layer, done] {
            if (engine::GameObject* l = layer.get()) {
                done(*l);
                if (l->rectTransform())
                    l->rectTransform()->SetAnchoredPosition3D({-280, 25, 0});
            }
        });
    } else {
        engine::tween::AnchorPosX(rect, -280, 0.5f).OnComplete([layer, done] {
            if (engine::GameObject* l = layer.get())
                done(*l);
        });
    }
}

void GamePlayUI::DisableLionCanvasOnly() {
    Show(LionCanvas, false);
}

void GamePlayUI::SetLionCanvasPos() {
    // Acts only on a hidden lion, so one already standing does not have its entrance restarted.
    if (LionCanvas && !LionCanvas->activeSelf())
        EnableLionCanvas(false, false, false);
}

void GamePlayUI::EnableTikkoCanvas(bool IsBordTikko) {
    Show(IsBordTikko ? Board_tikkocanvas : TikkoCanvas, true);
}

void GamePlayUI::DisableTikkoCanvas(bool IsBordTikko, bool IsFalseBoth) {
    // IsFalseBoth hides both layers whatever IsBordTikko says; without it only the layer that flag
    // selects is hidden, matching EnableTikkoCanvas.
    if (IsFalseBoth || IsBordTikko)
        Show(Board_tikkocanvas, false);
    if (IsFalseBoth || !IsBordTikko)
        Show(TikkoCanvas, false);
}

// --- the reward cycle -------------------------------------------------------------------------------------------

void GamePlayUI::UpdateSpecialScreenCount(bool IsTrue) {
    const int count = engine::PlayerPrefs::GetInt(game::prefs::kGamePlayCount, 0);
    // The flag reads backwards from what one might expect: true steps the counter down, so 3
    // becomes 2, and false steps it up to 4. No range is applied here, unlike
    // AdvanceRewardCounter, which stores whatever AdvancedCounter returns.
    engine::PlayerPrefs::SetInt(game::prefs::kGamePlayCount, IsTrue ? count - 1 : count + 1);
}

void GamePlayUI::StartGamePlay() {
    OnGameStartEvent.Invoke();
}

void GamePlayUI::onMusicChangeCalled() {
    onMusicChangeEvent.Invoke();
}
