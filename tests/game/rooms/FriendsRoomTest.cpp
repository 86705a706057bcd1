// The friends room: arrival times, the introduction's variants, the dances in turn and what they lock, taps during
// the introduction, closing with Wombo still outside, the friends' completion and event tables, and the skeletons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/skeletal/SkeletonAnimation.h"
#include "engine/skeletal/SkeletonJson.h"
#include "engine/ui/Button.h"
#include "game/core/input/InputController.h"
#include "game/core/keyboard/ExplicitKeyboardNavigation.h"
#include "game/rooms/FreindsRoomAnimations.h"
#include "game/rooms/FriendsRoomToys.h"
#include "game/rooms/RoomKeyboard.h"
#include "game/rooms/ZumpoRoomAnimations.h"
#include "game/rooms/ZumpoRoomCharacterAnimations.h"
#include "support/TestRuntime.h"

namespace {

using engine::GameObject;

// A one-bone skeleton whose animations have the given lengths.
std::shared_ptr<engine::SkeletonData> TestSkeleton(const std::vector<std::pair<std::string, float>>& animations) {
    // The animations carry a name and a length but no movement, which is enough for everything
    // tested here: what plays, when it starts and when it completes.
    auto data = std::make_shared<engine::SkeletonData>();
    data->name = "test";
    data->bones.push_back(engine::BoneData{0, "root"});
    data->skins.push_back(engine::Skin{"default"});
    for (const auto& [name, length] : animations) {
        engine::Animation animation;
        animation.name = name;
        animation.duration = length;
        data->animations.push_back(std::move(animation));
    }
    return data;
}

// The lengths are part of the tests: lines last 3 s, the idle and the dance announcement 1 s, each
// dance part 0.5 s, and the expected times below are sums of these. Without the last parts, a
// dance reaches names that the lead's skeleton does not have.
std::vector<std::pair<std::string, float>> LeadAnimations(bool withLastParts) {
    std::vector<std::pair<std::string, float>> out = {{"Room_Game/Zu_N_Idle", 1.0f},
                                                      {"Room_Game/Friends/Zu_N_Hey Friends Lets dance", 1.0f},
                                                      {"Common/Happy_Walk/Zu_Happy_Walk_Left_R", 0.5f}};
    for (const char* line :
         {"Room_Game/Friends/Zu_N_Lets meet my amazing friends", "Room_Game/Friends/Zu_N_Heres Miri She always",
          "Room_Game/Friends/Zu_N_This is my Friend Tiko She",
          "Room_Game/Friends/Zu_N_This is.. wait where did Wombo go", "Room_Game/Friends/Zu_N_This is Wombo Hes always",
          "Room_Game/Friends/Zu_N_They are my best friends, just_L", "Room_Game/N/Zu_N_This is Tiko the Rabbit",
          "Room_Game/N/Zu_N_This is Mirri the Cat", "Room_Game/N/Zu_N_This is Wombo the Bear",
          "Room_Game/N/Zu_N_My name is Zumpo and we are"})
        out.emplace_back(line, 3.0f);
    // The part names come from the room's own table, so a renamed part stays in step here; whether
    // the real skeletons have it is checked by the content test further down.
    for (int number : {1, 2, 3})
        for (const std::string& part : FreindsRoomAnimations::DanceParts(number))
            if (withLastParts || part.back() != 'R')
                out.emplace_back(part, 0.5f);
    return out;
}

// The entry animation's 0.3 s is what the closing test waits out. The dance parts are missing on
// purpose of size only: the friends' skeletons here need no more than their idles, lines and
// Wombo's entrance.
std::vector<std::pair<std::string, float>> FriendAnimations() {
    return {{"Idle", 2.4f},
            {"Idle_EB", 2.4f},
            {"Room_Game/TK_N_Im Tiko Dancing makes", 2.0f},
            {"Room_Game/Mi_Heres Miri She always", 2.0f},
            {"Room_Game/TK_N_This is my Friend Tiko She", 2.0f},
            {"Room_Game/TK_N_This is.. wait where did Wombo go", 2.0f},
            {"Room_Game/TK_N_This is Wombo Hes always", 2.0f},
            {"Room_Game/W1_N_Entry_Left", 0.3f}};
}

// Plain pointers into the scene that MakeRoom builds; this struct owns and frees nothing.
struct Room {
    FreindsRoomAnimations* room = nullptr;
    GameObject* lead = nullptr;
    GameObject* tiko = nullptr;
    GameObject* mirri = nullptr;
    GameObject* wombo = nullptr;
    GameObject* panel = nullptr;
    GameObject* train = nullptr;
};

GameObject& Character(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::SkeletonData> data) {
    GameObject& object = GameObject::CreateUI(name, parent);
    object.AddComponent<engine::SkeletonAnimation>().Initialize(std::move(data));
    return object;
}

// The flags reset first are static and outlive a test's runtime, so a value left by an earlier
// test would otherwise decide how this room behaves.
Room MakeRoom(engine::Runtime& runtime, bool leadHasLastParts = true) {
    InputController::_canInput = true;
    ZumpoRoomAnimations::ZumpoState = PresentRoom::ZumpoRoom;
    ZumpoRoomCharacterAnimations::ButtonsClickble = true;
    FreindsRoomAnimations::FriendsIDleCoroutineRunning = false;
    FreindsRoomAnimations::WomboIsOutSideScreen = false;
    Room out;
    GameObject& root = GameObject::CreateUI("FriendsRoom");
    root.SetActive(false);  // as a template does: the fields are set before the room wakes
    // The lead stands outside the room's root, so switching the room off in a test does not switch
    // him off too.
    out.lead = &Character("Zumpo", nullptr, TestSkeleton(LeadAnimations(leadHasLastParts)));
    // The friends are not handed to the room, which has to reach them through its own hierarchy;
    // their names and their parent therefore matter.
    out.tiko = &Character("Tiko", &root.transform(), TestSkeleton(FriendAnimations()));
    out.mirri = &Character("Mirri", &root.transform(), TestSkeleton(FriendAnimations()));
    out.wombo = &Character("Wombo", &root.transform(), TestSkeleton(FriendAnimations()));
    out.panel = &GameObject::CreateUI("FrinedsRoomBottompanel", &root.transform());
    out.train = &GameObject::CreateUI("Train", &root.transform());
    out.room = &root.AddComponent<FreindsRoomAnimations>();
    out.room->FrinedsRoomBottompanel = out.panel;
    out.room->TeddySouds = {"Teddy_1"};
    out.room->ElephentSounds = {"Elephant_1"};
    // A fixed draw takes chance out of the tests. With 0 the introduction is variant B, even with
    // Wombo inside.
    out.room->drawVariant = [] { return 0; };
    root.SetActive(true);
    // The room gets one frame after waking before the lead is assigned, so its start-up is over
    // when a test begins.
    runtime.RunFrames(1);
    out.room->DefaultZumpoSkeleton = out.lead;
    return out;
}

// Gives the name of the animation on track 0, or an empty string when the character has no
// skeleton player or nothing is playing. A comparison then fails with a readable message instead
// of crashing.
std::string Current(GameObject* character) {
    auto* player = character->GetComponent<engine::SkeletonPlayer>();
    engine::TrackEntry* entry = player ? player->state().GetCurrent(0) : nullptr;
    return entry ? entry->animation().name : "";
}

}  // namespace

