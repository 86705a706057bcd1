// The older room's figure Zumpo_CC: its idle table with the greetings, the kangaroo loop's ball sounds, side hops,
// the peekaboo with one pair, the jump and brush routines on a test skeleton, the garden download's outcomes, and
// the built-in skeleton's names.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/platform/Preferences.h"
#include "engine/skeletal/SkeletonAnimation.h"
#include "engine/skeletal/SkeletonJson.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/AssetInfo.h"
#include "game/core/input/InputController.h"
#include "game/core/preferences/PreferenceKeys.h"
#include "game/rooms/older/ZumpoFigure.h"
#include "game/rooms/older/Zumpo_Room.h"
#include "support/TestRuntime.h"

namespace {

using engine::GameObject;

// Both MakeFigure and the built-in skeleton's test walk this one list, so a name added here must
// also exist in ZumpoCC.json. The list is a function static, built on the first call, so the
// returned reference stays valid between tests.
const std::vector<std::string>& RoutineAnimations() {
    static const std::vector<std::string> names = {"Intro/Idle",
                                                   "Intro/Idle_EB",
                                                   "Intro/Zumpo_Room_Touch/Zu_Hi_I'm_Zumpo",
                                                   "Intro/Zumpo_Room_Touch/Zu_Wondering",
                                                   "Intro/Zumpo_Room_Touch/Zu_Hi",
                                                   "Intro/Zumpo_Room_Touch/Touch_Tummy1",
                                                   "Intro/How about we both jump together",
                                                   "Intro/Zu_Lets_Jump",
                                                   "Intro/Zu_Jump_Jump_Jump_Kangaroo_P",
                                                   "Intro/Zu_Jump_Jump_Jump_Kangaroo_Loop",
                                                   "Intro/Zu_Jump_Jump_Jump_Kangaroo_R",
                                                   "Intro/Hey friend check out my teeth I brush",
                                                   "Intro/Zu_EEE",
                                                   "Intro/Zu_Peekaboo",
                                                   "Intro/Zu_Release_Balloon",
                                                   "Intro/Zu_Release_Balloon_Laugh",
                                                   "Intro/Zu_Woow_Pop_Bubble",
                                                   "Intro/Zu_Look_Bubble",
                                                   "Intro/Zu_Say_Hello_Family",
                                                   "Intro/Zu_Lets_Meet_My_Friends"};
    return names;
}

// The figure on a one-bone skeleton whose animations last half a second each.
struct Figure {
    // Plain pointers to things MakeFigure creates through the engine. Nothing here frees them, and
    // a test uses them only while its own TestRuntime lives.
    MainScreen_Zumpo* owner = nullptr;
    ManageZumpoParent* controller = nullptr;
    GameObject* object = nullptr;
};

// Puts the skeleton data together first, then the menu, since the figure is made as a child of the
// menu's transform. Each test constructs its TestRuntime before calling this.
Figure MakeFigure() {
    auto data = std::make_shared<engine::SkeletonData>();
    data->name = "test";
    data->bones.push_back(engine::BoneData{0, "root"});
    data->skins.push_back(engine::Skin{"default"});
    for (const std::string& name : RoutineAnimations()) {
        engine::Animation animation;
        animation.name = name;
        animation.duration = 0.5f;
        data->animations.push_back(std::move(animation));
    }
    Figure out;
    GameObject& menu = GameObject::CreateUI("Menu");
    out.owner = &menu.AddComponent<MainScreen_Zumpo>();
    GameObject& figure = GameObject::CreateUI("Zumpo_CC", &menu.transform());
    // The figure stays inactive until its skeleton player is initialised, its controller added and
    // the owner's _ZumpoMain set. Switching it on last means nothing that runs on activation meets
    // a half-built figure.
    figure.SetActive(false);
    figure.AddComponent<engine::SkeletonAnimation>().Initialize(data);
    out.controller = &figure.AddComponent<ManageZumpoParent>();
    out.owner->_ZumpoMain = &figure;
    figure.SetActive(true);
    out.object = &figure;
    return out;
}

// Gives the name playing on track 0, or an empty string when there is no player or the track is
// empty. Polling lambdas can therefore call it at any moment, and a comparison with a real name is
// simply false.
std::string Current(GameObject* figure) {
    auto* player = figure->GetComponent<engine::SkeletonPlayer>();
    engine::TrackEntry* entry = player ? player->state().GetCurrent(0) : nullptr;
    return entry ? entry->animation().name : "";
}

}  // namespace

