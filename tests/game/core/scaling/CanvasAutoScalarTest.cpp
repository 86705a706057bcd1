// The two canvas drivers: the reference resolution they choose for each screen shape and window mode, the
// grown-ups pages on a notch device, the room hub's own reference, and the per-frame quirks of the main driver.
#include "game/core/scaling/CanvasAutoScalar.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UIPlacement.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/scaling/CanvasAutoScalarGameplay.h"
#include "tests/game/core/device/ScreenTestScene.h"

namespace {

using screentest::ControllersOnly;
using screentest::ScreenScene;

// The main canvas with its driver, the gameplay canvas with its own, and the device-type detector.
struct ScalingScene {
    ScalingScene(int width, int height, bool multiWindow) : scene(width, height, Device(multiWindow)) {
        main = &scene.canvas->gameObject().AddComponent<CanvasAutoScalar>();
        engine::GameObject& gameplayObject = engine::GameObject::CreateUI("GamePlayCanvas");
        gameplayObject.AddComponent<engine::Canvas>();
        gameplayObject.AddComponent<engine::CanvasScaler>().SetMatchWidthOrHeight(1);
        gameplay = &gameplayObject.AddComponent<CanvasAutoScalarGameplay>();
        scene.AddDeviceTypeDetector();
    }
    static engine::DeviceProfile Device(bool multiWindow) {
        engine::DeviceProfile device;
        device.kind = "tablet";  // free rotation: the screen keeps its shape
        device.multiWindow = multiWindow;
        return device;
    }
    engine::Vector2 MainReference() { return scene.scaler->referenceResolution(); }
    engine::Vector2 MainCanvasSize() { return scene.canvas->rectTransform()->rect().size(); }

