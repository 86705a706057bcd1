// The room hub's decisions as tables: touch escalations, the idle cycle, the monkey's laughs, pot sounds,
// instruments and the garden button's indicators.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rooms/RoomRules.h"

using namespace game::rooms;

namespace {

// Touches `targets` in order (coin always false) and gives the reactions chosen.
std::vector<std::string> Touches(const std::vector<std::string>& targets, std::vector<float>* blocks = nullptr) {
    // The history keeps the names of the chosen reactions, not the targets. That is what the rule
    // gets to read: after a first tummy touch it sees "Touch_Tummy1" and answers the second with
    // "Touch_Tummy4".
    std::vector<std::string> history;
    for (const std::string& t : targets) {
        // The choice is made before its own name is pushed, so the fourth touch sees exactly three
        // earlier reactions. Pushing first would shift the escalation by one.
        TouchReaction r = ChooseTouchReaction(t, history, false);
        history.push_back(r.name);
        // The blocks run parallel to the returned names, one per touch, so index 3 in both is the
        // fourth touch.
        if (blocks)
            blocks->push_back(r.inputBlock);
    }
    return history;
}

}  // namespace

// A row is one unbroken run through Touches with a fresh history, so position in the expected list
// is the touch number. Runs are long enough to pass the escalation and, except for the right leg
// and right hand, to show what follows it.
TEST(RoomTouches, EachPartEscalatesAndABrokenStreakStartsOver) {
    struct Case {
        const char* what;
        std::vector<std::string> targets;
        std::vector<std::string> reactions;
    };
    // These short names are the target strings as ChooseTouchReaction receives them. "Elbow" is
    // left as a literal below because it matches no known part, and it comes back unchanged as the
    // reaction's name.
    const std::string T = "Ray_Tummy", L = "Ray_Left_Leg", R = "Ray_Right_Leg", H = "Ray_Left_Hand",
                      RH = "Ray_Right_Hand";
    // Three plain reactions lead to the special one on the fourth touch. The legs add a fifth
    // step, and the sixth left leg touch is plain again; the left hand repeats after four. The
    // three face parts share one streak, so left, mid, right, left ends in "Touch_Face_Fun"
    // although no single part was touched more than twice.
    const Case cases[] = {
        {"tummy", {T, T, T, T}, {"Touch_Tummy1", "Touch_Tummy4", "Touch_Tummy3", "Touch_Tummy1"}},
        {"left leg",
         {L, L, L, L, L, L},
         {"Touch_Left_Leg", "Touch_Left_Leg", "Touch_Left_Leg", "Touch_Left_Leg_Jump", "Touch_left_Leg2",
          "Touch_Left_Leg"}},
        {"right leg",
         {R, R, R, R, R},
         {"Touch_Right_Leg", "Touch_Right_Leg", "Touch_Right_Leg", "Touch_Right_Leg_Jump", "Touch_Right_Leg2"}},
        {"left hand",
         {H, H, H, H, H, H, H, H},
         {"Touch_Left_Hand", "Touch_Left_Hand", "Touch_Left_Hand", "Saying_No_1", "Touch_Left_Hand", "Touch_Left_Hand",
          "Touch_Left_Hand", "Saying_No_1"}},
        {"right hand", {RH, RH, RH, RH}, {"Touch_Right_Hand", "Touch_Right_Hand", "Touch_Right_Hand", "Saying_No"}},
        {"faces in a mix",
         {"Ray_Face_Left", "Ray_Face_Mid", "Ray_Face_Right", "Ray_Face_Left", "Ray_Face_Mid"},
         {"Touch_Face_Left", "Touch_Face_Mid", "Touch_Face_Right", "Touch_Face_Fun", "Touch_Face_Mid"}},
        {"a tummy between leg touches breaks the streak",
         {L, L, T, L, L},
         {"Touch_Left_Leg", "Touch_Left_Leg", "Touch_Tummy1", "Touch_Left_Leg", "Touch_Left_Leg"}},
        {"an unknown target breaks every streak",
         {H, H, "Elbow", H},
         {"Touch_Left_Hand", "Touch_Left_Hand", "Elbow", "Touch_Left_Hand"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Touches(c.targets), c.reactions) << c.what;
}

// Name and clip are separate results: the name feeds the history, while the clip may be shared by
// two names or be empty.
TEST(RoomTouches, ClipsAndInputBlocksFollowTheReaction) {
    EXPECT_EQ(ChooseTouchReaction("Ray_Right_Hand", {}, false).clip, "Touch_Left_Hand") << "both hands share a clip";
    // The history is the same as at the third touch of the tummy row, where a false coin gives
    // "Touch_Tummy3". A true coin picks the refusal instead, and that one brings an input block of
    // 1.5.
    EXPECT_EQ(ChooseTouchReaction("Ray_Tummy", {"Touch_Tummy4"}, true).name, "Saying_No_2");
    EXPECT_FLOAT_EQ(ChooseTouchReaction("Ray_Tummy", {"Touch_Tummy4"}, true).inputBlock, 1.5f);
    EXPECT_TRUE(ChooseTouchReaction("Elbow", {}, false).clip.empty());
    std::vector<float> blocks;
    Touches({"Ray_Face_Mid", "Ray_Face_Mid", "Ray_Face_Mid", "Ray_Face_Mid"}, &blocks);
    // Vector equality compares the floats exactly, so the block must be the same 2.6f literal
    // value. The three plain face touches block nothing; the block arrives with the fourth,
    // "Touch_Face_Fun".
    EXPECT_EQ(blocks, (std::vector<float>{0, 0, 0, 2.6f}));
}

TEST(RoomIdle, LeftAloneZumpoGreetsWondersAndAsksOnce) {
    // Counter before -> animation set (and loop), counter after.
    struct Row {
        int counter;
        const char* animation;
        bool loop;
        const char* clip;
        int after;
    };
    // The counter goes up by one per step until 20, which falls back to 1 and not to 0. The step
    // after the wrap therefore lands on the introduction again, without repeating the row for 0.
    const Row rows[] = {
        {0, "Room_Game/Zu_N_Idle", true, "", 1},
        {1, "Intro/Zumpo_Room_Touch/Zu_Hi_I'm_Zumpo", false, "Touch_Hi_iam_Zumpo", 2},
        {5, "Room_Game/Zu_N_Idle", true, "", 6},
        {10, "Intro/Zumpo_Room_Touch/Zu_Wondering", false, "", 11},
        {15, "Intro/Zumpo_Room_Touch/Zu_Hi", false, "Touch_Hi", 16},
        {20, "Room_Game/Zu_N_Idle", true, "", 1},
    };
    for (const Row& r : rows) {
        // The fourth argument is true throughout the table, which keeps the prompt out of it; the
        // checks after the loop set it to false to see the prompt start at 20.
        IdleStep step = NextIdleStep(LeadRoom::Zumpo, r.counter, true, true);
        EXPECT_EQ(step.animation, r.animation) << r.counter;
        EXPECT_EQ(step.loop, r.loop) << r.counter;
        EXPECT_EQ(step.clip, r.clip) << r.counter;
        EXPECT_EQ(step.counter, r.after) << r.counter;
    }
    EXPECT_TRUE(NextIdleStep(LeadRoom::Zumpo, 20, true, false).startPrompt) << "the prompt runs once";
    EXPECT_FALSE(NextIdleStep(LeadRoom::Zumpo, 20, true, true).startPrompt);
    // With the third argument false no animation is set, yet the counter still moves from 1 to 2,
    // so the cycle goes on counting.
    IdleStep locked = NextIdleStep(LeadRoom::Zumpo, 1, false, false);
    EXPECT_TRUE(locked.animation.empty());
    EXPECT_EQ(locked.counter, 2);
    // The side room has a much shorter cycle: 2 gives the plain idle, 3 gives the "_EB" idle and
    // returns the counter to 1.
    EXPECT_EQ(NextIdleStep(LeadRoom::Side, 3, true, false).animation, "Room_Game/Zu_N_Idle_EB");
    EXPECT_EQ(NextIdleStep(LeadRoom::Side, 3, true, false).counter, 1);
    EXPECT_EQ(NextIdleStep(LeadRoom::Side, 2, true, false).animation, "Room_Game/Zu_N_Idle");
}

// The touch reaction is reduced to its middle folder name, while the greetings from that same
// folder keep their full path. The folder alone therefore cannot decide the key; the last part of
// the path has to count as well.
TEST(RoomIdle, TouchReactionsButNotGreetingsEndAsTouches) {
    EXPECT_EQ(CompletionKey("Intro/Zumpo_Room_Touch/Touch_Tummy1"), "Zumpo_Room_Touch");
    EXPECT_EQ(CompletionKey("Intro/Zumpo_Room_Touch/Zu_Hi"), "Intro/Zumpo_Room_Touch/Zu_Hi");
    EXPECT_EQ(CompletionKey("Intro/Zumpo_Room_Touch/Zu_Wondering"), "Intro/Zumpo_Room_Touch/Zu_Wondering");
    EXPECT_EQ(CompletionKey("Room_Game/Zu_N_Idle"), "Room_Game/Zu_N_Idle");
}

TEST(RoomToys, FiveMonkeyLaughsComeRoundToTheFirst) {
    int number = 1;
    std::vector<std::string> laughs;
    std::vector<bool> mirrored;
    // The loop follows laugh.next and never computes a number itself, so it tests the chain as a
    // caller would walk it. The fifth laugh has to equal the first, including its mirroring.
    for (int i = 0; i < 5; ++i) {
        MonkeyLaugh laugh = MonkeyLaughFor(number);
        laughs.push_back(laugh.animation);
        mirrored.push_back(laugh.mirrored);
        number = laugh.next;
    }
    EXPECT_EQ(laughs, (std::vector<std::string>{"N2/Zu_N_ROLF", "N2/Zu_Laugh_03_Tummy_Hand", "N2/Zu_N_Left_Point_Laugh",
                                                "N2/Zu_N_Left_Point_Laugh_2", "N2/Zu_N_ROLF"}));
    EXPECT_EQ(mirrored, (std::vector<bool>{true, false, false, false, true}));
}

// The first argument is the current index and the second the number of sounds. The result is the
// following index, wrapped at the count: 2 of 3 gives 0, and a single sound keeps returning 0.
TEST(RoomToys, PotSoundsTurnAndNoSoundsPlayNone) {
    EXPECT_EQ(NextPotSound(0, 3), 1) << "the first tap plays the second sound";
    EXPECT_EQ(NextPotSound(1, 3), 2);
    EXPECT_EQ(NextPotSound(2, 3), 0);
    EXPECT_EQ(NextPotSound(0, 1), 0);
    EXPECT_EQ(NextPotSound(0, 0), -1) << "no pot sounds: none, not an index into an empty list";
}

TEST(RoomToys, TheFiveInstrumentsAndNoOther) {
    // These strings are lookup keys, so their spelling has to stay exactly as FindInstrument knows
    // it.
    for (const char* name : {"Flute", "Whistle", "Bugal", "Trumpet", "Sexophone"})
        EXPECT_NE(FindInstrument(name), nullptr) << name;
    EXPECT_EQ(FindInstrument("Kazoo"), nullptr);
    EXPECT_EQ(FindInstrument("Trumpet")->animations.size(), 3u);
    EXPECT_FLOAT_EQ(FindInstrument("Flute")->returnsAfter, 7);
}

TEST(RoomGarden, TheButtonsFourStates) {
    struct Row {
        GardenState state;
        bool templateAlert;
        GardenIndicators want;
    };
    // Entered appears twice because there the template alert decides the indicator: true lights
    // it, false leaves everything dark. A newly downloaded garden alerts even with the template
    // alert false.
    const Row rows[] = {
        {GardenState::NotDownloaded, false, {true, true, false, false}},
        {GardenState::Downloading, false, {true, false, true, false}},
        {GardenState::NewlyDownloaded, false, {false, false, false, true}},
        {GardenState::Entered, true, {false, false, false, true}},
        {GardenState::Entered, false, {false, false, false, false}},
    };
    for (const Row& r : rows) {
        // The fields are compared one by one, so a failure names the indicator that is wrong.
        GardenIndicators got = IndicatorsFor(r.state, r.templateAlert);
        EXPECT_EQ(got.overlay, r.want.overlay);
        EXPECT_EQ(got.download, r.want.download);
        EXPECT_EQ(got.progress, r.want.progress);
        EXPECT_EQ(got.alert, r.want.alert);
    }
}
