// Pixel art by numbers on the screen's own template: the picture choice, the two boards and their colour numbers,
// the swatch row, filling by press and drag, the end of a colour, numbers, hints, the hand, the completion replay
// and the next picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"
#include "game/modes/PixelManager.h"
#include "game/modes/PreferenceKeys.h"
#include "game/modes/pixel/ColorSwatch.h"
#include "game/modes/pixel/PixelColours.h"
#include "game/modes/pixel/PixelHand.h"
#include "game/modes/pixel/cellInfo.h"
#include "support/TestRuntime.h"

using game::LoadBuiltInPixelPictures;
using game::PixelPicture;
using game::PixelPictureList;

namespace {

using engine::Color;

// Plays the pixel-art screen without the rest of the game: small pictures written as rows of
// letters are put into a PixelManager made from its template, and the tests read back its cells,
// swatches, sounds and preferences. Picture turns letters into pixels through kPalette, Open
// builds the screen, and Press and DragOver hand made-up pointer events straight to its handlers.
// Much of the behaviour is timed, so a test moves the runtime's clock on before it looks at a
// result. The helpers work on the screen opened last, so Open comes first.
const Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};
// Twelve opaque colours, enough for the fullest swatch row tested, plus 's', whose alpha falls
// just short of opaque. The dot is not listed and stands for a transparent pixel.
const std::vector<std::pair<char, Color>> kPalette = {
    {'R', kRed},
    {'B', kBlue},
    {'G', {0, 1, 0, 1}},
    {'Y', {1, 1, 0.6f, 1}},
    {'K', {0, 0, 0, 1}},
    {'W', {1, 1, 1, 1}},
    {'P', {1, 0.5f, 0.8f, 1}},
    {'O', {1, 0.5f, 0, 1}},
    {'V', {0.5f, 0, 1, 1}},
    {'T', {0, 0.5f, 0.5f, 1}},
    {'N', {0.5f, 0.3f, 0.1f, 1}},
    {'E', {0.6f, 0.6f, 0.6f, 1}},
    {'s', {1, 1, 1, 0.99f}},
};

// The first row given is the top of the picture, although y counts from the bottom: in a picture
// of two rows, the first string is y 1.
std::shared_ptr<const PixelPicture> Picture(const std::string& name, const std::vector<std::string>& rows) {
    return std::make_shared<const PixelPicture>(PixelPicture::FromRows(name, rows, kPalette));
}

// Fixture that owns the runtime and keeps the screen opened last. Every helper reads that screen,
// so none may be called before Open.
class PixelScreen : public testing::Test {
  protected:
    // The input gate is static and outlives a test; a hint shuts it for a while, so each test
    // starts by opening it.
    void SetUp() override { InputController::_canInput = true; }