    ScreenScene scene;
    CanvasAutoScalar* main = nullptr;
    CanvasAutoScalarGameplay* gameplay = nullptr;
};

struct ReferenceCase {
    int width, height;
    bool multiWindow, notch;
    const char* page;  // a child of the main canvas, or none
    float mainHeight, gameplayHeight;
};

TEST(CanvasAutoScalar, ChoosesTheReferenceForEachScreen) {
    const ReferenceCase cases[] = {
        {1920, 1080, false, false, "", 640, 640},
        {2400, 1080, false, false, "", 640, 640},
        {1280, 800, false, false, "", 710, 710},
        {1024, 768, false, false, "", 852, 852},
        {1024, 1024, false, false, "", 850, 1136 / 1.05f},  // clamped to 1.05: 1081.9 on the gameplay canvas
        {1024, 1024, true, false, "", 850, 1136 / 1.05f},   // clamped to 1.2 on the main canvas
        {1150, 1000, false, false, "", 1136 / 1.15f, 1136 / 1.15f},
        {1150, 1000, true, false, "", 850, 1136 / 1.15f},
        {1024, 1024, true, true, "ShopPopUp", 946, 1136 / 1.05f},
        {1024, 1024, true, true, "ForParents", 946, 1136 / 1.05f},
        {1024, 1024, true, true, "Setting_Panel", 946, 1136 / 1.05f},
        {1024, 1024, true, true, "MainScreen", 850, 1136 / 1.05f},
        {1024, 1024, false, true, "ShopPopUp", 850, 1136 / 1.05f},  // not in multi-window
        {1024, 1024, true, false, "ShopPopUp", 850, 1136 / 1.05f},  // no notch
    };
    for (const ReferenceCase& c : cases) {
        ScalingScene s(c.width, c.height, c.multiWindow);
        ControllersOnly controllers;
        GameUIController::isNotchDevice = c.notch;
        if (*c.page)
            engine::AddUIObject(s.scene.root(), c.page, engine::Placement::Stretch());
        s.scene.runtime->RunFrames(3);
        const std::string label = std::to_string(c.width) + " x " + std::to_string(c.height) +
                                  (c.multiWindow ? " multi-window" : "") + (c.notch ? " notch " : " ") + c.page;
        EXPECT_EQ(s.MainReference().x, 1136) << label;
        EXPECT_NEAR(s.MainReference().y, c.mainHeight, 0.01) << label;
        EXPECT_NEAR(s.main->GetLastReference().y, c.mainHeight, 0.01) << label;
        EXPECT_NEAR(CanvasAutoScalar::lastReferenceResolution.y, c.mainHeight, 0.01) << label;
        EXPECT_EQ(s.gameplay->GetLastReference().x, 1136) << label;
        EXPECT_NEAR(s.gameplay->GetLastReference().y, c.gameplayHeight, 0.01) << label;
        // The scaler matches the reference's height: the canvas is that tall.
        EXPECT_NEAR(s.MainCanvasSize().y, c.mainHeight, 0.01) << label;
    }
}

TEST(CanvasAutoScalar, TheLayoutStays1136UnitsWideUpToTheDesignAspect) {
    for (auto [w, h] : {std::pair{1024, 768}, std::pair{1280, 800}, std::pair{1775, 1000}}) {
        ScalingScene s(w, h, false);
        s.scene.runtime->RunFrames(2);
        EXPECT_NEAR(s.MainCanvasSize().x, 1136, 0.5) << w << " x " << h;
    }
    ScalingScene wide(2400, 1080, false);
    wide.scene.runtime->RunFrames(2);
    EXPECT_NEAR(wide.MainCanvasSize().x, 640 * 2400 / 1080.0f, 0.5);  // wider screens show more on the sides
}

TEST(CanvasAutoScalar, InTheStartupSceneTheMinimumAspectStays105) {
    ScreenScene scene(1150, 1000, ScalingScene::Device(true));
    scene.runtime->scenes().Register(0, "StartUp", [] {
        engine::GameObject& canvas = engine::GameObject::CreateUI("UICanvas");
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::CanvasScaler>().SetMatchWidthOrHeight(1);
        canvas.AddComponent<CanvasAutoScalar>();
    });
    scene.runtime->scenes().LoadScene(0);
    scene.AddDeviceTypeDetector();
    scene.runtime->RunFrames(3);
    ASSERT_TRUE(DeviceTypeDetector::Instance->isInMultiWindow);
    EXPECT_FLOAT_EQ(CanvasAutoScalar::Instance->SizehandlerAspect, 1.05f);
    EXPECT_NEAR(CanvasAutoScalar::Instance->GetLastReference().y, 1136 / 1.15f, 0.01);
}

TEST(CanvasAutoScalar, FollowsTheScreenFromFrameToFrame) {
    ScalingScene s(1280, 800, false);
    s.scene.runtime->RunFrames(2);
    EXPECT_NEAR(s.MainReference().y, 710, 0.01);
    s.scene.Resize(1920, 1080);
    s.scene.runtime->Frame();
    EXPECT_EQ(s.MainReference(), (engine::Vector2{1136, 640}));
    EXPECT_EQ(CanvasAutoScalar::currentCanvasScalerHeight, 640);
    s.scene.Resize(1024, 768);
    s.scene.runtime->Frame();
    EXPECT_NEAR(s.MainReference().y, 852, 0.01);
    EXPECT_NEAR(CanvasAutoScalar::currentCanvasScalerHeight, 852, 0.01);
    EXPECT_NEAR(s.gameplay->GetLastReference().y, 852, 0.01);
}

TEST(CanvasAutoScalar, TheRoomHubAndTheGardenKeepTheirOwnReference) {
    for (const char* top : {"ZumpoRoomRewamp", "NewActivityCC"}) {
        ScalingScene s(1280, 800, false);
        ControllersOnly controllers;
        s.scene.runtime->RunFrames(2);
        ASSERT_NEAR(s.MainReference().y, 710, 0.01);
        controllers.Push(top);
        s.main->ResetToDefaultPosition();
        s.scene.runtime->RunFrames(5);
        EXPECT_EQ(s.MainReference(), (engine::Vector2{1136, 640})) << top;
        EXPECT_EQ(CanvasAutoScalar::currentCanvasScalerHeight, 640) << top;
        // Another screen on top: the rule takes the canvas back.
        controllers.Push("MainScreen");
        s.scene.runtime->Frame();
        EXPECT_NEAR(s.MainReference().y, 710, 0.01) << top;
    }
}

TEST(CanvasAutoScalar, RecalculatingAfterAResetRestoresTheScreensReference) {
    ScalingScene s(1280, 800, false);
    s.scene.runtime->RunFrames(2);
    s.main->ResetToDefaultPosition();
    EXPECT_EQ(s.MainReference(), (engine::Vector2{1136, 640}));
    s.main->reCalculateData();
    EXPECT_NEAR(s.MainReference().y, 710, 0.01);
    EXPECT_NEAR(CanvasAutoScalar::currentCanvasScalerHeight, 710, 0.01);
}

// On a wide screen the main driver resets its `aspectOnMinSize` to the minimum every frame, so its wide-screen step
// (with the cover refresh and the camera fitting) runs again on every frame; the gameplay driver keeps the value
// and runs it only when the aspect has grown by more than 0.5.
TEST(CanvasAutoScalar, OnAWideScreenTheMainDriverReappliesEveryFrame) {
    ScalingScene s(2400, 1080, false);
    const float aspect = 2400 / 1080.0f;
    for (int frame = 0; frame < 4; ++frame) {
        s.scene.runtime->Frame();
        EXPECT_FLOAT_EQ(s.main->aspectOnMinSize, aspect) << frame;  // set by the wide-screen step this frame
        EXPECT_FLOAT_EQ(s.main->oldAspect, 1.775f) << frame;        // never merely recorded
        EXPECT_EQ(CanvasAutoScalar::currentCanvasScalerHeight, 640) << frame;
    }
    EXPECT_FLOAT_EQ(s.gameplay->aspectOnMinSize, aspect);
    EXPECT_FLOAT_EQ(s.gameplay->oldAspect, aspect);  // after its first application it only records the aspect
    EXPECT_EQ(CanvasAutoScalarGameplay::currentCanvasScalerHeight, 640);
}

TEST(CanvasAutoScalar, TheFirstDriverKeepsTheInstance) {
    ScalingScene s(1280, 800, false);
    engine::GameObject& other = engine::GameObject::CreateUI("Other");
    other.AddComponent<engine::Canvas>();
    other.AddComponent<CanvasAutoScalar>();
    EXPECT_EQ(CanvasAutoScalar::Instance.get(), s.main);
}

}  // namespace