// Feeds OnAnimationComplete by hand with the name of the animation that ended. No time is run, so
// each step is exactly one call and the half-second lengths play no part.
TEST(OlderRoomFigure, TheIdleTableGreetsAtTwoTenAndFifteenAndRestartsAfterTwenty) {
    testsupport::TestRuntime runtime;
    Figure f = MakeFigure();
    ManageZumpoParent& c = *f.controller;
    // The greetings belong to the ZumpoTouch state; the end of this test sets None and gets other
    // answers from the same method.
    c._currentZumpoState = _ZumpoState::ZumpoTouch;
    c.ZumpoIdleAnimCounter = 0;
    struct Row {
        const char* ended;
        const char* next;
        int counter;
    };
    // The rows share one running counter that starts at 0, so they only hold in this order: the
    // second row plays the greeting because the first has already raised the counter to 1.
    const Row rows[] = {
        {"Intro/Idle", "Intro/Idle", 1},
        {"Intro/Idle", "Intro/Zumpo_Room_Touch/Zu_Hi_I'm_Zumpo", 2},
        {"Intro/Zumpo_Room_Touch/Zu_Hi_I'm_Zumpo", "Intro/Idle_EB", 3},
        {"Intro/Idle_EB", "Intro/Zumpo_Room_Touch/Zu_Wondering", 4},
        {"Intro/Zumpo_Room_Touch/Zu_Wondering", "Intro/Idle", 5},
    };
    for (const Row& row : rows) {
        c.OnAnimationComplete(row.ended);
        EXPECT_EQ(Current(f.object), row.next) << "after " << row.ended;
        EXPECT_EQ(c.ZumpoIdleAnimCounter, row.counter) << "after " << row.ended;
    }
    // Idle_EB, Zu_Wondering and Idle have played since the greeting, and none of them has left
    // another clip in lastClip.
    EXPECT_EQ(c.lastClip, "Touch_Hi_iam_Zumpo");
    // Writing the counter directly skips the idle ends in between. One more end at 10 picks
    // Zu_Wondering, one at 15 picks Zu_Hi, and one at 20 starts again and is itself counted, which
    // leaves 1.
    c.ZumpoIdleAnimCounter = 10;
    c.OnAnimationComplete("Intro/Idle");
    EXPECT_EQ(Current(f.object), "Intro/Zumpo_Room_Touch/Zu_Wondering");
    c.ZumpoIdleAnimCounter = 15;
    c.OnAnimationComplete("Intro/Idle");
    EXPECT_EQ(Current(f.object), "Intro/Zumpo_Room_Touch/Zu_Hi");
    c.ZumpoIdleAnimCounter = 20;
    c.OnAnimationComplete("Intro/Idle");
    EXPECT_EQ(c.ZumpoIdleAnimCounter, 1) << "above 19 the counter restarts";

    // A touch reaction's end folds into one row outside the greetings; elsewhere it changes nothing.
    c.ZumpoIdleAnimCounter = 7;
    c.OnAnimationComplete("Intro/Zumpo_Room_Touch/Touch_Tummy1");
    EXPECT_EQ(c.ZumpoIdleAnimCounter, 0);
    c._currentZumpoState = _ZumpoState::None;
    // The counter is put back to 7 because the call above set it to 0; otherwise an unchanged
    // counter could not be told from a cleared one.
    c.ZumpoIdleAnimCounter = 7;
    c.OnAnimationComplete("Intro/Zumpo_Room_Touch/Touch_Tummy1");
    EXPECT_EQ(c.ZumpoIdleAnimCounter, 7);
    // In ZumpoTouch a counter of 3 led to Zu_Wondering, in the fourth row above. In None, an idle
    // ending at 3 gives Idle_EB instead.
    c.ZumpoIdleAnimCounter = 3;
    c.OnAnimationComplete("Intro/Idle");
    EXPECT_EQ(Current(f.object), "Intro/Idle_EB");
}

