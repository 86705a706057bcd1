// The garden's sounds against its bundle: every name a toy or ride asks the sound bank for is a key or list of the
// bank, and every clip the bank can play is in the garden bundle, short and mono; the balloon stand is heard as
// the character looks up, pins the first balloon and cheers; a missing clip or unknown key is logged once; a toy
// that ends stops its own loops only.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GardenFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "game/core/audio/AudioManager.h"
#include "game/garden/AudioControlNewCC.h"
#include "game/garden/BallonActivity.h"
#include "game/garden/HorseActivity.h"
#include "game/garden/effects/SpawnPartilcleControl.h"
#include "game/garden/toys/CarActivity.h"
#include "support/BundleFactory.h"

using namespace game::garden;

namespace {

// The names the toys and rides ask for, each toy's with both characters' forms.
const std::vector<std::pair<const char*, std::vector<std::string>>> kToySounds = {
    {"horse",
     {"horse_Voice", "horse_Loop", "hurray_horse", "TK_hurray_horse", "Hi_i_am_Zumpo", "TK_Hi i am Tiko",
      "Hehehehehe_Balloon_pop", "TK_Hehehehehe _Balloon_pop", "Ball_Appear_1"}},
    {"animal masks",
     {"Mooo_I_am_a_cow", "Quack_Quack_here_comes", "oinky_oinky_here_comes_pig", "Mooo_Mooo", "oinky_oinky",
      "Quack_Quack", "TK_Mooo_I_am_a_cow", "TK_Quack_Quack_here_comes", "TK_oinky_oinky_here_comes_pig", "TK_Mooo_Mooo",
      "TK_oinky_oinky", "TK_Quack_Quack"}},
    {"balloon stand",
     {"Blink", "Ohh2", "TK_Ohh2", "Pin_Power_Apper", "Pin_power_touch_Object", "Hehehehehe_Balloon_pop",
      "TK_Hehehehehe _Balloon_pop", "Yahhhh1", "TK_Yahhhh1", "Wobble_toy_Zumpo_Laugh", "Balloonpop",
      "Balloon_Appear_1"}},
    {"football",
     {"Ball_Appear_1", "Ball_Bounce", "Ball_Kick", "Trampoline_Jumping_Happy2", "Zu_Football_Kick_Laugh",
      "TK_Football_Kick_Laugh"}},
    {"paper plane",
     {"Ball_Appear_1", "Hummmm", "Paper_plain_Release", "Paper_Plane_woohhoooo", "TK_Paper_Plane_woohhoooo",
      "Zumpo_Jump", "TK_Jump"}},
    {"bath tub", {"Zu_Bath_Tube_1time", "TK_Bath_Tube_1time", "Zumpo_Jump", "BathTubActivity", "TK_BathTubSounds"}},
    {"bench", {"Zumpo_sneezing", "TK_sneezing", "Zumpo_Jump", "TK_Jump"}},
    {"car", {"Car_Start", "Car_Engine_loop", "Car_Horn_1", "TK_Whoa This car is amazing", "Car_Change"}},
    {"swing plane", {"Plane_Music", "wooohhhh", "TK_wooohhhh", "Zu_Laugh_3", "TK_Laugh_3", "Zumpo_Jump", "TK_Jump"}},
    {"tree swing", {"Yahoo_2", "TK_Yahoo_2"}},
    {"slide", {"Zu_Slide_1", "Zu_Slide_2", "TK_Slide_1", "TK_Slide_2"}},
    {"skate ramp", {"SkateRampActivity", "TK_SkateBoardSounds"}},
    {"radio", {"Radio_Dance"}},
    {"trampoline",
     {"Trampoline_Jumping1", "Trampoline_Jumping2", "Trampoline_Jumping_Happy1", "Trampoline_Jumping_Happy2",
      "Trampoline_Jumping_Happy3", "TK_Trampoline_Jumping_Happy1", "TK_Trampoline_Jumping_Happy2",
      "TK_Trampoline_Jumping_Happy3", "Zumpo_Jump"}},
    {"wobble toy",
     {"Wobble_toy_Toing", "Hehehehehe_Laugh3", "TK_Hehehehehe_Laugh3", "Wobble_toy_Zumpo_Laugh",
      "TK_Wobble toy TK Laugh", "Zu_Kick_Left_kung_fu", "TK_Kick_Left_kung_fu", "Zu_punch_Left_kung_fu",
      "TK_punch_Left_kung_fu", "Punch", "Punch_Wobble_toy", "Zumpo_Dizzy_Effect", "TK_Dizzy_Effect", "Zumpo_Jump",
      "TK_Jump"}},
    {"piano", {"BgPianoSound1", "BgPianoSound2", "PianoActivity"}},
};

// Works in two steps: ClipsOf turns a requested name into clip names through the bank's own
// tables, and ExpectHeard loads each of them from the bundle. Played reads the bank's playedLog,
// which grows over a whole test, so an exact count needs a log cleared beforehand.
class GardenSounds : public testsupport::GardenFixture {
  protected:
    void SetUp() override {
        GardenFixture::SetUp();
        // A failed ASSERT in the base SetUp leaves only that function, so without this check the
        // set-up would go on with a garden that was not built.
        if (HasFatalFailure())
            return;
        bank = AudioControlNewCC::Instance.get();
        ASSERT_TRUE(bank);
        bank->modeBundle = bundle;  // the room hub's bundle in the game
    }
    // The clips a key or list name plays ("" clips for a name the bank does not know).
    std::vector<std::string> ClipsOf(const std::string& name) const {
        // Lists are searched before keys, so a name found in both tables resolves to its list, and
        // all clips of the list are returned, not just the one a single request would play.
        if (auto list = bank->randomLists.find(name); list != bank->randomLists.end())
            return list->second.clips;
        const auto& keys = SoundKeys();
        auto key = keys.find(name);
        // An unknown name gives one empty clip instead of an empty vector. The callers loop over
        // the result, and an empty vector would let a misspelt name pass without a single check.
        if (key == keys.end())
            return {""};
        std::vector<std::string> clips{key->second.clip};
        // A key may chain a second clip; an empty "then" means that it plays one clip only. Adding
        // the empty string here would make ExpectHeard report a valid key as unknown.
        if (!key->second.then.empty())
            clips.push_back(key->second.then);
        return clips;
    }
    // A clip of the garden bundle: there, mono and short (the longest are the dance tune and the engine loop).
    void ExpectHeard(const std::string& clip) const {
        SCOPED_TRACE(clip);
        // The empty clip is caught before loading so that the message blames the name and not the
        // bundle. An ASSERT here ends only this helper, so the caller's loop still checks the
        // names that follow.
        ASSERT_FALSE(clip.empty()) << "the name is no key of the sound bank";
        auto heard = bank->LoadAudioFromAssetBundle(clip);
        ASSERT_TRUE(heard) << "no \"Sounds/" << clip << ".ogg\" in the garden bundle";
        EXPECT_EQ(heard->channels(), 1);
        // The lower bound catches a clip that loads but holds next to nothing; with the upper
        // bound a clip must last more than 0.03 s and less than 6 s.
        EXPECT_GT(heard->length(), 0.03);
        EXPECT_LT(heard->length(), 6.0);
    }
    int Played(const std::string& clip) const {
        // Compares whole names, so "Blink " with its trailing space would not count as "Blink",
        // and numbered variants of a clip are not added together.
        return static_cast<int>(std::count(bank->playedLog.begin(), bank->playedLog.end(), clip));
    }

