// The central controller's rainbow transition and the sequences of the modes the gameplay screen hosts under a
// screen of their own (colour pages and colour rain), with the small timed helpers of the gameplay screen.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/content/BundleTemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/CanvasGroup.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/CommonMode.h"
#include "game/canvas/GamePlayUI.h"
#include "game/canvas/PreferenceKeys.h"
#include "game/content/AssetBundleManager.h"
#include "game/core/audio/BackgroundMusicController.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"
#include "game/core/screens/StackManager.h"
#include "game/core/startup/Singleton.h"
#include "game/menu/MainScreen.h"
#include "game/modes/ShapeColorManager.h"
#include "game/modes/WorksheetSVGImporter.h"

namespace {

// Runs the timed sequences that hide a change of screen behind an overlay: show it, play its
// sound, wait, swap the screens, then trigger its exit animation. RainBowAnimation also keeps
// input closed until the picture is ready or has failed. Colour pages and colour rain each have a
// load sequence that puts their own screen above "GamePlay", and a close sequence that takes both
// away and restores the menu. These coroutines share the screen stack, the canvas children and the
// overlay, and look them up again after a wait because they may have gone meanwhile.
constexpr float kDelay1 = 0.3f;  // the overlay settles
constexpr float kDelay2 = 0.8f;  // the rainbow sound plays

using PinseloPro::Vectrine::ImportResult;

StackManager* Stack() {
    return StackManager::Instance.get();
}

// Without a stack manager the name is empty and matches no screen, so code that has just matched a
// name here can use Stack() without a null test.
std::string TopName() {
    StackManager* stack = Stack();
    return stack ? stack->GetPeekScreenName() : std::string();
}

void OpenScreen(const std::string& name) {
    if (StackManager* stack = Stack())
        stack->SpawnUIScreen(name, false, true);
}

void RainbowSound() {
    if (BackgroundMusicController* music = BackgroundMusicController::Instance.get())
        music->RainbowMusic();
}

void MainMenuMusic() {
    if (BackgroundMusicController* music = BackgroundMusicController::Instance.get())
        music->MainMenuBackgroundMusic();
}

void GamePlayMusic() {
    if (BackgroundMusicController* music = BackgroundMusicController::Instance.get())
        music->startGamePlayMusic();
}

// Null when either the canvas or the child is missing, so each caller has to test the result.
engine::GameObject* CanvasChild(const GameUIController& controller, const std::string& name) {
    engine::Transform* found = controller.UICanvas ? controller.UICanvas->transform().Find(name) : nullptr;
    return found ? &found->gameObject() : nullptr;
}

}  // namespace

// --- The overlay ------------------------------------------------------------------------------------

namespace {

void ShowOverlay(GameUIController& controller) {
    if (engine::GameObject* overlay = controller.Rainbow_Animation.get())
        overlay->SetActive(true);
}

// Sends the overlay its "Out" animation, whose end switches it off; nothing when it is not shown.
void OverlayOut(GameUIController& controller) {
    engine::GameObject* overlay = controller.Rainbow_Animation.get();
    if (!overlay || !overlay->activeInHierarchy())
        return;
    if (auto* animator = overlay->GetComponent<engine::Animator>())
        animator->SetTrigger("Out");
}

void HideGameplayClose(GameUIController& controller) {
    if (engine::GameObject* close = controller.gameplayCloseTransform_UI.get())
        close->SetActive(false);
}

// Takes the hosted mode's screen off the stack when it is on top, so the gameplay screen below it can go too.
void PopHostedScreen(const std::string& hosted) {
    StackManager* stack = Stack();
    if (!stack || TopName() != hosted)
        return;
    // The hosted screen is destroyed after it is popped. BackToMainMenu also pops "GamePlay" but
    // keeps the object, which HideGameplay only deactivates.
    if (engine::GameObject* screen = stack->PopScreeen())
        engine::Destroy(screen);
}

// The main menu back under the overlay, at full opacity, with the gameplay screen gone from the stack and hidden.
void BackToMainMenu(GameUIController& controller) {
    if (engine::GameObject* menu = CanvasChild(controller, "MainScreen"))
        menu->SetActive(true);
    if (MainScreen* menu = MainScreen::Instance.get()) {
        if (engine::CanvasGroup* group = menu->mainmenuCanvasGroup.get())
            group->SetAlpha(1);
        if (engine::CanvasGroup* group = menu->safeareaCanvasGroup.get())
            group->SetAlpha(1);
    }
    // "GamePlay" is popped only from the very top. A hosted screen still above it would keep it on
    // the stack, which is why the two close routines call PopHostedScreen first.
    if (TopName() == "GamePlay")
        Stack()->PopScreeen();
}

void HideGameplay(GameUIController& controller) {
    if (engine::GameObject* gameplay = CanvasChild(controller, "GamePlay"))
        gameplay->SetActive(false);
}

}  // namespace