TEST(FriendsRoom, ArrivalRaisesThePanelAfterTheWalkAndStartsTheIntroductionHalfASecondEarly) {
    testsupport::TestRuntime runtime;
    Room r = MakeRoom(*runtime);
    // The panel starts lowered; the arrival must bring it up to 0.
    EXPECT_FLOAT_EQ(r.panel->rectTransform()->anchoredPosition().y, FreindsRoomAnimations::kPanelDownY);
    ZumpoRoomCharacterAnimations::ButtonsClickble = false;  // the hub closes it when the walk starts
    const double start = engine::Time::timeAsDouble();
    r.room->ClickOnFrindsButton(3.8f);
    EXPECT_TRUE(r.room->ISFriendIntroCoroutineRunning);
    // The introduction is due at 3.8 - 0.5 = 3.3 s. The checks at 3.2 s and 3.4 s bracket that
    // moment.
    runtime->RunFor(3.2);
    EXPECT_NE(Current(r.lead), "Common/Happy_Walk/Zu_Happy_Walk_Left_R");
    runtime->RunFor(0.2);
    EXPECT_EQ(Current(r.lead), "Common/Happy_Walk/Zu_Happy_Walk_Left_R") << "0.5 s before the walk's end";
    ASSERT_TRUE(runtime.RunUntil([&] { return r.room->ISFriendsRoomItemsClickble; }));
    // The room's things answer 1.3 s after the walk's end, 5.1 s after the click.
    EXPECT_NEAR(engine::Time::timeAsDouble() - start, 3.8 + 1.3, 0.05);
    EXPECT_TRUE(ZumpoRoomCharacterAnimations::ButtonsClickble);
    EXPECT_FLOAT_EQ(r.panel->rectTransform()->anchoredPosition().y, 0);

    // Already in the room: a second friends event changes nothing.
    ZumpoRoomAnimations::ZumpoState = PresentRoom::FriendsRoom;
    // Cleared by hand so that a second arrival would show itself by setting the flag again. The 6
    // s wait is longer than the 5.1 s a full arrival takes.
    r.room->ISFriendsRoomItemsClickble = false;
    r.room->ClickOnFrindsButton(3.8f);
    runtime->RunFor(6);
    EXPECT_FALSE(r.room->ISFriendsRoomItemsClickble);
    ZumpoRoomAnimations::ZumpoState = PresentRoom::ZumpoRoom;
}

