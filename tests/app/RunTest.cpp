// Runs the game executable: a headless run that writes a frame, and the window under a virtual display.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/platform/FileSystem.h"
#include "engine/render/Texture2D.h"
#include "support/Waits.h"

// Handed to posix_spawn below so that the display server inherits this process's environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Waits for the shell command and returns its exit code, or -1 when it was ended by a signal or
// could not be started.
int RunCommand(const std::string& command) {
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A virtual X display for as long as it lives; display() is empty when none could start.
class VirtualDisplay {
  public:
    // Never reports failure by itself: the caller looks at display() and, when that is empty, at
    // why().
    VirtualDisplay() {
        const char* xvfb = "/usr/bin/Xvfb";
        if (!fs::exists(xvfb)) {
            why_ = "Xvfb is not installed";
            return;
        }
        for (int attempt = 0; attempt < 5 && display_.empty(); ++attempt) {
            // The process id spreads parallel test runs over 90 to 139, and each retry jumps by
            // 53, more than that span, so retries never land in the range of an earlier attempt.
            // Process 1234 tries 90 + 34 = 124, then 177, 230, 283 and 336.
            int number = 90 + static_cast<int>(getpid() % 50) + attempt * 53;
            std::string name = ":" + std::to_string(number);
            // A socket file with this number means the display is taken, or was left behind;
            // either way the next number is tried.
            if (fs::exists("/tmp/.X11-unix/X" + std::to_string(number)))
                continue;
            std::string screen = "640x480x24";
            // The array must end in a null pointer, and it points into name and screen, which
            // therefore have to live until the spawn call returns.
            const char* argv[] = {xvfb, name.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp", nullptr};
            pid_t pid = 0;
            // posix_spawn returns an error number directly, so anything but 0 means there is no
            // child to wait for or stop.
            if (posix_spawn(&pid, xvfb, nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
                continue;
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
            bool started = false;
            // The wait ends in one of three ways: the socket appears, the child exits, or 30
            // seconds pass. Looking every 100 ms keeps the start quick without a busy loop.
            const bool ended = testsupport::StepUntil(
                [&] {
                    // An assignment on purpose: it records that the server is up and ends the wait
                    // with the same true.
                    if (fs::exists(socket))
                        return started = true;
                    int status = 0;
                    return waitpid(pid, &status, WNOHANG) == pid;  // it gave up
                },
                [] { std::this_thread::sleep_for(std::chrono::milliseconds(100)); }, std::chrono::seconds(30));
            // An ended wait alone is not enough, since it also ends when the child gave up;
            // started tells the two apart.
            if (ended && started) {
                pid_ = pid;
                display_ = name;
            }
            if (display_.empty())
                Stop(pid);
        }
        if (display_.empty())
            why_ = "Xvfb did not start";
    }
    ~VirtualDisplay() {
        if (pid_ > 0)
            Stop(pid_);
    }
    const std::string& display() const { return display_; }
    const std::string& why() const { return why_; }

  private:
    // Asks the process to end and then blocks until it has, so no zombie remains and the display
    // is gone when the destructor returns.
    static void Stop(pid_t pid) {
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
    }
    // Stays -1 until a server is up. The destructor's test for a positive value matters, because
    // kill() with -1 would signal every process it may reach.
    pid_t pid_ = -1;
    std::string display_;
    std::string why_;
};

}  // namespace

TEST(GameRun, HeadlessRunWritesAFramePng) {
    fs::path dir = fs::path(testing::TempDir()) / "run-headless";
    // The folder name is fixed, so leftovers of an earlier run are cleared; an old frame.png or
    // log could otherwise satisfy the checks.
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The script needs about 4 frames of waiting, which fits in the 8 given by --frames, so the
    // shot is taken before the run stops.
    ASSERT_TRUE(engine::WriteFileAtomic(dir / "script.txt", std::string("wait 3\ntap 5 5\nshot frame\nwait 1\n")));
    std::string command = std::string(COLOURING_EXECUTABLE) + " --headless --frames 8 --size 200x120 --script " +
                          (dir / "script.txt").string() + " --shot " + (dir / "shots").string() + " --data-dir " +
                          (dir / "data").string() + " 2>" + (dir / "stderr.txt").string();
    ASSERT_EQ(RunCommand(command), 0);
    auto err = engine::ReadFileText(dir / "data" / "log.txt");  // every line, not only the terminal's
    ASSERT_TRUE(err);
    EXPECT_EQ(err->find("Audio"), std::string::npos) << "headless runs stay silent without opening a device: " << *err;
    auto bytes = engine::ReadFileBytes(dir / "shots" / "frame.png");
    ASSERT_TRUE(bytes) << "no frame written";
    engine::Texture2D frame(1, 1);
    ASSERT_TRUE(frame.LoadImage(*bytes));
    EXPECT_EQ(frame.width(), 200);
    EXPECT_EQ(frame.height(), 120);
}

TEST(GameRun, WindowOpensUnderAVirtualDisplayWithSoundOrSoftlyWithout) {
    VirtualDisplay display;
    // A machine without a display server skips the test, as that says nothing about the game.
    if (display.display().empty())
        GTEST_SKIP() << "no virtual display: " << display.why();
    struct Case {
        const char* name;
        const char* audioDriver;
        const char* expected;  // in the log, once
    };
    // Both cases must exit with 0: SDL's dummy driver opens without hardware, while an unknown
    // driver name makes opening fail and the game has to go on without sound.
    const Case cases[] = {
        {"sound", "dummy", "Audio device open"},
        {"silent", "no-such-driver", "cannot open the audio device; staying silent"},
    };
    for (const Case& c : cases) {
        fs::path dir = fs::path(testing::TempDir()) / (std::string("run-window-") + c.name);
        fs::remove_all(dir);
        // The desktop libraries SDL loads keep a few allocations to the end; in a sanitizer build that is not ours.
        std::string command =
            "env DISPLAY=" + display.display() + " SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=" + c.audioDriver +
            " ASAN_OPTIONS=detect_leaks=0 " + COLOURING_EXECUTABLE + " --frames 20 --size 320x240 --data-dir " +
            (dir / "data").string() + " 2>" + (dir / "stderr.txt").string();
        // The folder must exist before the command runs, because the shell opens stderr.txt in it
        // before starting the game.
        fs::create_directories(dir);
        int rc = RunCommand(command);
        auto terminal = engine::ReadFileText(dir / "stderr.txt");
        ASSERT_EQ(rc, 0) << c.name << ": " << (terminal ? *terminal : "");
        auto err = engine::ReadFileText(dir / "data" / "log.txt");  // the terminal shows only warnings and errors
        ASSERT_TRUE(err);
        EXPECT_NE(err->find("Window opened 320x240"), std::string::npos) << *err;
        EXPECT_NE(err->find("Window closed"), std::string::npos) << *err;
        size_t at = err->find(c.expected);
        EXPECT_NE(at, std::string::npos) << c.name << ": " << *err;
        // The second search starts one character after the first hit, so a repeated message is
        // found; without a first hit there is no place to continue from.
        if (at != std::string::npos) {
            EXPECT_EQ(err->find(c.expected, at + 1), std::string::npos) << "once: " << *err;
        }
    }
}