void GameUIController::ResolutionChange(engine::Vector2 size) {
    engine::GameObject* overlay = Rainbow_Animation.get();
    // A height of zero would make the division below meaningless.
    if (!overlay || size.y <= 0)
        return;
    const float a = size.x / size.y;
    // The second test can overwrite the first. A ratio of 2.2 ends at scale 1.5 and 2.5 at 1.7,
    // while 1.0 gives 1.2 / 1.0 * 1.7 = 2.04, growing as the view narrows. At 1.78 neither test
    // applies and the overlay keeps the scale it has.
    if (a > 2.0f || a <= 1.68f)
        overlay->transform().SetLocalScale({1.5f, 1.5f, 1});
    if (a < 1.45f || a > 2.4f) {
        float scale = 1.7f;
        if (a <= 1.2f)
            scale = 1.2f / a * 1.7f;
        overlay->transform().SetLocalScale({scale, scale, 1});
    }
}

void GameUIController::OnDisable() {
    resolutionChanged_.reset();
}

// --- The transition ---------------------------------------------------------------------------------

engine::Routine GameUIController::RainBowAnimation(bool isStartGamePlay) {
    // Input stays closed through all the waits below. The failed-picture path must reopen it
    // before it leaves; the normal path decides near the end.
    InputController::Instance()->DisableInput();
    ShowOverlay(*this);
    co_await engine::WaitForSeconds(kDelay1);
    RainbowSound();
    co_await engine::WaitForSeconds(kDelay2);

    if (!isStartGamePlay) {
        // Without a game start the overlay stays up for 0.3 + 0.8 + 1.6 = 2.7 seconds before it is
        // switched off at the end.
        co_await engine::WaitForSeconds(1.6f);
    } else {
        engine::Log::Info("GUC1 called PixelMode:", isPixelMode);
        if (isPixelMode)
            MainMenuMusic();
        else
            GamePlayMusic();
        engine::Log::Info("GUC2 called CurrentModeType:", CurrentModeType);
        // These two modes do not wait for a painting canvas here, so the overlay can leave at
        // once.
        if (CurrentModeType == "PixelColor" || CurrentModeType == "ColorRain") {
            OverlayOut(*this);
        } else {
            // Started but not awaited: the mode loads alongside this routine, which watches for
            // its results in the waits below.
            if (GamePlayUI* gameplay = GamePlayUI::Instance.get())
                gameplay->StartCoroutine(gameplay->StartGameMode());
            // The picture's canvas and region map; a picture that fails never makes them, so its failure (or, as
            // a backstop, a time-out) ends the wait too.
            const double giveUpAt = engine::Time::realtimeSinceStartupAsDouble() + PictureLoadTimeout;
            // Fetches the canvas on each call, since the reference may be empty or change between
            // polls. No canvas yet counts as still waiting, not as a failure.
            auto failed = [this] {
                CanvasController* canvas = PinseloCanvas.get();
                return canvas && (canvas->OutlineResult == ImportResult::Failed ||
                                  canvas->OutlineResult == ImportResult::Cancelled);
            };
            // Both waits test this one deadline, so together they last about PictureLoadTimeout at
            // most, not twice that.
            auto timedOut = [giveUpAt] { return engine::Time::realtimeSinceStartupAsDouble() >= giveUpAt; };
            // The canvas has to appear before its region map can be asked for. The lambdas may
            // capture by reference because the coroutine's locals live on in its frame while it is
            // suspended.
            co_await engine::WaitUntil([&] { return PinseloCanvas || timedOut(); });
            co_await engine::WaitUntil([&] {
                CanvasController* canvas = PinseloCanvas.get();
                return (canvas && canvas->RegionTexture) || failed() || timedOut();
            });
            // Success is judged by the region map, not by what ended the wait, so a map that
            // arrives just as the time runs out still counts.
            CanvasController* canvas = PinseloCanvas.get();
            if (!canvas || !canvas->RegionTexture) {
                const std::string why = !canvas    ? std::string("no painting canvas")
                                        : failed() ? "the outline failed: " + canvas->OutlineFailure
                                                   : std::string("no region map");
                engine::Log::Error("RainBowAnimation", "the picture did not load (" + why + "); back to",
                                   TopName() == "GamePlay" ? std::string("the screen below") : TopName());
                OverlayOut(*this);
                // Leave the gameplay screen the way the back protocol does: hidden, popped, the screen below again.
                if (TopName() == "GamePlay")
                    Stack()->MainScreenEnable();
                // This path returns before the help checks, so it has to hide the close button and
                // reopen input itself.
                HideGameplayClose(*this);
                InputController::Instance()->EnableInput();
                co_return;
            }
            OverlayOut(*this);
        }
    }

    // Input reopens only when no first-visit help is due; such a help opens it itself when it ends.
    const bool helpDone = CheckIsHelpAvailable("") == 1;
    // Without a tool panel, modes other than "WaterWow" get input at once, and "WaterWow" needs
    // the first help done. With a panel the mode help must be finished too, and also the
    // object-size help unless the mode is "TapToFill". "GlowMode" and "ColorsByNumbers" need only
    // the first help, panel or not. For example, "TapToFill" with a panel and both help checks
    // returning 1 opens without reading the object-size preference.
    const bool toolPanel = static_cast<bool>(CommonMode::Instance);
    bool open = false;
    if (CurrentModeType == "WaterWow" && helpDone)
        open = true;
    else if (!toolPanel && CurrentModeType != "WaterWow")
        open = true;
    else if (toolPanel && helpDone && CheckIsHelpAvailable(std::string(game::prefs::kIsModeHelpFinish)) == 1 &&
             (CurrentModeType == "TapToFill" ||
              engine::PlayerPrefs::GetInt(game::prefs::kIsObjectSizeHelpFinish, 0) == 1))
        open = true;
    else if (helpDone && (CurrentModeType == "GlowMode" || CurrentModeType == "ColorsByNumbers"))
        open = true;
    if (open)
        InputController::Instance()->EnableInput();
    else if (isStartGamePlay)
        co_await engine::WaitForSeconds(0.5f);

    engine::Log::Info("RainBowAnimation called isStartGamePlay:", isStartGamePlay);
    // After a game start the overlay has already been sent its exit animation, which ends by
    // switching it off; doing so here would cut that short. Without a start no such animation was
    // triggered, so it is switched off directly.
    if (!isStartGamePlay)
        if (engine::GameObject* overlay = Rainbow_Animation.get())
            overlay->SetActive(false);
}

