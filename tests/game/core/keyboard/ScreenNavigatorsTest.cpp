// The special navigators: the main menu's dropdown entries, single-control screens, the first-launch help, the
// level-complete Next button and the keyboard-help overlay.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollRect.h"
#include "game/content/PreferedLangugaeController.h"
#include "game/core/input/InputController.h"
#include "game/core/keyboard/ExplicitNavigation.h"
#include "game/core/keyboard/KeyBoardIntialHelp.h"
#include "game/core/keyboard/LanguageIntialHelpNavigation.h"
#include "game/core/keyboard/MainScreenNavigation.h"
#include "game/core/keyboard/nextbuttonHiglight.h"
#include "game/core/scroll/SelectScrollObject.h"
#include "tests/game/core/keyboard/KeyboardTestScene.h"

namespace {

using engine::KeyCode;
using keyboardtest::KeyboardScene;

// Looks a control up by pointer in the toolkit's global list, the one that
// LanguageIntialHelpNavigation narrows and later restores.
bool Listed(engine::Selectable* s) {
    auto& all = engine::Selectable::allSelectablesArray();
    return std::find(all.begin(), all.end(), s) != all.end();
}

TEST(MainScreenNavigation, DropdownEntriesAreAddedOnceWithScrollingAndClearedAgain) {
    KeyboardScene scene;
    engine::GameObject& menu = scene.Screen("MainScreen");
    auto& navigator = menu.AddComponent<MainScreenNavigation>();
    engine::Button& settings = KeyboardScene::AddButton(menu, "buttonSettings", {0, 200});
    // An ordinary entry at index 0. It must survive the clearing at the end, which removes just
    // the dropdown rows.
    navigator.lstOfExplicitSelectables.push_back({&settings, &settings.gameObject()});
    engine::GameObject& box = engine::AddUIObject(menu, "LanguageDropdown", engine::Placement::Centre({300, 60}));
    box.AddComponent<engine::Image>();
    auto& dropdown = box.AddComponent<engine::Dropdown>();
    dropdown.AddOptions(std::vector<std::string>{"English", "Deutsch", "Français"});
    // The rows to be added belong to the opened list, so the dropdown has to be shown before
    // list() is read.
    dropdown.Show();
    ASSERT_NE(dropdown.list(), nullptr);
    auto* scroll = dropdown.list()->GetComponent<engine::ScrollRect>();

    // The second pass must find the rows already there: 1 button + 3 rows gives 4 entries, where
    // adding them again would give 7.
    for (int i = 0; i < 2; ++i)
        navigator.AddDropDownChildIntoSelectable(scroll->content(), scroll->content(), scroll);
    ASSERT_EQ(navigator.lstOfExplicitSelectables.size(), 4u);
    // The settings button holds index 0, so the index of a row in the list equals its Row_ID,
    // which counts from 1.
    for (int row = 1; row <= 3; ++row) {
        const auto& entry = navigator.lstOfExplicitSelectables[row];
        EXPECT_TRUE(entry.IsDropDownChild);
        EXPECT_EQ(entry.HighLightParent.get(), &entry.selectableObject->gameObject());
        auto* scrolling = entry.selectableObject->GetComponent<SelectScrollObject>();
        ASSERT_NE(scrolling, nullptr);
        EXPECT_EQ(scrolling->Row_ID, row);
        EXPECT_EQ(scrolling->TotalNoOFRow, 3);
        EXPECT_EQ(scrolling->itemScrollbar.get(), scroll);
    }
    navigator.ClearDropDownChild();
    ASSERT_EQ(navigator.lstOfExplicitSelectables.size(), 1u);
    EXPECT_EQ(navigator.lstOfExplicitSelectables[0].selectableObject.get(), &settings);
}

TEST(MainScreenNavigation, SearchesAtMostSevenSteps) {
    // With 6 inactive buttons the next active one is row[7], seven steps from row[0], and is
    // reached. With 7 it is row[8], eight steps away, so the search gives up and the focus stays
    // on row[0].
    for (int inactive : {6, 7}) {
        KeyboardScene scene;
        engine::GameObject& menu = scene.Screen("MainScreen");
        auto& navigator = menu.AddComponent<MainScreenNavigation>();
        std::vector<engine::Button*> row;
        for (int i = 0; i < inactive + 2; ++i) {
            row.push_back(&KeyboardScene::AddButton(menu, "b" + std::to_string(i), {-500.0f + 60 * i, 0}));
            navigator.lstOfExplicitSelectables.push_back({row.back(), &row.back()->gameObject()});
        }
        // Each button is linked to the right neighbour alone, so one step of the search is one
        // button. The links stay in place when the buttons between are hidden below, which leaves
        // a chain of inactive ones to walk through.
        for (int i = 0; i + 1 < static_cast<int>(row.size()); ++i)
            row[i]->SetNavigation(engine::Navigation::Explicit(nullptr, nullptr, nullptr, row[i + 1]));
        for (int i = 1; i <= inactive; ++i)
            row[i]->gameObject().SetActive(false);
        navigator.lstOfDefaultSelectables.push_back({row[0], &row[0]->gameObject()});
        // The lists were filled by hand, so the flag that says they are loaded is set by hand too,
        // before the first focus is asked for.
        navigator.isListLoaded = true;
        navigator.MainMenuSelectFirstSelectable();
        scene.Press(KeyCode::RightArrow);
        EXPECT_EQ(scene.selected(), &row[inactive == 6 ? 7 : 0]->gameObject()) << inactive;
    }
}

TEST(ExplicitNavigation, FocusesItsControlAndFollowsTheToolkitWhileAnArrowIsHeld) {
    KeyboardScene scene;
    engine::GameObject& popup = scene.Screen("RatePopup");
    engine::Button& ok = KeyboardScene::AddButton(popup, "btn_Ok", {-100, 0});
    engine::Button& later = KeyboardScene::AddButton(popup, "btn_Later", {100, 0});
    auto& navigator = popup.AddComponent<ExplicitNavigation>();
    navigator.Firstselectable = &ok;
    scene.runtime->RunFor(0.7);
    EXPECT_EQ(scene.selected(), &ok.gameObject());
    EXPECT_EQ(scene.highlighted(), &ok.gameObject());

    // Changes the selection without the navigator, which leaves the highlight on the first button
    // until a key is pressed.
    scene.events().SetSelectedGameObject(&later.gameObject());
    // Both buttons lie on one row, so Up has nowhere to go and the selection stays. The held arrow
    // still makes the navigator bring the highlight to whatever the toolkit has selected.
    scene.Press(KeyCode::UpArrow);
    EXPECT_EQ(scene.highlighted(), &later.gameObject());
    int pressed = 0;
    later.onClick.AddListener([&] { ++pressed; });
    scene.Press(KeyCode::LineFeed);
    // Press holds the key for one frame and releases it in the next; the two frames together must
    // count as one press.
    EXPECT_EQ(pressed, 1);
}

TEST(LanguageIntialHelpNavigation, NarrowsTheToolkitListAndPutsTheFullListBack) {
    KeyboardScene scene;
    // Sits on the canvas outside the help screen, so it has to leave the list while the help is
    // open.
    engine::Button& behind = KeyboardScene::AddButton(*scene.canvas, "btn_Language", {0, 300});
    engine::GameObject& help = scene.Screen("LanguageInitialHelp");
    engine::Button& next = KeyboardScene::AddButton(help, "btn_nextPage", {200, 0});
    engine::Button& hint = KeyboardScene::AddButton(help, "HintImage", {-200, 0});
    auto& navigator = help.AddComponent<LanguageIntialHelpNavigation>();
    // Gives the navigator time to narrow the list; the checks that follow read its result.
    scene.runtime->RunFor(0.3);
    EXPECT_TRUE(Listed(&next));
    EXPECT_FALSE(Listed(&hint)) << "named in the exclusion list";
    EXPECT_FALSE(Listed(&behind));
    ASSERT_EQ(navigator.selectables.size(), 1u);

    // One control is added and one destroyed while the list is narrowed, so putting back an exact
    // copy of the earlier list would be wrong both ways: it would miss btn_Later and hold a dead
    // btn_Language.
    engine::Button& later = KeyboardScene::AddButton(*scene.canvas, "btn_Later", {0, -300});  // enabled meanwhile
    engine::Destroy(&behind.gameObject());
    scene.Frames(1);
    // Disabling the component is what brings the full list back.
    navigator.SetEnabled(false);
    EXPECT_TRUE(Listed(&next));
    EXPECT_TRUE(Listed(&hint));
    EXPECT_TRUE(Listed(&later));
    // The three are btn_nextPage, HintImage and btn_Later.
    EXPECT_EQ(engine::Selectable::allSelectableCount(), 3) << "the destroyed button is not brought back";
}

TEST(LanguageIntialHelpNavigation, HeldArrowsStepOncePerHalfSecond) {
    KeyboardScene scene;
    engine::GameObject& help = scene.Screen("LanguageInitialHelp");
    engine::Button& first = KeyboardScene::AddButton(help, "btn_nextPage", {-300, 0});
    engine::Button& second = KeyboardScene::AddButton(help, "btn_English", {0, 0});
    engine::Button& third = KeyboardScene::AddButton(help, "btn_Deutsch", {300, 0});
    help.AddComponent<LanguageIntialHelpNavigation>();
    scene.runtime->RunFor(0.3);

    // The key stays down until the third button is reached, so the moves come from the pacing and
    // not from new presses.
    scene.input().FeedKey(KeyCode::RightArrow, true);
    scene.Frames(1);
    EXPECT_EQ(scene.selected(), &first.gameObject()) << "nothing selected: the next-page button";
    EXPECT_EQ(scene.highlighted(), &first.gameObject());
    // The first step came with the first frame. At about 0.45 s nothing has moved, at 0.55 s the
    // second button has the focus, and at 1.05 s the third, which fits steps at 0.5 s and 1 s.
    scene.runtime->RunFor(0.45);
    EXPECT_EQ(scene.selected(), &first.gameObject());
    scene.runtime->RunFor(0.1);
    EXPECT_EQ(scene.selected(), &second.gameObject());
    EXPECT_EQ(scene.highlighted(), &second.gameObject());
    scene.runtime->RunFor(0.5);
    EXPECT_EQ(scene.selected(), &third.gameObject());
    EXPECT_EQ(scene.highlighted(), &third.gameObject());
    scene.input().FeedKey(KeyCode::RightArrow, false);
    scene.Frames(1);

    // Sent well within half a second of the last step, so a paced key would have had no effect
    // yet.
    scene.Press(KeyCode::Escape);
    EXPECT_EQ(scene.selected(), nullptr) << "Escape is not paced";
    EXPECT_EQ(scene.highlighted(), nullptr);
}

TEST(nextbuttonHiglight, TakesTheFocusOnLevelCompleteAndGivesTheHighlightUpWhenPressed) {
    KeyboardScene scene;
    engine::GameObject& level = scene.Screen("LevelComplete");
    engine::Button& next = KeyboardScene::AddButton(level, "NextButton", {0, -200});
    auto& focus = next.gameObject().AddComponent<nextbuttonHiglight>();
    // Turned off first, so that the next check shows SelectthisObject turning the toolkit's
    // navigation on.
    scene.events().SetSendNavigationEvents(false);
    focus.SelectthisObject();
    EXPECT_TRUE(scene.events().sendNavigationEvents());
    EXPECT_EQ(scene.selected(), &next.gameObject());
    EXPECT_EQ(scene.highlighted(), &next.gameObject());
    scene.Press(KeyCode::Return);
    EXPECT_EQ(scene.highlighted(), nullptr);
    // There is no other button to move to, so the arrow just brings back the highlight that Return
    // took away.
    scene.Press(KeyCode::DownArrow);
    EXPECT_EQ(scene.highlighted(), &next.gameObject());

    // A pause drops both the selection and the highlight. After the return the highlight comes
    // back by itself, without a key, within the 0.6 s run below.
    scene.runtime->SendApplicationPause(true);
    EXPECT_EQ(scene.selected(), nullptr);
    EXPECT_EQ(scene.highlighted(), nullptr);
    scene.runtime->SendApplicationPause(false);
    scene.runtime->RunFor(0.6);
    EXPECT_EQ(scene.highlighted(), &next.gameObject());
}

TEST(KeyBoardIntialHelp, AnyKeyClosesTheOverlayOnlyAndTheLanguageFlowGoesOn) {
    struct Case {
        const char* device;
        KeyCode key;
    };
    // Two different keys in keyboard mode show that Escape is nothing special here; the phone has
    // no keyboard mode and closes the overlay by a tap.
    for (const Case& c :
         {Case{"chromebook", KeyCode::Escape}, Case{"chromebook", KeyCode::A}, Case{"phone", KeyCode::Mouse0}}) {
        KeyboardScene scene(c.device);
        auto& flow =
            engine::GameObject::Create("PreferedLangugaeController").AddComponent<PreferedLangugaeController>();
        scene.Screen("Menu");
        // Input is allowed from the start, so the later canInput() checks show what closing the
        // overlay did to it.
        InputController::Instance()->EnableInput();
        ASSERT_NE(scene.stack().SpawnUIScreen(KeyBoardIntialHelp::kScreenName, false, false), nullptr);
        scene.Frames(2);
        flow.CancelInvoke("CallKeyboardIntialHelp");  // the overlay is open already
        // Capturing starts once the overlay is open, so the message looked for below comes from
        // closing it.
        engine::LogCapture log;
        if (c.key == KeyCode::Mouse0)
            scene.Click();
        else
            scene.Press(c.key);
        scene.Frames(1);
        // Menu must still be on top: the key that closes the overlay, Escape above all, may not
        // close the screen under it as well.
        EXPECT_EQ(scene.stack().GetPeekScreenName(), "Menu") << c.device << " " << static_cast<int>(c.key);
        EXPECT_EQ(engine::GameObject::Find(KeyBoardIntialHelp::kScreenName), nullptr);
        EXPECT_TRUE(log.Contains("InitialHelp isKeyboardHelpShowing: 0"));
        const bool keyboard = std::string(c.device) == "chromebook";
        EXPECT_EQ(InputController::canInput(), !keyboard) << "keyboard mode rests input for 1 s";
        // Runs past the 1 s rest, after which both kinds of device must end in the same state.
        scene.runtime->RunFor(1.1);
        EXPECT_TRUE(InputController::canInput());
        EXPECT_FALSE(InputController::Instance()->IsIntialHelpEnable);
    }
}

}  // namespace
