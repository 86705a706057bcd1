// Selection and navigation: explicit targets, automatic neighbours, and the selection itself.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UITestScene.h"

using namespace engine;

namespace {

// Checks how arrow and submit keys act on the selected widget, how neighbours are searched for,
// and how a change of selection shows in the widgets' states. MakeButton puts 100 × 60 buttons
// under the canvas by their centres, with x growing to the right and y upwards. The tests run one
// frame after building the buttons and before they select or search. The scene's Key helper
// presses and releases with a frame for each, so the selection can be read straight after it.
Button& MakeButton(uitest::UIScene& scene, const std::string& name, Vector2 position) {
    GameObject& go = scene.Box(name, position, {100, 60});
    Image& image = go.AddComponent<Image>();
    Button& b = go.AddComponent<Button>();
    b.SetTargetGraphic(&image);
    return b;
}

TEST(Navigation, ExplicitTargetsMoveTheSelection) {
    uitest::UIScene scene;
    Button& a = MakeButton(scene, "A", {-200, 0});
    Button& b = MakeButton(scene, "B", {0, 0});
    Button& c = MakeButton(scene, "C", {200, 200});
    // The fourth target answers the right arrow and the third the left arrow, as the key presses
    // below show. A null target means there is nowhere to go in that direction.
    a.SetNavigation(Navigation::Explicit(nullptr, nullptr, nullptr, &c));  // explicit: skips B although B is nearer
    c.SetNavigation(Navigation::Explicit(nullptr, nullptr, &a, nullptr));
    scene.runtime().Frame();

    a.Select();
    EXPECT_EQ(scene.eventSystem->currentSelectedGameObject(), &a.gameObject());
    scene.Key(KeyCode::RightArrow);
    EXPECT_EQ(scene.eventSystem->currentSelectedGameObject(), &c.gameObject());
    scene.Key(KeyCode::DownArrow);  // no explicit target down: the selection stays
    EXPECT_EQ(scene.eventSystem->currentSelectedGameObject(), &c.gameObject());
    // The way back works because C was given its own target to A.
    scene.Key(KeyCode::LeftArrow);
    EXPECT_EQ(scene.eventSystem->currentSelectedGameObject(), &a.gameObject());
    (void)b;
}

TEST(Navigation, AutomaticModeFindsTheNearestInTheDirection) {
    uitest::UIScene scene;
    Button& centre = MakeButton(scene, "Centre", {0, 0});
    Button& right = MakeButton(scene, "Right", {250, 0});
    Button& farRight = MakeButton(scene, "FarRight", {500, 0});
    Button& up = MakeButton(scene, "Up", {0, 200});
    scene.runtime().Frame();
    // Right at x = 250 and FarRight at x = 500 both lie in this direction, and the nearer one
    // wins.
    EXPECT_EQ(centre.FindSelectableOnRight(), &right);
    EXPECT_EQ(centre.FindSelectableOnUp(), &up);
    // Nothing lies below, and the search gives null instead of wrapping round to Up.
    EXPECT_EQ(centre.FindSelectableOnDown(), nullptr);
    EXPECT_EQ(right.FindSelectableOnRight(), &farRight);
    // A selectable that is not interactable is skipped.
    right.SetInteractable(false);
    // Only the skipped button has changed, so the search must look past it to the next one in line
    // and not give up.
    EXPECT_EQ(centre.FindSelectableOnRight(), &farRight);
    // Horizontal-only navigation finds nothing up.
    Navigation horizontal;
    // The mode limits the search by axis: Up is still in its place and was found before the mode
    // changed.
    horizontal.mode = Navigation::Mode::Horizontal;
    centre.SetNavigation(horizontal);
    EXPECT_EQ(centre.FindSelectableOnUp(), nullptr);
}

TEST(Navigation, NavigationEventsCanBeSwitchedOff) {
    uitest::UIScene scene;
    Button& a = MakeButton(scene, "A", {0, 0});
    // B stands where the right arrow would otherwise lead. Without it the selection would stay on
    // A anyway and the test would prove nothing.
    MakeButton(scene, "B", {250, 0});
    scene.runtime().Frame();
    scene.eventSystem->SetSendNavigationEvents(false);
    // Selecting from code still works with navigation events off; only the key press is ignored.
    a.Select();
    scene.Key(KeyCode::RightArrow);
    EXPECT_EQ(scene.eventSystem->currentSelectedGameObject(), &a.gameObject());
}

TEST(Navigation, SubmitPressesTheSelectedButtonAndTogglesTheSelectedToggle) {
    uitest::UIScene scene;
    Button& a = MakeButton(scene, "A", {0, 0});
    int clicks = 0;
    a.onClick.AddListener([&] { ++clicks; });
    GameObject& t = scene.Box("T", {0, 200}, {60, 60});
    // The toggle is given no checkmark graphic, since its on state does not depend on one.
    t.AddComponent<Image>();
    Toggle& toggle = t.AddComponent<Toggle>();
    scene.runtime().Frame();
    a.Select();
    scene.Key(KeyCode::Return);
    EXPECT_EQ(clicks, 1);
    toggle.Select();
    // Return submitted to the button and Space submits to the toggle, so both keys are covered.
    scene.Key(KeyCode::Space);
    EXPECT_TRUE(toggle.isOn());
}

TEST(Selection, GetSetAndClearSendSelectAndDeselect) {
    uitest::UIScene scene;
    Button& a = MakeButton(scene, "A", {0, 0});
    Button& b = MakeButton(scene, "B", {250, 0});
    scene.runtime().Frame();
    scene.eventSystem->SetSelectedGameObject(&a.gameObject());
    // No frame runs between setting the selection and reading the state, so the state must change
    // within the call itself.
    EXPECT_EQ(a.currentSelectionState(), Selectable::SelectionState::Selected);
    scene.eventSystem->SetSelectedGameObject(&b.gameObject());
    // Only one object is selected at a time, so choosing B puts A back to Normal.
    EXPECT_EQ(a.currentSelectionState(), Selectable::SelectionState::Normal);
    EXPECT_EQ(b.currentSelectionState(), Selectable::SelectionState::Selected);
    // Null is a valid argument and clears the selection; the last selected widget is still told to
    // deselect.
    scene.eventSystem->SetSelectedGameObject(nullptr);
    EXPECT_EQ(scene.eventSystem->currentSelectedGameObject(), nullptr);
    EXPECT_EQ(b.currentSelectionState(), Selectable::SelectionState::Normal);
}

TEST(Selection, ClickingEmptySpaceClearsTheSelection) {
    uitest::UIScene scene;
    Button& a = MakeButton(scene, "A", {0, 0});
    scene.runtime().Frame();
    scene.Click(640, 400);
    EXPECT_EQ(scene.eventSystem->currentSelectedGameObject(), &a.gameObject());
    // A covers 100 × 60 units around the middle of the window, so a press near the top left corner
    // hits no widget.
    scene.Click(50, 50);
    EXPECT_EQ(scene.eventSystem->currentSelectedGameObject(), nullptr);
}

}  // namespace