// --- Colour pages -----------------------------------------------------------------------------------

engine::Routine GameUIController::LoadColoringPage() {
    engine::Log::Info("Enable Loading:", GetCurrentDisplayTime());
    ShowOverlay(*this);
    RainbowSound();
    co_await engine::WaitForSeconds(kDelay1);
    if (StackManager* stack = Stack())
        stack->OnBackButtonPressed(true);  // closes the chooser
    co_await engine::WaitForSeconds(0.2f);
    // "GamePlay" goes in first so that it lies below the worksheet; CloseColorPageMode takes them
    // off in the opposite order.
    OpenScreen("GamePlay");
    OpenScreen("ZumpoWorkSheetModule");
    // When this ends the overlay has been up for 0.3 + 0.2 + 0.7 = 1.2 seconds, with both screens
    // opened behind it.
    co_await engine::WaitForSeconds(0.7f);
    OverlayOut(*this);
    engine::Log::Info("Disable Loading:", GetCurrentDisplayTime());
}

// The page is captured and its fill record written before the overlay appears and before the
// worksheet is destroyed, since both steps need the live page. If another screen is on top, saving
// is skipped and only the way back to the menu runs.
engine::Routine GameUIController::CloseColorPageMode() {
    engine::Log::Info("CloseColorPageMode1:", TopName());
    if (TopName() == "ZumpoWorkSheetModule") {
        auto* found = game::singleton_detail::FindFirstActive(
            [](engine::Component& c) { return dynamic_cast<WorksheetSVGImporter*>(&c) != nullptr; });
        // Casting a null result gives null, so finding no worksheet simply skips the save. It is
        // held as a Ref because the page may be destroyed during the wait below, which the second
        // test then catches.
        if (engine::Ref<WorksheetSVGImporter> worksheet = dynamic_cast<WorksheetSVGImporter*>(found)) {
            worksheet->ResetCam();
            // Lets a frame finish after the camera reset, so that the capture takes the reset
            // view.
            co_await engine::WaitForEndOfFrame{};
            if (worksheet) {
                worksheet->captureFinalImage();
                // A failed write is logged and closing continues, so the player still gets back to
                // the menu.
                if (engine::Status saved = worksheet->WriteFilledDataToXML(); !saved.ok())
                    engine::Log::Error("CloseColorPageMode", "the page's fill record was not saved:", saved.error());
            }
        }
    }
    ShowOverlay(*this);
    RainbowSound();
    co_await engine::WaitForSeconds(0.5f);
    MainMenuMusic();
    PopHostedScreen("ZumpoWorkSheetModule");  // still there when the level-complete screen was closed over it
    // From here to the end there is no wait, so the menu comes back, the gameplay screen goes and
    // the overlay starts to leave in one step, with no half-changed frame between.
    BackToMainMenu(*this);
    HideGameplay(*this);
    OverlayOut(*this);
    HideGameplayClose(*this);
}

