// The gameplay mascot on its test scene: the characters' skeletons and their animations, the lion's state table
// (state x animation end -> next animation and sound), the encouragement cycle and its 18 s timer, the mode-change
// show, cheers that never stack, sound off, and missing skeletons.
#include "game/canvas/mascot/LionSpineAnimationController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/pool/EffectPool.h"
#include "engine/skeletal/SkeletonJson.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "game/canvas/mascot/EncouragementTimer.h"
#include "game/canvas/mascot/MascotTestScene.h"
#include "game/core/audio/AudioTestSupport.h"
#include "game/core/effects/ParticleSpawner.h"

using game::BuildMascotTestScene;
using game::EncouragementTimer;
using game::kLionSkeleton;
using game::kRabbitBoardSkeleton;
using game::kRabbitSkeleton;
using game::MascotScene;

namespace {

using testsupport::AudioTest;
using testsupport::Clip;

// Base of the mascot tests: SetUp builds the test scene with sound on, gives the mascot short
// clips with names of their own, and records its voice lines. A test then calls the mascot, moves
// the simulated clock with runtime(), and reads back the animation name, the state fields, the
// lines and the sound history.
class MascotTest : public AudioTest {
  protected:
    void SetUp() override { Build("0"); }
    // Profiles and audio are started before the scene is built, so the mascot wakes with its
    // settings in place. The sound argument is the stored setting: "0" leaves effects on, and
    // MascotSoundOff passes "1" to silence them. The clips are assigned in both cases, so a test
    // can tell a silenced effect from an unassigned one.
    void Build(const std::string& sound, const std::string& lion = kLionSkeleton) {
        StartProfiles("0", sound);
        StartAudio();
        engine::GameObject& canvas = engine::GameObject::CreateUI("Canvas");
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::CanvasScaler>();
        scene = BuildMascotTestScene(canvas.transform(), lion);
        mascot = scene.mascot;
        mascot->ClapSound = Clip("clap", 0.2);
        mascot->WhistleSound = Clip("whistle", 0.2);
        mascot->JumpSound = Clip("jump", 0.2);
        mascot->SkateBoardSound = Clip("skate", 0.2);
        mascot->LionRun1 = Clip("run1", 0.1);
        mascot->LionRun2 = Clip("run2", 0.1);
        mascot->SkidSound = Clip("skid", 0.2);
        mascot->LionNoNo = Clip("nono", 0.2);
        mascot->LionLaughSound = Clip("laugh", 0.2);
        // The handler captures this and appends to lines, so the subscription is kept in a field
        // of the same fixture rather than in a local that would end with Build.
        voices = engine::Subscription(mascot->onVoiceLine, [this](const std::string& line) { lines.push_back(line); });
        runtime().RunFrames(2);  // the mascot's first frame registers its rules
    }
    // Dereferences without a check, so it suits only scenes whose lion exists; the
    // missing-skeleton test does not use it.
    engine::SkeletonGraphic& lion() { return *mascot->LionSpineSkeletonAnimation.get(); }
    std::string LionPlays() { return lion().AnimationName(); }
    // Runs the lion's current animation to its end (and a frame past it).
    void FinishLion() {
        // Measures from the current track time, so earlier waits do not add up to drift: an
        // animation of 1.0 s that is 0.35 s in runs for 0.65 + 0.05 s. The extra 0.05 s lets the
        // completion rule run, which leaves the following animation already slightly under way.
        // Track 0 must be playing something, as its entry is dereferenced.
        const double left = lion().CurrentDuration() - lion().state().GetCurrent(0)->trackTime();
        runtime().RunFor(left + 0.05);
    }

    // The history keeps growing over a test, so counting starts at mark, the history size stored
    // just before the action under test. Clips started earlier are left out.
    int StartsSinceMark(const std::string& clip) {
        int n = 0;
        const auto& history = silent().history();
        for (size_t i = mark; i < history.size(); ++i)
            n += history[i].clip == clip;
        return n;
    }

