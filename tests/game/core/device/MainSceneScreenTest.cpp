// The main scene carries the screen adaptation: the detectors, the scaled canvases, the letterboxed cameras and
// the notch flags read from the safe area; the kept detectors are made once however often the scene loads.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/core/device/ScreenTestScene.h"

namespace {

// Runs the registered main scene on a device of a given size and shape. The tests read the result
// through the static instances, so only one of these should be alive at a time.
struct MainSceneOnDevice {
    // The order matters: the screen size is set before the scene loads, because the resolution
    // detector classifies the screen as soon as it is created, and the scenes must be registered
    // before one can be loaded by index.
    MainSceneOnDevice(int width, int height, engine::DeviceProfile device = {})
        : runtime(screentest::OnDevice(std::move(device))) {
        runtime->Service<engine::FrameCompositor>().SetScreenSize(width, height);
        game::RegisterGameScenes(runtime->scenes());
        runtime->scenes().LoadScene(game::kMainSceneIndex);
        runtime->RunFor(1.5);  // past the detector's second notch reading
    }
    // The instances and flags are static and would carry over into the next test. A destructor's
    // body runs before the members are destroyed, so they are reset while the runtime still
    // exists.
    ~MainSceneOnDevice() { screentest::ResetScreenStatics(); }
    static engine::GameObject& Object(const std::string& name) {
        engine::GameObject* found = engine::GameObject::Find(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // Looks only at the top-level objects of the kept scene; an object of that name further down
    // is not counted.
    int KeptNamed(const std::string& name) {
        int count = 0;
        for (engine::GameObject* root : runtime->scenes().keptScene().roots())
            count += root->name() == name;
        return count;
    }
    testsupport::TestRuntime runtime;
};

TEST(MainSceneScreen, HoldsTheDetectorsAndTheScaledCanvases) {
    // 1920 / 1080 is about 1.78, which falls in the Normal class and needs no bars, so the camera
    // is expected to fill the whole screen.
    MainSceneOnDevice scene(1920, 1080);
    ASSERT_TRUE(ResolutionDetector::Instance);
    EXPECT_EQ(ResolutionDetector::Instance->screenType, ScreenType::Normal);
    ASSERT_TRUE(DeviceTypeDetector::Instance);
    EXPECT_EQ(AndroidAutoDetection::isAutoDetectionCompletedStatus, 2);
    EXPECT_FALSE(engine::Screen::autorotateTo(engine::ScreenOrientation::Portrait));  // a phone
    ASSERT_TRUE(CanvasAutoScalar::Instance);
    ASSERT_TRUE(CanvasAutoScalarGameplay::Instance);
    EXPECT_EQ(CanvasAutoScalar::Instance->GetLastReference(), (engine::Vector2{1136, 640}));
    EXPECT_EQ(CanvasAutoScalarGameplay::Instance->GetLastReference(), (engine::Vector2{1136, 640}));
    EXPECT_EQ(&CanvasAutoScalar::Instance->gameObject(), &scene.Object("UICanvas"));
    EXPECT_EQ(&CanvasAutoScalarGameplay::Instance->gameObject(), &scene.Object("GamePlayCanvas"));
    // The fit is by height: 1080 pixels become 640 units. At the same scale 1920 pixels span about
    // 1137.8 units, slightly more than the 1136 of the reference.
    const engine::Rect canvas = scene.Object("UICanvas").rectTransform()->rect();
    EXPECT_NEAR(canvas.height, 640, 0.01);
    EXPECT_EQ(ResolutionDetector::Instance->mainCamera->rect(), (engine::Rect{0, 0, 1, 1}));
    EXPECT_EQ(engine::Camera::main(), ResolutionDetector::Instance->mainCamera.get());
    EXPECT_FALSE(ResolutionDetector::Instance->LetterBoxGameObject->activeSelf());
}

TEST(MainSceneScreen, ASquareWindowIsLetterboxed) {
    engine::DeviceProfile device;
    device.kind = "tablet";
    MainSceneOnDevice scene(1000, 1000, device);
    // The ratio is 1.0 and the letterbox aims at 1.4, so the picture takes 1 / 1.4 = 0.714 of the
    // height. Both cameras must agree, or the game and its surroundings would be drawn to
    // different areas.
    EXPECT_NEAR(ResolutionDetector::Instance->mainCamera->rect().height, 0.714f, 1e-3);
    EXPECT_NEAR(ResolutionDetector::Instance->GameplayCamera->rect().height, 0.714f, 1e-3);
    EXPECT_TRUE(ResolutionDetector::Instance->LetterBoxGameObject->activeSelf());
    // A square screen falls in the tallest class, which has a higher reference: 850 units in place
    // of the 640 used at 1920 x 1080.
    EXPECT_EQ(CanvasAutoScalar::Instance->GetLastReference(), (engine::Vector2{1136, 850}));
}

TEST(MainSceneScreen, ReadsTheNotchFlagsFromTheSafeArea) {
    struct Case {
        const char* cutout;
        bool notch, bothSides;
    };
    // A cutout on either side sets the first flag; the second needs one on both sides, and the
    // first is then set too.
    for (const Case& c : {Case{"none", false, false}, Case{"left", true, false}, Case{"right", true, false},
                          Case{"both", true, true}}) {
        engine::DeviceProfile device;
        device.cutout = c.cutout;
        // The constructor runs 1.5 seconds, so the flags are final when it returns. Each pass of
        // the loop destroys its scene and resets the statics before the next device is built.
        MainSceneOnDevice scene(2400, 1080, device);
        EXPECT_EQ(GameUIController::isNotchDevice, c.notch) << c.cutout;
        EXPECT_EQ(GameUIController::BothSideNotch, c.bothSides) << c.cutout;
    }
}

TEST(MainSceneScreen, TheKeptDetectorsAreMadeOnce) {
    MainSceneOnDevice scene(1920, 1080);
    DeviceTypeDetector* first = DeviceTypeDetector::Instance.get();
    scene.runtime->scenes().LoadScene(game::kMainSceneIndex);
    scene.runtime->RunFrames(3);
    EXPECT_EQ(scene.KeptNamed("DeviceTypeDetector"), 1);
    EXPECT_EQ(scene.KeptNamed("AndroidAutoDetection"), 1);
    // A newly added detector takes Instance, so a second one left by the reload would also show
    // here as a changed pointer.
    EXPECT_EQ(DeviceTypeDetector::Instance.get(), first);
    // Only checked to be set again after the reload; it is not compared with the detector from
    // before.
    ASSERT_TRUE(ResolutionDetector::Instance);
}

}  // namespace
