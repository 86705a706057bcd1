// The safe-area rectangle follows the simulated device's display cut-outs.
#include "engine/ui/SafeArea.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/FrameCompositor.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIPlacement.h"
#include "support/TestRuntime.h"

namespace {

// Checks that SafeArea turns the simulated cut-outs into anchors, as fractions of the parent's
// size, with size delta and position at zero. The cut-out goes into the options before the runtime
// is made, and the screen size is set on the compositor afterwards. A frame must run before the
// anchors are read, and again after the screen size changes. The expected values allow 80 pixels
// for each cut-out.
struct CutoutCase {
    const char* cutout;
    int width, height;
    engine::Vector2 anchorMin, anchorMax;
    float safeWidth;  // the child's width in pixels
};

TEST(SafeArea, FitsTheRectangleInsideTheCutouts) {
    // On a screen 2400 wide, "left" gives a minimum anchor of 80 / 2400, about 0.033, and leaves
    // 2320 pixels; "both" leaves 2240. Upright, the strips come off the height, so the width stays
    // 1080.
    const CutoutCase cases[] = {
        {"none", 2400, 1080, {0, 0}, {1, 1}, 2400},
        {"left", 2400, 1080, {80 / 2400.0f, 0}, {1, 1}, 2320},
        {"right", 2400, 1080, {0, 0}, {2320 / 2400.0f, 1}, 2320},
        {"both", 2400, 1080, {80 / 2400.0f, 0}, {2320 / 2400.0f, 1}, 2240},
        // Upright, the cut-outs lie on the top (left) and bottom (right) edges.
        {"left", 1080, 2400, {0, 0}, {1, 2320 / 2400.0f}, 1080},
        {"both", 1080, 2400, {0, 80 / 2400.0f}, {1, 2320 / 2400.0f}, 1080},
    };
    for (const CutoutCase& c : cases) {
        engine::RuntimeOptions options;
        options.device.cutout = c.cutout;
        // Each case has its own runtime, because the cut-out is a start-up option.
        testsupport::TestRuntime runtime(options);
        runtime->Service<engine::FrameCompositor>().SetScreenSize(c.width, c.height);
        engine::GameObject& canvas = engine::GameObject::CreateUI("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& full = engine::AddUIObject(canvas, "Full", engine::Placement::Stretch());
        // The box starts with a size and an offset that are not zero, so the zero checks below
        // prove that the component overwrote them.
        engine::GameObject& safe = engine::AddUIObject(full, "Safe", engine::Placement::Centre({10, 10}, {5, 5}));
        safe.AddComponent<engine::SafeArea>();
        runtime->Frame();
        const engine::RectTransform& rect = *safe.rectTransform();
        // "left" and "both" each appear twice in the table, so the message adds the width to tell
        // the cases apart.
        EXPECT_NEAR(rect.anchorMin().x, c.anchorMin.x, 1e-6) << c.cutout << " " << c.width;
        EXPECT_NEAR(rect.anchorMin().y, c.anchorMin.y, 1e-6) << c.cutout << " " << c.width;
        EXPECT_NEAR(rect.anchorMax().x, c.anchorMax.x, 1e-6) << c.cutout << " " << c.width;
        EXPECT_NEAR(rect.anchorMax().y, c.anchorMax.y, 1e-6) << c.cutout << " " << c.width;
        EXPECT_EQ(rect.sizeDelta(), (engine::Vector2{0, 0}));
        EXPECT_EQ(rect.anchoredPosition(), (engine::Vector2{0, 0}));
        // The canvas has no scaler, so units are pixels. The tolerance is wider than for the
        // anchors because the values run into the thousands.
        EXPECT_NEAR(rect.rect().width, c.safeWidth, 1e-2) << c.cutout << " " << c.width;
    }
}

TEST(SafeArea, FollowsTheScreenWhenItTurns) {
    engine::RuntimeOptions options;
    options.device.cutout = "left";
    testsupport::TestRuntime runtime(options);
    runtime->Service<engine::FrameCompositor>().SetScreenSize(2400, 1080);
    engine::GameObject& canvas = engine::GameObject::CreateUI("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& safe = engine::AddUIObject(canvas, "Safe", engine::Placement::Stretch());
    safe.AddComponent<engine::SafeArea>();
    runtime->Frame();
    EXPECT_GT(safe.rectTransform()->anchorMin().x, 0);
    runtime->Service<engine::FrameCompositor>().SetScreenSize(1080, 2400);
    runtime->Frame();
    // After the turn the strip lies on the top edge. The left inset must go back to exactly 0, so
    // nothing of the landscape result may remain.
    EXPECT_EQ(safe.rectTransform()->anchorMin().x, 0);
    EXPECT_LT(safe.rectTransform()->anchorMax().y, 1);
}

}  // namespace