TEST(OlderRoomFigure, BallSoundsGoOneTwoTwoAndEveryOtherLoopEventHops) {
    testsupport::TestRuntime runtime;
    Figure f = MakeFigure();
    ManageZumpoParent& c = *f.controller;
    std::vector<std::string> clips;
    // The pattern is three sounds long, so a fourth event is needed to see it begin again with
    // Big_Ball_1.
    for (int i = 0; i < 4; ++i) {
        c.OnAnimationEvent("Intro/Zu_Jump_Jump_Jump_Kangaroo_Loop", "Play_Audio");
        clips.push_back(c.lastClip);
    }
    EXPECT_EQ(clips, (std::vector<std::string>{"Big_Ball_1", "Big_Ball_2", "Big_Ball_2", "Big_Ball_1"}));

    // Two hops: right, centre, left; then centre, right, centre.
    std::vector<float> xs;
    c.OnAnimationEvent("Intro/Zu_Jump_Jump_Jump_Kangaroo_Loop", "Hop");
    // Each round lasts 1.19 s and reads the position 0.6 s in, so the samples fall 0.6, 1.79 and
    // 2.98 s after the event. At each of them the figure must already stand within 1 unit of that
    // move's target.
    for (int i = 0; i < 3; ++i) {
        runtime->RunFor(0.6);
        xs.push_back(f.object->transform().localPosition().x);
        runtime->RunFor(0.59);
    }
    // The second hop is sent 3.57 s after the first, when the figure has last been seen at -250.
    // That is why its path begins with the centre rather than the right.
    c.OnAnimationEvent("Intro/Zu_Jump_Jump_Jump_Kangaroo_Loop", "Hop");
    for (int i = 0; i < 3; ++i) {
        runtime->RunFor(0.6);
        xs.push_back(f.object->transform().localPosition().x);
        runtime->RunFor(0.59);
    }
    const std::vector<float> wanted = {250, 0, -250, 0, 250, 0};
    // The loop below indexes wanted by the size of xs, so unequal sizes have to stop the test
    // here.
    ASSERT_EQ(xs.size(), wanted.size());
    for (size_t i = 0; i < xs.size(); ++i)
        EXPECT_NEAR(xs[i], wanted[i], 1.0f) << "move " << i;
    EXPECT_EQ(c.jumpCounter, 0);

    // Intro/Hahaha looks like an animation path but is an event name. It picks the laugh clip
    // whichever of these animations sends it, here Zu_Look_Bubble.
    c.OnAnimationEvent("Intro/Zu_Look_Bubble", "Intro/Hahaha");
    EXPECT_EQ(c.lastClip, "laughZumpo");
}

TEST(OlderRoomFigure, APeekabooWithOnePairPeeksOnceEndsWithTheTummyAndKeepsThePair) {
    testsupport::TestRuntime runtime;
    // The flag is static and still holds whatever an earlier test left in it, so a test that
    // depends on it sets it first.
    InputController::_canInput = true;
    Figure f = MakeFigure();
    ManageZumpoParent& c = *f.controller;
    // The two lists are read as pairs by index. This pair starts at x -700 and ends at x -450 at
    // the same height, so the peek is a sideways slide of 250 units.
    c.StartPos_Zumpo_Pickaboo = {{-700, -300}};
    c.endPos_Zumpo_Pickaboo = {{-450, -300}};
    c.CallPickabooAnim();
    // Angles read back in the range 0 to 360, so -14 appears as 360 - 14 = 346. The tilt is set
    // within the call itself, before any time runs.
    EXPECT_FLOAT_EQ(f.object->transform().localEulerAngles().z, 346) << "tilted -14 degrees from the left";
    // Two waits in a row also check the order: the tummy animation is only looked for once the
    // peekaboo has been seen.
    ASSERT_TRUE(runtime.RunUntil([&] { return Current(f.object) == "Intro/Zu_Peekaboo"; }));
    ASSERT_TRUE(runtime.RunUntil([&] { return Current(f.object) == "Intro/Zumpo_Room_Touch/Touch_Tummy1"; }));
    EXPECT_EQ(c.lastClip, "Tummy1");
    // The start position is x -700, and -699 leaves one unit for a slide that has not quite
    // landed.
    ASSERT_TRUE(runtime.RunUntil([&] { return f.object->rectTransform()->anchoredPosition().x < -699; },
                                 std::chrono::seconds(30)))
        << "it slides back where it came from";
    EXPECT_EQ(c.StartPos_Zumpo_Pickaboo.size(), 1u) << "the last pair stays";
    EXPECT_EQ(c._currentZumpoState, _ZumpoState::None);

    // No pair: nothing runs.
    c.StartPos_Zumpo_Pickaboo.clear();
    c.endPos_Zumpo_Pickaboo.clear();
    // No expectation follows; the case passes when the call returns with both lists empty.
    c.CallPickabooAnim();
}