    // Holds the stage, the root and the mascot that the tests reach for; mascot below is a
    // shortcut into it, set by Build.
    MascotScene scene;
    LionSpineAnimationController* mascot = nullptr;
    size_t mark = 0;
    std::vector<std::string> lines;
    // Declared after lines, so it is destroyed before the vector its handler writes to.
    engine::Subscription voices;
};

TEST_F(MascotTest, EveryCharacterHasTheAnimationsTheGameAsksFor) {
    // One skeleton resource with the animation names that must be found in it. A name added to the
    // controller belongs here too, so that a sheet lacking it fails by name.
    struct Sheet {
        const char* skeleton;
        std::vector<const char*> animations;
    };
    const std::vector<Sheet> sheets = {
        {kLionSkeleton,
         {"Idle",
          "Idle_EB",
          "Idle_New",
          "Talk",
          "Entry",
          "Entry_Smile",
          "Entry_Pointing",
          "Entry_Thumbs_Up",
          "Saying_No",
          "Saying_No_1",
          "Saying_No_2",
          "Showing_Alphabets",
          "Clapping",
          "Blowing_Whistle",
          "Happy_Jumping",
          "Dance_Step",
          "Dance_Pose",
          "Dance_Loop",
          "Dance_Loop_EB",
          "Dance_Reverse",
          "Running_Animation",
          "Skateboard_1",
          "Skateboard_2",
          "Skateboard_3",
          "Screen_Entry",
          "Wow",
          "Exit_FS"}},
        {kRabbitSkeleton,
         {"Idle", "Idle_EB", "Idle_New", "Talk", "Entry", "Intro", "Enter_With_Board", "Sketboard_Loop",
          "Throw_Confetti", "Sketboard_Kick", "See_Board_Entry", "See_Board_Idle", "See_Board_Idle_2", "See_Board_Go",
          "Dance_P", "Dance", "Dance_EB", "Dance_R", "Lion_Passing"}},
        {kRabbitBoardSkeleton, {"Idle", "Sticker_Board"}},
    };
    for (const Sheet& sheet : sheets) {
        SCOPED_TRACE(sheet.skeleton);
        // A fresh player for each sheet, so an animation found here comes from the skeleton just
        // loaded and not from the one before.
        engine::SkeletonGraphic& player = engine::GameObject::CreateUI("x").AddComponent<engine::SkeletonGraphic>();
        ASSERT_TRUE(player.InitializeFromResource(sheet.skeleton).ok());
        for (const char* name : sheet.animations) {
            const engine::Animation* animation = player.state().FindAnimation(name);
            // A fatal check, because the duration is read through this pointer on the next line.
            ASSERT_NE(animation, nullptr) << name;
            EXPECT_GT(animation->duration, 0.3f) << name << " is long enough to be seen";
        }
        // Alive in idle: the body breathes and the eyes blink.
        const engine::Animation* idle = player.state().FindAnimation("Idle");
        EXPECT_FALSE(idle->bones.empty());
        EXPECT_FALSE(idle->attachments.empty()) << "the eyelids blink";
    }
}

// The lion's completion rules: for each state and the animation that ends (and the counters before it), the
// animation that plays next ("" when the ended one holds) and the counters and state after it.
TEST_F(MascotTest, TheStateTableDecidesWhatFollowsEachAnimation) {
    // One row of the table. The first three counts are written to IdelCount, DanceLoop and
    // SketingCount before the call, and the After values are expected in the same order. An empty
    // voice means that no line may be spoken, while an empty effect means that the sounds are not
    // checked.
    struct Case {
        const char* state;
        const char* ended;
        int idle, dance, skating;
        const char* next;  // "-" when nothing new plays
        const char* stateAfter;
        int idleAfter, danceAfter, skatingAfter;
        const char* voice;
        const char* effect;
    };
    // Rows differing in one count show the thresholds. In Complete, Dance_Loop ending with a dance
    // count of 2 plays Dance_Loop again and makes it 3; ending with 3 plays Dance_Loop_EB and
    // returns it to 0. While the idle count is below 2 an ending can raise both counts, as in the
    // Idle row that goes from 1, 0 to 2, 1. State names are matched as exact text, so their
    // spelling must equal the controller's.
    const std::vector<Case> cases = {
        {"Normal", "Showing_Alphabets", 0, 0, 0, "Idle", "Normal", 0, 0, 0, "", ""},
        {"Normal", "Idle", 0, 0, 0, "Idle_EB", "Normal", 0, 0, 0, "", ""},
        {"Normal", "Idle_EB", 0, 0, 0, "Idle_New", "Normal", 0, 0, 0, "", ""},
        {"Normal", "Idle_New", 0, 0, 0, "Idle", "Normal", 0, 0, 0, "", ""},
        {"Normal", "Clapping", 0, 0, 0, "-", "Normal", 0, 0, 0, "", ""},
        {"LevelComplete", "Screen_Entry", 0, 0, 0, "Wow", "LevelComplete", 0, 0, 0, "Wow", ""},
        {"LevelComplete", "Wow", 0, 0, 0, "Blowing_Whistle", "LevelComplete", 0, 0, 0, "", "whistle"},
        {"LevelComplete", "Blowing_Whistle", 0, 0, 0, "Dance_Pose", "LevelComplete", 0, 0, 0, "", ""},
        {"LevelComplete", "Dance_Pose", 0, 0, 0, "Dance_Loop", "LevelComplete", 0, 0, 0, "", ""},
        {"LevelComplete", "Dance_Loop", 0, 0, 0, "Dance_Loop_EB", "LevelComplete", 0, 0, 0, "", ""},
        {"LevelComplete", "Dance_Loop_EB", 0, 0, 0, "Dance_Loop", "LevelComplete", 0, 0, 0, "", ""},
        {"Complete", "Happy_Jumping", 0, 0, 0, "Idle", "Complete", 0, 1, 0, "", ""},
        {"Complete", "Idle", 0, 0, 0, "Idle", "Complete", 1, 1, 0, "", ""},
        {"Complete", "Idle", 1, 0, 0, "Idle_EB", "Complete", 2, 1, 0, "", ""},
        {"Complete", "Idle_EB", 2, 0, 0, "-", "Complete", 2, 1, 0, "", ""},
        {"Complete", "Blowing_Whistle", 2, 0, 0, "Dance_Pose", "Complete", 2, 0, 0, "", ""},
        {"Complete", "Dance_Pose", 2, 0, 0, "Dance_Loop", "Complete", 2, 1, 0, "", ""},
        {"Complete", "Dance_Loop", 2, 2, 0, "Dance_Loop", "Complete", 2, 3, 0, "", ""},
        {"Complete", "Dance_Loop", 2, 3, 0, "Dance_Loop_EB", "Complete", 2, 0, 0, "", ""},
        {"Complete", "Dance_Loop_EB", 2, 1, 0, "Dance_Loop", "Complete", 2, 2, 0, "", ""},
        {"Complete", "Dance_Loop", 0, 1, 0, "Dance_Loop", "Complete", 1, 2, 0, "", ""},  // the later play stays
        {"Transacrion", "Skateboard_1", 0, 0, 0, "Skateboard_2", "Transacrion", 0, 0, 1, "", "skate"},
        {"Transacrion", "Skateboard_2", 0, 0, 1, "Skateboard_2", "Transacrion", 0, 0, 2, "", ""},
        {"Transacrion", "Skateboard_2", 0, 0, 2, "Skateboard_3", "Transacrion", 0, 0, 2, "", ""},
        {"Transacrion", "Skateboard_3", 3, 0, 2, "Idle", "Normal", 0, 0, 0, "", ""},
        {"StickerCollect", "Clapping", 0, 5, 0, "Dance_Pose", "GiftCollect", 0, 0, 0, "", ""},
        {"StickerCollect", "Idle", 0, 0, 0, "-", "StickerCollect", 0, 0, 0, "", ""},
        {"GiftCollect", "Idle", 0, 0, 0, "Showing_Alphabets", "GiftCollect", 0, 0, 0, "", ""},
        {"GiftCollect", "Showing_Alphabets", 0, 0, 0, "Idle_New", "GiftCollect", 0, 0, 0, "", ""},
        {"GiftCollect", "Idle_New", 0, 0, 0, "Idle_New", "GiftCollect", 0, 0, 0, "", ""},
        {"GiftCollect", "Blowing_Whistle", 0, 0, 0, "Dance_Pose", "GiftCollect", 0, 0, 0, "", ""},
        {"GiftCollect", "Dance_Pose", 0, 1, 0, "Dance_Loop", "GiftCollect", 0, 2, 0, "", ""},
        {"GiftCollect", "Dance_Loop", 0, 2, 0, "Dance_Loop_EB", "GiftCollect", 0, 2, 0, "", ""},
        {"InScreen", "Entry", 3, 0, 1, "Idle", "Normal", 0, 0, 0, "", ""},
        {"ExitScreen", "Exit_FS", 0, 0, 0, "-", "ExitScreen", 0, 0, 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " / " + c.ended);
        lion().state().SetAnimation(0, "Talk", false);  // a marker: stays when no rule plays anything
        // State and counts are overwritten directly, which makes a row independent of what the
        // previous one left behind. The order of the rows therefore does not matter.
        mascot->AnimationState = c.state;
        mascot->IdelCount = c.idle;
        mascot->DanceLoop = c.dance;
        mascot->SketingCount = c.skating;
        lines.clear();
        // Lines can be cleared but the sound history cannot be here, so the mark moves to its end
        // instead.
        mark = silent().history().size();
        // The handler is called by hand with the ended name, so a row need not play that animation
        // through; the lion is in fact playing Talk at this moment.
        mascot->OnLionAnimationComplete(c.ended);
        runtime().RunFor(0.5);  // effect clips come after their delays
        // A "-" row expects the Talk marker still in place, which tells "nothing was played" apart
        // from "the same animation was started again". The 0.5 s wait above must stay shorter than
        // the animation that starts, or its own end would trigger the next rule before this check.
        EXPECT_EQ(LionPlays(), std::string(c.next) == "-" ? "Talk" : c.next);
        EXPECT_EQ(mascot->AnimationState, c.stateAfter);
        EXPECT_EQ(mascot->IdelCount, c.idleAfter);
        EXPECT_EQ(mascot->DanceLoop, c.danceAfter);
        EXPECT_EQ(mascot->SketingCount, c.skatingAfter);
        // The whole list is compared, so an unexpected or repeated line fails as well as a missing
        // one.
        EXPECT_EQ(lines, std::string(c.voice).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.voice});
        if (*c.effect) {
            EXPECT_EQ(StartsSinceMark(c.effect), 1);
        }
        EXPECT_FALSE(mascot->MotivationAnimRunning);
    }
}

