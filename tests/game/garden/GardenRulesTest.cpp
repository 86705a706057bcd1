// The garden's shared rules: depth scale and orders, names per character, scroll and throw limits, and the
// sound bank's no-repeat lists.
#include <gtest/gtest.h>

#include <set>

#include "game/garden/AudioControlNewCC.h"
#include "game/garden/CharacterDragControl.h"
#include "game/garden/GardenModel.h"

using namespace game::garden;

// Feeds the garden's free functions and static helpers small tables of edge values and compares
// the results, without building a scene or running a frame. The rows sit on both sides of each
// limit, so moving a limit breaks a row beside it. Only the no-repeat lists carry state from call
// to call, which makes the order of draws matter in their test; the other checks each stand alone.
TEST(GardenRules, DepthScaleAndSortingOrders) {
    // The scale is 1 up to y -320 and 0.85 from y 100 on. Half way, at -110, half of the 0.15
    // difference is gone: 1 - 0.075 = 0.925.
    const struct { float y, scale; } scales[] = {{-500, 1}, {-320, 1}, {-110, 0.925f}, {100, 0.85f}, {300, 0.85f}};
    for (const auto& c : scales)
        EXPECT_NEAR(DepthScale(c.y), c.scale, 1e-4) << "y " << c.y;
    const struct {
        const char* band;
        int order;
    } bands[] = {{"Drag", 25},   {"Intro", 25},   {"Layer4", 10}, {"Layer2", 16},
                 {"Layer1", 22}, {"BGLayer", 25}, {"Layer3", 6},  {"", 6}};
    for (const auto& c : bands)
        EXPECT_EQ(BandSortingOrder(c.band), c.order) << c.band;
    // The 99 passed in is the fallback, handed back for heights between the toy bands. -236 still
    // gives 24 while -235 falls into a gap, and 10 is a gap while 11 already gives 5.
    const struct {
        float y;
        int order;
    } toys[] = {{-400, 99}, {-323, 99}, {-300, 24}, {-236, 24}, {-235, 99},
                {-150, 15}, {-100, 99}, {0, 13},    {10, 99},   {11, 5}};
    for (const auto& c : toys)
        EXPECT_EQ(ToyBandOrder(c.y, 99), c.order) << "y " << c.y;
}

TEST(GardenRules, NamesPerCharacter) {
    EXPECT_EQ(GetActivityWithPrefix(CharacterName::Tiko, "Toy_Garden/Zu_Hanging"), "Toy_Garden/TK_Hanging");
    EXPECT_EQ(GetActivityWithPrefix(CharacterName::Tiko, "Zu_a/Zu_b"), "TK_a/TK_b") << "\"Zu_\" twice";
    EXPECT_EQ(GetActivityWithPrefix(CharacterName::Zumpo, "Toy_Garden/Zu_Hanging"), "Toy_Garden/Zu_Hanging");
    // A name without "Zu_" is shared by both characters and passes through unchanged, which is how
    // Tiko gets the same riding animation as Zumpo.
    EXPECT_EQ(GetActivityWithPrefix(CharacterName::Tiko, "Toy_Garden/Sitting On Horse_Idle"),
              "Toy_Garden/Sitting On Horse_Idle");
    EXPECT_EQ(GetActivityWithPrefix(CharacterName::Wombo, "Idle"), "");
    EXPECT_EQ(GetActivitySongWithPrefix(CharacterName::Tiko, "Jump"), "TK_Jump");
    EXPECT_EQ(GetActivitySongWithPrefix(CharacterName::Zumpo, "Jump"), "Jump");
}

