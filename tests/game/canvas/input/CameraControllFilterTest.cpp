// The zoom-and-pan node of the brush engine over the screen camera: two lines spreading zoom by one unit of size a
// pixel, one finger's pan keeps the first point under it, only the newest line of a screen camera's input runs it.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/canvas/CameraSizeHandler.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/brush/BrushContext.h"
#include "game/canvas/brush/filters/ChangePointFilters.h"
#include "game/canvas/pinselo/PinseloTemplate.h"
#include "game/core/controller/GameUIController.h"
#include "tests/support/TestRuntime.h"

namespace {

using engine::Vector2;
using Pinselo::Tools::BrushContext;
using Pinselo::Tools::Filters::CameraControllFilter;

// Lines of strokes as the screen camera's input keeps them.
class Lines : public Pinselo::Tools::StrokeSource {
  public:
    engine::Camera* camera = nullptr;
    std::map<int, std::unique_ptr<BrushContext>> lines;

    bool IsHighestLine(const BrushContext& c) const override {
        return !lines.empty() && lines.rbegin()->second.get() == &c;
    }
    engine::Camera* ScreenCamera() const override { return camera; }
    void ForEachLine(const std::function<void(int, const BrushContext&)>& visit) const override {
        for (const auto& [id, c] : lines)
            visit(id, *c);
    }
    // The finger of `id` at screen point `s`, through the camera as it is now.
    BrushContext& At(int id, Vector2 s) {
        auto& slot = lines[id];
        if (!slot)
            slot = std::make_unique<BrushContext>(nullptr, std::make_shared<Pinselo::Tools::LineConfig>(), this);
        slot->AddPoint(camera->ScreenToWorldPoint({s.x, s.y, 0}).xy());
        return *slot;
    }
};

class CameraControll : public testing::Test {
  protected:
    CameraControll() {
        engine::Screen::SetResolution(1280, 800);
        engine::GameObject::Create("GameUIController").AddComponent<GameUIController>();
        canvas = game::pinselo::EnsurePinselo();
        canvas->Width = 890;
        canvas->Height = 592;
        camera = canvas->screenCameraController->GetComponent<engine::Camera>();
        fit = canvas->screenCameraController->GetComponent<CameraSizeHandler>();
        fit->Init(*camera, *canvas);
        fit->SetCameraNewOrthoSize(200);
        lines.camera = camera;
    }

    testsupport::TestRuntime runtime;
    CanvasController* canvas = nullptr;
    engine::Camera* camera = nullptr;
    CameraSizeHandler* fit = nullptr;
    Lines lines;
    CameraControllFilter filter;
};

TEST_F(CameraControll, SpreadingTwoLinesZoomsOneUnitAPixel) {
    struct Case {
        const char* what;
        Vector2 move;  // of line 1 on screen
        float size;    // expected orthographic size (aspect r below)
    };
    const float r = camera->aspect();
    const Case cases[] = {
        {"apart by 10 px upwards", {0, 10}, 190},
        {"together by 10 px", {0, -10}, 210},
        {"mostly sideways", {30, 5}, 200 - 30 / r},
        {"beyond the zoom-in limit", {0, 400}, 296.0f / 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fit->SetCameraNewOrthoSize(200);
        camera->transform().SetPosition({0, 0, -10});
        lines.lines.clear();
        filter.startPositions.clear();
        lines.At(0, {600, 300});
        ASSERT_TRUE(filter.Apply(lines.At(1, {620, 500})));  // the gesture starts
        EXPECT_FLOAT_EQ(camera->orthographicSize(), 200);
        filter.Apply(lines.At(1, Vector2{620, 500} + c.move));
        EXPECT_NEAR(camera->orthographicSize(), c.size, 1e-2);
    }
}

TEST_F(CameraControll, APanKeepsTheFirstPointUnderTheFinger) {
    const Vector2 first{640, 400};
    const Vector2 touched = camera->ScreenToWorldPoint({first.x, first.y, 0}).xy();
    filter.Apply(lines.At(0, first));
    const Vector2 path[] = {{700, 430}, {760, 380}, {500, 300}};
    for (Vector2 s : path) {
        filter.Apply(lines.At(0, s));
        const Vector2 under = camera->ScreenToWorldPoint({s.x, s.y, 0}).xy();
        EXPECT_NEAR(under.x, touched.x, 1e-2);
        EXPECT_NEAR(under.y, touched.y, 1e-2);
    }
    // The stroke's last run ends the gesture; the view then eases back inside the canvas.
    BrushContext& last = lines.At(0, {500, 300});
    last.IsLastPointInLine = true;
    filter.Apply(last);
    EXPECT_TRUE(filter.startPositions.empty());
    ASSERT_TRUE(runtime.RunUntil([&] { return !fit->moveEnabled; })) << "the move never ended";
    EXPECT_EQ(camera->transform().position().x, fit->BoundedPosition().x);
}

TEST_F(CameraControll, OnlyTheNewestLineOfAScreenCameraRunsIt) {
    BrushContext& older = lines.At(0, {600, 300});
    lines.At(1, {620, 500});
    EXPECT_FALSE(filter.Apply(older));
    lines.camera = nullptr;
    EXPECT_FALSE(filter.Apply(*lines.lines.at(1)));
}

}  // namespace
