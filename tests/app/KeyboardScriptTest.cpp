// Keyboard mode end to end: a scripted run on a simulated Chromebook moves the focus highlight over a sample screen
// with the arrow keys and presses the focused button with Enter.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "app/HeadlessTarget.h"
#include "app/Script.h"
#include "engine/platform/FileSystem.h"
#include "game/core/keyboard/ExplicitKeyboardNavigation.h"
#include "game/core/keyboard/KeyboardNavigationController.h"
#include "support/MainSceneRun.h"
#include "support/ReturningPlayer.h"
#include "tests/engine/ui/SampleScreen.h"

namespace {

// The device kind alone switches keyboard mode on; the first test asserts this before it relies on
// the highlight.
engine::RuntimeOptions Chromebook() {
    engine::RuntimeOptions options;
    options.device.kind = "chromebook";
    return options;
}

// Runs one script to its end on a scene that is already up. Target and player are new for each
// call but the scene is not, so the focus stays where the previous script left it. It returns void
// because ASSERT_TRUE needs that.
void Play(testsupport::MainSceneRun& run, const std::filesystem::path& shots, const std::string& script) {
    app::HeadlessTarget target(*run.runtime, shots);
    auto commands = app::ParseScript(script);
    ASSERT_TRUE(commands) << commands.error();
    app::ScriptPlayer player(std::move(commands.value()), target);
    // The frame limit turns a script that never ends into a test failure instead of a hang.
    for (int frame = 0; frame < 1000; ++frame) {
        auto outcome = player.Step();
        if (outcome != app::ScriptPlayer::Outcome::Running) {
            EXPECT_EQ(outcome, app::ScriptPlayer::Outcome::Finished) << player.failure();
            return;
        }
        // Frames run only while the script is still going, so a script has to end with a wait if
        // its last key is to be handled before the checks.
        run.runtime->Frame();
    }
    ADD_FAILURE() << "the script did not end";
}

// The object the shared highlight is shown on; none while it is hidden.
engine::GameObject* Highlighted() {
    // One highlight image is shared by all controls and is moved under the focused one, so its
    // parent is the answer. A hidden highlight may still have an old parent, hence the
    // activeSelf() check first.
    engine::GameObject* highlight = KeyboardNavigationController::Instance->HighlightImage.get();
    return highlight && highlight->activeSelf() ? &highlight->transform().parent()->gameObject() : nullptr;
}

TEST(KeyboardScript, ArrowsMoveTheHighlightOverASampleScreenAndEnterPresses) {
    testsupport::MainSceneRun run(Chromebook());
    ASSERT_TRUE(KeyboardNavigationController::isKeyBoardNavigation);
    engine::GameObject* screen = run.stack().SpawnUIScreen("SampleScreen", false, true);
    ASSERT_NE(screen, nullptr);
    auto* sample = screen->GetComponent<sample::SampleScreen>();
    auto& navigator = screen->AddComponent<ExplicitKeyboardNavigation>();
    // The focus order is built by hand: Play, Gallery, Shop, Music. From Play, Right goes to
    // Gallery, Tab to Shop, and two Lefts return to Play.
    for (const char* name : {"Buttons/Play", "Buttons/Gallery", "Buttons/Shop", "Settings/Music"}) {
        engine::GameObject& control = screen->transform().Find(name)->gameObject();
        navigator.lstOfExplicitSelectables.push_back({control.GetComponent<engine::Selectable>(), &control});
    }
    // Entry 0, Play, is the default, so the first arrow press starts from there and lands on
    // Gallery.
    navigator.lstOfDefaultSelectables.push_back(navigator.lstOfExplicitSelectables[0]);
    // Set after both lists are filled, since it marks them as ready for use.
    navigator.IsListLoaded = true;
    const auto shots = testsupport::FreshFolder("-shots");

    // The long first wait lets the spawned screen settle before expect-screen and the first key;
    // the short wait after the key lets the highlight move before the shot.
    Play(run, shots, "wait 45\nexpect-screen SampleScreen\nkey RightArrow\nwait 2\nshot gallery\n");
    ASSERT_NE(Highlighted(), nullptr);
    EXPECT_EQ(Highlighted()->name(), "Gallery");
    EXPECT_TRUE(std::filesystem::exists(shots / "gallery.png"));

    Play(run, shots, "key Tab\nwait 2\n");
    EXPECT_EQ(Highlighted()->name(), "Shop");

    // Return and KeypadEnter must both press the focused button, which makes the expected count 2.
    Play(run, shots, "key LeftArrow\nwait 2\nkey LeftArrow\nwait 2\nkey Return\nwait 2\nkey KeypadEnter\nwait 2\n");
    EXPECT_EQ(Highlighted()->name(), "Play");
    EXPECT_EQ(sample->plays, 2);
}

// Every keyboard-mode launch opens the keyboard help first; any key closes it.
TEST(KeyboardScript, HeadlessChromebookRunStartsInKeyboardMode) {
    auto folder = testsupport::FreshFolder();
    // The waits add up to 540 + 90 + 5 = 635 frames, which leaves room under the 820 of --frames
    // for the script to reach its last expect-screen.
    ASSERT_TRUE(engine::WriteFileAtomic(folder / "keys.txt",
                                        "wait 540\nexpect-screen KeyBoardIntialHelp\nkey Space\nwait 90\n"
                                        "expect-screen MainScreen\nkey RightArrow\nkey Tab\nkey Return\n"
                                        "wait 5\nexpect-screen MainScreen\n"));
    testsupport::SeedReturningPlayer(folder / "data");
    std::string command = std::string(COLOURING_EXECUTABLE) + " --headless --device chromebook --frames 820" +
                          " --data-dir " + (folder / "data").string() + " --script " + (folder / "keys.txt").string() +
                          " >/dev/null 2>&1";
    int raw = std::system(command.c_str());
    // All output is thrown away, so the exit status is the sole verdict; -1 marks a process that
    // was ended by a signal.
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 0);
}

}  // namespace
