// The room hub's decisions as plain functions of their inputs: the lead's touch reactions and their escalation,
// his idle cycle, and the garden button's indicator states. The components apply them; tests read them as tables.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game::rooms {

inline constexpr std::string_view kTouchGroup = "Intro/Zumpo_Room_Touch/";

// What one touch of a body-part target plays.
struct TouchReaction {
    std::string name;      // short reaction name, appended to the history
    std::string clip;      // clip field name; empty for none
    float inputBlock = 0;  // seconds the input gate stays closed
};

// The reaction to a touch of `target` given the reactions played so far (oldest first). `coin` decides the
// tummy's even-chance escalation (false: "Touch_Tummy3", true: "Saying_No_2").
TouchReaction ChooseTouchReaction(std::string_view target, const std::vector<std::string>& history, bool coin);

// Where the room stands when the lead's idle animation ends.
enum class LeadRoom { Zumpo, Side };

// What the lead plays when his idle ends.
struct IdleStep {
    std::string animation;  // empty: nothing new is set
    bool loop = false;
    std::string clip;          // voice clip field replacing the current one; empty for none
    bool startPrompt = false;  // start the one-time "Do you remember my name?" prompt
    int counter = 0;           // the idle counter afterwards
};

// The step after an idle end: `counter` is the idle counter, `unlocked` the hub's button gate, `promptRan` whether
// the one-time prompt has already run for this lead.
IdleStep NextIdleStep(LeadRoom room, int counter, bool unlocked, bool promptRan);

// The name the lead's completion handling files a finished animation under: body-part touch reactions (all of the
// touch group but the three greetings) become "Zumpo_Room_Touch".
std::string CompletionKey(std::string_view animation);

// One garden button's indicators.
struct GardenIndicators {
    bool overlay = true;    // the download overlay
    bool download = true;   // its "DowloadICon"
    bool progress = false;  // its "ProgressIcon"
    bool alert = false;     // the "new" badge
};

enum class GardenState { NotDownloaded, Downloading, NewlyDownloaded, Entered };

GardenIndicators IndicatorsFor(GardenState state, bool templateAlert);

}  // namespace game::rooms

namespace game::rooms {

// The monkey's laugh reaction for the counter `number` (it starts at 1); gives the next counter.
struct MonkeyLaugh {
    std::string animation;
    std::string clip;
    bool mirrored = false;
    int next = 1;
};
MonkeyLaugh MonkeyLaughFor(int number);

// A music instrument by its object's name: the animations it plays and when the object returns; nullptr for a
// name that is none of the five.
struct Instrument {
    std::vector<std::string> animations;
    float returnsAfter = 0;
};
const Instrument* FindInstrument(std::string_view name);

// The pot sound after `counter` among `count` sounds; -1 when there are none.
int NextPotSound(int counter, int count);

}  // namespace game::rooms
