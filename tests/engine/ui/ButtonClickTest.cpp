// A button in a canvas scaled against 1136 × 640 is hit at the window pixels the scale puts it at.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UITestScene.h"

using namespace engine;

namespace {

struct Shape {
    int width, height;
};

class ButtonClickTest : public ::testing::TestWithParam<Shape> {};

TEST_P(ButtonClickTest, ClickLandsOnTheScaledButton) {
    const Shape shape = GetParam();
    uitest::UIScene scene(shape.width, shape.height);
    // Place and size are in canvas units from the centre with y pointing up, so -150 lies below
    // the middle and becomes + 150 * s in window pixels.
    GameObject& go = scene.Box("Play", {300, -150}, {200, 100});
    go.AddComponent<Image>();
    Button& button = go.AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    // One frame runs before the scale is read or the mouse is used, so the new objects have been
    // through an update.
    scene.runtime().Frame();

    // The canvas is 1136 units wide whatever the window, so one unit is width / 1136 pixels.
    const float s = shape.width / 1136.0f;
    EXPECT_NEAR(scene.canvas->scaleFactor(), s, 1e-4f);
    // For 1280 × 800, s is about 1.127, which puts the button's centre near (978, 569).
    const float cx = shape.width / 2.0f + 300 * s, cy = shape.height / 2.0f + 150 * s;  // top-left origin
    scene.Click(cx, cy);
    EXPECT_EQ(clicks, 1);
    // Just inside the right edge hits, just outside does not.
    scene.Click(cx + 98 * s, cy);
    EXPECT_EQ(clicks, 2);
    // The button is 200 units wide, so its edge lies 100 from the centre: 98 is inside and 102
    // outside.
    scene.Click(cx + 102 * s, cy);
    EXPECT_EQ(clicks, 2);
    // The same check upwards, where half the height is 50 units.
    scene.Click(cx, cy - 52 * s);
    EXPECT_EQ(clicks, 2);
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, ButtonClickTest,
                         ::testing::Values(Shape{1280, 800}, Shape{2400, 1080}, Shape{1024, 768}));

TEST(ButtonClick, PressAndReleaseOnDifferentObjectsIsNoClick) {
    uitest::UIScene scene;
    GameObject& a = scene.Box("A", {-200, 0}, {100, 100});
    a.AddComponent<Image>();
    Button& button = a.AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    scene.runtime().Frame();
    // The default scene's window is taken as 1280 × 800, with its centre at (640, 400).
    const float s = 1280 / 1136.0f;
    // The press lands on the button at x of about 415. The release at about 865 is well clear of
    // it, so press and release do not share an object.
    scene.MouseDown(640 - 200 * s, 400);
    scene.MouseUp(640 + 200 * s, 400);
    EXPECT_EQ(clicks, 0);
}

TEST(ButtonClick, NotInteractableButtonIgnoresClicks) {
    uitest::UIScene scene;
    GameObject& a = scene.Box("A", {0, 0}, {100, 100});
    a.AddComponent<Image>();
    Button& button = a.AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    button.SetInteractable(false);
    scene.runtime().Frame();
    scene.Click(640, 400);
    EXPECT_EQ(clicks, 0);
    button.SetInteractable(true);
    // The same spot now counts, which shows that the flag alone held back the first click.
    scene.Click(640, 400);
    EXPECT_EQ(clicks, 1);
}

// A panel over a button: what the panel's canvas group allows decides who gets the click.
struct GroupCase {
    const char* name;
    bool blocksRaycasts;
    bool interactable;
    // The clicks expected on each side after a single click at the shared centre.
    int buttonClicks;
    int panelClicks;
};

class CanvasGroupRaycastTest : public ::testing::TestWithParam<GroupCase> {};

TEST_P(CanvasGroupRaycastTest, PanelGroupDecidesWhereTheClickGoes) {
    const GroupCase c = GetParam();
    uitest::UIScene scene;
    GameObject& below = scene.Box("Below", {0, 0}, {200, 200});
    below.AddComponent<Image>();
    int buttonClicks = 0, panelClicks = 0;
    below.AddComponent<Button>().onClick.AddListener([&] { ++buttonClicks; });
    // Made after the button and larger than it, so the panel lies on top and covers it completely.
    GameObject& panel = scene.Box("Panel", {0, 0}, {400, 400});
    panel.AddComponent<Image>().SetColor({0, 0, 0, 0.5f});
    panel.AddComponent<Button>().onClick.AddListener([&] { ++panelClicks; });
    CanvasGroup& group = panel.AddComponent<CanvasGroup>();
    // The two flags act apart: without blocking, the click falls through to the button below;
    // blocking but not interactable, the panel still stops the click and does nothing with it.
    group.SetBlocksRaycasts(c.blocksRaycasts);
    group.SetInteractable(c.interactable);
    scene.runtime().Frame();
    scene.Click(640, 400);
    EXPECT_EQ(buttonClicks, c.buttonClicks);
    EXPECT_EQ(panelClicks, c.panelClicks);
    // True in all three cases, since the pointer meets either the panel or the button beneath it.
    EXPECT_EQ(scene.eventSystem->IsPointerOverGameObject(), true);
}

// The last argument names the test instances after the cases, so a failure says which one broke.
INSTANTIATE_TEST_SUITE_P(Cases, CanvasGroupRaycastTest,
                         ::testing::Values(GroupCase{"Blocking", true, true, 0, 1},
                                           GroupCase{"PassesThrough", false, true, 1, 0},
                                           GroupCase{"BlockingButNotInteractable", true, false, 0, 0}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(PointerOverUI, ReportsMouseAndEachTouch) {
    uitest::UIScene scene;
    scene.Box("Panel", {-300, 0}, {200, 200}).AddComponent<Image>();
    scene.runtime().Frame();
    const float s = 1280 / 1136.0f;
    scene.MouseTo(640 - 300 * s, 400);
    EXPECT_TRUE(scene.eventSystem->IsPointerOverGameObject());
    scene.MouseTo(1200, 100);
    EXPECT_FALSE(scene.eventSystem->IsPointerOverGameObject());

    // Two fingers with ids of their own, one on the panel and one on empty ground. The answer has
    // to be kept for each id, not for the pointer as a whole.
    scene.input().FeedTouch(3, TouchPhase::Began, scene.Screen(640 - 300 * s, 400));
    scene.input().FeedTouch(5, TouchPhase::Began, scene.Screen(1200, 100));
    scene.runtime().Frame();
    EXPECT_TRUE(scene.eventSystem->IsPointerOverGameObject(3));
    EXPECT_FALSE(scene.eventSystem->IsPointerOverGameObject(5));
    // Lifted at the same place on the panel. Once the frame has handled the end, the id must no
    // longer count as over anything.
    scene.input().FeedTouch(3, TouchPhase::Ended, scene.Screen(640 - 300 * s, 400));
    scene.runtime().Frame();
    EXPECT_FALSE(scene.eventSystem->IsPointerOverGameObject(3));
}

}  // namespace