    AudioControlNewCC* bank = nullptr;
};

TEST_F(GardenSounds, EveryNameTheToysAskForPlaysAClipOfTheGardenBundle) {
    // The traces nest as toy, name and clip, so a failure tells which toy asked for the sound and
    // not just which clip is at fault.
    for (const auto& [toy, names] : kToySounds) {
        SCOPED_TRACE(toy);
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            for (const std::string& clip : ClipsOf(name))
                ExpectHeard(clip);
        }
    }
}

TEST_F(GardenSounds, EveryKeyOfTheBankHasItsClip) {
    for (const auto& [key, rule] : SoundKeys()) {
        SCOPED_TRACE(key);
        if (key == "Play_Audio")
            continue;  // the one key that plays nothing
        for (const std::string& clip : ClipsOf(key))
            ExpectHeard(clip);
    }
    // Lists get a loop of their own because a list whose name is not also a key is never reached
    // by the loop over SoundKeys.
    for (const auto& [name, list] : bank->randomLists) {
        SCOPED_TRACE(name);
        // An empty list would slip through the loop below with nothing checked, so it has to fail
        // here.
        ASSERT_FALSE(list.clips.empty());
        for (const std::string& clip : list.clips)
            ExpectHeard(clip);
    }
}

TEST_F(GardenSounds, TheBalloonStandIsHeardAsTheCharacterLooksPinsAndCheers) {
    auto* stand = Content("BalloonStandParent/BallonStand")->GetComponent<BallonActivity>();
    SpawnPartilcleControl* effects = SpawnPartilcleControl::Instance.get();
    ASSERT_TRUE(stand && effects);
    const std::string pop = "Toy_Garden/Pop balloons/";
    for (CharacterDragControl* c : {zumpo, tiko}) {
        SCOPED_TRACE(c->gameObject().name());
        const bool isTiko = c == tiko;
        auto playing = [&] { return c->CharcterSkeleton()->AnimationName(); };
        auto named = [&](const std::string& a) { return GetActivityWithPrefix(c->characterName(), pop + a); };
        // Both characters use the same stand in turn. Its collider must be on again after Zumpo's
        // pass before Tiko's pass can begin.
        ASSERT_TRUE(RunUntil([&] { return stand->GetComponent<engine::BoxCollider2D>()->enabled(); }, 0.2));
        engine::LogCapture log;
        // Cleared for each character and before EnterState, so that the exact counts below hold
        // only what this pass played, including anything played on entry.
        bank->playedLog.clear();
        stand->EnterState(*c);
        // Looking up at the balloons: a blink, then the "ohh".
        ASSERT_TRUE(RunUntil([&] { return playing() == named("Zu_Look_To_Balloon"); }));
        // Counts cannot be negative, so a sum of 0 proves that neither sound has been played yet.
        EXPECT_EQ(Played("Blink") + Played(isTiko ? "TK_Ohh2" : "Ohh2"), 0) << "not before the look";
        // The change of animation closes the look: whatever belongs to it must be in the log by
        // now, and whatever belongs to the pin must not.
        ASSERT_TRUE(RunUntil([&] { return playing() == named("Zu_Pinout_&_Pop_Balloon"); }));
        EXPECT_EQ(Played("Blink"), 1);
        EXPECT_EQ(Played(isTiko ? "TK_Ohh2" : "Ohh2"), 1);
        EXPECT_EQ(Played("Pin_Power_Apper"), 0) << "the pin comes out with the next move";
        // The pin twinkles out and touches the first balloon, which pops, with a giggle; then the cheer.
        auto at = [&](const std::string& clip) {
            // Finds the first log entry that starts with the given text and returns its index, or
            // -1 when there is none. Matching the start lets "Balloon_pop" find a clip with a
            // suffix, yet not the giggle, which only ends in that text.
            auto it = std::find_if(bank->playedLog.begin(), bank->playedLog.end(),
                                   [&](const std::string& played) { return played.rfind(clip, 0) == 0; });
            return it == bank->playedLog.end() ? -1 : static_cast<int>(it - bank->playedLog.begin());
        };
        ASSERT_TRUE(RunUntil([&] { return at("Balloon_pop") >= 0; })) << "the first balloon pops";
        EXPECT_EQ(playing(), named("Zu_Pinout_&_Pop_Balloon"));
        // Needed besides the order checks: with no pin sound its index would be -1, and a touch
        // sound at index 0 would still pass as later.
        EXPECT_GE(at("Pin_Power_Apper"), 0);
        // The log holds clip names, not the keys the toys ask with: the key is
        // "Pin_power_touch_Object", the clip "Pin power touch Object". The giggle's key and clip
        // differ by a space in the same way.
        EXPECT_GT(at("Pin power touch Object"), at("Pin_Power_Apper"));
        EXPECT_GT(at("Balloon_pop"), at("Pin power touch Object")) << "the pin touches, then the pop";
        ASSERT_TRUE(RunUntil([&] { return playing() == named("Zu_Popping_Pointing_To_Idle"); }));
        EXPECT_GT(at(isTiko ? "TK_Hehehehehe _Balloon_pop" : "Hehehehehe _Balloon_pop"), at("Balloon_pop"));
        EXPECT_EQ(Played(isTiko ? "TK_Yahhhh1" : "Yahhhh1"), 1) << "the cheer while pointing";
        // Each of the three is already known to have played at least once, so a total of 3 leaves
        // room for exactly one of each.
        EXPECT_EQ(Played("Pin_Power_Apper") + Played("Pin power touch Object") + Played("Blink"), 3) << "once each";
        // The balloons are clicked through the effects controller, as a child's taps would do,
        // before the wait for the character to come back to idle.
        for (auto& balloon : effects->Ballons)
            effects->OnBallonButtonClicked(balloon.get());
        ASSERT_TRUE(RunUntil([&] { return c->CurrentStatus() == Status::Idle; }));
        // playedLog also records requests whose clip could not be loaded, so the counts above do
        // not prove that anything was audible. The two log texts cover that: one for an absent
        // clip, one for an unknown key.
        EXPECT_FALSE(log.Contains("Audio clip is null")) << "every sound of the act was found";
        EXPECT_FALSE(log.Contains("default|"));
    }
}