// The table calls the handler directly; here the rules are reached through animations that really
// finish, which also proves that the skeleton's end event is connected to the handler.
TEST_F(MascotTest, TheLevelCompleteShowRunsFromItsRealAnimationEnds) {
    mascot->PlayLionAnimOnLevelComplete();
    runtime().RunFor(0.35);
    EXPECT_EQ(mascot->AnimationState, "LevelComplete");
    EXPECT_EQ(LionPlays(), "Screen_Entry");
    FinishLion();
    EXPECT_EQ(LionPlays(), "Wow");
    EXPECT_EQ(lines, std::vector<std::string>{"Wow"});
    FinishLion();
    EXPECT_EQ(LionPlays(), "Blowing_Whistle");
    // FinishLion has already played about 0.05 s of the whistle animation, so this brings it to
    // about 0.45 s, past the moment of the sound.
    runtime().RunFor(0.4);
    EXPECT_EQ(Starts("whistle"), 1) << "the whistle's start sound, 0.3 s in";
    // Two rounds of loop and ending: in LevelComplete they simply alternate, with no count of
    // loops between them as in Complete.
    for (const char* next : {"Dance_Pose", "Dance_Loop", "Dance_Loop_EB", "Dance_Loop", "Dance_Loop_EB"}) {
        FinishLion();
        EXPECT_EQ(LionPlays(), next);
    }
}

