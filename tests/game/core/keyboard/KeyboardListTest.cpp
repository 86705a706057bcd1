/*
 * Tests the navigator that Column builds from a list of buttons and a list of preferred first
 * focuses. MakeCard puts a three-button screen on the stack; the tests let 0.7 s pass so that the
 * first focus is set, then press keys and compare the selected object with the expected button.
 * The last test lays the card over a second list and removes it again, to follow the focus down
 * the screen stack.
 */
#include "game/core/keyboard/KeyboardList.h"

#include <gtest/gtest.h>

#include "tests/game/core/keyboard/KeyboardTestScene.h"

namespace {

using engine::KeyCode;
using keyboardtest::KeyboardScene;

// A card of three buttons top to bottom (close, wait, skip) whose first focus prefers Wait, then close.
struct Card {
    engine::GameObject* screen = nullptr;
    engine::GameObject* close = nullptr;
    engine::GameObject* wait = nullptr;
    engine::GameObject* skip = nullptr;
    ExplicitKeyboardNavigation* navigator = nullptr;
};

Card MakeCard(KeyboardScene& scene, bool hideWait) {
    Card card;
    card.screen = &scene.Screen("Card");
    card.close = &KeyboardScene::AddButton(*card.screen, "close", {300, 200}).gameObject();
    card.wait = &KeyboardScene::AddButton(*card.screen, "wait", {0, 0}).gameObject();
    card.skip = &KeyboardScene::AddButton(*card.screen, "skip", {0, -100}).gameObject();
    // Wait is hidden before Column runs but is still handed over in both lists, so the navigator
    // itself has to pass over an inactive entry.
    card.wait->SetActive(!hideWait);
    card.navigator =
        &game::keyboardlist::Column(*card.screen, {card.close, card.wait, card.skip}, {card.wait, card.close});
    return card;
}

TEST(KeyboardList, ColumnMovesRoundBothEndsAndStartsOnTheMainAction) {
    KeyboardScene scene;
    Card card = MakeCard(scene, false);
    // Three controls and two defaults go in, but both defaults are among the three, so the count
    // is 3 and not 5.
    EXPECT_EQ(card.navigator->lstOfExplicitSelectables.size(), 3u) << "a default is listed once";
    scene.runtime->RunFor(0.7);
    EXPECT_EQ(scene.selected(), card.wait);
    EXPECT_EQ(scene.highlighted(), card.wait);
    // The steps are chained from Wait, each starting where the last one ended. Down from skip
    // wraps to close and Left from close wraps to skip; Tab and Right go forward like Down, Left
    // goes back like Up.
    const struct {
        KeyCode key;
        engine::GameObject* Card::*to;
    } steps[] = {
        {KeyCode::DownArrow, &Card::skip}, {KeyCode::DownArrow, &Card::close}, {KeyCode::Tab, &Card::wait},
        {KeyCode::UpArrow, &Card::close},  {KeyCode::LeftArrow, &Card::skip},  {KeyCode::RightArrow, &Card::close},
    };
    for (const auto& step : steps) {
        scene.Press(step.key);
        EXPECT_EQ(scene.selected(), card.*step.to) << static_cast<int>(step.key);
    }
}

TEST(KeyboardList, HiddenControlsAreSkippedForFocusAndMoves) {
    KeyboardScene scene;
    Card card = MakeCard(scene, true);
    scene.runtime->RunFor(0.7);
    EXPECT_EQ(scene.selected(), card.close) << "the next default takes the focus while Wait is hidden";
    scene.Press(KeyCode::DownArrow);
    EXPECT_EQ(scene.selected(), card.skip);
    scene.Press(KeyCode::UpArrow);
    EXPECT_EQ(scene.selected(), card.close);
}

TEST(KeyboardList, ReturnPressesTheFocusedButton) {
    KeyboardScene scene;
    Card card = MakeCard(scene, false);
    int pressed = 0;
    card.wait->GetComponent<engine::Button>()->onClick.AddListener([&pressed] { ++pressed; });
    scene.runtime->RunFor(0.7);
    scene.Press(KeyCode::Return);
    EXPECT_EQ(pressed, 1);
}

}  // namespace

TEST(KeyboardList, ClosingTheCardGivesTheFocusBackToTheScreenBelow) {
    KeyboardScene scene;
    engine::GameObject& list = scene.Screen("List");
    engine::GameObject* first = &KeyboardScene::AddButton(list, "first", {-200, 0}).gameObject();
    engine::GameObject* second = &KeyboardScene::AddButton(list, "second", {200, 0}).gameObject();
    game::keyboardlist::Column(list, {first, second}, {first});
    scene.runtime->RunFor(0.7);
    // Moves off the list's default, so that the check at the end can tell a restored focus from a
    // fresh first focus.
    scene.Press(KeyCode::RightArrow);
    ASSERT_EQ(scene.selected(), second);

    Card card = MakeCard(scene, false);
    scene.runtime->RunFor(0.7);
    ASSERT_EQ(scene.selected(), card.wait);
    engine::Destroy(scene.stack().PopScreeen());
    scene.Frames(2);
    EXPECT_EQ(scene.selected(), second) << "the control last reached below has the focus again";
    EXPECT_EQ(scene.highlighted(), second);
}