TEST_F(GardenSounds, AMissingClipOrUnknownKeyIsLoggedOnceAndNothingElseHappens) {
    // The replacement bundle holds no sounds while the bank keeps its keys. That separates the two
    // cases: "Blink" is a known key without a clip, "Blink " is no key at all.
    bank->modeBundle = testsupport::MakeBundle("zumpogarden", {{"readme.txt", {'h', 'i'}}});
    engine::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        AudioControlNewCC::Play("Blink");
        AudioControlNewCC::Play("Blink ");  // a trailing space is another key
    }
    runtime->RunFor(0.2);
    // Both fragments must be in the same line. The quotes around the name matter: the text "Blink"
    // with its closing quote does not occur in a line that quotes "Blink " with the space. The
    // lines are held in a local so that both iterators belong to one vector.
    auto count = [&](const std::string& a, const std::string& b) {
        const auto lines = log.lines();
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(a) != std::string::npos && l.find(b) != std::string::npos;
        });
    };
    EXPECT_EQ(count("Audio clip is null", "\"Blink\""), 1) << "once, naming the clip";
    EXPECT_EQ(count("default|", "\"Blink \""), 1);
    EXPECT_EQ(Played("Blink"), 3) << "each request still goes to the bank";
}

// The loop a source plays, "" when none.
std::string Looping(const engine::AudioSource* source) {
    // The source and its clip are tested before the name is read, so a character without a source
    // or a source without a clip gives "". A one-shot sound and a stopped loop give "" as well.
    return source && source->loop() && source->isPlaying() && source->clip() ? source->clip()->name() : "";
}