// The checks sit just past the timed steps: Idle at 0.05 s, Showing_Alphabets at 1.45 s and
// Dance_Pose at 3.4 s after the call. From there the real animation ends drive the dance.
TEST_F(MascotTest, GoodJobLeavesStateCompleteWhereIdlesStopAfterTwoAndEveryFourthDanceIsTheEnding) {
    mascot->GoodJobAnimation();
    runtime().RunFor(0.05);
    EXPECT_EQ(mascot->AnimationState, "Complete");
    EXPECT_EQ(LionPlays(), "Idle");
    runtime().RunFor(1.4);
    EXPECT_EQ(LionPlays(), "Showing_Alphabets");
    runtime().RunFor(1.95);
    EXPECT_EQ(LionPlays(), "Dance_Pose");
    EXPECT_EQ(mascot->DanceLoop, 0);
    std::vector<std::string> seen;
    // Starting from a dance count of 0, the end of the pose gives Dance_Loop and 1, the next two
    // ends give 2 and 3, and the fourth plays Dance_Loop_EB and returns the count to 0. Nine ends
    // cover two full rounds and the start of a third.
    for (int i = 0; i < 9; ++i) {
        FinishLion();
        seen.push_back(LionPlays());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Dance_Loop", "Dance_Loop", "Dance_Loop", "Dance_Loop_EB", "Dance_Loop",
                                              "Dance_Loop", "Dance_Loop", "Dance_Loop_EB", "Dance_Loop"}));
}

