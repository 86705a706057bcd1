// The grown-ups gate: the question a stored kind and a pending action ask, the answer field and its marks, the
// shake and emptying of a wrong answer, the pass under an input lock or cancelled by a delete, and hardware digits.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/locales/LocaleManager.h"
#include "game/core/input/InputController.h"
#include "game/grownups/gate/GateQuestion.h"
#include "tests/game/grownups/GrownUpsGateSupport.h"

namespace {

using gatetest::GateRun;
using gatetest::Pending;

// Counts direct children by their own active flag, not by whether they can be seen, so marks under
// a hidden parent still count. The tests read it as the number of positions not typed yet.
int ShownMarks(engine::GameObject* marks) {
    int shown = 0;
    for (int i = 0; i < marks->transform().childCount(); ++i)
        shown += marks->transform().GetChild(i)->gameObject().activeSelf() ? 1 : 0;
    return shown;
}

// The answer a question text asks for ("7 + 3 = " is 10).
int Solve(const std::string& question) {
    // The three groups are the left number, the sign and the right number. The match must cover
    // the whole text, including the space after the equals sign, so a change to the question's
    // layout fails here first.
    std::smatch m;
    const std::regex sum(R"((\d+) ([+x-]) (\d+) = )");
    // EXPECT is used because an ASSERT cannot stand in a function that returns a value. After a
    // failed match the groups are empty and std::stoi throws, which ends the calling test.
    EXPECT_TRUE(std::regex_match(question, m, sum)) << question;
    const int a = std::stoi(m[1]), b = std::stoi(m[3]);
    // The pattern lets through just three signs, so whatever is neither plus nor minus is a
    // product: "3 x 4 = " gives 12.
    return m[2] == "+" ? a + b : m[2] == "-" ? a - b : a * b;
}

// GoogleTest builds a new fixture for each test, so each one starts with its own run and no gate
// left from another.
class GrownUpsGate : public testing::Test {
  protected:
    GateRun run;
};

// All rows share one run, so each gate is closed again before the next row opens its own.
TEST_F(GrownUpsGate, TheStoredKindAndThePendingActionChooseTheQuestion) {
    struct Case {
        int stored;
        Pending pending;
        int type;
    };
    // The toy store lifts stored kind 1 to 2 but leaves 4 as it is, so the pending action matters
    // for the word question and does not simply force a sum. The stored 7 lies outside 1 to 4 and
    // falls back to 1.
    const Case cases[] = {
        {1, Pending::Home, 1}, {1, Pending::WoodenToyStore, 2}, {2, Pending::Home, 2},
        {3, Pending::Home, 3}, {4, Pending::WoodenToyStore, 4}, {7, Pending::Home, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stored " + std::to_string(c.stored) + ", pending " + std::to_string(static_cast<int>(c.pending)));
        ParentSectionScript& gate = run.Open(c.pending, c.stored);
        EXPECT_EQ(gate.GrownUpNumType, c.type);
        // The two input areas exclude each other: kind 1 shows the word input and hides NewInput,
        // and the arithmetic kinds do the reverse.
        EXPECT_EQ(gate.WordInputActive(), c.type == 1);
        EXPECT_EQ(run.Part("WindowContent/MainContent/Main-Panel/NewInput")->activeSelf(), c.type != 1);
        // The word question wants exactly four digits. Nothing has been typed yet, so all four
        // positions still carry a mark.
        if (c.type == 1) {
            EXPECT_TRUE(std::regex_match(gate.cmprDigit, std::regex(R"(\d{4})"))) << gate.cmprDigit;
            EXPECT_FALSE(gate.RandomPassword->text().empty());
            EXPECT_EQ(
                ShownMarks(run.Part("WindowContent/MainContent/Main-Panel/DefaulInput/InputBg/underline_content")), 4);
        } else {
            const std::string question =
                run.Part("WindowContent/MainContent/Main-Panel/NewInput/Text")->GetComponent<engine::Text>()->text();
            // The comparison is between strings, so the expected answer must be plain decimal
            // without a leading zero or a space, just as the typed digits are joined.
            EXPECT_EQ(std::to_string(Solve(question)), gate.cmprDigit);
            // Solve accepts any of the three signs, so the sign is checked on its own; otherwise a
            // sum shown for kind 3 would pass.
            const char sign = c.type == 2 ? '+' : c.type == 3 ? '-' : 'x';
            EXPECT_NE(question.find(sign), std::string::npos) << question;
        }
        // Closing through the back button leaves no gate on the stack, so the next row's checks
        // cannot read this row's panel.
        run.stack().OnBackButtonPressed(true);
        run.Settle();
        EXPECT_FALSE(run.GateOnTop());
    }
}

TEST(GateQuestions, SumsStayInTheirRangesAndProductsHaveTwoDistinctFactors) {
    // A fixed seed makes the 400 draws the same in each run, so a failure can be repeated.
    engine::Random::Seed(7);
    const std::set<int> products{6, 8, 10, 12, 15, 20};
    for (int i = 0; i < 400; ++i) {
        // Cycles through kinds 2, 3 and 4: i = 0 gives 2, i = 1 gives 3, i = 2 gives 4 and i = 3
        // gives 2 again. Each kind is drawn at least 133 times.
        const int type = 2 + i % 3;
        const game::gate::Arithmetic q = game::gate::DrawArithmetic(type);
        const int answer = std::stoi(q.answer);
        EXPECT_EQ(Solve(q.text), answer);
        if (type == 2) {
            EXPECT_TRUE(answer >= 6 && answer <= 13) << q.text;
        }
        if (type == 3) {
            EXPECT_TRUE(answer >= 1 && answer <= 8) << q.text;
        }
        if (type == 4) {
            EXPECT_TRUE(products.count(answer)) << q.text;
            // Compares single characters, which works while both factors have one digit: in "4 x 5
            // = " index 0 is the 4 and index 4 is the 5.
            EXPECT_NE(q.text[0], q.text[4]) << "two different factors: " << q.text;
        }
    }
}

TEST(GateQuestions, WordLinesAndLanguageCodes) {
    EXPECT_EQ(game::gate::JoinWords({"One", "One", "Two", "Nine"}, ", "), "One, One, Two, Nine");
    EXPECT_EQ(game::gate::DeviceLineSeparator("EN"), ", ");
    // The separator depends on the language: German puts the space before the comma, English after
    // it. The device line test further down relies on the same difference.
    EXPECT_EQ(game::gate::DeviceLineSeparator("DE"), " ,");
    EXPECT_TRUE(game::gate::SameLanguage("ZHsi", "ZHSI")) << "stored and reported forms of one language";
    // Only letter case is ignored; codes that differ in a letter remain different languages.
    EXPECT_FALSE(game::gate::SameLanguage("ZHsi", "ZHtr"));
    // Zero and nine are the two ends of the digit range that the word IDs must cover.
    EXPECT_EQ(game::gate::DigitWordID(0), "txt_digit_Zero");
    EXPECT_EQ(game::gate::DigitWordID(9), "txt_digit_Nine");
}

TEST_F(GrownUpsGate, AOneDigitAnswerHasOneMarkASmallFieldAndPassesWhenTyped) {
    // Every subtraction has a one-digit answer.
    ParentSectionScript& gate = run.Open(Pending::SelectLangugage, 3);
    // An ASSERT, because the field size and the single mark checked below hold only for an answer
    // of one digit.
    ASSERT_EQ(gate.cmprDigit.size(), 1u);
    engine::GameObject* area = run.Part("WindowContent/MainContent/Main-Panel/NewInput/InputArea");
    EXPECT_EQ(area->rectTransform()->sizeDelta(), (engine::Vector2{100, 60}));
    EXPECT_EQ(ShownMarks(run.Part("WindowContent/MainContent/Main-Panel/NewInput/InputArea/underline_content")), 1);
    // There is no confirming press: the digit that completes the right answer is enough to start
    // the pass, and the pending action's popup then takes the gate's place.
    run.TypeOnKeypad(gate.cmprDigit);
    run.Settle();
    EXPECT_EQ(run.stack().GetPeekScreenName(), "SelectLanguagePopup");
}

TEST_F(GrownUpsGate, AWrongWordAnswerShakesForASecondThenEmpties) {
    ParentSectionScript& gate = run.Open(Pending::SelectLangugage, 1);
    const std::string wrong = GateRun::WrongFor(gate.cmprDigit);
    // The rest position is read before any typing, since both the shake and the return to rest are
    // measured against it.
    const engine::Vector3 home = gate.passwordText[0]->transform().localPosition();
    engine::GameObject* marks = run.Part("WindowContent/MainContent/Main-Panel/DefaulInput/InputBg/underline_content");
    // The wrong answer is typed in two parts to look at the state just before it is complete:
    // three of four digits leave one mark and show the delete button.
    run.TypeOnKeypad(wrong.substr(0, 3));
    EXPECT_EQ(ShownMarks(marks), 1) << "a mark under the one position left";
    EXPECT_TRUE(gate.backBtn->activeSelf());
    run.TypeOnKeypad(wrong.substr(3));
    EXPECT_EQ(gate.passwdCounter, 4);
    EXPECT_EQ(ShownMarks(marks), 0);
    bool moved = false;
    // Looks at up to 20 frames and stops at the first displacement, because the frame in which the
    // shake begins is not fixed here.
    for (int i = 0; i < 20 && !moved; ++i) {
        run.Frames(1);
        moved = gate.passwordText[0]->transform().localPosition() != home;
    }
    EXPECT_TRUE(moved) << "the slots shake";
    EXPECT_EQ(gate.passwdCounter, 4) << "the digits stay while shaking";
    // Waits longer than the one second of shaking, so the checks below see the state after the
    // reset.
    run.Settle(1.2);
    EXPECT_EQ(gate.passwdCounter, 0);
    EXPECT_EQ(gate.combinedpassword, "");
    // Emptying has two parts for each slot: its text is cleared and its object is hidden.
    for (auto& slot : gate.passwordText) {
        EXPECT_EQ(slot->text(), "");
        EXPECT_FALSE(slot->gameObject().activeSelf());
    }
    EXPECT_EQ(gate.passwordText[0]->transform().localPosition(), home) << "back at rest";
    EXPECT_EQ(ShownMarks(marks), 4);
    EXPECT_FALSE(gate.backBtn->activeSelf());
    EXPECT_TRUE(run.GateOnTop()) << "attempts are unlimited";
    // The question is not drawn again after a mistake: the gate's current answer still opens the
    // popup, which also shows that the reset left the field usable.
    run.TypeOnKeypad(gate.cmprDigit);
    run.Settle();
    EXPECT_EQ(run.stack().GetPeekScreenName(), "SelectLanguagePopup");
}

TEST_F(GrownUpsGate, ARightAnswerUnderAnInputLockDoesNothingUntilRetyped) {
    ParentSectionScript& gate = run.Open(Pending::SelectLangugage, 2);
    // The lock is set before typing. Keypad digits are still accepted under it, as the check on
    // combinedpassword shows; only the pass is held back.
    run.gate().DisableInput();
    run.TypeOnKeypad(gate.cmprDigit);
    run.Settle(0.6);
    EXPECT_TRUE(run.GateOnTop());
    EXPECT_EQ(gate.combinedpassword, gate.cmprDigit) << "the digits stay";
    run.gate().EnableInput();
    // Lifting the lock is followed by a delete and a retyped last digit, so that the answer
    // becomes complete once more. With "12", the delete leaves "1" and typing "2" completes it.
    run.Press("WindowContent/MainContent/Main-Panel/NewInput/InputArea/Back");
    run.TypeOnKeypad(gate.cmprDigit.substr(gate.cmprDigit.size() - 1));
    run.Settle();
    EXPECT_EQ(run.stack().GetPeekScreenName(), "SelectLanguagePopup");
}

TEST_F(GrownUpsGate, ADeleteDuringTheShortWaitCancelsThePass) {
    ParentSectionScript& gate = run.Open(Pending::SelectLangugage, 2);
    run.TypeOnKeypad(gate.cmprDigit);
    // The delete comes before Settle, while the right answer is still waiting to pass. The gate
    // must then stay open with one digit fewer: a two-digit answer leaves a counter of 1.
    gate.OnInputBack();
    run.Settle();
    EXPECT_TRUE(run.GateOnTop());
    EXPECT_EQ(gate.passwdCounter, static_cast<int>(gate.cmprDigit.size()) - 1);
}

TEST_F(GrownUpsGate, HardwareDigitsCountOneAFrame) {
    ParentSectionScript& gate = run.Open(Pending::SelectLangugage, 1);
    // Two digits down in one frame: only the lower one counts.
    auto* input = engine::InputState::Current();
    // Both keys are fed before a single frame runs, so the gate meets them together. The 7 comes
    // first and from the other key row, so neither feeding order nor row explains why the 2 wins.
    input->FeedKey(engine::KeyCode::Alpha7, true);
    input->FeedKey(engine::KeyCode::Keypad2, true);
    run.Frames(1);
    // Both keys are released and a frame passes before the check, so the 7 is shown to be dropped
    // rather than taken one frame later.
    input->FeedKey(engine::KeyCode::Alpha7, false);
    input->FeedKey(engine::KeyCode::Keypad2, false);
    run.Frames(1);
    EXPECT_EQ(gate.combinedpassword, "2");
    run.Key(engine::KeyCode::Backspace);
    EXPECT_EQ(gate.combinedpassword, "");
    for (std::size_t i = 0; i < gate.cmprDigit.size(); ++i) {
        const int d = gate.cmprDigit[i] - '0';
        // Even positions use the top row and odd ones the keypad, so one answer covers both.
        // Adding the digit relies on consecutive key codes: a 3 at index 1 becomes Keypad0 + 3,
        // which is Keypad3.
        const int base = static_cast<int>(i % 2 ? engine::KeyCode::Keypad0 : engine::KeyCode::Alpha0);
        run.Key(static_cast<engine::KeyCode>(base + d));
    }
    run.Settle();
    EXPECT_EQ(run.stack().GetPeekScreenName(), "SelectLanguagePopup");
}

TEST_F(GrownUpsGate, TheSameSeedAsksTheSameQuestion) {
    engine::Random::SeedAll(4242);
    const std::string first = run.Open(Pending::SelectLangugage, 1).cmprDigit;
    run.stack().OnBackButtonPressed(true);
    run.Settle();
    // The seed is set again directly before the second gate opens, since draws made while the
    // first was open or closing would otherwise shift the sequence.
    engine::Random::SeedAll(4242);
    EXPECT_EQ(run.Open(Pending::SelectLangugage, 1).cmprDigit, first);
}

}  // namespace

namespace {

TEST_F(GrownUpsGate, TheFiguresRiseAndWaveAndTheEnglishVoiceAsksForAGrownUp) {
    // The English voice pack comes with the main scene's first bundles.
    ASSERT_TRUE(run.RunUntil([] {
        return AssetBundleManager::LoadAudioFromAssetBundle("please_ask_an_adult_for_help") != nullptr;
    })) << "the English voice never arrived";
    ParentSectionScript& gate = run.Open(Pending::Home, 1);
    run.Settle(0.3);  // 0.75 s before they rise, 0.5 s to rise
    ASSERT_TRUE(gate.Father->activeSelf());
    // Both figures must end exactly at charPosY, the height the gate itself holds for them, so the
    // test needs no number of its own.
    EXPECT_FLOAT_EQ(gate.Father->rectTransform()->anchoredPosition().y, gate.charPosY);
    EXPECT_FLOAT_EQ(gate.Mother->rectTransform()->anchoredPosition().y, gate.charPosY);
    EXPECT_TRUE(gate.voice->isPlaying());
    EXPECT_EQ(gate.Father->transform()
                  .Find("Father_Hi_Pose")
                  ->gameObject()
                  .GetComponent<engine::Animator>()
                  ->GetCurrentAnimatorStateInfo()
                  .name,
              "Hi");
}

}  // namespace

namespace {

struct LinesCase {
    const char* interfaceCode;
    const char* deviceLanguage;
    bool twoLines;
};

// Builds its run inside the test instead of using the GrownUpsGate fixture, because the device
// language has to be in the options before the run starts.
class GateWordLines : public testing::TestWithParam<LinesCase> {};

TEST_P(GateWordLines, TheDeviceLineShowsOnlyWhenTheLanguagesDiffer) {
    const LinesCase& c = GetParam();
    engine::RuntimeOptions options;
    options.device.language = c.deviceLanguage;
    GateRun run(options);
    // The interface language is changed and its table loaded before the gate opens, so the word
    // lines are built from the right texts.
    ASSERT_TRUE(run.ChangeLanguage(c.interfaceCode)) << "the table never arrived";
    ParentSectionScript& gate = run.Open(Pending::Home, 1);
    ASSERT_TRUE(gate.WordInputActive());
    EXPECT_EQ(gate.RandomPassword_English->gameObject().activeSelf(), c.twoLines);
    // The interface line sits at -45 when the device line shows as well, and at -60 when it stands
    // alone.
    EXPECT_EQ(gate.RandomPassword->gameObject().rectTransform()->anchoredPosition(),
              (engine::Vector2{0, c.twoLines ? -45.0f : -60.0f}));
    // The device line's text is checked in each case, even where the line is hidden: it is filled
    // and bracketed either way, and only its active flag differs.
    const std::string device = gate.RandomPassword_English->text();
    EXPECT_TRUE(device.starts_with("( ") && device.ends_with(" )")) << device;
    if (c.twoLines && std::string(c.deviceLanguage) == "German") {
        // Four German words, each after the first behind " ,".
        const std::string words = device.substr(2, device.size() - 4);
        // Four words need three separators, so three commas. The substr above drops two characters
        // at each end, the "( " and the " )", hence size minus 4.
        EXPECT_EQ(std::count(words.begin(), words.end(), ','), 3) << words;
        EXPECT_NE(words.find(" ,"), std::string::npos) << words;
        LocaleManager& locales = *LocaleManager::Instance();
        // The first digit character becomes its word ID by subtracting '0', so '7' gives
        // DigitWordID(7). The German word is then asked for by code, as the interface language
        // here is English.
        const std::string first =
            locales.GetTextFromIDByLocaleCode(game::gate::DigitWordID(gate.cmprDigit[0] - '0'), "DE");
        EXPECT_TRUE(words.starts_with(first)) << words;
    }
}

const LinesCase kLines[] = {
    {"EN", "English", false},
    {"EN", "German", true},
    {"AR", "Arabic", false},
    {"AR", "English", true},
    {"IW", "Hebrew", false},
    // A mixed-case code: both the line's placement and its showing compare it without regard to case.
    {"ZHsi", "ChineseSimplified", false},
};

INSTANTIATE_TEST_SUITE_P(Languages, GateWordLines, testing::ValuesIn(kLines),
                         [](const testing::TestParamInfo<LinesCase>& testCase) {
                             // GoogleTest wants unique test names of letters, digits and
                             // underscores; code and language together meet that, for example
                             // "EN_on_German".
                             return std::string(testCase.param.interfaceCode) + "_on_" + testCase.param.deviceLanguage;
                         });

TEST_F(GrownUpsGate, TheRatingGateShowsItsOwnInstruction) {
    ParentSectionScript& gate = run.Open(Pending::AboutUsReview, 2);
    // The two guide texts exclude each other: the pending rating action hides the usual one and
    // shows UserGuide1 in its place.
    EXPECT_FALSE(gate.UserGuide->gameObject().activeSelf());
    EXPECT_TRUE(gate.UserGuide1->gameObject().activeSelf());
}

}  // namespace
