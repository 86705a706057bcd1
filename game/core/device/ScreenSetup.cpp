#include "game/core/device/ScreenSetup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UIPlacement.h"
#include "game/core/device/AndroidAutoDetection.h"
#include "game/core/device/DeviceTypeDetector.h"
#include "game/core/device/ResolutionDetector.h"
#include "game/core/scaling/CanvasAutoScalar.h"
#include "game/core/scaling/CanvasAutoScalarGameplay.h"

namespace game {
namespace {

// The scaler matches the reference's height, which the driver picks, so the layout keeps its 1136-unit width
// on screens up to 1.775 : 1 and grows wider beyond.
template <class Driver>
void ScaledCanvas(engine::GameObject& canvasObject) {
    auto& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetMatchWidthOrHeight(1);
    canvasObject.AddComponent<Driver>();
}

engine::Camera& SceneCamera(const std::string& name, float depth) {
    engine::GameObject& object = engine::GameObject::Create(name);
    auto& camera = object.AddComponent<engine::Camera>();
    camera.SetDepth(depth);
    camera.SetBackgroundColor({0, 0, 0, 1});
    return camera;
}

engine::GameObject& Stretched(const std::string& name, engine::Transform& parent) {
    return engine::AddUIObject(parent, name, engine::Placement::Stretch());
}

}  // namespace

engine::GameObject& AddCanvasScaling(engine::GameObject& uiCanvas) {
    ScaledCanvas<CanvasAutoScalar>(uiCanvas);
    engine::GameObject& gameplayCanvas = engine::GameObject::CreateUI("GamePlayCanvas");
    gameplayCanvas.AddComponent<engine::Canvas>();
    gameplayCanvas.AddComponent<engine::GraphicRaycaster>();  // the painting tools take the pointer
    ScaledCanvas<CanvasAutoScalarGameplay>(gameplayCanvas);
    return gameplayCanvas;
}

SceneCameras AddScreenDetectors(engine::GameObject& uiCanvas) {
    engine::Camera& mainCamera = SceneCamera("Main Camera", 0);
    mainCamera.gameObject().SetTag("MainCamera");
    // The painting canvas's planes (5) and brush layers (9, 10) belong to its own cameras.
    mainCamera.SetCullingMask(~((1 << 5) | (1 << 9) | (1 << 10)));
    engine::Camera& gameplayCamera = SceneCamera("GameplayCamera", 1);
    gameplayCamera.SetClearFlags(engine::CameraClearFlags::Depth);
    gameplayCamera.SetCullingMask(0);                       // the painting canvas gives it its layers
    engine::Camera& bars = SceneCamera("LetterBox", -100);  // black behind the letterboxed cameras
    bars.SetCullingMask(0);
    bars.gameObject().SetActive(false);

    engine::GameObject& notchMain = Stretched("_NotchMain", uiCanvas.transform());
    engine::GameObject& notchChild = Stretched("_NotchCHild", notchMain.transform());
    notchChild.AddComponent<engine::SafeArea>();
    engine::GameObject& watch = Stretched("ResolutionDetector", uiCanvas.transform());
    auto& detector = watch.AddComponent<ResolutionDetector>();
    detector.UICanvasRes = uiCanvas.GetComponent<engine::Canvas>();
    detector._NotchMain = notchMain.rectTransform();
    detector._NotchCHild = notchChild.rectTransform();
    detector.LetterBoxGameObject = &bars.gameObject();
    detector.mainCamera = &mainCamera;
    detector.GameplayCamera = &gameplayCamera;

    // Kept across scene loads: a later load of the main scene finds them.
    if (!engine::GameObject::Find("DeviceTypeDetector")) {
        // A screen-sized rectangle of its own: the detector looks again whenever it changes size.
        engine::GameObject& device = engine::GameObject::CreateUI("DeviceTypeDetector");
        device.AddComponent<engine::Canvas>();
        device.AddComponent<engine::CanvasScaler>().SetUiScaleMode(engine::CanvasScaler::ScaleMode::ConstantPixelSize);
        device.AddComponent<DeviceTypeDetector>();
    }
    if (!engine::GameObject::Find("AndroidAutoDetection"))
        engine::GameObject::Create("AndroidAutoDetection").AddComponent<AndroidAutoDetection>();
    return {&mainCamera, &gameplayCamera};
}

}  // namespace game