TEST_F(MascotTest, TheEncouragementCycleAlternatesPointingAndThumbsUpEvery18Seconds) {
    // The timer is a separate component on the scene root; its flag is set before
    // StopStartLionAnimation starts the cycle. Hiding the lion afterwards lets the test see the
    // cheer itself bring him back.
    auto& timer = scene.root->AddComponent<EncouragementTimer>();
    timer.IsSpineAnimCalled = true;
    timer.StopStartLionAnimation();
    scene.stage->DisableLionCanvas();
    // 17.9 s and then 0.2 s more straddle the 18 s mark, so a cheer that comes early fails as
    // surely as one that comes late.
    runtime().RunFor(17.9);
    EXPECT_TRUE(lines.empty()) << "the first cheer comes after 18 s";
    runtime().RunFor(0.2);
    EXPECT_EQ(LionPlays(), "Entry_Pointing");
    EXPECT_TRUE(scene.stage->IsLionCanvasShown());
    EXPECT_EQ(lines, std::vector<std::string>{"I believe in you"});
    FinishLion();
    EXPECT_FALSE(scene.stage->IsLionCanvasShown()) << "the lion leaves when its cheer ends";
    EXPECT_EQ(LionPlays(), "Idle");
    // Aims just past the second cheer at 36 s. With a pointing animation of 1.8 s, the cheer begun
    // at 18 s ends at 19.8 s, FinishLion stops near 19.85 s, and 16.2 s more gives about 36.05 s.
    // Changing that animation's length moves this check.
    runtime().RunFor(18 - 1.8);
    EXPECT_EQ(LionPlays(), "Entry_Thumbs_Up");
    runtime().RunFor(18);
    EXPECT_EQ(LionPlays(), "Entry_Pointing");
    EXPECT_EQ(lines, (std::vector<std::string>{"I believe in you", "You Can Do It", "I believe in you"}));

    // Cancelled while the third cheer is still on screen, so the lion must be hidden at once and
    // not at the animation's end. The 40 s that follow would hold two more cheers if the cycle
    // were still running.
    timer.CancelLionAnimInvoking(false);
    EXPECT_FALSE(scene.stage->IsLionCanvasShown());
    runtime().RunFor(40);
    EXPECT_EQ(lines.size(), 3u) << "cancelled";
}

TEST_F(MascotTest, WaterRevealUsesFourStepsAndBothRabbits) {
    // This mode selects the four-step cycle: lion pointing, rabbit with the board, lion with
    // thumbs up, plain rabbit. Without it the same call has only the two lion steps.
    scene.stage->mode = "WaterWow";
    scene.stage->DisableLionCanvas();
    auto step = [&] {
        mascot->ShowingLionAnimforMotivationSound(1.5f);
        runtime().RunFor(0.05);
    };
    step();
    EXPECT_EQ(LionPlays(), "Entry_Pointing");
    EXPECT_TRUE(lines.empty()) << "the line waits t s";
    // Together with the 0.05 s inside step this makes 1.55 s, just past the 1.5 s given as the
    // line's delay.
    runtime().RunFor(1.5);
    EXPECT_EQ(lines, std::vector<std::string>{"I believe in you"});
    FinishLion();
    step();
    EXPECT_TRUE(scene.stage->IsTikkoCanvasShown(true));
    EXPECT_EQ(mascot->TikkoSpine_boardSkeletonAnimation->AnimationName(), "Sticker_Board");
    // Long enough for both the delayed line and the end of the board animation, so the next step
    // does not meet a cheer still on screen and get skipped.
    runtime().RunFor(3);
    EXPECT_FALSE(scene.stage->IsTikkoCanvasShown(true)) << "the board rabbit leaves when its animation ends";
    step();
    EXPECT_EQ(LionPlays(), "Entry_Thumbs_Up");
    FinishLion();
    step();
    EXPECT_TRUE(scene.stage->IsTikkoCanvasShown(false));
    EXPECT_EQ(mascot->TikkoSpineSkeletonAnimation->AnimationName(), "Enter_With_Board");
    // The count wraps as the fourth step starts, so a fifth call would point again.
    EXPECT_EQ(mascot->MotivationCountForSound, 0);
    runtime().RunFor(2.5);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"I believe in you", "You Can Do It", "I believe in you", "You Can Do It"}));
}

