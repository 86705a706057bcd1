/*
 * Turns script text into a list of commands and plays that list against a target, a few commands
 * per frame. ParseScript checks a whole script before anything is played and stops at the first
 * bad line, so a player gets either a complete list or none. ScriptPlayer::Step then walks the
 * list with one index, running commands until one needs a frame to pass. Presses made by tap,
 * press and key are remembered and released at the start of the next Step. The ScriptTarget
 * methods here are fallbacks for a target that does not override them.
 */
#include "app/Script.h"

#include <charconv>
#include <sstream>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/input/KeyCode.h"

namespace app {
namespace {

// Succeeds only when the whole word is a number: "1.5" passes, while "1.5x", "+1" and an empty
// word fail. ParseScript also uses this to tell a coordinate from an object name.
bool ParseFloat(const std::string& text, float& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// Takes the whole word, as ParseFloat does, so "3" passes and "3.0" fails.
bool ParseInt(const std::string& text, int& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// Also serves the methods that return a Result, where the failed Status becomes the Result's
// error.
engine::Status NotYet(const char* what) {
    return engine::Status::Fail(std::string(what) + ": not available yet");
}

}  // namespace

engine::Result<std::vector<ScriptCommand>> ParseScript(const std::string& source) {
    std::vector<ScriptCommand> commands;
    std::istringstream in(source);
    std::string rawLine;
    int lineNumber = 0;
    while (std::getline(in, rawLine)) {
        ++lineNumber;
        // A script with CRLF line ends leaves a '\r' here. Word reading would skip it as white
        // space, but `text` takes the raw rest of the line and would type it.
        if (!rawLine.empty() && rawLine.back() == '\r')
            rawLine.pop_back();
        std::istringstream words(rawLine);
        std::string verb;
        // A '#' counts only at the start of the first word, indented or not. Later in a line it is
        // ordinary text, so "tap 1 2 # go" is refused as having extra words.
        if (!(words >> verb) || verb[0] == '#')
            continue;
        auto fail = [&](const std::string& why) {
            return engine::Status::Fail("line " + std::to_string(lineNumber) + ": " + why + ": " + rawLine);
        };
        // Drops the spaces between the verb and the text but keeps inner and trailing ones: "text
        // a b " gives "a b ". With nothing after the verb the result is empty, which is accepted.
        auto rest = [&] {
            std::string r;
            std::getline(words, r);
            size_t start = r.find_first_not_of(' ');
            return start == std::string::npos ? std::string() : r.substr(start);
        };
        ScriptCommand c{};
        // The wait branch relies on this kind; every other accepted verb sets its own.
        c.kind = ScriptCommand::Kind::Wait;
        c.line = lineNumber;
        if (verb == "wait") {
            std::string n;
            int frames = 0;
            if (!(words >> n))
                return fail("wait needs a number of frames");
            auto [ptr, ec] = std::from_chars(n.data(), n.data() + n.size(), frames);
            // Zero is allowed and lets no frame pass; see the Wait case in Step.
            if (ec != std::errc() || ptr != n.data() + n.size() || frames < 0)
                return fail("bad frame count");
            c.frames = frames;
        } else if (verb == "tap") {
            std::string xs, ys;
            if (!(words >> xs >> ys) || !ParseFloat(xs, c.x) || !ParseFloat(ys, c.y))
                return fail("tap needs X and Y");
            c.kind = ScriptCommand::Kind::Tap;
        } else if (verb == "down" || verb == "move" || verb == "up") {
            // "down X Y" moves finger 0; "down N X Y" finger N; "down pen X Y" the pen; "down NAME [FX FY]"
            // finger 0 at an object.
            std::vector<std::string> args;
            // Collects all the words first, because their number and the first one's form decide
            // the meaning: "down 10 20" is finger 0, "down 3 10 20" is finger 3, "down Ball" is an
            // object.
            for (std::string word; words >> word;)
                args.push_back(word);
            float number = 0;
            // Must come before the name test, since "pen" is not a number and would be taken for
            // an object. Only the three-word form means the pen; "down pen" alone aims at an
            // object called pen.
            if (args.size() == 3 && args[0] == "pen") {
                c.finger = kPenFinger;
                args.erase(args.begin());
            } else if (!args.empty() && !ParseFloat(args[0], number)) {
                // With a name alone, x and y keep their 0 and the step lands on the object's
                // centre. "down Ball 0.5 0" aims at the middle of its right edge, and a single
                // number after the name is refused.
                c.atObject = true;
                c.text = args[0];
                args.erase(args.begin());
                if (!args.empty() && (args.size() != 2 || !ParseFloat(args[0], c.x) || !ParseFloat(args[1], c.y)))
                    return fail(verb + " NAME takes no point or FX and FY, fractions of the object's size");
                args.clear();
            } else if (args.size() == 3) {
                // "down 1.5 10 20" gets this far because 1.5 is a number, then fails here as no
                // whole finger number. kPenFinger is above kMaxFinger, so the pen can't be reached
                // by number.
                if (!ParseInt(args[0], c.finger) || c.finger < 0 || c.finger > kMaxFinger)
                    return fail("the finger must be 0 to " + std::to_string(kMaxFinger));
                args.erase(args.begin());
            }
            // By now a finger number or "pen" has been removed, so exactly X and Y must be left.
            // "down 5" and "down 1 2 3 4" both end here.
            if (!c.atObject && (args.size() != 2 || !ParseFloat(args[0], c.x) || !ParseFloat(args[1], c.y)))
                return fail(verb + " needs X and Y (after the finger number, when one is given)");
            c.kind = verb == "down"   ? ScriptCommand::Kind::Down
                     : verb == "move" ? ScriptCommand::Kind::Move
                                      : ScriptCommand::Kind::Up;
        } else if (verb == "press") {
            c.kind = ScriptCommand::Kind::Press;
            if (!(words >> c.text))
                return fail("press needs the name of a control");
        } else if (verb == "key") {
            c.kind = ScriptCommand::Kind::Key;
            if (!(words >> c.text))
                return fail("key needs a key name");
            // Checked while parsing, so a misspelt key stops the script before its first step
            // instead of midway through a run.
            if (!engine::KeyCodeFromName(c.text))
                return fail("unknown key name " + c.text);
        } else if (verb == "text") {
            c.kind = ScriptCommand::Kind::Text;
            c.text = rest();
        } else if (verb == "shot") {
            c.kind = ScriptCommand::Kind::Shot;
            if (!(words >> c.text))
                return fail("shot needs a name");
            // The name may not lead to another folder. The test is on plain text, so "a..b" is
            // refused as well as "../a".
            if (c.text.find('/') != std::string::npos || c.text.find("..") != std::string::npos)
                return fail("shot name must be a plain file name");
        } else if (verb == "expect-screen") {
            c.kind = ScriptCommand::Kind::ExpectScreen;
            if (!(words >> c.text))
                return fail("expect-screen needs a screen name");
        } else if (verb == "wait-screen" || verb == "wait-control") {
            const bool screen = verb == "wait-screen";
            c.kind = screen ? ScriptCommand::Kind::WaitScreen : ScriptCommand::Kind::WaitControl;
            // Stays in force when the line gives no N.
            c.frames = kDefaultScreenWaitFrames;
            if (!(words >> c.text))
                return fail(screen ? "wait-screen needs a screen name" : "wait-control needs a control name");
            if (std::string n; words >> n) {
                auto [ptr, ec] = std::from_chars(n.data(), n.data() + n.size(), c.frames);
                // Unlike `wait`, a limit of 0 is refused here.
                if (ec != std::errc() || ptr != n.data() + n.size() || c.frames < 1)
                    return fail("bad frame count");
            }
        } else if (verb == "quit") {
            c.kind = ScriptCommand::Kind::Quit;
        } else {
            return fail("unknown command");
        }
        // Catches leftovers such as "tap 1 2 3" or "quit now". The pointer verbs have already read
        // all their words and text has taken the rest of its line.
        if (c.kind != ScriptCommand::Kind::Text) {
            std::string extra;
            if (words >> extra)
                return fail("unexpected text after the command");
        }
        commands.push_back(std::move(c));
    }
    return commands;
}

// Needs only the parsed list, so it can run before any step is played. A script without shots
// passes with no folder.
engine::Status CheckShotsHaveAFolder(const std::vector<ScriptCommand>& commands, bool haveShotFolder) {
    if (haveShotFolder)
        return engine::Status::Ok();
    for (const ScriptCommand& c : commands)
        if (c.kind == ScriptCommand::Kind::Shot)
            return engine::Status::Fail("line " + std::to_string(c.line) + ": shot " + c.text +
                                        " needs a folder: run with --shot DIR");
    return engine::Status::Ok();
}

engine::Status ScriptTarget::PointerDown(int, float, float) {
    return NotYet("down");
}
engine::Status ScriptTarget::PointerMove(int, float, float) {
    return NotYet("move");
}
engine::Status ScriptTarget::PointerUp(int, float, float) {
    return NotYet("up");
}
engine::Result<std::pair<float, float>> ScriptTarget::ControlCentre(const std::string&) {
    return NotYet("press");
}
engine::Result<std::pair<float, float>> ScriptTarget::ObjectPoint(const std::string&, float, float) {
    return NotYet("a step at an object");
}
engine::Status ScriptTarget::KeyDown(const std::string&) {
    return NotYet("key");
}
engine::Status ScriptTarget::KeyUp(const std::string&) {
    return NotYet("key");
}
engine::Status ScriptTarget::Text(const std::string&) {
    return NotYet("text");
}
engine::Status ScriptTarget::Shot(const std::string&) {
    return NotYet("shot");
}
// No value means the target can't tell its top screen, which Step treats differently from a wrong
// screen: it logs a warning and goes on.
std::optional<std::string> ScriptTarget::TopScreen() {
    return std::nullopt;
}

// Records what exitCode() and failure() report. The index has already moved past the failed
// command and no failed state is kept, so a further Step() would carry on with the next command.
ScriptPlayer::Outcome ScriptPlayer::Fail(const ScriptCommand& command, const std::string& why, int code) {
    failure_ = "script line " + std::to_string(command.line) + ": " + why;
    exitCode_ = code;
    return Outcome::Failed;
}

// A command that ends in `break` goes straight on to the next one within the same frame; one that
// returns Running lets a frame pass first. Two taps in a row give: down; up and down; up.
ScriptPlayer::Outcome ScriptPlayer::Step() {
    // Releases that belong to the previous frame's tap or key.
    if (pendingPointerUp_) {
        // Copies the point before the reset clears it. The release goes to the same pixel as the
        // press, even if the control has moved since.
        auto [x, y] = *pendingPointerUp_;
        pendingPointerUp_.reset();
        if (engine::Status up = target_.PointerUp(0, x, y); !up)
            engine::Log::Warning("Script", "release of the tap:", up.error());
    }
    for (auto& key : pendingKeyUps_)
        if (engine::Status up = target_.KeyUp(key); !up)
            engine::Log::Warning("Script", "release of", key + ":", up.error());
    pendingKeyUps_.clear();

    if (waitFrames_ > 0) {
        --waitFrames_;
        return Outcome::Running;
    }
    while (next_ < commands_.size()) {
        const ScriptCommand& c = commands_[next_++];
        // A target that refuses an action costs a warning only; the script goes on and the exit
        // code is unchanged.
        auto report = [&](const engine::Status& s) {
            if (!s)
                engine::Log::Warning("Script", "line", c.line, s.error());
        };
        switch (c.kind) {
            case ScriptCommand::Kind::Wait:
                if (c.frames > 0) {
                    // The frame after this return is the first of the N. For "wait 3" this stores
                    // 2, the next two Steps count it down to 0, and the fourth Step runs the next
                    // command.
                    waitFrames_ = c.frames - 1;
                    return Outcome::Running;
                }
                break;
            case ScriptCommand::Kind::Tap:
                report(target_.PointerDown(0, c.x, c.y));
                // Queued even when the press was refused. Returning now puts a frame between press
                // and release; as the last command, a tap still gets its release, because Finished
                // comes only from a later Step.
                pendingPointerUp_ = std::make_pair(c.x, c.y);
                return Outcome::Running;
            case ScriptCommand::Kind::Press: {
                auto centre = target_.ControlCentre(c.text);
                if (!centre)
                    return Fail(c, "press " + c.text + ": " + centre.error(), 3);
                auto [x, y] = centre.value();
                engine::Log::Info("Script", "line", c.line, "press", c.text, "at", x, y);
                report(target_.PointerDown(0, x, y));
                pendingPointerUp_ = std::make_pair(x, y);
                return Outcome::Running;
            }
            case ScriptCommand::Kind::Down:
            case ScriptCommand::Kind::Move:
            case ScriptCommand::Kind::Up: {
                float x = c.x, y = c.y;
                if (c.atObject) {
                    // Looked up when the step is played, so a down and a later move at the same
                    // name each use the object's position at that moment. A missing object ends
                    // the run, whereas a refused pointer call below only warns.
                    auto point = target_.ObjectPoint(c.text, c.x, c.y);
                    if (!point)
                        return Fail(c, c.text + ": " + point.error(), 3);
                    std::tie(x, y) = point.value();
                }
                // No frame passes after these steps. A down, move and up on consecutive lines all
                // reach the target before one frame, so a drag spread over frames needs `wait`
                // between them.
                report(c.kind == ScriptCommand::Kind::Down   ? target_.PointerDown(c.finger, x, y)
                       : c.kind == ScriptCommand::Kind::Move ? target_.PointerMove(c.finger, x, y)
                                                             : target_.PointerUp(c.finger, x, y));
                break;
            }
            case ScriptCommand::Kind::Key:
                report(target_.KeyDown(c.text));
                pendingKeyUps_.push_back(c.text);
                return Outcome::Running;
            case ScriptCommand::Kind::Text:
                report(target_.Text(c.text));
                break;
            case ScriptCommand::Kind::Shot:
                report(target_.Shot(c.text));
                break;
            case ScriptCommand::Kind::ExpectScreen: {
                auto top = target_.TopScreen();
                if (!top) {
                    engine::Log::Warning("Script", "line", c.line, "expect-screen: not available yet");
                    break;
                }
                // Looks once, without waiting; wait-screen is the command for a screen still on
                // its way.
                if (*top != c.text)
                    return Fail(c, "expected screen " + c.text + ", the top is " + *top, 3);
                break;
            }
            case ScriptCommand::Kind::WaitScreen: {
                auto top = target_.TopScreen();
                if (!top) {
                    engine::Log::Warning("Script", "line", c.line, "wait-screen: not available yet");
                    break;
                }
                if (*top == c.text) {
                    // The two waiting commands share this counter, so it must be back at 0 before
                    // the next one starts.
                    conditionWaitFrames_ = 0;
                    break;
                }
                // Counts failed looks. With N = 2 the first two let a frame pass each and the
                // third fails, so the screen has had N whole frames to appear.
                if (++conditionWaitFrames_ > c.frames) {
                    conditionWaitFrames_ = 0;
                    return Fail(c,
                                "screen " + c.text + " not shown within " + std::to_string(c.frames) +
                                    " frames, the top is " + *top,
                                3);
                }
                // Undoes the advance made when the command was fetched; without it the next Step
                // would skip the wait.
                --next_;  // look again on the next frame
                return Outcome::Running;
            }
            case ScriptCommand::Kind::WaitControl: {
                auto centre = target_.ControlCentre(c.text);
                // Only tests that the control can be found; the point is not used and nothing is
                // pressed. Any error counts as not ready yet, and the last one is quoted if the
                // limit runs out.
                if (centre) {
                    conditionWaitFrames_ = 0;
                    break;
                }
                if (++conditionWaitFrames_ > c.frames) {
                    conditionWaitFrames_ = 0;
                    return Fail(c,
                                "control " + c.text + " not ready within " + std::to_string(c.frames) +
                                    " frames: " + centre.error(),
                                3);
                }
                --next_;  // look again on the next frame
                return Outcome::Running;
            }
            case ScriptCommand::Kind::Quit:
                return Outcome::Quit;
        }
    }
    // The index stays at the end, so further calls return Finished again.
    return Outcome::Finished;
}

}  // namespace app
