/*
 * Chooses the main canvas's reference resolution from the screen's aspect. Start takes the scaler
 * and sets a first reference, after which the base class's Update calls UpdateCanvasScale each
 * frame. That method raises the aspect to a minimum, derives the height as 1136 / aspect, and
 * applies it through ApplyReference before the cover images refit to the canvas. The minimum it
 * stores in `SizehandlerAspect` is reused by reCalculateData.
 */
#include "game/core/scaling/CanvasAutoScalar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"
#include "game/canvas/CameraSizeHandler.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/device/DeviceTypeDetector.h"
#include "game/core/scaling/FillImageCover.h"
#include "game/core/screens/StackManager.h"

namespace {

constexpr float kDefaultHeight = 640;
constexpr float kClampedHeight = 850;
constexpr float kClampedHeightUnderGrownUpPages = 946;
constexpr float kMinimumAspect = 1.05f;
constexpr float kMinimumAspectInMultiWindow = 1.2f;
constexpr float kAspectJump = 0.5f;

float ScreenAspect() {
    const int height = engine::Screen::height();
    // A screen without a height counts as the design aspect, which avoids a division by zero.
    return height > 0 ? static_cast<float>(engine::Screen::width()) / static_cast<float>(height) : 1.775f;
}

bool InMultiWindow() {
    return DeviceTypeDetector::Instance && DeviceTypeDetector::Instance->isInMultiWindow;
}

void FitPaintingCamera() {
    if (CameraSizeHandler::Instance)
        CameraSizeHandler::Instance->setUpScreenCameraSize();
}

bool StartupSceneActive() {
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    return runtime && runtime->scenes().activeScene().buildIndex() == 0;
}

}  // namespace

void CanvasAutoScalar::Awake() {
    if (!Instance)
        Instance = this;
}

void CanvasAutoScalar::OnDestroy() {
    if (Instance == this)
        Instance = nullptr;
}

// At 4:3 the height is 1136 / 1.333, about 852. Setting `StartUpdate` last keeps the per-frame
// rule from running before the scaler is taken.
void CanvasAutoScalar::Start() {
    const float s = std::max(ScreenAspect(), SizehandlerAspect);
    canvasHeight = kDesignWidth / s;
    _canvasScaler = GetComponent<engine::CanvasScaler>();
    if (s <= screenDefaultAspect)
        ApplyReference({kDesignWidth, kDesignWidth / s});
    currentCanvasScalerHeight = canvasHeight;
    StartUpdate = true;
}

void CanvasAutoScalar::UpdateCanvasScale() {
    // 1. The room hub and the garden set the canvas themselves.
    if (StackManager::Instance) {
        const std::string top = StackManager::Instance->GetPeekScreenName();
        if (top == "ZumpoRoomRewamp" || top == "NewActivityCC")
            return;
    }
    // 2. The minimum aspect.
    const bool multiWindow = InMultiWindow();
    // The startup scene keeps the lower minimum of 1.05 even in multi-window.
    const float m = multiWindow && !StartupSceneActive() ? kMinimumAspectInMultiWindow : kMinimumAspect;
    SizehandlerAspect = m;
    aspectOnMinSize = m;
    // 3. The effective aspect.
    float s = ScreenAspect();
    if (s <= m) {
        s = m;
        FitPaintingCamera();
    }
    screenAspect = s;
    // 4.
    canvasHeight = kDesignWidth / s;
    // 5. Narrower than the design: the height follows the screen.
    if (s <= screenDefaultAspect) {
        // Exact equality is reliable here because a smaller aspect was assigned `m` itself above.
        // On a portrait screen of aspect 0.56, s becomes 1.05 and the computed height of about
        // 1082 gives way to 850 or 946.
        if (s == m) {
            const bool grownUpPage =
                transform().Find("ShopPopUp") || transform().Find("ForParents") || transform().Find("Setting_Panel");
            const bool raised =
                grownUpPage && GameUIController::Instance && multiWindow && GameUIController::isNotchDevice;
            canvasHeight = raised ? kClampedHeightUnderGrownUpPages : kClampedHeight;
        }
        const engine::Vector2 reference{kDesignWidth, canvasHeight};
        // Compares squared distance, so a change below 0.00001 units is ignored. This spares the
        // scaler and all cover images a refresh on frames where nothing changed.
        if ((lastReferenceResolution - reference).sqrMagnitude() >= 1e-10f) {
            ApplyReference(reference);
            currentCanvasScalerHeight = canvasHeight;
            aspectOnMinSize = s;
            FillImageCover::RefreshAllFillImageCovers();
        }
        FitPaintingCamera();
    }
    // 6. Wider than the design. `aspectOnMinSize` was reset to m above, so on a wide screen this runs every frame.
    if (s > screenDefaultAspect) {
        // Wide means s above 1.775, and m is at most 1.2, so the difference is at least 0.575 and
        // passes the 0.5 step.
        if (s - aspectOnMinSize > kAspectJump) {
            ApplyReference({kDesignWidth, kDefaultHeight});
            currentCanvasScalerHeight = kDesignWidth / s;
            aspectOnMinSize = s;
            FillImageCover::RefreshAllFillImageCovers();
            FitPaintingCamera();
        } else {
            oldAspect = s;
        }
    }
    // 7.
    if (s >= screenDefaultAspect) {
        // Has the last word on wide screens: the height of 1136 / s stored by step 6 is replaced
        // by 640. At exactly 1.775 step 5 arrives at the same 640.
        ApplyReference({kDesignWidth, kDefaultHeight});
        currentCanvasScalerHeight = kDefaultHeight;
        FillImageCover::RefreshAllFillImageCovers();
    }
}

// The fixed clamped heights are not used here; they are chosen in UpdateCanvasScale.
void CanvasAutoScalar::reCalculateData() {
    const float s = std::max(ScreenAspect(), SizehandlerAspect);
    const float h = kDesignWidth / s;
    if (s <= screenDefaultAspect)
        ApplyReference({kDesignWidth, h});
    currentCanvasScalerHeight = h;
}

void CanvasAutoScalar::ResetToDefaultPosition() {
    ApplyReference({kDesignWidth, kDefaultHeight});
    currentCanvasScalerHeight = kDefaultHeight;
    FillImageCover::RefreshAllFillImageCovers();
}