TEST_F(MascotTest, CheersNeverStackAndALeftOverCountStartsTheCycleAgain) {
    scene.stage->DisableLionCanvas();
    // A fixed seed makes the random praise repeatable, yet the check below accepts every line of
    // the table, so a change in the random sequence does not break the test.
    engine::Random::Seed(7);
    mascot->CallMotivationSound();
    EXPECT_EQ(LionPlays(), "Entry_Pointing");
    ASSERT_EQ(lines.size(), 1u);
    const std::string praise = lines[0];
    // "Wow!" is tested on its own because PraiseLine gives it for a number outside 1 to 10, as the
    // check with 0 at the end shows.
    bool known = praise == "Wow!";
    for (int r = 1; r <= 10; ++r)
        known |= praise == LionSpineAnimationController::PraiseLine(r);
    EXPECT_TRUE(known) << praise;
    // Three different entry points are tried against the same cheer, since each has to respect it:
    // praise, wrong match and the encouragement step.
    mascot->CallMotivationSound();
    mascot->PlayAnimOnWrongMatch();
    mascot->ShowingLionAnimforMotivationSound(0);
    EXPECT_EQ(lines.size(), 1u) << "nothing plays over a cheer on screen";
    EXPECT_EQ(mascot->MotivationCountForSound, 0) << "the skipped step waits for the next call";

    FinishLion();
    // Outside water reveal the cycle has no step for 3, so the call must start over with pointing
    // and leave the count at 1, not stay silent.
    mascot->MotivationCountForSound = 3;  // left over from water reveal
    mascot->ShowingLionAnimforMotivationSound(0);
    EXPECT_EQ(LionPlays(), "Entry_Pointing");
    EXPECT_EQ(mascot->MotivationCountForSound, 1);

    EXPECT_EQ(LionSpineAnimationController::PraiseLine(5), "Fantastic!");
    EXPECT_EQ(LionSpineAnimationController::PraiseLine(10), "That was awesome!");
    EXPECT_EQ(LionSpineAnimationController::PraiseLine(0), "Wow!");
}

TEST_F(MascotTest, AWrongNumberRaisesTheLionWhoSaysNo) {
    scene.stage->DisableLionCanvas();
    lines.clear();
    mascot->PlayAnimOnWrongMatch();
    EXPECT_TRUE(scene.stage->IsLionCanvasShown());
    EXPECT_EQ(LionPlays(), "Saying_No");
    EXPECT_EQ(lines, std::vector<std::string>{"lion no no no no"});
    FinishLion();
    EXPECT_FALSE(scene.stage->IsLionCanvasShown());

    // Begins at Saying_No again, so the wrong match above did not advance this rotation. The
    // fourth call shows the wrap after Saying_No_2. No time passes between the calls: here a new
    // reaction replaces the one on screen.
    for (const char* expected : {"Saying_No", "Saying_No_1", "Saying_No_2", "Saying_No"}) {
        mascot->WrongAnimationCall();
        EXPECT_EQ(LionPlays(), expected);
    }
    // The four calls of the loop account for all four starts; the wrong match before them spoke
    // its line instead of playing this clip.
    EXPECT_EQ(Starts("nono"), 4);
}

