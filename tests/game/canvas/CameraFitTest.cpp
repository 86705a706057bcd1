// The screen camera fit of the painting canvas: the aspect table, the zoom limits, and the eased move back
// inside the canvas after a pan.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/canvas/CameraSizeHandler.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/pinselo/PinseloTemplate.h"
#include "game/core/controller/GameUIController.h"
#include "tests/support/TestRuntime.h"

using game::CameraFit;

namespace {

// Calls the fit function directly, with no screen or canvas, so a wrong row shows up apart from
// any camera set-up.
TEST(CameraFitTable, RowsByAspect) {
    struct Case {
        const char* what;
        float aspect;
        bool water, notched;
        CameraFit fit;
    };
    // Water adds 0.06 to viewportX and leaves the rest of the row alone: -0.17 becomes -0.11 at
    // 18:9. Some sizes are written as products to show how they arise: 500 * 1.35 * 3 / 4 is
    // 506.25, and 550 * 1.15 / 1.1 is 575, or about 731.8 with 700 for a notched screen. Aspect
    // 1.5 still belongs to the 16:10 row.
    const Case cases[] = {
        {"16:9 phone", 16.0f / 9, false, false, {0, 0.8f, 350}},
        {"18:9 phone", 2.0f, false, false, {-0.17f, 1.0f, 350}},
        {"very wide", 2.3f, false, false, {-0.15f, 1.0f, 330}},
        {"16:10", 1.6f, false, false, {0, 0.8f, 375}},
        {"3:2 at the lower end", 1.5f, false, false, {0, 0.8f, 375}},
        {"1.4", 1.4f, false, false, {0, 0.82f, 475}},
        {"4:3 tablet", 4.0f / 3, false, false, {0, 0.82f, 500 * 1.35f * 3 / 4}},
        {"narrow", 1.1f, false, false, {0, 0.82f, 550 * 1.15f / 1.1f}},
        {"narrow, notched", 1.1f, false, true, {0, 0.82f, 700 * 1.15f / 1.1f}},
        {"water on 16:9", 16.0f / 9, true, false, {0.06f, 0.8f, 350}},
        {"water on 18:9", 2.0f, true, false, {-0.11f, 1.0f, 350}},
        {"water on 4:3", 4.0f / 3, true, false, {0.06f, 0.82f, 506.25f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CameraFit fit = CameraSizeHandler::FitFor(c.aspect, c.water, c.notched);
        EXPECT_NEAR(fit.viewportX, c.fit.viewportX, 1e-5);
        EXPECT_NEAR(fit.viewportWidth, c.fit.viewportWidth, 1e-5);
        EXPECT_NEAR(fit.orthographicSize, c.fit.orthographicSize, 0.01);
    }
    EXPECT_NEAR(CameraSizeHandler::FitFor(4.0f / 3, false, false).orthographicSize, 506, 0.5);
}

class CameraFit_ : public testing::Test {
  protected:
    // The order matters: the canvas needs its size and its camera objects before Init receives the
    // camera and the canvas. Half of 890 x 592 gives the 445 and 296 used in the pan test.
    CameraFit_() {
        controller = &engine::GameObject::Create("GameUIController").AddComponent<GameUIController>();
        canvas = game::pinselo::EnsurePinselo();
        canvas->Width = 890;
        canvas->Height = 592;
        screenCamera = canvas->screenCameraController->GetComponent<engine::Camera>();
        handler = canvas->screenCameraController->GetComponent<CameraSizeHandler>();
        handler->Init(*screenCamera, *canvas);
    }

    // Declared first and so destroyed last. The pointers below own nothing.
    testsupport::TestRuntime runtime;
    GameUIController* controller = nullptr;
    CanvasController* canvas = nullptr;
    engine::Camera* screenCamera = nullptr;
    CameraSizeHandler* handler = nullptr;
};

TEST_F(CameraFit_, ScreenCameraTakesTheRowOfTheScreen) {
    struct Case {
        int width, height;
        const char* mode;
        float x, width01, size;
    };
    const Case cases[] = {
        {1280, 800, "FillColors", 0, 0.8f, 375},
        {2400, 1080, "TapToFill", -0.15f, 1.0f, 330},
        {1024, 768, "BlankSheet", 0, 0.82f, 506.25f},
        {1920, 1080, "WaterWow", 0.06f, 0.8f, 350},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " " << c.mode);
        // The resolution and the mode are inputs of the set-up call, so both are set before it.
        // 2400 x 1080 is about 2.22 and takes the very wide row.
        engine::Screen::SetResolution(c.width, c.height);
        controller->CurrentModeType = c.mode;
        handler->setUpScreenCameraSize();
        EXPECT_NEAR(screenCamera->rect().x, c.x, 1e-5);
        EXPECT_NEAR(screenCamera->rect().width, c.width01, 1e-5);
        EXPECT_NEAR(screenCamera->orthographicSize(), c.size, 0.01);
        // Without the cast the division would be between integers, and 1280 / 800 would give 1
        // instead of 1.6.
        EXPECT_NEAR(handler->aspectRatio, static_cast<float>(c.width) / c.height, 1e-5);
        // The whole picture fits the view, centred.
        EXPECT_GE(screenCamera->orthographicSize() * 2, canvas->Height);
        EXPECT_GE(screenCamera->orthographicSize() * 2 * screenCamera->aspect(), canvas->Width);
        EXPECT_FLOAT_EQ(screenCamera->transform().position().x, canvas->transform().position().x);
    }
}

TEST_F(CameraFit_, ZoomIsClampedToTheCanvas) {
    engine::Screen::SetResolution(1280, 800);
    handler->setUpScreenCameraSize();
    ASSERT_GT(screenCamera->aspect(), 1);
    // orthographicSize is half the view's height, so the largest is 592 / 2 = 296 and the smallest
    // 59.2. Zero or negative requests end at the smallest too.
    const float largest = canvas->Height / 2, smallest = largest / 5;
    const std::pair<float, float> cases[] = {
        {1000, largest}, {largest, largest}, {100, 100}, {10, smallest}, {-5, smallest}};
    for (const auto& [asked, got] : cases) {
        handler->SetCameraNewOrthoSize(asked);
        EXPECT_NEAR(screenCamera->orthographicSize(), got, 1e-3) << asked;
    }
    // The zoom limit is a percentage: 200 allows half the largest size, 148, where the fifth used
    // above matches 500.
    canvas->CamMaxZoomInPercent = 200;
    handler->SetCameraNewOrthoSize(10);
    EXPECT_NEAR(screenCamera->orthographicSize(), largest / 2, 1e-3);
}

TEST_F(CameraFit_, PanBeyondTheEdgeEasesBackInside) {
    engine::Screen::SetResolution(1280, 800);
    handler->setUpScreenCameraSize();
    handler->SetCameraNewOrthoSize(100);  // zoomed in: the view is smaller than the canvas on both axes
    const float o = screenCamera->orthographicSize(), r = screenCamera->aspect();
    screenCamera->transform().SetPosition({2000, -900, -10});
    handler->CheckBounds();
    ASSERT_TRUE(handler->moveEnabled);
    const engine::Vector3 c = canvas->transform().position();
    // The view's edge may pass the canvas's by 22 units. To the right the centre stops at half the
    // canvas plus 22 minus half the view's width, o * r; downwards, with o = 100, at 296 + 22 -
    // 100 = 218 below the canvas's centre.
    const engine::Vector3 target{c.x + 445 + 22 - o * r, c.y - 296 - 22 + o, -10};
    ASSERT_TRUE(runtime.RunUntil([&] { return !handler->moveEnabled; })) << "the move never ended";
    EXPECT_NEAR(screenCamera->transform().position().x, target.x, 1e-3);
    EXPECT_NEAR(screenCamera->transform().position().y, target.y, 1e-3);
    EXPECT_FLOAT_EQ(screenCamera->transform().position().z, -10);
}

TEST_F(CameraFit_, MoveTakesMovementTime) {
    engine::Screen::SetResolution(1280, 800);
    handler->setUpScreenCameraSize();
    handler->SetCameraNewOrthoSize(100);
    screenCamera->transform().SetPosition({600, 0, -10});
    handler->CheckBounds();
    int frames = 0;
    // The cap ends the loop if the move never finishes, and the upper bound below then fails.
    while (handler->moveEnabled && frames < 200) {
        runtime->Frame();
        ++frames;
    }
    // 0.3 s at 1/60 s a frame: the move ends on the first frame past it.
    EXPECT_GE(frames, 18);
    EXPECT_LE(frames, 20);
}

TEST_F(CameraFit_, ViewLargerThanTheCanvasStaysCentred) {
    engine::Screen::SetResolution(1280, 800);
    handler->setUpScreenCameraSize();
    screenCamera->transform().SetPosition({80, 40, -10});
    handler->CheckBounds();
    // The view is 750 high against a canvas of 592, so no position keeps its edges inside and the
    // bound falls back to the centre.
    const engine::Vector3 target = handler->BoundedPosition();
    EXPECT_FLOAT_EQ(target.x, canvas->transform().position().x);
    EXPECT_FLOAT_EQ(target.y, canvas->transform().position().y);
    // CheckBounds has already asked for a move to the centre; cancelling it must leave the camera
    // at 80.
    handler->ForceDisableMove();
    runtime->Frame();
    EXPECT_FLOAT_EQ(screenCamera->transform().position().x, 80);
}

}  // namespace