    // The screen made from its template with these pictures, run until its boards and swatches are built.
    PixelManager& Open(PixelPictureList pictures, const std::string& preferred = "") {
        root = engine::TemplateRegistry::Instantiate("Prefabs/UIScreens/PixelColor", nullptr);
        // An EXPECT, because gtest's ASSERT macros need a function that returns void.
        EXPECT_NE(root, nullptr);
        screen = root->GetComponent<PixelManager>();
        // Pictures and preferences must be in place before the first frame runs, because the
        // screen picks its picture during the run below.
        screen->_lstQuestionsTextures = std::move(pictures);
        screen->_preferredImages = preferred;
        // Long enough to build the boards, yet well short of the two seconds after which the
        // helping hand appears.
        runtime->RunFor(0.3);
        return *screen;
    }
    std::vector<cellInfo*> Cells(bool preview) {
        std::vector<cellInfo*> cells;
        engine::GameObject* board = preview ? screen->_pixelQuestionBoard.get() : screen->_pixelAnswerBoard.get();
        // Children come in sibling order, which the tests rely on as the order in which the cells
        // were made.
        for (engine::Transform* child : board->transform().children())
            cells.push_back(child->gameObject().GetComponent<cellInfo>());
        return cells;
    }
    // Finds an answer cell by name, with x from the left and y from the bottom. A wrong name
    // records a failure and yields the first cell so that the test can go on, which needs a board
    // that is not empty.
    cellInfo* Cell(int x, int y) {
        const std::string name = "pixelCell_" + std::to_string(x) + "_" + std::to_string(y);
        for (cellInfo* cell : Cells(false))
            if (cell->gameObject().name() == name)
                return cell;
        ADD_FAILURE() << "no cell " << name;
        return Cells(false).front();
    }
    // A press, a drag start or a drag step over `cell` as the event system delivers it.
    engine::PointerEventData Over(cellInfo* cell) {
        engine::PointerEventData data(nullptr);
        // Imitates the raycast: a cell that is not a raycast target lets the pointer through to
        // the board. A press on a colour that is not selected therefore arrives as a press on the
        // board. A null cell also means the board.
        if (cell && cell->_primaryObj->raycastTarget())
            data.pointerCurrentRaycast.gameObject = &cell->gameObject();
        else
            data.pointerCurrentRaycast.gameObject = screen->_pixelAnswerBoard.get();  // the board behind it
        return data;
    }
    void Press(cellInfo* cell) {
        auto data = Over(cell);
        screen->OnPointerDown(data);
    }
    void DragOver(cellInfo* cell) {
        auto data = Over(cell);
        screen->OnDrag(data);
    }
    int Taps() { return screen->soundsPlayed["Tap"]; }
    // Fills every cell of the selected colour, one press each, and lets the hand-over run.
    void FillSelected() {
        // No time passes inside the loop, so selectedColor stays the same even after the last cell
        // of the colour is filled. The run afterwards outlasts the 0.2 s hand-over, and the next
        // call then fills the next colour.
        for (cellInfo* cell : Cells(false))
            if (!cell->_isFilled && cell->cellColorId != 0 &&
                game::pixelcolours::Same(game::pixelcolours::FromBytes(cell->cellColor), screen->selectedColor))
                Press(cell);
        runtime->RunFor(0.25);
    }
    // One flag per swatch in row order, so a single comparison shows both which ring is on and
    // that the others are off.
    std::vector<bool> Rings() {
        std::vector<bool> rings;
        for (auto& swatch : screen->_colorSwatches)
            rings.push_back(swatch->_selectedCircle->activeSelf());
        return rings;
    }

    testsupport::TestRuntime runtime;
    // Both pointers refer to the screen opened last. They dangle after DestroyImmediate(root)
    // until Open sets them again.
    engine::GameObject* root = nullptr;
    PixelManager* screen = nullptr;
};

// Top-left red, top-right blue, bottom-left red, bottom-right transparent.
const std::vector<std::string> kTwoByTwo = {"RB", "R."};

TEST_F(PixelScreen, TwoByTwoNumbersColoursByFirstAppearanceAndMakesCellsRowByRowFromTheTop) {
    auto& s = Open({Picture("1", kTwoByTwo)});
    ASSERT_EQ(s.Colors.size(), 2u);
    EXPECT_EQ(s.ColourNumber(kRed), 1);
    EXPECT_EQ(s.ColourNumber(kBlue), 2);
    // Sibling order runs along the top row first, so y 1 comes before y 0.
    const std::vector<std::string> names = {"pixelCell_0_1", "pixelCell_1_1", "pixelCell_0_0", "pixelCell_1_0"};
    const std::vector<int> numbers = {1, 2, 1, 0};
    for (bool preview : {false, true}) {
        auto cells = Cells(preview);
        ASSERT_EQ(cells.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(names[i] + (preview ? " preview" : " answer"));
            EXPECT_EQ(cells[i]->gameObject().name(), names[i]);
            EXPECT_EQ(cells[i]->cellColorId, numbers[i]);
            EXPECT_EQ(cells[i]->_idText->gameObject().activeSelf(), numbers[i] != 0);
            // The text is written even for number 0; the pixel outside the picture merely has its
            // label switched off.
            EXPECT_EQ(cells[i]->_idText->text(), std::to_string(numbers[i]));
        }
    }
    // Three of the four pixels have a number, and both boards add theirs: 3 + 3 = 6.
    EXPECT_EQ(s._cellInformation.size(), 6u) << "numbered answer cells, then numbered preview cells";
    // The groups hold answer cells alone: red has two, not the four it would have with the preview
    // included.
    EXPECT_EQ(s.PixelGroups[1].size(), 2u);
    EXPECT_EQ(s.PixelGroups[2].size(), 1u);
    // The preview shows the picture's colours; its cells never take a press.
    EXPECT_EQ(Cells(true)[1]->_primaryObj->color(), kBlue);
    for (cellInfo* cell : Cells(true))
        EXPECT_FALSE(cell->_primaryObj->raycastTarget());
    // Red is selected first: only unfilled red answer cells are pointer targets.
    EXPECT_TRUE(Cell(0, 1)->_primaryObj->raycastTarget());
    EXPECT_FALSE(Cell(1, 1)->_primaryObj->raycastTarget());
    EXPECT_FALSE(Cell(1, 0)->_primaryObj->raycastTarget());
    ASSERT_EQ(s._colorSwatches.size(), 2u);
    EXPECT_EQ(s._colorSwatches[0]->gameObject().name(), "ColorSwatch_0");
    EXPECT_EQ(Rings(), (std::vector<bool>{true, false}));
}

