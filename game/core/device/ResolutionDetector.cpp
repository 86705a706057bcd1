/*
 * Keeps the screen's class, the notch flags and the cameras' viewports in step with the screen.
 * Methods registered by name in Awake are run by timers: a repeating poll compares the measured
 * size with the last accepted one, while regained focus or a resume schedules a recalculation
 * without comparing. Both go through CalculateAspectRation before raising the event, so
 * subscribers read the class for the new size. Letterboxing takes a separate path, from
 * LateUpdate, when this component's own rectangle changes size.
 */
#include "game/core/device/ResolutionDetector.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/device/DeviceTypeDetector.h"

using game::ScreenTypeForAspect;

namespace {

constexpr float kPollSeconds = 0.2f;
constexpr float kPollAfterFocusSeconds = 0.4f;
constexpr float kRecalculateDelay = 0.3f;
constexpr float kNotchThreshold = 10;  // canvas units between the full and the safe width

}  // namespace

void ResolutionDetector::Awake() {
    if (!Instance)
        Instance = this;
    // These names must match the strings passed to Invoke, InvokeRepeating and IsInvoking below.
    RegisterMessage("CheckResolution", [this] { CheckResolution(); });
    RegisterMessage("ReCalculateOnce", [this] { ReCalculateOnce(); });
    RegisterMessage("GetNotchInfo", [this] { GetNotchInfo(); });
    // Classified at creation, so every layout adapter reads a valid type on its first frame.
    CalculateAspectRation();
}

void ResolutionDetector::OnDestroy() {
    // A later duplicate never took the pointer, so its destruction leaves the first one
    // registered.
    if (Instance == this)
        Instance = nullptr;
}

void ResolutionDetector::Start() {
    // GetNotchInfo does nothing while the controller or either rectangle is missing, so this
    // delayed call gives another chance after the one made through Awake.
    Invoke("GetNotchInfo", 1);
    // Starting both sizes at the present screen keeps the first poll from reporting a change.
    currentResolution = detectedResoltion = MeasureScreen();
    InvokeRepeating("CheckResolution", kPollSeconds, kPollSeconds);
}

void ResolutionDetector::LateUpdate() {
    if (engine::RectTransform* rect = rectTransform(); rect && ownSize_.Changed(*rect))
        UpdateLetterboxing();
}

void ResolutionDetector::OnApplicationFocus(bool focused) {
    if (!focused)
        return;
    // Checked first so that regaining focus never stacks a second poll on a running one.
    if (!IsInvoking("CheckResolution"))
        InvokeRepeating("CheckResolution", kPollSeconds, kPollAfterFocusSeconds);
    Invoke("ReCalculateOnce", kRecalculateDelay);
}

void ResolutionDetector::OnApplicationPause(bool paused) {
    if (!paused)
        Invoke("ReCalculateOnce", kRecalculateDelay);
}

engine::Vector2 ResolutionDetector::MeasureScreen() const {
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

void ResolutionDetector::CalculateAspectRation() {
    const engine::Vector2 screen = MeasureScreen();
    // A zero height would divide by zero below; the previous ratio, class and notch flags all
    // stay.
    if (screen.x <= 0 || screen.y <= 0) {
        engine::Log::Warning("ResolutionDetector", "no screen to measure; the screen type stays", AspectRatio);
        return;
    }
    AspectRatio = screen.x / screen.y;
    screenType = ScreenTypeForAspect(AspectRatio);
    GetNotchInfo();
}

void ResolutionDetector::CheckResolution() {
    detectedResoltion = MeasureScreen();
    // Sizes are whole pixels, so a real change gives at least 1 here and the tiny limit only
    // absorbs equality.
    if ((detectedResoltion - currentResolution).sqrMagnitude() < 1e-10f)
        return;
    currentResolution = detectedResoltion;
    CalculateAspectRation();
    OnResolutionChangedEvent.Invoke(detectedResoltion);
}

// Since the accepted size is not updated, a poll after a real change still sees the difference and
// raises the event again; subscribers must tolerate repeats.
void ResolutionDetector::ReCalculateOnce() {
    detectedResoltion = MeasureScreen();
    CalculateAspectRation();
    OnResolutionChangedEvent.Invoke(detectedResoltion);
}

void ResolutionDetector::UpdateLetterboxing() {
    const engine::Vector2 screen = MeasureScreen();
    if (screen.x <= 0 || screen.y <= 0)
        return;
    const float a = screen.x / screen.y;
    const bool multiWindow = DeviceTypeDetector::Instance && DeviceTypeDetector::Instance->isInMultiWindow;
    engine::Rect viewport{0, 0, 1, 1};
    bool bars = true;
    if (a <= 1.05f || (multiWindow && a <= 1.2f)) {
        // A 1000 x 1000 screen has a = 1, so h = 1 / 1.4, about 0.714, and the viewport starts at
        // about 0.143, leaving equal bars.
        const float h = a / targetAspectRatioHeight;  // bars above and below
        viewport = {0, (1 - h) / 2, 1, h};
    } else if (a > 2.85f) {
        // At a = 3, w = 2.6 / 3, about 0.867, with a bar of about 0.067 on each side.
        const float w = targetAspectRatioWidth / a;  // bars left and right
        viewport = {(1 - w) / 2, 0, w, 1};
    } else {
        bars = false;
    }
    // Written even without bars, so the cameras return to the full screen after a letterboxed
    // shape.
    for (engine::Camera* camera : {mainCamera.get(), GameplayCamera.get()})
        if (camera)
            camera->SetRect(viewport);
    if (LetterBoxGameObject)
        LetterBoxGameObject->SetActive(bars);
}

void ResolutionDetector::GetNotchInfo() {
    if (!GameUIController::Instance || !_NotchMain || !_NotchCHild)
        return;
    GameUIController::isNotchDevice = std::abs(_NotchMain->rect().width - _NotchCHild->rect().width) >= kNotchThreshold;
    // Both side anchors must have left the parent's edges: anchors from 0.05 to 1 give false, from
    // 0.05 to 0.95 true.
    GameUIController::BothSideNotch = _NotchCHild->anchorMax().x != 1 && _NotchCHild->anchorMin().x != 0;
}

void ResolutionDetector::CheckForPauseGame() {
    if (GamePauseEnable)
        return;
    engine::Transform* parent = UICanvasRes ? &UICanvasRes->transform() : nullptr;
    engine::GameObject* screen = engine::TemplateRegistry::Instantiate(kGamePauseTemplate, parent);
    // The flag is still false here, so a later call can try again.
    if (!screen)
        return;  // logged by the registry
    screen->SetName("GamePause");
    GamePause = screen;
    GamePauseEnable = true;
}

void ResolutionDetector::ResumeGame() {
    if (!GamePauseEnable)
        return;
    if (GamePause)
        engine::Destroy(GamePause.get());
    GamePause = nullptr;
    GamePauseEnable = false;
    engine::Time::SetTimeScale(1);
}