TEST(FriendsRoom, VariantAOnlyWithWomboInsideAndADrawOfOne) {
    struct Case {
        bool outside;
        int draw;
        bool a;
    };
    // These are all four combinations: Wombo outside rules variant A out whatever the draw, and a
    // draw of 0 rules it out even when he is inside.
    for (Case c : {Case{false, 1, true}, Case{false, 0, false}, Case{true, 1, false}, Case{true, 0, false}})
        EXPECT_EQ(FreindsRoomAnimations::PlaysVariantA(c.outside, c.draw), c.a) << c.outside << " " << c.draw;
}

TEST(FriendsRoom, LeftAloneTheDancesComeHipPenguinJumpHipAt11And20Seconds) {
    testsupport::TestRuntime runtime;
    Room r = MakeRoom(*runtime);
    ZumpoRoomAnimations::ZumpoState = PresentRoom::FriendsRoom;
    std::vector<std::pair<double, std::string>> starts;
    // Two kinds of start are kept, the announcement and the part ending in _P, which tells the
    // dances apart. They alternate, so dance i has its announcement at 2 * i and its part at 2 * i
    // + 1.
    r.lead->GetComponent<engine::SkeletonPlayer>()->state().onStart.Subscribe([&](engine::TrackEntry& entry) {
        const std::string& name = entry.animation().name;
        if (name == "Room_Game/Friends/Zu_N_Hey Friends Lets dance" || name.ends_with("_P"))
            starts.emplace_back(engine::Time::timeAsDouble(), name);
    });
    const double origin = engine::Time::timeAsDouble();
    r.room->ScheduleIdleCall(1.0f);  // as the introduction's end does
    // Eight starts are four dances, enough to see the order come round to the hip move again.
    ASSERT_TRUE(runtime.RunUntil([&] { return starts.size() >= 8; }));
    ASSERT_GE(starts.size(), 8u);
    // The 11 s are the 1 s delay asked for above and a 10 s wait before the dance.
    EXPECT_NEAR(starts[0].first - origin, 11, 0.05) << "the first dance is announced 11 s after the introduction";
    const std::vector<std::string> parts = {"Room_Game/Dance/Dance_HipMove_P",
                                            "Room_Game/Dance/Dance_Legs_Up_Penguin_P", "Room_Game/Dance/Jump_Dance_P",
                                            "Room_Game/Dance/Dance_HipMove_P"};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(starts[2 * i + 1].second, parts[i]);
    // Hip move: announcement 1 s, eight parts of 0.5 s, the closing idle 1 s, then 10 s + 10 s.
    EXPECT_NEAR(starts[2].first - starts[0].first, 1 + 4 + 1 + 20, 0.1);
    // The run stopped at the start of the fourth dance's first listed part, so the flag must still
    // be up.
    EXPECT_TRUE(FreindsRoomAnimations::FriendsIDleCoroutineRunning) << "the fourth dance runs";
    ZumpoRoomAnimations::ZumpoState = PresentRoom::ZumpoRoom;
}