TEST_F(PixelScreen, APixelJustShortOfOpaqueLiesOutsideThePicture) {
    auto& s = Open({Picture("1", {"Rs", "RR"})});
    EXPECT_EQ(s.Colors.size(), 1u);
    EXPECT_EQ(Cell(1, 1)->cellColorId, 0);
    EXPECT_FALSE(Cell(1, 1)->_idText->gameObject().activeSelf());
    // An alpha of 0.99 gives 252.45, which becomes 252 and so stays distinct from a full 255.
    EXPECT_EQ(game::pixelcolours::ToBytes({0.5f, 2.0f, -1, 0.99f}), engine::Color32(128, 255, 0, 252))
        << "127.5 to the even 128, clamped channels";
}

// Names count up from 70, so Numbered(6) gives "70" to "75" and Numbered(10) gives "70" to "79".
PixelPictureList Numbered(int count) {
    PixelPictureList pictures;
    for (int i = 0; i < count; ++i)
        pictures.push_back(Picture(std::to_string(70 + i), {"RB", "BR"}));
    return pictures;
}

std::vector<std::string> Shown() {
    return GameUIController::StringToListConvert(engine::PlayerPrefs::GetString(game::prefs::kPixelImagesShown), ',');
}

TEST_F(PixelScreen, PreferredPicturesComeFirstThenTheOthers) {
    auto& s = Open(Numbered(6), "72,74");
    // Opening the screen has already made the first choice, so three more calls make four in all.
    std::vector<std::string> order = {s.QuestionTexture->name};
    for (int i = 0; i < 3; ++i)
        order.push_back(s.ChoosePicture()->name);
    // The two preferred pictures may come in either order, so just these first two are sorted
    // before comparing.
    std::sort(order.begin(), order.begin() + 2);
    EXPECT_EQ(order[0], "72");
    EXPECT_EQ(order[1], "74");
    for (int i = 2; i < 4; ++i)
        EXPECT_TRUE(order[i] != "72" && order[i] != "74") << order[i];
}

TEST_F(PixelScreen, NineOfTenShownEmptiesTheListWhichThenHoldsOne) {
    // Written before Open, because the opening itself chooses a picture and updates the list. With
    // nine of ten shown the list is emptied, and the picture then chosen is its one entry.
    engine::PlayerPrefs::SetString(game::prefs::kPixelImagesShown, "70,71,72,73,74,75,76,77,78");
    Open(Numbered(10));
    EXPECT_EQ(Shown().size(), 1u);
    // One fewer than the limit: the list is kept, the choice falls on "78" or "79", and adding it
    // makes nine.
    engine::PlayerPrefs::SetString(game::prefs::kPixelImagesShown, "70,71,72,73,74,75,76,77");
    const std::string next = screen->ChoosePicture()->name;
    EXPECT_TRUE(next == "78" || next == "79") << "eight shown: one of the two unshown, not " << next;
    EXPECT_EQ(Shown().size(), 9u);
}

TEST_F(PixelScreen, APictureWithoutAnOpaquePixelIsSkippedAndNoneLeftLeavesTheBoardsEmpty) {
    auto& s = Open({Picture("90", {"ss", ".."}), Picture("91", {"RR", "BB"})});
    EXPECT_EQ(s.QuestionTexture->name, "91");
    // The unusable picture is removed from the list, not just passed over, so it cannot come up
    // again.
    EXPECT_EQ(s._lstQuestionsTextures.size(), 1u);
    // Open replaces the pointers without destroying the old screen, so that is done here first.
    engine::DestroyImmediate(root);

    auto& empty = Open({Picture("90", {"ss", ".."})});
    EXPECT_EQ(empty.QuestionTexture, nullptr);
    EXPECT_TRUE(Cells(false).empty());
    EXPECT_TRUE(empty._colorSwatches.empty());
}