// Ends in the picture chooser, so the menu is restored first and the chooser opened over it.
// Nothing is saved here and the music is not changed. Hosted screens are not popped either, so
// "GamePlay" leaves the stack only if it is already on top.
engine::Routine GameUIController::ZumpoColorPageCompleted() {
    ShowOverlay(*this);
    RainbowSound();
    co_await engine::WaitForSeconds(0.5f);
    BackToMainMenu(*this);
    HideGameplay(*this);
    OpenScreen("SelectPictureZumpoPages");
    OverlayOut(*this);
    HideGameplayClose(*this);
}

engine::Routine GameUIController::DestroySVGPrefabAfterDelay(engine::GameObject* SVGPrefab) {
    // Taken before the wait: the raw pointer could not show that the object was destroyed during
    // the half second, while the Ref can be tested.
    engine::Ref<engine::GameObject> prefab = SVGPrefab;
    co_await engine::WaitForSeconds(0.5f);
    if (prefab)
        engine::Destroy(prefab.get());
}

engine::Routine GameUIController::DestroyColorPage(engine::GameObject* /*go*/) {
    co_await engine::WaitForSeconds(1.0f);
}

// --- Colour rain ------------------------------------------------------------------------------------

engine::Routine GameUIController::StartColorRainMode() {
    co_await engine::WaitForSeconds(0.8f);
    OpenScreen("GamePlay");
    co_await engine::WaitForSeconds(0.2f);
    AssetBundleManager* bundles = AssetBundleManager::Instance.get();
    // A missing manager and a bundle that is not loaded end the same way, in the fallback below.
    auto bundle = bundles ? bundles->GetAssetBundle(AssetBundleManager::ColorRainModeBundle) : nullptr;
    if (!bundle) {
        engine::Log::Warning("StartColorRainMode", "the colour-rain bundle is not loaded");
        // Closing works even though no colour-rain screen was made: the pop and the look-up by
        // name find nothing, and the rest still restores the menu.
        StartCoroutine(CloseColorRainMode());  // back to a usable menu
        co_return;
    }
    auto made = engine::BundleTemplateRegistry::Instance().Instantiate(bundle, "ColorRainMode",
                                                                       UICanvas ? &UICanvas->transform() : nullptr);
    if (!made) {
        engine::Log::Warning("StartColorRainMode", "no screen ColorRainMode in the colour-rain bundle:", made.error());
        StartCoroutine(CloseColorRainMode());  // a refused screen leaves the menu usable
        co_return;
    }
    engine::GameObject* screen = made.value();
    // LoadColorRainPage and CloseColorRainMode look for the screen by exactly this name, so a
    // change here must be made there too.
    screen->SetName("ColorRainMode");
    // The object already exists, so it is pushed as it is instead of being spawned by name as
    // OpenScreen does.
    if (StackManager* stack = Stack())
        stack->PushScreen(screen);
}