TEST(FriendsRoom, ADanceLocksExitsTapsAndToysAndAlwaysEndsUnlocked) {
    // The second pass leaves out the parts ending in R. A routine that waited for such a part to
    // complete would never finish, and the flag that holds the hub would stay set.
    for (bool leadHasLastParts : {true, false}) {
        testsupport::TestRuntime runtime;
        Room r = MakeRoom(*runtime, leadHasLastParts);
        ZumpoRoomAnimations::ZumpoState = PresentRoom::FriendsRoom;
        // The room's things are opened first, so that the dance is the one reason left for the tap
        // and the toy to be turned down.
        r.room->ISFriendsRoomItemsClickble = true;
        r.room->CallDleAnimation();
        ASSERT_TRUE(runtime.RunUntil([] { return FreindsRoomAnimations::FriendsIDleCoroutineRunning; }));
        EXPECT_FALSE(ZumpoRoomAnimations::HubFree()) << "family, friends, close and garden wait for the dance";
        r.room->OnChacterButtonClick(r.tiko);
        EXPECT_EQ(r.room->TikoCharacterState, CharcterState::Idle) << "a tap on a friend waits";
        r.room->OnToyClick(r.train);
        // An accepted toy closes the input gate, so an open gate shows that the click was ignored.
        EXPECT_TRUE(InputController::_canInput) << "a toy waits";
        ASSERT_TRUE(runtime.RunUntil([] { return !FreindsRoomAnimations::FriendsIDleCoroutineRunning; }))
            << "a lead without the last dance part must not lock the hub (" << leadHasLastParts << ")";
        EXPECT_TRUE(ZumpoRoomAnimations::HubFree());

        // A room that goes away mid-dance unlocks the hub too.
        r.room->CallDleAnimation();
        // A dance begins about 10 s after this call and runs for several seconds, so 11.5 s falls
        // inside it; the next line makes sure of that.
        runtime->RunFor(11.5);
        ASSERT_TRUE(FreindsRoomAnimations::FriendsIDleCoroutineRunning);
        // Switching the room off ends its routines before they reach their own clean-up. The flag
        // is static and would outlive them, so the room has to clear it when it is disabled.
        r.room->gameObject().SetActive(false);
        EXPECT_FALSE(FreindsRoomAnimations::FriendsIDleCoroutineRunning);
        ZumpoRoomAnimations::ZumpoState = PresentRoom::ZumpoRoom;
    }
}