TEST_F(PixelScreen, TheSwatchRowIsCentredOrAnchoredAndSpacedByItsColourCount) {
    struct Case {
        std::string row;
        float anchorX, spacing;
    };
    // Spacing narrows from 75 to 13 as the row grows from two to five colours. From six on it
    // stays at 13 and the row is anchored at its left edge instead of its centre.
    const std::vector<Case> cases = {{"RB", 0.5f, 75},    {"RBG", 0.5f, 50}, {"RBGY", 0.5f, 25},
                                     {"RBGYK", 0.5f, 13}, {"RBGYKW", 0, 13}, {"RBGYKWPOVTNE", 0, 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        auto& s = Open({Picture("1", {c.row})});
        // The letters in a row are all different, so its length is also the number of colours.
        EXPECT_EQ(s._colorSwatches.size(), c.row.size());
        auto* row = s._colorSwatchContainer->rectTransform();
        EXPECT_EQ(row->anchorMin().x, c.anchorX);
        EXPECT_EQ(row->pivot().x, c.anchorX);
        EXPECT_EQ(s._colorSwatchContainer->GetComponent<engine::HorizontalOrVerticalLayoutGroup>()->spacing(),
                  c.spacing);
        engine::DestroyImmediate(root);
    }
}

TEST_F(PixelScreen, SwatchNumbersAreWhiteOnDarkColoursAndBlackOnLightOnes) {
    struct Case {
        Color colour;
        Color label;
    };
    const Color white{1, 1, 1, 1}, black{0, 0, 0, 1};
    const std::vector<Case> cases = {
        {{0, 0, 0, 1}, white},                                       // black, one of the dark colours
        {{1, 1, 0.6f, 1}, black},                                    // light yellow
        {{0.2f, 0.1f, 0.05f, 1}, white},                             // dark brown
        {game::pixelcolours::FromBytes({0x5C, 0x22, 0x00}), black},  // a dark-list colour light enough for black
        {{0.05f, 0.1f, 0.3f, 1}, white},                             // dark blue
    };
    for (const Case& c : cases) {
        auto& s = Open({std::make_shared<const PixelPicture>(PixelPicture::FromRows("1", {"X"}, {{'X', c.colour}}))});
        ASSERT_EQ(s._colorSwatches.size(), 1u);
        EXPECT_EQ(s._colorSwatches[0]->_idObject->color(), c.label);
        engine::DestroyImmediate(root);
    }
    // The dark colours are matched exactly: a single step of blue away from black is no longer one
    // of them.
    EXPECT_TRUE(game::pixelcolours::IsDark({0, 0, 0, 255}));
    EXPECT_FALSE(game::pixelcolours::IsDark({0, 0, 1, 255}));
}

TEST_F(PixelScreen, APressOnAnotherColourIsSilentAndADragFillsEachNewCellWithATap) {
    auto& s = Open({Picture("1", {"RRRRRR", "BBBBBB"})});
    // Blue cells are not raycast targets while red is selected, so this press reaches the board
    // and must leave neither a fill nor a sound.
    Press(Cell(0, 0));  // blue while red is selected
    EXPECT_FALSE(Cell(0, 0)->_isFilled);
    EXPECT_EQ(Taps(), 0);

    Press(Cell(0, 1));
    for (int x = 1; x < 5; ++x)
        DragOver(Cell(x, 1));
    DragOver(Cell(4, 1));  // staying on a cell is no new cell
    for (int x = 0; x < 5; ++x)
        EXPECT_TRUE(Cell(x, 1)->_isFilled) << x;
    EXPECT_FALSE(Cell(5, 1)->_isFilled);
    // One press and four drag steps onto new cells make five taps; the repeated step on the last
    // cell adds none. The sixth red cell stays open, so the colour is not finished and no
    // hand-over begins.
    EXPECT_EQ(Taps(), 5);
    EXPECT_EQ(s.FilledColorsCount[1], 5);
    EXPECT_FALSE(Cell(4, 1)->_idText->gameObject().activeSelf());
    EXPECT_EQ(Cell(4, 1)->_primaryObj->color(), kRed);
}

TEST_F(PixelScreen, TheLastCellOfAColourHandsTheSelectionOnAndTheDragStops) {
    auto& s = Open({Picture("1", {"RRB", "BBB"})});
    Press(Cell(0, 1));
    DragOver(Cell(1, 1));
    // Finishing a colour happens in two steps: its swatch goes immediately, while the selection
    // stays on red until the delay has passed.
    EXPECT_EQ(s._colorSwatches.size(), 1u) << "the red swatch leaves at once";
    EXPECT_EQ(game::pixelcolours::ToBytes(s.selectedColor), game::pixelcolours::ToBytes(kRed))
        << "the hand-over waits 0.2 s";
    runtime->RunFor(0.25);
    EXPECT_EQ(game::pixelcolours::ToBytes(s.selectedColor), game::pixelcolours::ToBytes(kBlue));
    EXPECT_EQ(Rings(), (std::vector<bool>{true}));
    EXPECT_TRUE(s.isSwatchUpdates);
    // Blue is selected by now, so the cell is a raycast target and the event does reach it. It
    // stays unfilled because a drag begun in one colour must not run on into the next; a fresh
    // press ends that block.
    DragOver(Cell(2, 1));  // the same drag goes on over blue
    EXPECT_FALSE(Cell(2, 1)->_isFilled);
    Press(Cell(2, 1));  // a new press fills
    EXPECT_TRUE(Cell(2, 1)->_isFilled);
}

TEST_F(PixelScreen, WithTwelveColoursTheRingIsOnThePressedSwatchAlone) {
    // The picture is one row high, so Cell(x, 0) has the colour of the letter at x.
    auto& s = Open({Picture("1", {"RBGYKWPOVTNE"})});
    ASSERT_EQ(s._colorSwatches.size(), 12u);
    ColorSwatch* second = s._colorSwatches[1].get();
    // Goes through the button's own click event, so the link between swatch and screen is tested
    // as well as the selection.
    second->GetComponent<engine::Button>()->onClick.Invoke();
    std::vector<bool> expected(12, false);
    expected[1] = true;
    EXPECT_EQ(Rings(), expected);
    EXPECT_TRUE(Cell(1, 0)->_primaryObj->raycastTarget());
    EXPECT_FALSE(Cell(0, 0)->_primaryObj->raycastTarget());
}

TEST_F(PixelScreen, NumbersToggleOnUnfilledNumberedCellsOnly) {
    auto& s = Open({Picture("1", {"RB.", "RRR"})});
    // Fills one cell before the numbers are toggled, so that switching them back on could wrongly
    // bring its number back.
    Press(Cell(0, 1));
    s.OnNumberButtonPressed(nullptr);
    EXPECT_FALSE(s.isNumberActive);
    EXPECT_FALSE(Cell(1, 1)->_idText->gameObject().activeSelf());
    EXPECT_FALSE(s._colorSwatches[0]->_idObject->gameObject().activeSelf());
    s.OnNumberButtonPressed(nullptr);
    EXPECT_TRUE(Cell(1, 1)->_idText->gameObject().activeSelf());
    EXPECT_FALSE(Cell(2, 1)->_idText->gameObject().activeSelf()) << "number 0 outside the picture";
    EXPECT_FALSE(Cell(0, 1)->_idText->gameObject().activeSelf()) << "a filled cell";
    EXPECT_TRUE(s._colorSwatches[0]->_idObject->gameObject().activeSelf());
    auto* button = s._numberButton.get();
    // With numbers on, the button shows its second child in place of its first.
    EXPECT_FALSE(button->transform().GetChild(0)->gameObject().activeSelf());
    EXPECT_TRUE(button->transform().GetChild(1)->gameObject().activeSelf());
}

TEST_F(PixelScreen, TheHintFlashesTheSelectedColourAndLocksInputForTwoAndAHalfSeconds) {
    auto& s = Open({Picture("1", {"RB", "RB"})});
    s.OnHintButtonPressed(nullptr);
    EXPECT_FALSE(InputController::canInput());
    runtime->RunFor(0.3);
    // The tolerance allows for frames that do not land exactly on the end of the fade.
    EXPECT_NEAR(Cell(0, 1)->_primaryObj->color().a, 1, 0.08) << "faded in over 0.3 s";
    EXPECT_EQ(Cell(0, 1)->_primaryObj->color().r, 1);
    EXPECT_EQ(Cell(1, 1)->_primaryObj->color(), Color(1, 1, 1, 1)) << "blue is not selected";
    // Pressed 0.3 s into the lock. Had it counted, the lock would last until 2.8 s, and input
    // would still be shut at the final check, 2.7 s after the first press.
    s.OnHintButtonPressed(nullptr);  // under the lock: nothing
    // Brings the time to 2.4 s, when the flash is over but the lock of 2.5 s is not; the next step
    // passes its end.
    runtime->RunFor(2.1);
    EXPECT_EQ(Cell(0, 1)->_primaryObj->color(), Color(1, 1, 1, 1)) << "back to the face it had";
    runtime->RunFor(0.3);
    EXPECT_TRUE(InputController::canInput());
}

TEST_F(PixelScreen, TheHandStartsAfterTwoSecondsAndGoesForGoodAtTheFirstPress) {
    auto& s = Open({Picture("1", {"RRRR", "BBBB"})});
    EXPECT_FALSE(s._handHelp->activeSelf());
    // With the 0.3 s spent in Open this makes 2.1 s, just past the hand's delay of two seconds.
    runtime->RunFor(1.8);
    ASSERT_TRUE(s._handHelp->activeSelf());
    EXPECT_EQ(s._objectsForHint.size(), 3u);
    runtime->RunFor(2.5);
    EXPECT_GE(s.Hand()->taps, 2) << "it taps the first cells";
    // The fourth red cell is not among the three the hand shows, so those must return to white by
    // being cleared, not by being filled.
    Press(Cell(3, 1));
    EXPECT_FALSE(s._handHelp->activeSelf());
    // The stored 1 keeps the hand away for good; the three seconds below are longer than its
    // starting delay.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kPixelModeHandAvailable), 1);
    for (int x = 0; x < 3; ++x)
        EXPECT_EQ(Cell(x, 1)->_primaryObj->color(), Color(1, 1, 1, 1)) << "the shown cells cleared";
    runtime->RunFor(3);
    EXPECT_FALSE(s._handHelp->activeSelf());
}

TEST_F(PixelScreen, ThirtyCellsReplayInOnePointTwoSecondsWithTenTapsThenNext) {
    auto& s = Open({Picture("1", {"RRRRRR", "RRRRRR", "RRRRRR", "RRRRRR", "RRRRRR"})});
    FillSelected();
    ASSERT_TRUE(s.isGameCompleted);
    // Counted after the filling, whose presses make taps of their own.
    const int tapsBefore = Taps();
    // The panels move for 0.5 s; the replay starts when the board arrives, with the complete sound.
    for (int frame = 0; frame < 120 && s.soundsPlayed["Complete"] == 0; ++frame)
        runtime->RunFrames(1);
    // Stepping by single frames finds the start of the replay to within a frame. Thirty cells at
    // 0.04 s each take 1.2 s, so Next must still be hidden after 1.1 s and be showing after 1.25
    // s.
    ASSERT_EQ(s.soundsPlayed["Complete"], 1);
    runtime->RunFor(1.1);
    EXPECT_FALSE(s.nextButtonTransform->activeSelf()) << "still replaying";
    runtime->RunFor(0.15);
    EXPECT_TRUE(s.nextButtonTransform->activeSelf());
    // Ten taps for thirty cells is one for every three.
    EXPECT_EQ(Taps() - tapsBefore, 10);
    EXPECT_FALSE(s.LeftPanel()->activeSelf());
    EXPECT_FALSE(
        root->transform().Find("SafeArea/RightPanel/AnswerCard/PixelAnswerBoardFrame")->gameObject().activeSelf())
        << "no grid lines on the finished picture";
    EXPECT_EQ(s._pixelAnswerBoard->GetComponent<engine::GridLayoutGroup>()->spacing().x, 0);
    // Which of the three sounds plays is left open, so their counts are added up and must come to
    // one.
    int motivation = 0;
    for (const char* name : {"Motivation1", "Motivation2", "Motivation3"})
        motivation += s.soundsPlayed[name];
    EXPECT_EQ(motivation, 1);
}

TEST_F(PixelScreen, ADoubleTapOnNextBuildsOnePicture) {
    auto& s = Open({Picture("1", {"RR", "RR"}), Picture("2", {"BBB", "BBB"}), Picture("3", {"GGG", "GGG"})});
    const std::string first = s.QuestionTexture->name;
    FillSelected();
    // Any of the three pictures may come first, so the wait covers the larger ones: 0.6 s for the
    // panels, six cells at 0.04 s, and 0.1 s to spare.
    runtime->RunFor(0.6 + 6 * 0.04 + 0.1);
    ASSERT_TRUE(s.nextButtonTransform->activeSelf());
    s.OnNextButtonClick(s.nextButtonTransform.get());
    // No time passes between the two clicks, so the second arrives before the next picture exists.
    s.OnNextButtonClick(s.nextButtonTransform.get());
    runtime->RunFor(0.35 + 0.2);
    EXPECT_NE(s.QuestionTexture->name, first);
    const size_t cells = static_cast<size_t>(s.QuestionTexture->width * s.QuestionTexture->height);
    // A second build would leave more children on the boards than the new picture has pixels.
    EXPECT_EQ(Cells(false).size(), cells);
    EXPECT_EQ(Cells(true).size(), cells);
    EXPECT_EQ(s._colorSwatches.size(), 1u);
    EXPECT_FALSE(s.isGameCompleted);
    EXPECT_TRUE(s.LeftPanel()->activeSelf());
    runtime->RunFor(0.5);
    EXPECT_FALSE(s.nextButtonTransform->activeSelf());
}

TEST_F(PixelScreen, EveryBuiltInPictureCanBePlayed) {
    const PixelPictureList pictures = LoadBuiltInPixelPictures();
    ASSERT_GE(pictures.size(), 12u);
    bool manyColours = false, darkColours = false, nearlyOpaque = false;
    std::vector<std::string> names;
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture->name);
        names.push_back(picture->name);
        EXPECT_TRUE(picture->HasNumberedPixel());
        EXPECT_TRUE(picture->width >= 8 && picture->width <= 16 && picture->height >= 8 && picture->height <= 16);
        std::vector<engine::Color32> colours;
        int dark = 0;
        for (Color c : picture->pixels) {
            // Noted before the skip below, since a partly transparent pixel lies outside the
            // picture and would never get past it.
            if (c.a > 0 && c.a < 1)
                nearlyOpaque = true;
            if (!game::pixelcolours::IsInside(c))
                continue;
            auto bytes = game::pixelcolours::ToBytes(c);
            // Colours are compared as bytes, so tiny differences between floats do not count as
            // separate colours.
            if (std::find(colours.begin(), colours.end(), bytes) == colours.end()) {
                colours.push_back(bytes);
                dark += game::pixelcolours::IsDark(bytes);
            }
        }
        // Every swatch number stands out from its colour (the template's ink where no rule speaks).
        auto luminance = [](Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; };
        for (engine::Color32 bytes : colours) {
            const Color c = game::pixelcolours::FromBytes(bytes);
            const Color ink{0x2B / 255.0f, 0x2D / 255.0f, 0x42 / 255.0f, 1};
            // The label rule decides first; without an answer from it, dark colours get white and
            // the rest the ink. The ink's luminance is about 0.18, so a colour labelled with it
            // needs more than 0.48 to pass.
            const Color label = game::pixelcolours::SwatchLabelColour(c).value_or(
                game::pixelcolours::IsDark(bytes) ? Color(1, 1, 1, 1) : ink);
            EXPECT_GT(std::abs(luminance(label) - luminance(c)), 0.3f)
                << int(bytes.r) << "," << int(bytes.g) << "," << int(bytes.b);
        }
        EXPECT_GE(colours.size(), 2u);
        EXPECT_LE(colours.size(), 12u);
        // These flags gather over the whole set: no single picture has to show every special case,
        // but together they must.
        manyColours |= colours.size() >= 12;
        darkColours |= dark >= 2;
        // Looks at the top-left and bottom-right corners; at least one of them has to lie outside
        // the figure.
        EXPECT_FALSE(game::pixelcolours::IsInside(picture->GetPixel(0, picture->height - 1)) &&
                     game::pixelcolours::IsInside(picture->GetPixel(picture->width - 1, 0)))
            << "transparent pixels around the figure";
    }
    EXPECT_TRUE(manyColours && darkColours && nearlyOpaque);
    // The ten names from 72 to 81 must all exist; further pictures are allowed.
    for (int n = 72; n <= 81; ++n)
        EXPECT_NE(std::find(names.begin(), names.end(), std::to_string(n)), names.end()) << n;
}

}  // namespace