engine::Routine GameUIController::LoadColorRainPage() {
    engine::Log::Info("Enable Loading:", GetCurrentDisplayTime());
    ShowOverlay(*this);
    RainbowSound();
    co_await engine::WaitForSeconds(kDelay1);
    if (StackManager* stack = Stack())
        stack->OnBackButtonPressed(true);
    co_await engine::WaitForSeconds(0.2f);
    if (GamePlayUI* gameplay = GamePlayUI::Instance.get())
        if (engine::GameObject* lion = gameplay->LionCanvas.get(); lion && lion->rectTransform())
            lion->rectTransform()->SetAnchoredPosition3D({-240, 25, 0});
    if (!CanvasChild(*this, "GamePlay"))
        OpenScreen("GamePlay");
    // A screen left from an earlier round goes before the new one is made, so that later look-ups
    // by name cannot find the old one.
    if (engine::GameObject* old = CanvasChild(*this, "ColorRainMode")) {
        engine::Destroy(old);
        engine::Log::Info("ColorRainMode object destroyed", TopName());
    }
    // Started, not awaited, so two timers run side by side: the overlay is told to leave after 0.7
    // seconds, while the other routine opens "GamePlay" at 0.8 and makes the colour-rain screen at
    // about 1.0.
    StartCoroutine(StartColorRainMode());
    co_await engine::WaitForSeconds(0.7f);
    GamePlayMusic();
    OverlayOut(*this);
    engine::Log::Info("Disable Loading:", GetCurrentDisplayTime());
}

// The Ref is empty when the mode is not present, so test it before use.
engine::Ref<engine::GameObject> GameUIController::ColorRainCapturedBoard() {
    const ShapeColorManager* rain = ShapeColorManager::Instance.get();
    return rain ? rain->CapturedBoard : engine::Ref<engine::GameObject>();
}

// Serves both as the normal way out and as the fallback when StartColorRainMode cannot make its
// screen, so each step has to tolerate missing objects.
engine::Routine GameUIController::CloseColorRainMode() {
    ShowOverlay(*this);
    RainbowSound();
    co_await engine::WaitForSeconds(0.5f);
    MainMenuMusic();
    PopHostedScreen("ColorRainMode");  // still there when the level-complete screen was closed over it
    BackToMainMenu(*this);
    // PopHostedScreen acts only on the top of the stack; this look-up also removes a colour-rain
    // screen that is still under the canvas but not on top.
    if (engine::GameObject* rain = CanvasChild(*this, "ColorRainMode")) {
        engine::Destroy(rain);
        engine::Log::Info("ColorRainMode object destroyed", TopName());
    }
    HideGameplay(*this);
    OverlayOut(*this);
    HideGameplayClose(*this);
}

// --- Small helpers ----------------------------------------------------------------------------------

engine::Routine GameUIController::EnableGameplayClose() {
    co_await engine::WaitForSeconds(3.0f);
    // Checked after the wait, not before: the player may have gone back to the menu within the
    // three seconds, and the button must not appear there.
    if (TopName() != "MainScreen")
        if (engine::GameObject* close = gameplayCloseTransform_UI.get())
            close->SetActive(true);
}

engine::Routine GameUIController::CloseCamera() {
    co_await engine::WaitForSeconds(0.5f);
    // Read only after the wait, so a camera that has gone in the meantime is skipped.
    if (engine::GameObject* camera = OtherCamera.get())
        camera->SetActive(false);
}
