// A small scene for the screen-adaptation tests: a runtime with a screen of a given size on a simulated device, a
// UI canvas scaled against the game's reference like the main scene's, and helpers to add the detectors, resize
// the screen and record the resolution-changed events. The statics these parts keep are reset for each test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/DeviceProfile.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/render/FrameCompositor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UIPlacement.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/device/AndroidAutoDetection.h"
#include "game/core/device/DeviceTypeDetector.h"
#include "game/core/device/ResolutionDetector.h"
#include "game/core/scaling/CanvasAutoScalar.h"
#include "game/core/scaling/CanvasAutoScalarGameplay.h"
#include "game/core/screens/StackManager.h"
#include "support/TestRuntime.h"

namespace screentest {

inline void ResetScreenStatics() {
    AndroidAutoDetection::isRunningOnAutomotiveOS = false;
    AndroidAutoDetection::isRunningOnAndroidAuto = false;
    AndroidAutoDetection::isAutoDetectionCompletedStatus = 0;
    GameUIController::isNotchDevice = false;
    GameUIController::BothSideNotch = false;
    CanvasAutoScalar::lastReferenceResolution = {1136, 640};
    CanvasAutoScalar::currentCanvasScalerHeight = 640;
    CanvasAutoScalarGameplay::lastReferenceResolution = {1136, 640};
    CanvasAutoScalarGameplay::currentCanvasScalerHeight = 640;
}

inline engine::RuntimeOptions OnDevice(engine::DeviceProfile device) {
    ResetScreenStatics();
    engine::RuntimeOptions options;
    options.device = std::move(device);
    return options;
}

class ScreenScene {
  public:
    explicit ScreenScene(int width, int height, engine::DeviceProfile device = {})
        : runtime(OnDevice(std::move(device))) {
        Resize(width, height);
        engine::GameObject& object = engine::GameObject::CreateUI("UICanvas");
        canvas = &object.AddComponent<engine::Canvas>();
        scaler = &object.AddComponent<engine::CanvasScaler>();
        scaler->SetMatchWidthOrHeight(1);
        resolutionEvents_ = engine::Subscription(ResolutionDetector::OnResolutionChangedEvent,
                                                 [this](engine::Vector2 size) { events.push_back(size); });
    }
    ~ScreenScene() { ResetScreenStatics(); }

    void Resize(int width, int height) { runtime->Service<engine::FrameCompositor>().SetScreenSize(width, height); }
    engine::Vector2 ScreenSize() {
        auto& compositor = runtime->Service<engine::FrameCompositor>();
        return {static_cast<float>(compositor.screenWidth()), static_cast<float>(compositor.screenHeight())};
    }
    engine::Transform& root() { return canvas->transform(); }

    // The resolution detector on a full-screen rectangle of the canvas, with two cameras and the bars object.
    ResolutionDetector& AddResolutionDetector() {
        engine::GameObject& object = engine::AddUIObject(root(), "ResolutionDetector", engine::Placement::Stretch());
        ResolutionDetector& detector = object.AddComponent<ResolutionDetector>();
        detector.UICanvasRes = canvas;
        detector.mainCamera = &engine::GameObject::Create("Main Camera").AddComponent<engine::Camera>();
        detector.GameplayCamera = &engine::GameObject::Create("GameplayCamera").AddComponent<engine::Camera>();
        engine::GameObject& bars = engine::GameObject::Create("LetterBox");
        bars.SetActive(false);
        detector.LetterBoxGameObject = &bars;
        return detector;
    }
    // The device-type detector on a screen-sized rectangle of its own, as in the main scene.
    DeviceTypeDetector& AddDeviceTypeDetector() {
        engine::GameObject& object = engine::GameObject::CreateUI("DeviceTypeDetector");
        object.AddComponent<engine::Canvas>();
        object.AddComponent<engine::CanvasScaler>().SetUiScaleMode(engine::CanvasScaler::ScaleMode::ConstantPixelSize);
        return object.AddComponent<DeviceTypeDetector>();
    }

    testsupport::TestRuntime runtime;
    engine::Canvas* canvas = nullptr;
    engine::CanvasScaler* scaler = nullptr;
    std::vector<engine::Vector2> events;  // resolution-changed events, in order

  private:
    engine::Subscription resolutionEvents_;
};

// A central controller and a screen stack as the screen parts see them: present, with screens pushed by name, but
// never started.
struct ControllersOnly {
    ControllersOnly() {
        engine::GameObject& holder = engine::GameObject::Create("Controllers");
        holder.SetActive(false);
        GameUIController::Instance = &holder.AddComponent<GameUIController>();
        StackManager::Instance = &holder.AddComponent<StackManager>();
    }
    void Push(const std::string& name) {
        StackManager::Instance->GameWindowStack.push_back(&engine::GameObject::CreateUI(name));
    }
};

}  // namespace screentest
