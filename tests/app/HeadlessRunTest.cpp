/*
 * Checks headless runs and the script language that drives them. One half starts the real
 * executable through a shell and looks at its exit status and printed text: 0 for a good run, 2
 * for bad options or script lines, 3 for a script that fails while playing. The other half parses
 * scripts in this process and steps a player against small fake targets, which answer from a frame
 * counter or fixed values, so that waits and failures can be counted exactly.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/Script.h"
#include "engine/platform/FileSystem.h"
#include "support/TestRuntime.h"

namespace {

// What a finished game leaves behind; status stays -1 when the pipe could not be opened or the
// process did not exit normally.
struct RunResult {
    int status;
    std::string output;
};

RunResult RunGame(const std::string& args) {
    // Standard error is merged into standard output because popen reads only the latter, and the
    // tests look for messages in either.
    std::string command = std::string(COLOURING_EXECUTABLE) + " " + args + " 2>&1";
    RunResult result{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    char buffer[512];
    // Read to the end before pclose. The buffer size does not limit a line: fgets hands over a
    // longer one in pieces, which are joined here.
    while (fgets(buffer, sizeof buffer, pipe))
        result.output += buffer;
    // pclose waits for the process and returns its wait status, from which the exit code must be
    // unpacked.
    int raw = pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

TEST(HeadlessRun, RunsTheRequestedFramesAndExitsZero) {
    auto data = testsupport::FreshFolder();
    auto run = RunGame("--headless --frames 120 --data-dir " + data.string());
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST(HeadlessRun, BadOptionsAndScriptLinesExitTwo) {
    auto folder = testsupport::FreshFolder();
    ASSERT_TRUE(engine::WriteFileAtomic(folder / "bad.txt", "wait 2\ntap 10\n"));
    auto script = RunGame("--headless --data-dir " + folder.string() + " --script " + (folder / "bad.txt").string());
    EXPECT_EQ(script.status, 2);
    EXPECT_NE(script.output.find("line 2"), std::string::npos) << script.output;
    EXPECT_EQ(RunGame("--no-such-flag").status, 2);
    EXPECT_EQ(RunGame("--help").status, 0);

    // A shot with nowhere to go is a bad line, found before the game starts.
    ASSERT_TRUE(engine::WriteFileAtomic(folder / "shot.txt", "wait 2\nshot menu\n"));
    // The same "shot menu" passes ParseScript in a test below, so the refusal here depends on how
    // the game was started, without a place for shots, and not on the line's grammar.
    auto shot = RunGame("--headless --data-dir " + folder.string() + " --script " + (folder / "shot.txt").string());
    EXPECT_EQ(shot.status, 2);
    EXPECT_NE(shot.output.find("line 2"), std::string::npos) << shot.output;

    auto language = RunGame("--headless --frames 1 --device-language Klingon");
    EXPECT_EQ(language.status, 2);
    EXPECT_NE(language.output.find("Klingon"), std::string::npos) << language.output;
    // The size is well formed, so this checks the limit on its value and not the reading of the
    // number.
    auto size = RunGame("--headless --frames 1 --size 20000x800");
    EXPECT_EQ(size.status, 2);
    EXPECT_NE(size.output.find("too large"), std::string::npos) << size.output;
}

// Only warnings and errors reach the terminal; the log file has the rest, and --verbose shows it all.
TEST(HeadlessRun, TheTerminalShowsWarningsAndTheLogFileEverything) {
    auto data = testsupport::FreshFolder();
    // Past the start-up intro, so the main scene has written its launch line.
    auto quiet = RunGame("--headless --frames 500 --data-dir " + data.string());
    ASSERT_EQ(quiet.status, 0) << quiet.output;
    // Absence alone would also hold if the line were never written, so the log file must show that
    // it was.
    EXPECT_EQ(quiet.output.find("LanguageFlow launch"), std::string::npos) << quiet.output;
    auto log = engine::ReadFileText(data / "log.txt");
    ASSERT_TRUE(log);
    EXPECT_NE(log->find("LanguageFlow launch"), std::string::npos);
    // Uses the same data folder as the quiet run, so this is a second launch; the line is expected
    // on each launch.
    auto verbose = RunGame("--headless --verbose --frames 500 --data-dir " + data.string());
    EXPECT_NE(verbose.output.find("LanguageFlow launch"), std::string::npos) << verbose.output;
}

// A missing control stops the run with status 3 and names the screen on top and what it holds.
TEST(HeadlessRun, PressOfAMissingControlNamesTheTopScreen) {
    auto folder = testsupport::FreshFolder();
    // The fresh data folder makes the language popup the top screen once the start-up is over.
    // Checking it first keeps a late start-up from passing for a missing control.
    ASSERT_TRUE(engine::WriteFileAtomic(folder / "press.txt",
                                        "wait 620\nexpect-screen SelectLanguagePopup\npress btnNoSuchThing\n"));
    auto run =
        RunGame("--headless --data-dir " + (folder / "data").string() + " --script " + (folder / "press.txt").string());
    EXPECT_EQ(run.status, 3) << run.output;
    EXPECT_NE(run.output.find("SelectLanguagePopup"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("btnContinue"), std::string::npos) << "lists the controls: " << run.output;
}

TEST(Script, ParsesEveryCommandAndRejectsBadLines) {
    auto ok = app::ParseScript(
        "# comment\nwait 3\ntap 1 2\ndown 3 4\nmove 5 6\nup 7 8\nkey Escape\n"
        "text hello world\nshot menu\nexpect-screen MainScreen\nquit\n"
        "down 9 1 2\npress Buttons/btnContinue#2\nkey 10\n");
    ASSERT_TRUE(ok) << ok.error();
    // Fourteen lines give 13 commands, since the comment line yields none. The indexes below count
    // commands, so the first "down" is [2] and "quit" is [9].
    ASSERT_EQ(ok->size(), 13u);
    EXPECT_EQ((*ok)[2].finger, 0) << "the three-word form is finger 0";
    EXPECT_EQ((*ok)[6].text, "hello world");
    EXPECT_EQ((*ok)[9].kind, app::ScriptCommand::Kind::Quit);
    // Four words put the finger first: 9 is the finger and 1 and 2 the position. "down 10 1 2" is
    // among the bad lines below, so 9 is the highest finger.
    EXPECT_EQ((*ok)[10].finger, 9);
    EXPECT_EQ((*ok)[10].x, 1);
    EXPECT_EQ((*ok)[11].kind, app::ScriptCommand::Kind::Press);
    EXPECT_EQ((*ok)[11].text, "Buttons/btnContinue#2");
    // The rows include wrong word counts, unknown commands and keys, a shot name that leaves its
    // folder, and fractions given singly: an object takes both or neither.
    for (const char* bad :
         {"wait x", "tap 1", "jump 1 2", "shot ../up", "key", "wait 1 2", "key Hyper", "down 10 1 2", "move -1 1 2",
          "up 1 2 3 4", "press", "tap 1 2 3", "down Board 0.5", "move Board a b", "up Board 0 0 1", "down"}) {
        auto parsed = app::ParseScript(std::string("wait 1\n") + bad + "\n");
        EXPECT_FALSE(parsed) << bad;
        EXPECT_NE(parsed.error().find("line 2"), std::string::npos) << parsed.error();
    }
}

// A pointer step may aim at an object by name: the target turns its fractions into a window pixel each time, and
// an object it cannot place stops the run with status 3.
TEST(Script, PointerStepsAimAtNamedObjects) {
    struct Target : app::ScriptTarget {
        std::vector<std::string> steps;
        engine::Result<std::pair<float, float>> ObjectPoint(const std::string& name, float fx, float fy) override {
            if (name != "Board" && name != "Board#1")
                return engine::Status::Fail("no " + name);
            // Stands for a board centred at (100, 50) and 200 × 100 in size: fractions 0.5 and
            // -0.5 give 100 + 100 = 200 and 50 - 50 = 0.
            return std::make_pair(100 + 200 * fx, 50 + 100 * fy);
        }
        // Whole numbers keep the recorded steps easy to compare; the conversion cuts off any
        // fraction, and the values used here have none.
        engine::Status Record(const char* what, int finger, float x, float y) {
            steps.push_back(std::string(what) + " " + std::to_string(finger) + " " + std::to_string(int(x)) + " " +
                            std::to_string(int(y)));
            return engine::Status::Ok();
        }
        engine::Status PointerDown(int f, float x, float y) override { return Record("down", f, x, y); }
        engine::Status PointerMove(int f, float x, float y) override { return Record("move", f, x, y); }
        engine::Status PointerUp(int f, float x, float y) override { return Record("up", f, x, y); }
    } target;
    auto commands = app::ParseScript("down Board\nmove Board 0.5 -0.5\nup Board#1 -0.25 0\ndown 2 7 8\ndown Easel\n");
    ASSERT_TRUE(commands) << commands.error();
    EXPECT_TRUE((*commands)[0].atObject);
    EXPECT_EQ((*commands)[2].text, "Board#1");
    EXPECT_FALSE((*commands)[3].atObject) << "a number first is the finger of the pixel form";
    app::ScriptPlayer player(std::move(commands.value()), target);
    // One step runs all the pointer commands up to the failing one, as they ask for no frame in
    // between. A command that began to take a frame would return Running here.
    EXPECT_EQ(player.Step(), app::ScriptPlayer::Outcome::Failed);
    EXPECT_EQ(player.exitCode(), 3);
    EXPECT_NE(player.failure().find("Easel: no Easel"), std::string::npos) << player.failure();
    // The four steps before Easel were carried out and stay done; the failing one never reached
    // PointerDown. Named objects use finger 0, while "down 2 7 8" keeps its own finger and pixels.
    EXPECT_EQ(target.steps, (std::vector<std::string>{"down 0 100 50", "move 0 200 0", "up 0 50 50", "down 2 7 8"}));
}

// wait-screen lets frames pass until the screen is on top, and fails with status 3 past its ceiling.
TEST(Script, WaitScreenWaitsForTheScreenUpToItsCeiling) {
    struct Target : app::ScriptTarget {
        int frame = 0;
        std::optional<std::string> TopScreen() override { return frame >= 4 ? "MainScreen" : "Loading"; }
    } target;
    auto commands = app::ParseScript("wait-screen MainScreen 10\nwait-screen Nowhere 3\n");
    ASSERT_TRUE(commands) << commands.error();
    EXPECT_EQ((*commands)[0].frames, 10);
    app::ScriptPlayer player(std::move(commands.value()), target);
    app::ScriptPlayer::Outcome outcome = app::ScriptPlayer::Outcome::Running;
    // The frame moves on after each step, as in the game's loop, and the bound of 20 ends the test
    // if a wait never gives up.
    for (; target.frame < 20 && outcome == app::ScriptPlayer::Outcome::Running; ++target.frame)
        outcome = player.Step();
    EXPECT_EQ(outcome, app::ScriptPlayer::Outcome::Failed);
    EXPECT_EQ(player.exitCode(), 3);
    // The loop's increment also runs after the failing step, so a count of 8 means the failure
    // came at frame 7, three frames after frame 4.
    EXPECT_EQ(target.frame, 4 + 4) << "MainScreen at frame 4, then three frames of waiting for Nowhere";
    EXPECT_NE(player.failure().find("Nowhere"), std::string::npos) << player.failure();
    EXPECT_NE(player.failure().find("MainScreen"), std::string::npos) << player.failure();
    for (const char* bad : {"wait-screen", "wait-screen A 0", "wait-screen A x", "wait-screen A 1 2"})
        EXPECT_FALSE(app::ParseScript(bad)) << bad;
    // Without a number the wait takes the shared default; a ceiling of 0 is refused above, not
    // read as the default.
    EXPECT_EQ(app::ParseScript("wait-screen A")->front().frames, app::kDefaultScreenWaitFrames);
}

// wait-control lets frames pass until a press would find the control, and fails with status 3 past its ceiling.
TEST(Script, WaitControlWaitsForTheControlUpToItsCeiling) {
    struct Target : app::ScriptTarget {
        int frame = 0;
        // The wait asks for the control's centre on each step, so a failure here means "not yet"
        // until the ceiling is reached.
        engine::Result<std::pair<float, float>> ControlCentre(const std::string& name) override {
            if (name == "btnPlay" && frame >= 5)
                return std::make_pair(1.0f, 2.0f);
            return engine::Status::Fail("no " + name + " on Video");
        }
    } target;
    auto commands = app::ParseScript("wait-control btnPlay 10\nwait-control btnGone 3\n");
    ASSERT_TRUE(commands) << commands.error();
    app::ScriptPlayer player(std::move(commands.value()), target);
    app::ScriptPlayer::Outcome outcome = app::ScriptPlayer::Outcome::Running;
    for (; target.frame < 20 && outcome == app::ScriptPlayer::Outcome::Running; ++target.frame)
        outcome = player.Step();
    EXPECT_EQ(outcome, app::ScriptPlayer::Outcome::Failed);
    EXPECT_EQ(player.exitCode(), 3);
    // The count includes the increment after the failing step: btnPlay is found at 5, the wait for
    // btnGone fails at 8, and the counter ends at 9.
    EXPECT_EQ(target.frame, 5 + 4) << "btnPlay at frame 5, then three frames of waiting for btnGone";
    // The target's own reason is passed on, so the message tells where the control was looked for.
    EXPECT_NE(player.failure().find("no btnGone on Video"), std::string::npos) << player.failure();
    for (const char* bad : {"wait-control", "wait-control A 0", "wait-control A x"})
        EXPECT_FALSE(app::ParseScript(bad)) << bad;
}

TEST(Script, ExpectScreenMismatchFailsWithStatusThree) {
    struct Target : app::ScriptTarget {
        std::optional<std::string> TopScreen() override { return "QuitConfirmPopup"; }
    } target;
    auto commands = app::ParseScript("wait 2\nexpect-screen MainScreen\n");
    app::ScriptPlayer player(std::move(commands.value()), target);
    // "wait 2" takes two steps that return Running; the expectation is judged on the third, and
    // the mismatch fails at once instead of waiting as wait-screen does.
    EXPECT_EQ(player.Step(), app::ScriptPlayer::Outcome::Running);
    EXPECT_EQ(player.Step(), app::ScriptPlayer::Outcome::Running);
    EXPECT_EQ(player.Step(), app::ScriptPlayer::Outcome::Failed);
    EXPECT_EQ(player.exitCode(), 3);
    // The failure names the screen that was really on top, not just the one expected.
    EXPECT_NE(player.failure().find("QuitConfirmPopup"), std::string::npos);
}

}  // namespace