TEST(OlderRoomFigure, TheJumpAndBrushRoutinesRunToTheirEndAndOpenInput) {
    testsupport::TestRuntime runtime;
    InputController::_canInput = true;
    Figure f = MakeFigure();
    ManageZumpoParent& c = *f.controller;
    InputController::Instance();
    std::vector<std::string> seen;
    // Notes the current animation whenever it differs from the last one noted, so a loop that
    // repeats many times appears once. It always returns false, which lets it stand in front of a
    // condition and be run on each poll without ending the wait.
    auto watch = [&] {
        const std::string now = Current(f.object);
        if (!now.empty() && (seen.empty() || seen.back() != now))
            seen.push_back(now);
        return false;
    };
    c.StartJumpAnimation();
    EXPECT_FALSE(InputController::_canInput) << "input is blocked for the routine";
    // The result of the wait is not checked. If the 60 seconds run out, the expectations below say
    // which animation or end state was missing.
    runtime.RunUntil(
        [&] {
            return watch() || (c._currentZumpoState == _ZumpoState::None && !seen.empty() &&
                               seen.back() == "Intro/Idle" && InputController::_canInput);
        },
        std::chrono::seconds(60));
    const std::vector<std::string> jump = {"Intro/Zu_Lets_Jump", "Intro/Zu_Jump_Jump_Jump_Kangaroo_P",
                                           "Intro/Zu_Jump_Jump_Jump_Kangaroo_Loop",
                                           "Intro/Zu_Jump_Jump_Jump_Kangaroo_R"};
    // Only presence is checked here, not the order in which the four were played.
    for (const std::string& name : jump)
        EXPECT_NE(std::find(seen.begin(), seen.end(), name), seen.end()) << "the jump never played " << name;
    EXPECT_TRUE(InputController::_canInput) << "the jump's end switches input on";
    EXPECT_NEAR(f.object->rectTransform()->anchoredPosition().y, -900, 1) << "the figure sank away";

    // Emptied so that the search for Zu_EEE sees only what the brush routine played.
    seen.clear();
    c.StartBrushAnimation();
    EXPECT_FALSE(InputController::_canInput);
    runtime.RunUntil(
        [&] {
            watch();
            // The jump has already left the figure at y -900, so the height alone could be true
            // from the start. Requiring Zu_EEE among the seen names makes the wait last until the
            // brush routine has really run.
            return std::find(seen.begin(), seen.end(), "Intro/Zu_EEE") != seen.end() && InputController::_canInput &&
                   f.object->rectTransform()->anchoredPosition().y < -899;
        },
        std::chrono::seconds(60));
    EXPECT_NE(std::find(seen.begin(), seen.end(), "Intro/Zu_EEE"), seen.end());
    EXPECT_EQ(c._currentZumpoState, _ZumpoState::None);
    EXPECT_TRUE(InputController::_canInput);
    InputController::_canInput = true;
}

TEST(OlderRoomFigure, OnlyTheGardenBundleMovesTheGardenButtonAndAFailureShowsTheDownloadLook) {
    testsupport::TestRuntime runtime;
    // Stored before the room is made, so the room starts from a known value whatever the
    // preferences held.
    engine::PlayerPrefs::SetInt(game::prefs::kISZumpoGardenOpen, 0);
    GameObject* room = engine::TemplateRegistry::Instantiate(Zumpo_Room::kTemplate);
    ASSERT_NE(room, nullptr);
    runtime->RunFrames(1);
    auto* screen = room->GetComponent<Zumpo_Room>();
    GameObject* overlay = screen->DowloadButton.get();
    // The children are found by these exact spellings, so renaming them in the template breaks the
    // lookup.
    GameObject* icon = &overlay->transform().Find("DowloadICon")->gameObject();
    GameObject* busy = &overlay->transform().Find("ProgressIcon")->gameObject();
    // The busy look is set up by hand, so that the checks below can tell whether DowloadComplete
    // touched it.
    icon->SetActive(false);
    busy->SetActive(true);

    auto other = std::make_shared<AssetInfo>(AssetBundleManager::ZumpoRoomRevampBundle);
    other->Status = MyAssetBundleStatus::Downloaded;
    screen->DowloadComplete(other);
    EXPECT_FALSE(screen->AlertICon->activeSelf()) << "the room bundle's arrival says nothing of the garden";
    EXPECT_TRUE(busy->activeSelf());

    // A garden reported downloaded but never registered is a failure, not a success.
    for (MyAssetBundleStatus status : {MyAssetBundleStatus::Error, MyAssetBundleStatus::Downloaded}) {
        // Each pass goes back to the busy look. Otherwise the second status would inherit the
        // result of the first and prove nothing.
        icon->SetActive(false);
        busy->SetActive(true);
        auto garden = std::make_shared<AssetInfo>(AssetBundleManager::assetNameZumpoGardenBundle);
        garden->Status = status;
        screen->DowloadComplete(garden);
        EXPECT_TRUE(overlay->activeSelf());
        EXPECT_TRUE(icon->activeSelf()) << "the button can ask again";
        EXPECT_FALSE(busy->activeSelf()) << "no busy look left waiting for ever";
        EXPECT_FALSE(screen->AlertICon->activeSelf());
    }
    // Without a download queue the button never shows a busy look that nothing would end.
    screen->RequestGarden();
    // The loop has left the icon on and the busy look off, and RequestGarden must leave them that
    // way.
    EXPECT_FALSE(busy->activeSelf());
    EXPECT_TRUE(icon->activeSelf());
}

