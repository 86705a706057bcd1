/*
 * Tests keyboard focus on screens whose controls are linked by explicit navigation. A helper
 * builds a screen with a row of linked buttons and a navigator that lists them; tests let time
 * pass until the first focus arrives, then press keys and compare two things, the toolkit's
 * selection and the highlight. The two normally agree, but a touch or a mouse press can part them.
 * The navigator acts on its own lists as well as on the links, so both must be set up.
 */
#include "game/core/keyboard/ExplicitKeyboardNavigation.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Navigation.h"
#include "engine/ui/Toggle.h"
#include "game/canvas/GamePlayUI.h"
#include "tests/game/core/keyboard/KeyboardTestScene.h"

namespace {

using engine::KeyCode;
using keyboardtest::KeyboardScene;

// A screen with a row of buttons linked left and right by explicit navigation, and its navigator listing them
// all (the first as the default).
struct Row {
    // The pointers refer to objects of the scene, so a row must not be used after its scene is
    // gone.
    engine::GameObject* screen = nullptr;
    std::vector<engine::Button*> buttons;
    ExplicitKeyboardNavigation* navigator = nullptr;
    engine::GameObject* button(int i) const { return &buttons[i]->gameObject(); }
};

// Changes only the right link of the first and the left link of the second, and keeps the rest.
// Linking 0 to 1 and then 1 to 2 therefore leaves button 1 with both neighbours.
void Link(engine::Selectable& a, engine::Selectable& b) {
    engine::Navigation na = a.navigation(), nb = b.navigation();
    na.mode = nb.mode = engine::Navigation::Mode::Explicit;
    na.selectOnRight = &b;
    nb.selectOnLeft = &a;
    a.SetNavigation(na);
    b.SetNavigation(nb);
}

// Needs a count of at least 1, since the first button is the default. With listAll false the links
// are still made but only the first button is listed, which separates being linked from being
// listed.
Row MakeRow(KeyboardScene& scene, const std::string& name, int count, bool listAll = true) {
    Row row;
    row.screen = &scene.Screen(name);
    for (int i = 0; i < count; ++i) {
        row.buttons.push_back(
            &KeyboardScene::AddButton(*row.screen, name + "_" + std::to_string(i), {-400.0f + 100 * i, 0}));
        if (i > 0)
            Link(*row.buttons[i - 1], *row.buttons[i]);
    }
    row.navigator = &row.screen->AddComponent<ExplicitKeyboardNavigation>();
    for (int i = 0; i < count; ++i)
        if (listAll || i == 0)
            row.navigator->lstOfExplicitSelectables.push_back({row.buttons[i], row.button(i)});
    row.navigator->lstOfDefaultSelectables.push_back({row.buttons[0], row.button(0)});
    // The lists are filled by hand, so the flag that marks them as loaded has to be set by hand
    // too.
    row.navigator->IsListLoaded = true;
    return row;
}

TEST(ExplicitKeyboardNavigation, FirstFocusComesShortlyAfterTheScreenStarts) {
    KeyboardScene scene;
    Row row = MakeRow(scene, "Menu", 3);
    // The first focus falls between 0.5 s and 0.7 s, which is why the other tests run 0.7 s before
    // pressing keys.
    scene.runtime->RunFor(0.5);
    EXPECT_EQ(scene.selected(), nullptr);
    scene.runtime->RunFor(0.2);
    EXPECT_EQ(scene.selected(), row.button(0));
    EXPECT_EQ(scene.highlighted(), row.button(0));
    EXPECT_EQ(row.navigator->LastSelected.get(), nullptr) << "a default focus is not recorded";
}

// The focus goes 0, 1, 2, 1, 2, 1 and then nowhere, as Escape clears both selection and highlight.
TEST(ExplicitKeyboardNavigation, TabMovesRightAndLeftShiftTabMovesLeft) {
    KeyboardScene scene;
    Row row = MakeRow(scene, "Menu", 3);
    scene.runtime->RunFor(0.7);
    scene.Press(KeyCode::Tab);
    EXPECT_EQ(scene.selected(), row.button(1));
    scene.Press(KeyCode::RightArrow);
    EXPECT_EQ(scene.selected(), row.button(2));
    scene.Press(KeyCode::Tab, KeyCode::LeftShift);
    EXPECT_EQ(scene.selected(), row.button(1));
    scene.Press(KeyCode::Tab, KeyCode::RightShift);
    EXPECT_EQ(scene.selected(), row.button(2)) << "the right Shift does not turn Tab around";
    EXPECT_EQ(scene.highlighted(), row.button(2));
    EXPECT_EQ(row.navigator->LastSelected.get(), row.buttons[2]);
    scene.Press(KeyCode::LeftArrow);
    EXPECT_EQ(scene.selected(), row.button(1));
    scene.Press(KeyCode::Escape);
    EXPECT_EQ(scene.selected(), nullptr);
    EXPECT_EQ(scene.highlighted(), nullptr);
}

TEST(ExplicitKeyboardNavigation, SkipsAtMostTenInactiveNeighboursInARow) {
    for (int inactive : {10, 11}) {
        KeyboardScene scene;
        // Two more than the inactive ones: a start and an active end. With 10 skipped, button 11
        // is reached; with 11, button 12 lies beyond the limit and the focus stays on button 0.
        Row row = MakeRow(scene, "Menu", inactive + 2);
        for (int i = 1; i <= inactive; ++i)
            row.button(i)->SetActive(false);
        scene.runtime->RunFor(0.7);
        scene.Press(KeyCode::RightArrow);
        EXPECT_EQ(scene.selected(), row.button(inactive == 10 ? 11 : 0)) << inactive << " inactive";
    }
}

// Button 1 is active and linked to the right of button 0, so only its absence from the navigator's
// list can hold the focus back.
TEST(ExplicitKeyboardNavigation, AnUnlistedNeighbourIsNeverFocused) {
    KeyboardScene scene;
    Row row = MakeRow(scene, "Menu", 2, /*listAll=*/false);
    scene.runtime->RunFor(0.7);
    scene.Press(KeyCode::RightArrow);
    EXPECT_EQ(scene.selected(), row.button(0));
    EXPECT_EQ(scene.highlighted(), row.button(0));
}

TEST(ExplicitKeyboardNavigation, KeysUnderAnotherTopScreenAreIgnoredUnlessGameplayIsActive) {
    KeyboardScene scene;
    Row row = MakeRow(scene, "Menu", 3);
    scene.runtime->RunFor(0.7);
    // The new screen goes on top of the row's, which alone is enough to make the row's navigator
    // ignore keys.
    scene.Screen("Popup");
    scene.Press(KeyCode::RightArrow);
    EXPECT_EQ(scene.selected(), row.button(0));

    engine::GameObject& gameplay = engine::AddUIObject(*scene.canvas, "GamePlay", engine::Placement::Stretch());
    gameplay.AddComponent<GamePlayUI>();
    scene.Press(KeyCode::RightArrow);
    EXPECT_EQ(scene.selected(), row.button(1)) << "with gameplay active every loaded navigator acts";
    // The gameplay component still exists; making its object inactive is enough to bring the
    // restriction back.
    gameplay.SetActive(false);
    scene.Press(KeyCode::RightArrow);
    EXPECT_EQ(scene.selected(), row.button(1));
}

TEST(ExplicitKeyboardNavigation, OnGameplayArrowsMoveFromTheHighlightedEntry) {
    KeyboardScene scene;
    Row row = MakeRow(scene, "GamePlay", 3);
    row.screen->AddComponent<GamePlayUI>();
    scene.runtime->RunFor(0.7);
    scene.Press(KeyCode::RightArrow);
    ASSERT_EQ(scene.highlighted(), row.button(1));
    // Now the highlight is on 1 and the selection on 2. Moving left gives 0 from the highlight but
    // would give 1 from the selection, so the result tells the two apart.
    scene.events().SetSelectedGameObject(row.button(2));  // a touch took the toolkit's selection elsewhere
    scene.Press(KeyCode::LeftArrow);
    EXPECT_EQ(scene.selected(), row.button(0)) << "the move starts at the highlight, not at the touched control";
}

TEST(ExplicitKeyboardNavigation, LastSelectedWinsOverTheDefault) {
    KeyboardScene scene;
    Row row = MakeRow(scene, "Menu", 3);
    // Set before the first focus is due, so that it competes with the default, button 0.
    row.navigator->LastSelected = row.buttons[2];
    scene.runtime->RunFor(0.7);
    EXPECT_EQ(scene.selected(), row.button(2));
    EXPECT_EQ(scene.highlighted(), row.button(2));
}

TEST(ExplicitKeyboardNavigation, EnterPressesButtonsAndTogglesAndNothingElse) {
    KeyboardScene scene;
    Row row = MakeRow(scene, "Menu", 1);
    int pressed = 0;
    row.buttons[0]->onClick.AddListener([&] { ++pressed; });
    engine::GameObject& box = engine::AddUIObject(*row.screen, "Music", engine::Placement::Centre({60, 60}));
    box.AddComponent<engine::Image>();
    auto& toggle = box.AddComponent<engine::Toggle>();
    toggle.SetIsOnWithoutNotify(false);
    row.navigator->lstOfExplicitSelectables.push_back({&toggle, &box});
    scene.runtime->RunFor(0.7);

    scene.Press(KeyCode::Return);
    scene.Press(KeyCode::KeypadEnter);
    scene.Press(KeyCode::LineFeed);
    EXPECT_EQ(pressed, 3);
    // The toggle has no link to the button, so arrows cannot reach it; recording it as last
    // selected and asking for the first focus puts it in focus.
    row.navigator->LastSelected = &toggle;
    row.navigator->SelectFirstSelectable();
    // Space works like Enter here: it turns the toggle on, and Return turns it off again.
    scene.Press(KeyCode::Space);
    EXPECT_TRUE(toggle.isOn());
    scene.Press(KeyCode::Return);
    EXPECT_FALSE(toggle.isOn());

    // An object with neither button nor toggle: Enter must leave both the press count and the
    // selection alone.
    engine::GameObject& picture = engine::AddUIObject(*row.screen, "Picture", engine::Placement::Centre({60, 60}));
    scene.events().SetSelectedGameObject(&picture);
    scene.Press(KeyCode::Return);
    EXPECT_EQ(pressed, 3);
    EXPECT_EQ(scene.selected(), &picture);
}

TEST(ExplicitKeyboardNavigation, WithoutTheFeatureItDoesNothing) {
    KeyboardScene scene("phone");
    Row row = MakeRow(scene, "Menu", 3);
    scene.runtime->RunFor(1);
    EXPECT_EQ(scene.selected(), nullptr);
    // No first focus comes on this device, so a selection is placed by hand to give the keys
    // something they could move.
    scene.events().SetSelectedGameObject(row.button(0));
    scene.Press(KeyCode::RightArrow);
    scene.Press(KeyCode::Tab);
    EXPECT_EQ(scene.selected(), row.button(0));
    EXPECT_FALSE(scene.highlight().activeSelf());
}

TEST(ExplicitKeyboardNavigation, AMousePressHidesTheHighlight) {
    KeyboardScene scene;
    Row row = MakeRow(scene, "Menu", 2);
    scene.runtime->RunFor(0.7);
    ASSERT_EQ(scene.highlighted(), row.button(0));
    // Only the highlight is checked; nothing is said here about the selection.
    scene.Click();
    EXPECT_EQ(scene.highlighted(), nullptr);
}

}  // namespace
