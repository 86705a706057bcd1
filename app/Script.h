// Scripted input for headless runs: one command a line, replayed frame by frame.
//
//   wait N          let N frames pass
//   tap X Y         press and release at window pixel (X, Y), origin top left
//   down [N] X Y / move [N] X Y / up [N] X Y   steps of finger N (0 to 9; finger 0 without N)
//   down pen X Y / move pen X Y / up pen X Y    steps of a pen's tip (the first announces a pen)
//   down NAME [FX FY] / move ... / up ...       a step of finger 0 at the object NAME on the top screen, FX and FY
//                   fractions of its width and height from its centre (else exit status 3)
//   press NAME      tap the centre of the control NAME on the top screen (Parent/Child, NAME#k; else exit status 3)
//   key NAME        press and release a key (Escape is the device back key); an unknown name is a bad line
//   text STRING     type the rest of the line
//   shot NAME       write NAME.png into the --shot folder
//   expect-screen NAME   the top of the screen stack must be NAME (else exit status 3)
//   wait-screen NAME [N]  let frames pass until NAME is the top screen, at most N (default 600; else exit status 3)
//   wait-control NAME [N] let frames pass until `press NAME` would find its control, at most N (the same default)
//   quit            stop the run
// Blank lines and lines starting with '#' are ignored.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace app {

struct ScriptCommand {
    enum class Kind { Wait, Tap, Down, Move, Up, Press, Key, Text, Shot, ExpectScreen, WaitScreen, WaitControl, Quit };
    Kind kind;
    int line = 0;
    int frames = 0;         // wait: the frames to let pass; wait-screen, wait-control: the most frames to wait
    int finger = 0;         // the finger of a pointer step, 0 to kMaxFinger, or kPenFinger
    float x = 0, y = 0;     // window pixels; for a step aimed at an object, fractions of its size from its centre
    std::string text;       // key name, typed text, shot name, screen name, control or object name
    bool atObject = false;  // a pointer step aimed at the object `text` rather than at window pixels
};

// Fingers a script can move: 0 to kMaxFinger, and the pen's tip as one more touch.
inline constexpr int kMaxFinger = 9;
inline constexpr int kPenFinger = kMaxFinger + 1;
// The frames wait-screen and wait-control wait at most when the line does not say.
inline constexpr int kDefaultScreenWaitFrames = 600;

// Parses a script; a bad line gives "line N: ..." as the error.
engine::Result<std::vector<ScriptCommand>> ParseScript(const std::string& source);
// The first shot command of a script, when the run has no folder to write it into: "line N: ..." as the error.
engine::Status CheckShotsHaveAFolder(const std::vector<ScriptCommand>& commands, bool haveShotFolder);

// What a script drives. Each call that is not wired yet answers "not available yet".
class ScriptTarget {
  public:
    virtual ~ScriptTarget() = default;
    virtual engine::Status PointerDown(int finger, float x, float y);
    virtual engine::Status PointerMove(int finger, float x, float y);
    virtual engine::Status PointerUp(int finger, float x, float y);
    // The window pixel (origin top left) at the centre of the control `name` on the top screen; the error names
    // the top screen and what it holds when there is no such control.
    virtual engine::Result<std::pair<float, float>> ControlCentre(const std::string& name);
    // The window pixel at (fx, fy) of the object `name` on the top screen (any active object with a rectangle,
    // named as for ControlCentre): fractions of its width and height from its centre, x rightwards, y downwards.
    // Fails when there is no such object or the point lies outside the window.
    virtual engine::Result<std::pair<float, float>> ObjectPoint(const std::string& name, float fx, float fy);
    virtual engine::Status KeyDown(const std::string& name);
    virtual engine::Status KeyUp(const std::string& name);
    virtual engine::Status Text(const std::string& text);
    virtual engine::Status Shot(const std::string& name);
    virtual std::optional<std::string> TopScreen();
};

// Replays commands: call Step() once before each frame.
class ScriptPlayer {
  public:
    enum class Outcome { Running, Finished, Quit, Failed };

    ScriptPlayer(std::vector<ScriptCommand> commands, ScriptTarget& target)
        : commands_(std::move(commands)), target_(target) {}

    Outcome Step();
    int exitCode() const { return exitCode_; }
    const std::string& failure() const { return failure_; }

  private:
    Outcome Fail(const ScriptCommand& command, const std::string& why, int code);

    std::vector<ScriptCommand> commands_;
    ScriptTarget& target_;
    size_t next_ = 0;
    int waitFrames_ = 0;
    int conditionWaitFrames_ = 0;  // frames the current wait-screen or wait-control has waited
    std::vector<std::string> pendingKeyUps_;
    std::optional<std::pair<float, float>> pendingPointerUp_;
    int exitCode_ = 0;
    std::string failure_;
};

}  // namespace app