TEST_F(MascotTest, ModeChangesAlternateTheRunAndTheSkateboardWithoutStacking) {
    mascot->LionTransation();
    EXPECT_EQ(LionPlays(), "Dance_Reverse");
    runtime().RunFor(0.45);
    EXPECT_EQ(LionPlays(), "Running_Animation");
    // Brings the clock to 2.15 s after the call, by which time the run has played its footsteps
    // and ended in the skid.
    runtime().RunFor(1.7);
    EXPECT_EQ(Starts("run1"), 2);
    EXPECT_EQ(Starts("run2"), 1);
    EXPECT_EQ(Starts("skid"), 1);

    mascot->LionTransation();
    runtime().RunFor(0.6);
    EXPECT_EQ(LionPlays(), "Skateboard_1");
    // Back to 0 once the skateboard is under way, so the next mode change is a run again.
    EXPECT_EQ(mascot->LionTransationCount, 0);
    std::vector<std::string> seen;
    // Skateboard_1 ends and gives Skateboard_2 with a count of 1, its end plays it once more with
    // 2, the next end gives Skateboard_3, and that one's end returns the lion to Idle and Normal.
    for (int i = 0; i < 4; ++i) {
        FinishLion();
        seen.push_back(LionPlays());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Skateboard_2", "Skateboard_2", "Skateboard_3", "Idle"}));
    EXPECT_EQ(mascot->AnimationState, "Normal");

    // Two calls at once: the second replaces the first, so the count still alternates.
    mascot->LionTransation();
    mascot->LionTransation();
    // Counting happens in the call itself, before the delayed start, so both calls are seen at
    // once. An even count selects the skateboard, and the replaced run does not play.
    EXPECT_EQ(mascot->LionTransationCount, 2);
    runtime().RunFor(0.6);
    EXPECT_EQ(LionPlays(), "Skateboard_1");
}

// The skid's dust: spawned from the shared pool at the lion's feet, its puffs roll out and fade, and it goes back
// to the pool on its own; hidden with its screen it stops, clear, and still goes back once shown again.
TEST_F(MascotTest, TheSkidKicksUpDustThatGoesBackToThePool) {
    engine::GameObject& spawner = engine::GameObject::Create("ParticleSpawner");
    spawner.AddComponent<ParticleSpawner>();
    runtime().RunFrames(1);
    engine::EffectPool& pool = ParticleSpawner::Pool();
    // Looked up anew at each use, because the effect is a child of the lion only while it plays;
    // back in the pool it hangs under the spawner and this gives null.
    auto dust = [&]() -> engine::GameObject* {
        engine::Transform* found = lion().transform().Find("dust_skid");
        return found ? &found->gameObject() : nullptr;
    };
    auto puff = [&](engine::GameObject& effect) {
        return effect.transform().GetChild(0)->gameObject().rectTransform();
    };
    auto alpha = [&](engine::GameObject& effect) {
        return effect.transform().GetChild(0)->gameObject().GetComponent<engine::Image>()->color().a;
    };

    mascot->SkidParticle();
    ASSERT_TRUE(dust());
    // The reference stays usable after the effect ends, since returning to the pool deactivates
    // and reparents the object without destroying it. The checks after the return, and the one for
    // reuse, depend on that.
    engine::GameObject& effect = *dust();
    EXPECT_TRUE(effect.activeInHierarchy());
    EXPECT_EQ(pool.spawnedCount("dust_skid"), 1);
    EXPECT_EQ(effect.rectTransform()->anchoredPosition(), (engine::Vector2{-1.13f, 0.28f}));
    runtime().RunFor(0.3);
    EXPECT_LT(puff(effect)->anchoredPosition().x, -20) << "the puffs roll back from his feet";
    runtime().RunFor(1.0);
    EXPECT_EQ(pool.spawnedCount("dust_skid"), 0);
    EXPECT_EQ(effect.transform().parent(), &spawner.transform());
    EXPECT_FALSE(effect.activeSelf());

    // Hidden mid-way with the lion's layer: nothing is left half-faded for when it shows again.
    mascot->SkidParticle();
    ASSERT_EQ(dust(), &effect) << "the same effect, from the pool";
    runtime().RunFor(0.2);
    // The parent is switched off, not the effect, as happens when a whole screen is hidden: the
    // dust becomes inactive through its ancestor while still counted as spawned.
    engine::GameObject& layer = lion().transform().parent()->gameObject();
    layer.SetActive(false);
    runtime().RunFor(2.0);
    EXPECT_EQ(alpha(effect), 0);
    layer.SetActive(true);
    runtime().RunFor(1.0);
    EXPECT_EQ(pool.spawnedCount("dust_skid"), 0);
    EXPECT_EQ(effect.transform().parent(), &spawner.transform());
}

TEST_F(MascotTest, RepeatedTimedCallsRestartRatherThanPlayTwice) {
    mascot->GoodJobAnimation();
    runtime().RunFor(1.0);
    // The second call at 1.0 s moves the alphabets from 1.4 s to 2.4 s. At 2.0 s the lion must
    // still be idle, and at 2.5 s the alphabets must be showing.
    mascot->GoodJobAnimation();
    runtime().RunFor(1.0);
    EXPECT_EQ(LionPlays(), "Idle") << "the first call's alphabets (due at 1.4 s) were cancelled";
    runtime().RunFor(0.5);
    EXPECT_EQ(LionPlays(), "Showing_Alphabets");
}

// The same scene and clips as MascotTest with the sound setting turned off, so a count of zero
// starts comes from the setting.
class MascotSoundOff : public MascotTest {
  protected:
    void SetUp() override { Build("1"); }
};

TEST_F(MascotSoundOff, AnimationsAndStatesRunWithoutEffectsOrSound) {
    // Three requests in a row: the last one decides the animation and state. The 0.5 s that follow
    // leave room for effect clips that start with a delay.
    mascot->StickerCollect();
    mascot->HappyJump();
    mascot->StickerCollect();
    runtime().RunFor(0.5);
    EXPECT_EQ(LionPlays(), "Clapping");
    EXPECT_EQ(mascot->AnimationState, "StickerCollect");
    EXPECT_EQ(Starts("clap"), 0);
    EXPECT_EQ(Starts("jump"), 0);
}

// Derives from AudioTest and not from MascotTest, whose SetUp would build a scene with working
// skeletons before the test could ask for missing ones.
class MascotMissingSkeleton : public AudioTest {};

TEST_F(MascotMissingSkeleton, EveryOperationRunsWithOneLoggedErrorAndNoCrash) {
    StartProfiles();
    StartAudio();
    // Must exist before the scene is built, because the first load error is logged during the
    // build and is checked right after it.
    engine::LogCapture log;
    engine::GameObject& canvas = engine::GameObject::CreateUI("Canvas");
    canvas.AddComponent<engine::Canvas>();
    MascotScene scene = BuildMascotTestScene(canvas.transform(), "Art/Characters/Nobody/Nobody", "", "");
    EXPECT_TRUE(log.Contains("Nobody"));
    runtime().RunFrames(2);
    LionSpineAnimationController& m = *scene.mascot;
    scene.stage->mode = "WaterWow";
    m.LionEntryAnimation();
    m.GoodJobAnimation();
    m.LionTransation();
    m.CallMotivationSound();
    m.StickerCollect();
    EXPECT_EQ(m.AnimationState, "StickerCollect") << "states still change";
    // Without a skeleton no animation ends by itself, so the completion is reported by hand to
    // show that the state rules still apply.
    m.OnLionAnimationComplete("Clapping");
    EXPECT_EQ(m.AnimationState, "GiftCollect");
    m.ShowingTikkoAnimation(0);
    m.ShowingLionAnimforMotivationSound(0);
    m.OnTikkoAnimationComplete("Enter_With_Board");
    // Lets the delayed steps started above come due, so that they too run against the missing
    // skeletons.
    runtime().RunFor(6);
    int errors = 0;
    for (const std::string& line : log.lines())
        errors += line.find("skeleton; its animations are skipped") != std::string::npos;
    // Several calls touch the same character, so a message repeated for each skipped animation
    // would push this above three.
    EXPECT_EQ(errors, 3) << "one line per missing character";

    // Without any skeleton object or stage at all.
    engine::GameObject& bare = engine::GameObject::Create("Bare");
    // Cleared first, or the new component would take itself for a second mascot and be removed, as
    // the last test shows.
    LionSpineAnimationController::Instance = nullptr;
    auto& lone = bare.AddComponent<LionSpineAnimationController>();
    runtime().RunFrames(2);
    lone.PlayLionAnimOnLevelComplete();
    lone.PlayAnimOnWrongMatch();
    lone.ClearTracks();
    lone.OnLionAnimationComplete("Screen_Entry");
    runtime().RunFor(1);
    EXPECT_EQ(lone.AnimationState, "LevelComplete");
}

TEST_F(MascotTest, ASecondMascotRemovesItself) {
    engine::GameObject& other = engine::GameObject::Create("Second");
    other.AddComponent<LionSpineAnimationController>();
    const engine::Ref<engine::GameObject> second = &other;  // tests as gone once the object is destroyed
    // The duplicate is detected as its component starts, so frames have to pass before the outcome
    // can be read.
    runtime().RunFrames(2);
    EXPECT_EQ(LionSpineAnimationController::Instance.get(), mascot);
    // Both outcomes count as removed: the object may already be gone, or be marked for destruction
    // and still waiting for it.
    EXPECT_TRUE(!second || second->pendingDestroy());
}

}  // namespace
