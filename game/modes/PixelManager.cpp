/*
 * Runs the pixel screen from its first frame to its removal, mostly by setting state on shared
 * controllers. Start takes over the mode, the close button and the resolution event, LateUpdate
 * keeps the panels fitted, and OnDestroy hands back what was taken. The singletons are looked up
 * at each use and may be absent.
 */
#include "game/modes/PixelManager.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIPlacement.h"
#include "game/canvas/GamePlayClose.h"
#include "game/core/audio/BackgroundMusicController.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/device/ResolutionDetector.h"
#include "game/core/preferences/PreferenceKeys.h"
#include "game/core/screens/StackManager.h"
#include "game/menu/LionSpineMainScreenController.h"

// The first screen keeps the slot; OnDestroy clears it only for its owner, so a second screen
// going away does not unset it.
void PixelManager::Awake() {
    if (!instance)
        instance = this;
}

// Showing the screen: the steps run on its first frame, once the template has filled the fields.
void PixelManager::Start() {
    started_ = true;
    GameUIController* controller = GameUIController::Instance.get();
    if (controller) {
        controller->isPixelMode = false;
        // The rainbow of Next brings this screen back, not a painting canvas.
        controller->CurrentModeType = kScreenName;
    }
    resolution_ = engine::Subscription(ResolutionDetector::OnResolutionChangedEvent,
                                       [this](engine::Vector2 size) { ResolutioNChange(size); });
    StartGame();
    if (controller)
        if (engine::GameObject* close = controller->gameplayCloseTransform_UI.get()) {
            // As last sibling the close button is drawn over the others under its parent.
            close->transform().SetAsLastSibling();
            close->SetActive(true);
            if (engine::Transform* slider = close->transform().Find("Slider"))
                slider->gameObject().SetActive(true);
        }
    SetUI();
    // StartGame builds the boards 0.1 s later, so at two seconds the hand has cells to point at.
    Invoke("CheckForHandHelp", 2.0f, [this] { CheckForHandHelp(); });
    if (GamePlayClose* close = GamePlayClose::Instance.get())
        close->CloseButtonStatusFromPixel(false);
    // The main menu shows its pixel-mode tag only while the value is 1.
    engine::PlayerPrefs::SetInt(game::prefs::kIsNumberShow, 2);
}

// The panels are placed again whenever the screen's own size changes.
void PixelManager::LateUpdate() {
    engine::RectTransform* rect = gameObject().rectTransform();
    if (!rect)
        return;
    const engine::Vector2 size{rect->rect().width, rect->rect().height};
    // Unchanged frames leave here, so SetUI runs once per new size, the first frame included.
    if (size.x == lastSize_.x && size.y == lastSize_.y)
        return;
    lastSize_ = size;
    SetUI();
}

void PixelManager::OnDestroy() {
    if (instance.get() == this)
        instance = nullptr;
    // The pulse is endless, so it is ended before the started_ check; what follows undoes only
    // what a completed start set up.
    engine::tween::KillId(NextPulseId());
    if (!started_)
        return;
    if (LionSpineMainScreenController* lion = LionSpineMainScreenController::Instance.get())
        lion->isPressedAnyMode = false;
    if (BackgroundMusicController* music = BackgroundMusicController::Instance.get())
        music->MainMenuBackgroundMusic();
    resolution_.reset();
    if (GamePlayClose* close = GamePlayClose::Instance.get())
        close->CloseButtonStatusFromPixel(true);
}

// Start cleared isPixelMode, so it is set before the controller is asked. Without a controller the
// answer is true.
bool PixelManager::OnBackButton() {
    GameUIController* controller = GameUIController::Instance.get();
    if (!controller)
        return true;
    controller->isPixelMode = true;
    return controller->OnBackButton();
}

void PixelManager::CloseFromSlider() {
    GameUIController* controller = GameUIController::Instance.get();
    StackManager* stack = StackManager::Instance.get();
    if (!controller || !stack) {
        engine::Log::Error("PixelManager", "no screen stack to leave by");
        return;
    }
    // The flag holds only during this call; a return added between the two assignments would leave
    // it set for later back presses.
    controller->IsSliderCall = true;
    stack->OnBackButtonPressed(true);
    controller->IsSliderCall = false;
}

// The object's address keeps the id distinct among living screens, so one screen's end does not
// stop another's pulse.
std::string PixelManager::NextPulseId() const {
    return "PixelNextPulse" + std::to_string(reinterpret_cast<std::uintptr_t>(this));
}

// Found by child name on each call; null when the safe area or the panel is missing.
engine::GameObject* PixelManager::LeftPanel() const {
    engine::GameObject* area = _safeArea.get();
    engine::Transform* panel = area ? area->transform().Find("LeftPanel") : nullptr;
    return panel ? &panel->gameObject() : nullptr;
}

engine::GameObject* PixelManager::RightPanel() const {
    engine::GameObject* area = _safeArea.get();
    engine::Transform* panel = area ? area->transform().Find("RightPanel") : nullptr;
    return panel ? &panel->gameObject() : nullptr;
}
