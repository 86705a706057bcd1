// A scripted press lands where a finger could reach the control: not on a part a scroll viewport clips away, and
// not on a control something else is drawn over.
#include <gtest/gtest.h>

#include "app/ControlFinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UITestScene.h"

namespace {

engine::GameObject& ButtonBox(uitest::UIScene& scene, const std::string& name, engine::Vector2 at, engine::Vector2 size,
                              engine::Transform* parent) {
    engine::GameObject& box = scene.Box(name, at, size, parent);
    box.AddComponent<engine::Image>();
    box.AddComponent<engine::Button>();
    return box;
}

TEST(ControlFinder, APressReachesOnlyWhatAFingerCould) {
    uitest::UIScene scene(1136, 640);
    // A viewport 400 × 200 at the middle of the window, its list running below it; Next lies over its right edge,
    // over the part of a control the viewport lets through.
    engine::GameObject& view = scene.Box("Viewport", {0, 0}, {400, 200});
    view.AddComponent<engine::RectMask2D>();
    engine::GameObject& content = scene.Box("Content", {0, 0}, {400, 800}, &view.transform());
    ButtonBox(scene, "Shown", {-100, 0}, {100, 100}, &content.transform());
    ButtonBox(scene, "Clipped", {-100, -300}, {100, 100}, &content.transform());
    ButtonBox(scene, "HalfShown", {-100, 100}, {100, 100}, &content.transform());
    ButtonBox(scene, "UnderNext", {180, 0}, {80, 80}, &content.transform());
    ButtonBox(scene, "Next", {150, 0}, {120, 120}, nullptr);
    // A row scrolled sideways: one card past the window's right edge, one across it.
    ButtonBox(scene, "OffWindow", {700, 200}, {100, 100}, nullptr);
    ButtonBox(scene, "AcrossEdge", {-568, 200}, {100, 100}, nullptr);
    scene.runtime().Frame();

    engine::GameObject* screen = &scene.root().gameObject();
    auto press = [&](const std::string& name) {
        auto control = app::FindControl(*screen, name);
        EXPECT_TRUE(control) << control.error();
        return control ? app::PressPoint(*control.value(), {1136, 640}) : engine::Result<engine::Vector2>::Fail("none");
    };
    const engine::Vector2 middle{568, 320};
    auto shown = press("Shown");
    ASSERT_TRUE(shown) << shown.error();
    EXPECT_EQ(shown.value(), (engine::Vector2{middle.x - 100, middle.y}));

    auto clipped = press("Clipped");
    ASSERT_FALSE(clipped);
    EXPECT_NE(clipped.error().find("hidden by the mask of Viewport"), std::string::npos) << clipped.error();

    // Only the lower half is inside the viewport: the press goes to the middle of that half.
    auto half = press("HalfShown");
    ASSERT_TRUE(half) << half.error();
    EXPECT_EQ(half.value(), (engine::Vector2{middle.x - 100, middle.y + 75}));

    auto covered = press("UnderNext");
    ASSERT_FALSE(covered);
    EXPECT_NE(covered.error().find("covered there by Next"), std::string::npos) << covered.error();
    auto next = press("Next");
    ASSERT_TRUE(next) << next.error();
    EXPECT_EQ(next.value(), (engine::Vector2{middle.x + 150, middle.y}));

    auto off = press("OffWindow");
    ASSERT_FALSE(off) << "a tap outside the window reaches nothing";
    EXPECT_NE(off.error().find("OffWindow lies outside the window"), std::string::npos) << off.error();
    // Only its right half is in the window: the press goes to the middle of that half.
    auto across = press("AcrossEdge");
    ASSERT_TRUE(across) << across.error();
    EXPECT_EQ(across.value(), (engine::Vector2{25, middle.y + 200}));
}

// A drag aims at any object with a rectangle, control or not, at fractions of its size from its centre.
TEST(ControlFinder, ADragAimsAtAnyObjectByFractionsOfItsSize) {
    uitest::UIScene scene(1136, 640);
    engine::GameObject& board = scene.Box("Board", {100, 50}, {400, 200});
    scene.Box("Board", {-300, 0}, {20, 20});
    ButtonBox(scene, "Pencil", {0, 0}, {10, 10}, &board.transform());
    scene.runtime().Frame();
    engine::GameObject* screen = &scene.root().gameObject();

    EXPECT_FALSE(app::FindControl(*screen, "Board")) << "a board is no control";
    auto found = app::FindObject(*screen, "Board");
    ASSERT_TRUE(found) << found.error();
    const engine::Vector2 centre{568 + 100, 320 + 50};
    EXPECT_EQ(app::PointOf(*found.value(), 0, 0), centre);
    EXPECT_EQ(app::PointOf(*found.value(), 0.5f, 0.5f), (engine::Vector2{centre.x + 200, centre.y - 100}))
        << "right and down: the bottom-right corner";
    EXPECT_EQ(app::PointOf(*found.value(), -0.25f, -0.5f), (engine::Vector2{centre.x - 100, centre.y + 100}));
    auto second = app::FindObject(*screen, "Board#2");
    ASSERT_TRUE(second) << second.error();
    EXPECT_EQ(app::PointOf(*second.value(), 0, 0), (engine::Vector2{568 - 300, 320}));
    EXPECT_TRUE(app::FindObject(*screen, "Board/Pencil"));
    auto missing = app::FindObject(*screen, "Easel");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().find("no active object with a rectangle Easel"), std::string::npos) << missing.error();
}

}  // namespace