TEST_F(GardenSounds, AToyThatEndsStopsItsOwnLoopsOnlyAndTheBackgroundPlaysOn) {
    auto* zumpoSource = zumpo->gameObject().GetComponent<engine::AudioSource>();
    auto* tikoSource = tiko->gameObject().GetComponent<engine::AudioSource>();
    ASSERT_TRUE(zumpoSource);
    ASSERT_TRUE(tikoSource);
    bank->StartBackgroundAudioClip();
    ASSERT_TRUE(bank->BgAudioSource) << "the garden's background track has its source";
    auto* horse = Content("Horse")->GetComponent<HorseActivity>();
    auto* car = Content("Car")->GetComponent<CarActivity>();
    ASSERT_TRUE(horse && car);
    // Tiko rides the horse while Zumpo drives; the engine, asked for both sources, leaves Tiko's horse loop be.
    horse->EnterState(*tiko);
    ZumpoDragControl::IsZumpoInScreen = TikoDragControl::isTikoInScreen = true;
    car->EnterState(*zumpo);
    // The engine is not expected at the moment of entry, so the test polls for it before it looks
    // at Tiko's source.
    ASSERT_TRUE(RunUntil([&] { return Looping(zumpoSource) == "Car_Engine_loop"; }));
    EXPECT_EQ(Looping(tikoSource), "horse_Loop");
    ASSERT_TRUE(RunUntil([&] { return tiko->CurrentStatus() == Status::Idle; }));
    // The checks after this need the horse to finish first. If the acts' lengths change so that
    // the car ends earlier, the test stops here instead of blaming the loops.
    ASSERT_EQ(zumpo->CurrentStatus(), Status::CarActivity) << "the ride outlasts the horse";
    EXPECT_EQ(Looping(tikoSource), "") << "the horse's end stops its loop";
    EXPECT_EQ(Looping(zumpoSource), "Car_Engine_loop") << "and leaves the car's";
    ASSERT_TRUE(RunUntil([&] { return zumpo->CurrentStatus() == Status::Idle; }));
    EXPECT_EQ(Looping(zumpoSource), "");
    EXPECT_EQ(Looping(bank->BgAudioSource.get()), "Zumpo_Garden_BG_MUSIC") << "the garden's own loop plays on";

    // The engine on both sources for Zumpo's ride: its end stops both; a stop inside the delay stops it early.
    ZumpoDragControl::IsZumpoInScreen = TikoDragControl::isTikoInScreen = true;
    // The bank is driven directly here, without toys. The engine starts at once, on both sources
    // as both characters count as on screen, while the horse loop waits 0.5 s for Tiko's source.
    bank->SetSpicificAudio("Car_Engine_loop", 0, CharacterName::Zumpo);
    bank->SetSpicificAudio("horse_Loop", 0.5f, CharacterName::Tiko);
    runtime->RunFor(0.1);
    EXPECT_EQ(Looping(tikoSource), "Car_Engine_loop");
    AudioControlNewCC::StopAudioloop(CharacterName::Zumpo);
    EXPECT_EQ(Looping(zumpoSource), "");
    EXPECT_EQ(Looping(tikoSource), "") << "the ride's loop stops on every source it plays on";
    // The stop came at 0.1 s; another 0.6 s makes 0.7 s, past the 0.5 s the horse loop was waiting
    // for. Had the stop dropped Tiko's request too, his source would still be silent.
    runtime->RunFor(0.6);
    EXPECT_EQ(Looping(tikoSource), "horse_Loop") << "Zumpo's stop leaves Tiko's waiting loop";
    bank->SetSpicificAudio("Car_Engine_loop", 1.5f, CharacterName::Zumpo);
    // The engine is due at 1.5 s and is stopped at 0.5 s. Running 1.5 s more reaches 2.0 s, so a
    // start that was not cancelled would have shown itself.
    runtime->RunFor(0.5);
    AudioControlNewCC::StopAudioloop(CharacterName::Zumpo);
    runtime->RunFor(1.5);
    EXPECT_EQ(Looping(zumpoSource), "") << "a ride ended within its engine's delay leaves no engine running";
    EXPECT_EQ(Looping(tikoSource), "horse_Loop");
}

