/*
 * Drives the keyboard controller through a KeyboardScene and checks the highlight it shares
 * between controls, its cursors and its connection badge. The device kind given to the scene
 * decides whether keyboard mode is on: the default chromebook has it, the tablet does not.
 * Highlight tests hand a control straight to SetHighlightImageForSelectedUI and read back the
 * size, scale and parent. Badge tests flip the simulated device's offline flag and run the clock
 * past the checks at 4 s and 19 s, so their run times add up and depend on each other.
 */
#include "game/core/keyboard/KeyboardNavigationController.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/input/Cursor.h"
#include "engine/ui/Image.h"
#include "game/core/input/InputController.h"
#include "game/core/keyboard/HighlightColorChange.h"
#include "game/grownups/Setting_Panel_New.h"
#include "tests/game/core/keyboard/KeyboardTestScene.h"

namespace {

using keyboardtest::KeyboardScene;

// Compares each axis by itself with a strict bound, so a NaN component makes the result false.
bool Near(engine::Vector3 a, engine::Vector3 b) {
    return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f && std::fabs(a.z - b.z) < 1e-4f;
}

// A bare object without a Button is enough here, because the tests name the control to the
// controller directly; just its name and size matter.
engine::GameObject& Control(KeyboardScene& scene, const std::string& name, engine::Vector2 size) {
    engine::GameObject& object = engine::AddUIObject(*scene.canvas, name, engine::Placement::Centre(size));
    return object;
}

TEST(KeyboardNavigationController, WithoutTheChromebookFeatureNothingShowsAndArrowsMoveNothing) {
    KeyboardScene scene("tablet", /*offline=*/true);
    EXPECT_FALSE(KeyboardNavigationController::isKeyBoardNavigation);
    EXPECT_FALSE(scene.events().sendNavigationEvents());

    engine::GameObject& screen = scene.Screen("Menu");
    engine::Button& left = KeyboardScene::AddButton(screen, "Left", {-200, 0});
    KeyboardScene::AddButton(screen, "Right", {200, 0});
    // The selection is set by hand, so that the arrow has a control it could move away from.
    scene.events().SetSelectedGameObject(&left.gameObject());
    scene.Press(engine::KeyCode::RightArrow);
    EXPECT_EQ(scene.selected(), &left.gameObject()) << "the toolkit's navigation is off";

    scene.controller().SetHighlightImageForSelectedUI(&left.gameObject(), 0);
    EXPECT_FALSE(scene.highlight().activeSelf());
    // 20 s runs past both times, 4 s and 19 s, at which keyboard mode would have checked the
    // connection.
    scene.runtime->RunFor(20);
    EXPECT_FALSE(scene.badge().activeSelf()) << "offline, but no connection check outside keyboard mode";
}

TEST(KeyboardNavigationController, HighlightTakesTheControlsSizeAndTheScaleOfItsName) {
    KeyboardScene scene;
    ASSERT_TRUE(KeyboardNavigationController::isKeyBoardNavigation);
    scene.controller().quaternionZero = {0, 0, 0, 0};  // as scene data leaves it
    engine::GameObject& tab = Control(scene, "tab_Worksheets", {200, 100});
    engine::GameObject& other = Control(scene, "btn_Next", {120, 60});

    scene.controller().SetHighlightImageForSelectedUI(&tab, 0);
    engine::RectTransform& rect = *scene.highlight().rectTransform();
    EXPECT_EQ(scene.highlighted(), &tab);
    // The highlight is 5% larger than its control: 200 x 100 gives 210 x 105, and the 120 wide
    // control below gives 126.
    EXPECT_NEAR(rect.rect().width, 210, 1e-3);
    EXPECT_NEAR(rect.rect().height, 105, 1e-3);
    EXPECT_TRUE(Near(rect.localScale(), {1.3f, 1, 0}));
    EXPECT_EQ(rect.localRotation(), engine::Quaternion::identity()) << "a zero quaternion is no rotation";

    // The same highlight moves on to a second control. The wide scale of the tab must not carry
    // over, and the second argument comes back as the vertical offset, here 12.
    scene.controller().SetHighlightImageForSelectedUI(&other, 12);
    EXPECT_EQ(scene.highlighted(), &other);
    EXPECT_TRUE(Near(rect.localScale(), {1, 1, 1}));
    EXPECT_NEAR(rect.rect().width, 126, 1e-3);
    EXPECT_EQ(rect.anchoredPosition(), (engine::Vector2{0, 12}));

    scene.controller().ResetHighlightImageProperties();
    // The highlight still has a parent after the reset, the canvas, so a null result here means
    // that it is inactive.
    EXPECT_EQ(scene.highlighted(), nullptr);
    EXPECT_EQ(scene.highlight().transform().parent(), &scene.canvas->transform());
}

TEST(KeyboardNavigationController, ScaleTableByName) {
    struct Case {
        const char* name;
        bool settingsOpen;
        engine::Vector3 scale;
    };
    // The name alone does not settle the scale: Card_WorkSheet_3 gets 0.95 with the settings panel
    // present and 1 without it. ColoringPage_ is scaled but ColoringPage_2 is not, even with the
    // panel, so a longer name that merely starts the same way does not count.
    const Case cases[] = {
        {"tab_ParentApps", false, {1.3f, 1, 0}},    {"VideoWatch", false, {0.95f, 0.8f, 0}},
        {"RateUS", true, {0.95f, 0.8f, 0}},         {"Card_WorkSheet_3", true, {0.95f, 0.95f, 0}},
        {"ColoringPage_", true, {0.95f, 0.95f, 0}}, {"Card_WorkSheet_3", false, {1, 1, 1}},
        {"ColoringPage_2", true, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        // A new scene for each case keeps the settings panel of one case out of the next.
        KeyboardScene scene;
        if (c.settingsOpen)
            engine::GameObject::Create("Setting_Panel").AddComponent<Setting_Panel_New>();
        engine::GameObject& control = Control(scene, c.name, {100, 100});
        scene.controller().SetHighlightImageForSelectedUI(&control, 0);
        EXPECT_TRUE(Near(scene.highlight().transform().localScale(), c.scale)) << c.name << " " << c.settingsOpen;
    }
}

TEST(KeyboardNavigationController, ClosingAScreenDoesNotTakeTheHighlightWithIt) {
    KeyboardScene scene;
    engine::GameObject& screen = scene.Screen("Popup");
    engine::Button& button = KeyboardScene::AddButton(screen, "Ok", {0, 0});
    // This makes the highlight a child of the button, and so part of the tree destroyed next. It
    // has to be moved out before its parent goes, or the controller would lose the one highlight
    // it has.
    scene.controller().SetHighlightImageForSelectedUI(&button.gameObject(), 0);
    engine::Destroy(&screen);
    // The frame lets the destruction take effect before the reference is tested.
    scene.Frames(1);
    ASSERT_TRUE(scene.controller().HighlightImage) << "the shared highlight survives";
    EXPECT_EQ(scene.highlighted(), nullptr);
}

TEST(KeyboardNavigationController, SetsItsCursorsWithTheHotspotAtTheTopLeft) {
    KeyboardScene scene;
    engine::CursorImage shown = engine::Cursor::current();
    EXPECT_EQ(shown.texture, scene.controller().defaultCursor);
    EXPECT_EQ(shown.hotspot, (engine::Vector2{0, 0}));
    scene.controller().setClickCurson();
    EXPECT_EQ(engine::Cursor::current().texture, scene.controller().clickCursor);
    // A higher version shows that the second call did set a cursor, which the textures alone could
    // not show if both were the same.
    EXPECT_GT(engine::Cursor::current().version, shown.version);
}

TEST(KeyboardNavigationController, FirstCheckAtFourSecondsShowsTheBadgeOfAnOfflineStart) {
    KeyboardScene scene("chromebook", /*offline=*/true);
    EXPECT_FALSE(scene.badge().activeSelf());
    // Stops 0.1 s short of the first check; the next 0.2 s carry the clock over it to 4.1 s.
    scene.runtime->RunFor(3.9);
    EXPECT_FALSE(scene.badge().activeSelf());
    scene.runtime->RunFor(0.2);
    EXPECT_TRUE(scene.badge().activeSelf());
    EXPECT_TRUE(scene.badge().transform().GetChild(0)->gameObject().activeSelf()) << "the offline sign";

    // Back online: noticed at the next check (19 s), the badge without its sign shows 3 s more.
    scene.runtime->device().offline = false;
    // 3.9 + 0.2 + 14.8 is 18.9 s, just before the check that comes 15 s after the first, so the
    // sign still shows the old state.
    scene.runtime->RunFor(14.8);
    EXPECT_TRUE(scene.badge().transform().GetChild(0)->gameObject().activeSelf());
    scene.runtime->RunFor(0.2);
    EXPECT_TRUE(scene.badge().activeSelf());
    EXPECT_FALSE(scene.badge().transform().GetChild(0)->gameObject().activeSelf());
    scene.runtime->RunFor(2.7);  // 21.8 s
    EXPECT_TRUE(scene.badge().activeSelf());
    // This reaches 22.2 s, past the 19 + 3 = 22 s at which the badge is hidden.
    scene.runtime->RunFor(0.4);
    EXPECT_FALSE(scene.badge().activeSelf());
}

TEST(KeyboardNavigationController, AShortDropBetweenChecksIsNotNoticed) {
    KeyboardScene scene;
    scene.runtime->RunFor(4.1);  // first check: online, as stored
    scene.runtime->device().offline = true;
    // The device is offline from 4.1 s to 14.1 s, wholly between the checks at 4 s and 19 s.
    scene.runtime->RunFor(10);
    scene.runtime->device().offline = false;
    scene.runtime->RunFor(6);  // the check at 19 s sees online again
    EXPECT_FALSE(scene.badge().activeSelf());
}

TEST(KeyboardNavigationController, ReturnClosesTheNoInternetPopupAndHidesTheBadgeUnlessItDropsAgain) {
    KeyboardScene scene("chromebook", /*offline=*/true);
    // Lies under the popup, so that its name on top of the stack proves the popup was popped and
    // nothing below it.
    scene.Screen("MainScreen");
    scene.runtime->RunFor(4.1);
    ASSERT_TRUE(scene.badge().activeSelf());
    scene.Screen("NoInternetConnectionErrorPopup");

    scene.runtime->device().offline = false;
    // Called directly instead of waiting for the check at 19 s; this starts the 3 s after which
    // the badge would be hidden.
    scene.controller().CheckInternetConnection();
    EXPECT_EQ(scene.stack().GetPeekScreenName(), "MainScreen") << "the popup closed by itself";
    EXPECT_FALSE(InputController::canInput()) << "input rests for half a second";
    scene.runtime->RunFor(0.6);
    EXPECT_TRUE(InputController::canInput());

    scene.runtime->device().offline = true;  // lost again within the 3 s
    scene.controller().CheckInternetConnection();
    // The connection came back at 4.1 s and was lost again at 4.7 s. Running on to 8.2 s passes
    // 7.1 s, when the first hide was due, so the badge is still there because the second check
    // overruled it.
    scene.runtime->RunFor(3.5);
    EXPECT_TRUE(scene.badge().activeSelf());
    EXPECT_TRUE(scene.badge().transform().GetChild(0)->gameObject().activeSelf());
}

TEST(HighlightColorChange, SettingsPanelTakesItsOwnColours) {
    KeyboardScene scene;
    auto* colours = scene.highlight().GetComponent<HighlightColorChange>();
    ASSERT_NE(colours, nullptr);
    EXPECT_EQ(HighlightColorChange::Instance.get(), colours);
    auto* frame = scene.highlight().GetComponent<engine::Image>();
    auto* glow = scene.highlight().transform().Find("glow")->gameObject().GetComponent<engine::Image>();

    // The component listens to this static event, so raising it with a screen name is enough and
    // no panel has to be opened. For the settings panel the frame and its glow share one colour;
    // for another screen each goes back to its own default.
    StackManager::OnScreenStatusUpdatedEvent.Invoke(true, "Setting_Panel");
    EXPECT_EQ(frame->color(), colours->NewSettingScreen);
    EXPECT_EQ(glow->color(), colours->NewSettingScreen);
    StackManager::OnScreenStatusUpdatedEvent.Invoke(false, "MainScreen");
    EXPECT_EQ(frame->color(), colours->defaultColor);
    EXPECT_EQ(glow->color(), colours->defaultColor_Glow);
}

}  // namespace
