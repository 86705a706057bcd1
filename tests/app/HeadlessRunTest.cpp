#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "app/Script.h"
#include "engine/platform/FileSystem.h"
#include "support/TestRuntime.h"

namespace {

struct RunResult {
    int status;
    std::string output;
};

RunResult RunGame(const std::string& args) {
    std::string command = std::string(COLOURING_EXECUTABLE) + " " + args + " 2>&1";
    RunResult result{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe))
        result.output += buffer;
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
}

TEST(Script, ParsesEveryCommandAndRejectsBadLines) {
    auto ok = app::ParseScript(
        "# comment\nwait 3\ntap 1 2\ndown 3 4\nmove 5 6\nup 7 8\nkey Escape\n"
        "text hello world\nshot menu\nexpect-screen MainScreen\nquit\n");
    ASSERT_TRUE(ok) << ok.error();
    ASSERT_EQ(ok->size(), 10u);
    EXPECT_EQ((*ok)[6].text, "hello world");
    EXPECT_EQ((*ok)[9].kind, app::ScriptCommand::Kind::Quit);
    for (const char* bad : {"wait x", "tap 1", "jump 1 2", "shot ../up", "key", "wait 1 2"}) {
        auto parsed = app::ParseScript(std::string("wait 1\n") + bad + "\n");
        EXPECT_FALSE(parsed) << bad;
        EXPECT_NE(parsed.error().find("line 2"), std::string::npos) << parsed.error();
    }
}

TEST(Script, ExpectScreenMismatchFailsWithStatusThree) {
    struct Target : app::ScriptTarget {
        std::optional<std::string> TopScreen() override { return "QuitConfirmPopup"; }
    } target;
    auto commands = app::ParseScript("wait 2\nexpect-screen MainScreen\n");
    app::ScriptPlayer player(std::move(commands.value()), target);
    EXPECT_EQ(player.Step(), app::ScriptPlayer::Outcome::Running);
    EXPECT_EQ(player.Step(), app::ScriptPlayer::Outcome::Running);
    EXPECT_EQ(player.Step(), app::ScriptPlayer::Outcome::Failed);
    EXPECT_EQ(player.exitCode(), 3);
    EXPECT_NE(player.failure().find("QuitConfirmPopup"), std::string::npos);
}

}  // namespace