TEST(OlderRoomFigure, TheBuiltInFigureCarriesEveryNameItsRoutinesPlay) {
    auto data =
        engine::SkeletonJson::ReadFile(std::string(COLOURING_SOURCE_TREE) + "/data/Art/OlderRoom/ZumpoCC/ZumpoCC.json");
    // The loops below dereference the result, so a file that cannot be read ends the test here and
    // prints the reader's error.
    ASSERT_TRUE(data) << data.error();
    // This is the list the test skeleton is built from, so the routines tested above cannot rest
    // on a name the real figure lacks.
    for (const std::string& name : RoutineAnimations())
        EXPECT_NE((*data)->FindAnimation(name), nullptr) << "the figure lacks " << name;
    // Dances and instruments are not in RoutineAnimations, so the test skeleton does not have them
    // and they are looked up separately.
    for (const char* name :
         {"Intro/Dance/Zu_Dance_HipMove", "Intro/Dance/Zu_Dance_Kick", "Intro/Dance/Zu_Dance_Legs_Up_Penguin",
          "Intro/Dance/Zu_Dance_Roll_Over", "Intro/Dance/Zu_Jump_Dance", "Intro/Blowing_Whistle", "Music_Game/Zu_Flute",
          "Music_Game/Zu_Front_Bugal", "Music_Game/Zu_Sexophone_R", "Music_Game/Zu_Trumpet_2_R"})
        EXPECT_NE((*data)->FindAnimation(name), nullptr) << "the figure lacks " << name;
    // Events are kept apart from animations and need FindEvent, even where their names share the
    // Intro/ prefix.
    for (const char* event :
         {"Play_Audio", "Intro/Lets have some fun", "Intro/Release this balloon on the count of three",
          "Intro/15 One two three", "Intro/Hahaha2", "Intro/Hahaha", "Flute", "Bugle_1", "Sax", "Trumpet", "Trumpet_2"})
        EXPECT_NE((*data)->FindEvent(event), nullptr) << "the figure lacks the event " << event;
}

TEST(OlderRoomFigure, TheCountLetsABalloonGoAndTheReleaseEndsWithTheFigureSunk) {
    testsupport::TestRuntime runtime;
    // Input is switched off first, so the wait near the end can only be met by something that
    // switches it on again.
    InputController::Instance()->DisableInput();
    Figure f = MakeFigure();
    ManageZumpoParent& c = *f.controller;
    c.OnAnimationEvent("Intro/Zu_Release_Balloon", "Intro/15 One two three");
    EXPECT_EQ(c.lastClip, "Three") << "the count is spaced out by its clips";
    // The two runs bracket the 3.4 s: nothing at 3.0 s, a balloon by 3.6 s.
    runtime->RunFor(3.0);
    EXPECT_FALSE(c.refBalloon) << "the balloon goes 3.4 s after the count";
    runtime->RunFor(0.6);
    ASSERT_TRUE(c.refBalloon);
    EXPECT_EQ(c.BallonPath, 1);
    // The balloon is a sibling of the figure, not its child, so it is not carried down when the
    // figure sinks.
    EXPECT_EQ(c.refBalloon->transform().parent(), f.object->transform().parent());
    EXPECT_FALSE(c.refBalloon->transform().Find("Image")->gameObject().activeSelf());
    EXPECT_TRUE(c.refBalloon->transform().Find("BalloonContainer/BalloonAnim")->gameObject().activeSelf());

    // Nothing in this test plays the release animation, so its end is reported by hand.
    c.OnAnimationComplete("Intro/Zu_Release_Balloon");
    ASSERT_TRUE(runtime.RunUntil([&] { return InputController::_canInput; }, std::chrono::seconds(30)))
        << "the release's end switches input on";
    EXPECT_EQ(c._currentZumpoState, _ZumpoState::None);
    EXPECT_NEAR(f.object->rectTransform()->anchoredPosition().y, -900, 1);
}
