/*
 * Checks what the Escape key does to the screen stack, at two levels. The first tests play a
 * script inside this process, taking turns between one step of the player and one frame of the
 * runtime, and can therefore reach into the scene, such as its input gate. The last one starts the
 * real executable with script files and judges it by its exit code alone.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "app/HeadlessTarget.h"
#include "app/Script.h"
#include "engine/platform/FileSystem.h"
#include "support/MainSceneRun.h"
#include "support/ReturningPlayer.h"
#include "support/TestRuntime.h"

namespace {

// Plays a script against the main scene in this process; returns the player's outcome and exit code.
std::pair<app::ScriptPlayer::Outcome, int> Play(testsupport::MainSceneRun& run, const std::string& script) {
    app::HeadlessTarget target(*run.runtime, testsupport::FreshFolder("-shots"));
    auto commands = app::ParseScript(script);
    EXPECT_TRUE(commands) << commands.error();
    app::ScriptPlayer player(std::move(commands.value()), target);
    // The bound keeps a script that never ends from hanging the test: after 1000 frames the result
    // is Running, which fails the callers' check for Finished.
    for (int frame = 0; frame < 1000; ++frame) {
        auto outcome = player.Step();
        if (outcome != app::ScriptPlayer::Outcome::Running)
            return {outcome, player.exitCode()};
        run.runtime->Frame();
    }
    return {app::ScriptPlayer::Outcome::Running, 0};
}

TEST(BackKeyScript, EscapeOpensTheQuitPopupOverTheMenuAndClosesItAgain) {
    testsupport::MainSceneRun run;
    auto [outcome, code] = Play(run,
                                "expect-screen MainScreen\n"
                                "key Escape\nwait 3\nexpect-screen QuitConfirmPopup\n"
                                "key Escape\nwait 3\nexpect-screen MainScreen\n");
    EXPECT_EQ(outcome, app::ScriptPlayer::Outcome::Finished);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(run.StackNames(), std::vector<std::string>{"MainScreen"});
}

TEST(BackKeyScript, EscapeWhileTheGateIsClosedIsDropped) {
    testsupport::MainSceneRun run;
    run.gate().DisableInputForDelay(1);
    // The second half proves the first key was dropped, not held back: a delayed Escape would open
    // the popup during the 60 frames, and the next one would then close it.
    auto [outcome, code] = Play(run,
                                "key Escape\nwait 3\nexpect-screen MainScreen\nwait 60\n"
                                "key Escape\nwait 3\nexpect-screen QuitConfirmPopup\n");
    EXPECT_EQ(outcome, app::ScriptPlayer::Outcome::Finished);
    EXPECT_EQ(code, 0);
}

int RunGame(const std::string& args) {
    std::string command = std::string(COLOURING_EXECUTABLE) + " " + args + " >/dev/null 2>&1";
    int raw = std::system(command.c_str());
    // std::system gives a wait status, not the exit code. A game killed by a signal has no exit
    // code and becomes -1, which matches none of the expected values.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(BackKeyScript, HeadlessGameReadsTheScreenStack) {
    auto folder = testsupport::FreshFolder();
    ASSERT_TRUE(
        engine::WriteFileAtomic(folder / "back.txt",
                                "wait 720\nexpect-screen MainScreen\nkey Escape\nwait 5\n"
                                "expect-screen QuitConfirmPopup\nkey Escape\nwait 5\nexpect-screen MainScreen\n"));
    ASSERT_TRUE(
        engine::WriteFileAtomic(folder / "wrong.txt", "wait 720\nkey Escape\nwait 5\nexpect-screen MainScreen\n"));
    testsupport::SeedReturningPlayer(folder / "data");
    // 900 frames leave room for the longer script, which waits 720 + 5 + 5 = 730.
    std::string common = "--headless --frames 900 --data-dir " + (folder / "data").string() + " --script ";
    EXPECT_EQ(RunGame(common + (folder / "back.txt").string()), 0);
    // The popup is on top when this script expects MainScreen, so 3 shows that a failed
    // expectation reaches the exit code.
    EXPECT_EQ(RunGame(common + (folder / "wrong.txt").string()), 3);
}

}  // namespace