TEST(GardenRules, ScrollArrowAndThrowLimits) {
    EXPECT_EQ(ClampScroll(1.02f), 1.0f);
    EXPECT_EQ(ClampScroll(-0.3f), 0.0f);
    EXPECT_EQ(ClampScroll(0.4f), 0.4f);
    // The arrow tap scrolls 1500 units a second, at least half a second, never past the content's left edge.
    auto [far, farSeconds] = CharacterDragControl::ArrowScroll(-3500, 1000, 1000);  // target -500
    // The target is half the second argument less the third, 1000 / 2 - 1000 = -500. From -3500
    // that is 3000 units, so 3000 / 1500 = 2 seconds.
    EXPECT_EQ(far, -500);
    EXPECT_FLOAT_EQ(farSeconds, 2.0f);
    auto [near, nearSeconds] = CharacterDragControl::ArrowScroll(-700, 1000, 1000);
    EXPECT_FLOAT_EQ(nearSeconds, 0.5f) << "200 units";
    EXPECT_EQ(near, -500);
    EXPECT_EQ(CharacterDragControl::ArrowScroll(0, 1000, 100).first, 0) << "a positive target stops at 0";
    // A forward throw of 12 drops to 7 although 10 passes unchanged, so the cap is not a plain
    // minimum. Backward, 8 already drops to 3 while 4 is kept.
    const struct {
        float speed;
        bool back;
        float capped;
    } throws[] = {{12, false, 7}, {12, true, 3}, {8, true, 3}, {8, false, 8}, {4, true, 4}, {10, false, 10}};
    for (const auto& c : throws)
        EXPECT_EQ(CapThrowSpeed(c.speed, c.back), c.capped) << c.speed << " back " << c.back;
}

TEST(GardenSoundBank, ListsHandOutEveryClipOnceAndRefillFromTheirOwn) {
    NoRepeatList zumpo{{"Z1", "Z2", "Z3", "Z4", "Z5"}, {}};
    NoRepeatList tiko{{"T1", "T2", "T3", "T4", "T5"}, {}};
    unsigned seed = 3;
    // A fixed seed keeps the draws repeatable, and both lists advance the same seed. The first
    // call turns 3 into 22, so n = 5 gives index 2.
    auto draw = [&](int n) { return static_cast<int>((seed = seed * 7 + 1) % static_cast<unsigned>(n)); };
    std::set<std::string> first;
    for (int i = 0; i < 5; ++i) {
        first.insert(zumpo.Next(draw));
        EXPECT_EQ(tiko.Next(draw).substr(0, 1), "T") << "one list never gives the other's clips";
    }
    EXPECT_EQ(first.size(), 5u) << "five draws without a repeat";
    EXPECT_EQ(zumpo.Next(draw).substr(0, 1), "Z") << "the sixth draws from all five again";
    // A drawn clip moves between the two lists and is never lost, so their sizes add up to five
    // even after the refill.
    EXPECT_EQ(zumpo.clips.size() + zumpo.played.size(), 5u);
    NoRepeatList empty;
    // An empty list has to answer before it draws, since n = 0 would make the remainder above a
    // division by zero.
    EXPECT_EQ(empty.Next(draw), "");
}

TEST(GardenSoundBank, KeysChooseTheirClipsAndSources) {
    const auto& keys = SoundKeys();
    EXPECT_EQ(keys.count("Hi i am Zumpo"), 0u) << "the clip's name is no key";
    EXPECT_EQ(keys.at("Hi_i_am_Zumpo").clip, "Hi i am Zumpo");
    EXPECT_EQ(keys.at("horse_Voice").source, SoundSource::ArgumentOnly);
    EXPECT_TRUE(keys.at("horse_Loop").loop);
    EXPECT_EQ(keys.at("Car_Horn_1").then, "I love My Car_Ring_Done");
    EXPECT_EQ(keys.at("Punch").source, SoundSource::ZumpoElseTiko);
    EXPECT_EQ(keys.at("BgPianoSound1").clip, "keyboard_music_1");
    EXPECT_EQ(keys.at("BgPianoSound2").clip, "keyboard_music_2");
    EXPECT_EQ(keys.at("TK_hurray_horse").source, SoundSource::Tiko);
}