TEST(FriendsRoom, AToyDuringTheIntroductionAnimatesAndTheIntroductionGoesOn) {
    testsupport::TestRuntime runtime;
    Room r = MakeRoom(*runtime);
    // The state's name must be the one in the toy table, because the click plays the toy's state
    // by that name.
    auto controller = std::make_shared<engine::AnimatorController>("Train");
    controller->AddState("Still");
    controller->AddState("Train");
    auto& animator = r.train->AddComponent<engine::Animator>(controller);
    r.train->AddComponent<engine::Button>();
    // With a walk of 0.6 s the introduction starts after 0.1 s, and its first line lasts 3 s, so
    // it is still running at the 1 s mark.
    r.room->ClickOnFrindsButton(0.6f);
    runtime->RunFor(1.0);
    ASSERT_TRUE(r.room->ISFriendIntroCoroutineRunning);
    // The arrival would open the room's things only at 0.6 + 1.3 = 1.9 s, so the test opens them
    // early.
    r.room->ISFriendsRoomItemsClickble = true;
    r.room->OnToyClick(r.train);
    // The animator needs a frame to move into the state it was told to play.
    runtime->RunFrames(1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Train"));
    EXPECT_TRUE(r.room->ISFriendIntroCoroutineRunning);
    // A toy normally leads back to waiting for the next idle dance; during the introduction that
    // would start a second routine beside it.
    EXPECT_FALSE(r.room->IsIDleCoroutineIsWaiting) << "the idle routine is not re-armed";
    // The toy closed the static gate, and the test ends before its time is up.
    InputController::_canInput = true;
}

TEST(FriendsRoom, ClosingDuringVariantBWithWomboOutsideBringsHimIn) {
    testsupport::TestRuntime runtime;
    Room r = MakeRoom(*runtime);
    // This puts Wombo at his outside position and also settles the variant, since variant A needs
    // him inside.
    r.room->SetWomboStatus(true);
    EXPECT_FLOAT_EQ(r.wombo->rectTransform()->anchoredPosition().x, FreindsRoomAnimations::kWomboOutsideX);
    r.room->ClickOnFrindsButton(0.6f);
    // Two seconds in, the introduction is still at its opening line and has not fetched Wombo yet.
    runtime->RunFor(2.0);
    ZumpoRoomAnimations::ZumpoState = PresentRoom::FriendsRoom;
    r.room->CloseButtonPressed();
    EXPECT_FALSE(r.room->ISFriendIntroCoroutineRunning);
    // The entry animation lasts 0.3 s; the small margin lets the move finish before the position
    // is compared.
    runtime->RunFor(0.35);
    EXPECT_FLOAT_EQ(r.wombo->rectTransform()->anchoredPosition().x, FreindsRoomAnimations::WombomovingPosition);
    ZumpoRoomAnimations::ZumpoState = PresentRoom::ZumpoRoom;
}

TEST(FriendsRoom, ALayoutChangeNeverMovesWomboWhileHeIsOutside) {
    // LayoutFor only looks values up, so these checks need no running room.
    EXPECT_FLOAT_EQ(FreindsRoomAnimations::LayoutFor(ScreenType::Tall).womboX, 290);
    EXPECT_FLOAT_EQ(FreindsRoomAnimations::LayoutFor(ScreenType::Normal).scale, 0.8f);
    EXPECT_FLOAT_EQ(FreindsRoomAnimations::LayoutFor(ScreenType::ExtraWide).scale, 1.0f);
    testsupport::TestRuntime runtime;
    Room r = MakeRoom(*runtime);
    r.room->SetWomboStatus(true);
    // The tall layout's 290 must not reach Wombo while he is outside, or he would appear in the
    // room before his entrance. Once his status says inside, the next layout places him, here at
    // 350.
    r.room->ApplyLayout(ScreenType::Tall);
    EXPECT_FLOAT_EQ(r.wombo->rectTransform()->anchoredPosition().x, FreindsRoomAnimations::kWomboOutsideX);
    r.room->SetWomboStatus(false);
    r.room->ApplyLayout(ScreenType::Wide);
    EXPECT_FLOAT_EQ(r.wombo->rectTransform()->anchoredPosition().x, 350);
    EXPECT_FLOAT_EQ(r.tiko->transform().localScale().x, 1.0f);
}

TEST(FriendsRoom, AFriendLeavesItsSelfIntroductionOnlyWithItsOwnLine) {
    testsupport::TestRuntime runtime;
    Room r = MakeRoom(*runtime);
    // State and completions are fed in directly, so the table is tested without waiting for any
    // animation to run out.
    r.room->TikoCharacterState = CharcterState::SelfIntro;
    // This line belongs to the introduction, not to his own presentation, so its end must not
    // return him to idle.
    r.room->OnFriendComplete(r.tiko, "Room_Game/TK_N_This is Wombo Hes always");
    EXPECT_EQ(r.room->TikoCharacterState, CharcterState::SelfIntro);
    r.room->OnFriendComplete(r.tiko, "Room_Game/TK_N_Im Tiko Dancing makes");
    EXPECT_EQ(r.room->TikoCharacterState, CharcterState::Idle);
    EXPECT_EQ(Current(r.tiko), "Idle");

    // Introduction: the "where did Wombo go" line leads on to "always", which ends in the idle.
    r.room->TikoCharacterState = CharcterState::Intro;
    r.room->OnFriendComplete(r.tiko, "Room_Game/TK_N_This is.. wait where did Wombo go");
    EXPECT_EQ(Current(r.tiko), "Room_Game/TK_N_This is Wombo Hes always");
    EXPECT_EQ(r.room->TikoCharacterState, CharcterState::Intro);
    r.room->OnFriendComplete(r.tiko, "Room_Game/TK_N_This is Wombo Hes always");
    EXPECT_EQ(r.room->TikoCharacterState, CharcterState::Idle);

    // Idle: two more idles, then the blink idle, and round.
    std::vector<std::string> plays;
    // Each round reports the end of whatever is playing now. The idle begun by the last line is
    // already the first, so two plain idles follow before Idle_EB, and then the count starts
    // again.
    for (int i = 0; i < 4; ++i) {
        r.room->OnFriendComplete(r.tiko, Current(r.tiko));
        plays.push_back(Current(r.tiko));
    }
    EXPECT_EQ(plays, (std::vector<std::string>{"Idle", "Idle", "Idle_EB", "Idle"}));
}

TEST(FriendsRoom, EventsPlayTheirClipOnlyInTheirAnimation) {
    // An empty clip means the event stays silent. Wombo_Hello sounds in Front_Hi but not in
    // W1_N_Laugh, so the event's name alone does not decide. Event and clip can also differ, as in
    // "N2/W1_Tease" and "W1_Tease".
    struct Case {
        const char* who;
        const char* current;
        const char* event;
        const char* clip;
    };
    for (Case c :
         {Case{"Wombo", "N2/W1_Tease", "N2/W1_Tease", "W1_Tease"},
          Case{"Wombo", "Front_Hi", "Wombo_Hello", "Wombo_Hello"}, Case{"Wombo", "W1_N_Laugh", "Wombo_Hello", ""},
          Case{"Mirri", "Room_Game/Mi_This is.. wait where did Wombo go", "Mirri_laugh1", "Mirri_laugh1"},
          Case{"Mirri", "N2/Mi_Tease01_Loop", "N2/Mi_Tease01", "Mi_Tease01"},
          Case{"Tiko", "Room_Game/N/TK_N_This is Tiko the Rabbit", "Tiko_hi", "Tiko_hi"},
          Case{"Tiko", "Front_Hi", "Hey", ""}})
        EXPECT_EQ(FreindsRoomAnimations::EventClip(c.who, c.current, c.event), c.clip) << c.who << " " << c.event;
}

TEST(FriendsRoom, ToysHoldTheGateAndComeBackAsTheirTableSays) {
    // The gate is how long input stays closed. The last number is the delay before idling resumes
    // for a clip of 2 s: the train waits just the clip's length, the others 2 s more.
    struct Case {
        const char* object;
        const char* state;
        float gate;
        float idleWithTwoSecondClip;
    };
    for (Case c : {Case{"ToyChair", "Toy chair", 1, 4}, Case{"Car", "Car", 1.5f, 4},
                   Case{"Aquarium", "Fish_jump", 1.2f, 4}, Case{"Train", "Train", 2, 2}}) {
        const game::rooms::FriendsToy* toy = game::rooms::FindFriendsToy(c.object);
        // The lookup gives null for an unknown name, so the test must stop here before reading
        // through the pointer.
        ASSERT_NE(toy, nullptr) << c.object;
        EXPECT_STREQ(toy->state, c.state);
        EXPECT_FLOAT_EQ(toy->gate, c.gate);
        EXPECT_FLOAT_EQ(game::rooms::ToyIdleDelay(*toy, 2), c.idleWithTwoSecondClip) << c.object;
    }
    EXPECT_EQ(game::rooms::FindFriendsToy("Sofa"), nullptr);
}

// The other tests play made-up skeletons whose names are written to fit, so a misspelt name would
// pass there. This one reads the real content files.
TEST(FriendsRoom, TheSkeletonsCarryEveryAnimationAndEventTheRoomPlays) {
    const std::string folder = std::string(COLOURING_CONTENT) + "/zumporoomrewamp/Skeletons/";
    // All four characters dance, so the parts of the three dances are required of each sheet as
    // well as its own list.
    std::vector<std::string> danceParts;
    for (int number : {1, 2, 3})
        for (const std::string& part : FreindsRoomAnimations::DanceParts(number))
            danceParts.push_back(part);
    struct Sheet {
        const char* name;
        std::vector<std::string> animations;
        std::vector<std::string> events;
    };
    // Names are matched to the letter, including odd dots, commas and endings such as "_L";
    // correcting one here without the content breaks the match.
    const std::vector<Sheet> sheets = {
        {"Tiko",
         {"Idle", "Idle_EB", "Room_Game/N/TK_N_This is Tiko the Rabbit", "Room_Game/N/TK_N_My name is Zumpo and we are",
          "Room_Game/TK_N_This is.. wait where did Wombo go", "Room_Game/TK_N_This is Wombo Hes always",
          "Room_Game/TK_N_This is my Friend Tiko She", "Room_Game/TK_N_Im Tiko Dancing makes"},
         {"Tiko_Yaaaa", "Tiko_Blink", "Tiko_hi", "Tiko_Ummmmm", "Tiko_Ohh_1", "Tiko_Laugh_1"}},
        {"Mirri",
         {"Idle", "Idle_EB", "Room_Game/N/Mi_This is Mirri the Cat", "Room_Game/N/Mi_My name is Zumpo and we are",
          "Room_Game/Mi_This is.. wait where did Wombo go", "Room_Game/Mi_This is Wombo Hes always",
          "Room_Game/Mi_Heres Miri She always", "Room_Game/Mi_Im Miri I love dressing up and"},
         {"Hi_Mirri", "Mirri_Blink", "Mirri_Ohh", "Mirri_laugh1"}},
        {"Wombo",
         {"Idle", "Idle_EB", "Room_Game/N/W1_N_This is Wombo the Bear", "Room_Game/N/W1_N_My name is Zumpo and we are",
          "Room_Game/W1_N_This is.. wait where did Wombo go", "Room_Game/W1_N_This is Wombo Hes always",
          "Room_Game/W1_N_Im Wombo Ready to laugh and", "Room_Game/W1_N_Entry_Left", "N2/W1_Tease_P", "N2/W1_Tease",
          "N2/W1_Tease_R"},
         {"Wombo_Hello", "Wombo_Blink", "Wombo_Whoohhh", "Wombo_Laugh_1", "Wombo_Laugh_2", "N2/W1_Tease"}},
        {"Zumpo",
         {"Room_Game/Zu_N_Idle", "Common/Happy_Walk/Zu_Happy_Walk_Left_R", "Room_Game/N/Zu_N_This is Tiko the Rabbit",
          "Room_Game/N/Zu_N_This is Mirri the Cat", "Room_Game/N/Zu_N_This is Wombo the Bear",
          "Room_Game/N/Zu_N_My name is Zumpo and we are", "Room_Game/Friends/Zu_N_Lets meet my amazing friends",
          "Room_Game/Friends/Zu_N_Heres Miri She always", "Room_Game/Friends/Zu_N_This is my Friend Tiko She",
          "Room_Game/Friends/Zu_N_This is.. wait where did Wombo go", "Room_Game/Friends/Zu_N_This is Wombo Hes always",
          "Room_Game/Friends/Zu_N_They are my best friends, just_L", "Room_Game/Friends/Zu_N_Hey Friends Lets dance",
          "Room_Game/Friends/Zu_N_That was a fun day at the beach"},
         {}},
    };
    for (const Sheet& sheet : sheets) {
        // Each sheet sits in a folder of its own name. One that cannot be read stops the test,
        // since nothing in it could be looked up.
        auto data = engine::SkeletonJson::ReadFile(folder + sheet.name + "/" + sheet.name + ".json");
        ASSERT_TRUE(data) << sheet.name << ": " << data.error();
        std::vector<std::string> wanted = sheet.animations;
        wanted.insert(wanted.end(), danceParts.begin(), danceParts.end());
        for (const std::string& name : wanted)
            EXPECT_NE((*data)->FindAnimation(name), nullptr) << sheet.name << " lacks " << name;
        for (const std::string& name : sheet.events)
            EXPECT_NE((*data)->FindEvent(name), nullptr) << sheet.name << " lacks the event " << name;
    }
}

TEST(FriendsRoom, TheKeysMoveAmongTheShownRoomsActiveButtonsAndTheBackButton) {
    testsupport::TestRuntime runtime;
    GameObject& screen = GameObject::CreateUI("ZumpoRoomRewamp");
    GameObject& friends = GameObject::CreateUI("FriendsRoom", &screen.transform());
    GameObject& family = GameObject::CreateUI("FamilyRoom", &screen.transform());
    for (const char* name : {"Tiko", "Mirri", "Train"})
        GameObject::CreateUI(name, &friends.transform()).AddComponent<engine::Button>();
    GameObject& hidden = GameObject::CreateUI("Pot Rabbit", &friends.transform());
    hidden.AddComponent<engine::Button>();
    // An inactive button must not be counted, or the keys could move to something that is not
    // shown.
    hidden.SetActive(false);
    GameObject::CreateUI("Father", &family.transform()).AddComponent<engine::Button>();
    GameObject& back = GameObject::CreateUI("BackButton", &screen.transform());
    back.AddComponent<engine::Button>();
    // Tiko, Mirri, Train and the back button make 4. The hidden button is skipped, and Father
    // belongs to a room that was not passed in.
    EXPECT_EQ(game::rooms::FocusRoom(screen, {&friends, &back}), 4)
        << "three shown buttons of the room and the way back";
    // The test never adds this component, so FocusRoom has to put it on the screen itself.
    auto* navigator = screen.GetComponent<ExplicitKeyboardNavigation>();
    ASSERT_NE(navigator, nullptr);
    EXPECT_TRUE(navigator->IsListLoaded);
    // The order follows the hierarchy, so the first child created is first in the list.
    EXPECT_EQ(navigator->lstOfDefaultSelectables.front().HighLightParent->name(), "Tiko");
    // Father and the back button make 2; a list that was added to would have kept the friends as
    // well.
    EXPECT_EQ(game::rooms::FocusRoom(screen, {&family, &back}), 2) << "another room replaces the list";
}