// The child's switches: sound off leaves the garden silent, the background track needs music on.
TEST_F(GardenSounds, TheSoundAndMusicSwitchesAreHeeded) {
    auto& object = engine::GameObject::Create("AudioManager");
    auto& audio = object.AddComponent<AudioManager>();
    // The bank reads the switches through this static instance, so the test has to publish its own
    // manager before the first request.
    AudioManager::Instance = &audio;
    auto* zumpoSource = zumpo->gameObject().GetComponent<engine::AudioSource>();
    ASSERT_TRUE(zumpoSource);
    // All four combinations, so that each switch is seen with the other both on and off. With
    // sound off and music on, the character is silent while the background track plays.
    const struct { bool sound, music; } rows[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "sound " << row.sound << " music " << row.music);
        audio.SoundStatus = row.sound;
        audio.MusicStatus = row.music;
        // Both sources are silenced first, since a row must not inherit sound from the one before:
        // the second row starts the background track, and the third expects it to be off.
        zumpoSource->Stop();
        bank->StopBgAudioloop();
        bank->SetSpicificAudio("Zumpo_Jump", 0, CharacterName::Zumpo);
        bank->StartBackgroundAudioClip();
        runtime->RunFor(0.05);
        EXPECT_EQ(zumpoSource->isPlaying(), row.sound);
        ASSERT_TRUE(bank->BgAudioSource);
        EXPECT_EQ(bank->BgAudioSource->isPlaying(), row.music);
    }
    // The static instance outlives this test, so the pointer is taken back before the garden that
    // owns the manager is gone.
    AudioManager::Instance = nullptr;
}

}  // namespace
