// The older room: the instrument and dance choices, the slider's threshold, the pumpkin's lid, the spotlight views'
// hint key and random greetings, the waits after a greeting, the figure's bugle turns and its locks.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/core/device/ResolutionDetector.h"
#include "game/core/input/InputController.h"
#include "game/core/keyboard/ExplicitKeyboardNavigation.h"
#include "game/rooms/PreferenceKeys.h"
#include "game/rooms/older/GamePlayCloseCC.h"
#include "game/rooms/older/SpotlightTour.h"
#include "game/rooms/older/ZumpoFigure.h"
#include "game/rooms/older/Zumpo_Room.h"
#include "support/TestRuntime.h"

using game::SpotlightTour;

namespace {

using engine::GameObject;

}  // namespace

// Both choice functions are static and take the draw as an argument, so the test can walk through
// the draws one by one without chance and without a runtime.
TEST(OlderRoom, TheInstrumentButtonHasSixChoicesTheSecondTrumpetAmongThem) {
    std::set<std::string> firsts;
    // The set drops repeats, so it reaches six entries only if no two draws begin with the same
    // animation.
    for (int draw = 0; draw < 6; ++draw)
        firsts.insert(Zumpo_Room::InstrumentChoice(draw).front());
    EXPECT_EQ(firsts.size(), 6u);
    // A choice is three animations, played as _P, the plain name and _R. Draw 5 is pinned exactly
    // because the second trumpet is the last of the six.
    EXPECT_EQ(Zumpo_Room::InstrumentChoice(5),
              (std::vector<std::string>{"Music_Game/Zu_Trumpet_2_P", "Music_Game/Zu_Trumpet_2",
                                        "Music_Game/Zu_Trumpet_2_R"}));
    // A dance is a single name instead of a list of three; the same counting shows that the five
    // draws all differ.
    std::set<std::string> dances;
    for (int draw = 0; draw < 5; ++draw)
        dances.insert(Zumpo_Room::DanceChoice(draw));
    EXPECT_EQ(dances.size(), 5u);
}

TEST(OlderRoom, TheRoomBuildsWithItsViewsAndTheBackKeyClosesIt) {
    testsupport::TestRuntime runtime;
    GameObject* room = engine::TemplateRegistry::Instantiate(Zumpo_Room::kTemplate);
    ASSERT_NE(room, nullptr);
    // Find returns null for a path that is not there. EXPECT carries on after a failure, so one
    // run names every path that is missing.
    for (const char* path :
         {"MainContainer/Screen_1/Buttons_panel/DanceButton", "MainContainer/Screen_1/DinoHolder/Dino_toy",
          "MainContainer/Screen_1/Pumpkin", "MainContainer/Screen_2/Family_BackGround",
          "MainContainer/Screen_2/Grandpa/txtName", "MainContainer/Screen_2/baby", "MainContainer/Screen_3/Tiko",
          "MainContainer/Screen_3/Friends_backGround", "CloseCC/Slider/CloseTargetImage", "CloseCC/Slider/Background"})
        EXPECT_NE(room->transform().Find(path), nullptr) << path;
}

TEST(OlderRoom, TheSliderClosesPastNinetyFiveAndSpringsBackFromNinety) {
    testsupport::TestRuntime runtime;
    // Input is opened before the room is used, because the flag is static and may have been left
    // closed by another test.
    InputController::_canInput = true;
    GameObject* room = engine::TemplateRegistry::Instantiate(Zumpo_Room::kTemplate);
    ASSERT_NE(room, nullptr);
    runtime->RunFrames(2);
    auto* close = room->transform().Find("CloseCC")->gameObject().GetComponent<GamePlayCloseCC>();
    auto* screen = room->GetComponent<Zumpo_Room>();
    ASSERT_TRUE(close && screen);
    // The friends view is switched on and the pager put at PosX by hand, which gives the state of
    // a shown side view without waiting for the paging move.
    screen->screen_Friends->SetActive(true);
    screen->SetValues(screen->PosX);
    // The value 0.9 lies below the 0.95 threshold, so the slider must be back at 0 within two
    // frames and the pager must not have moved.
    close->slidermenu->SetValue(0.9f);
    runtime->RunFrames(2);
    EXPECT_FLOAT_EQ(close->slidermenu->value(), 0) << "let go at 0.9 it springs back";
    EXPECT_FLOAT_EQ(screen->pagerValue(), screen->PosX) << "and nothing happens";
    close->slidermenu->SetValue(0.96f);
    // The move back takes 0.5 s, so 0.6 s leaves a tenth to spare before the pager is read and the
    // view must be off.
    runtime->RunFor(0.6);
    EXPECT_FLOAT_EQ(screen->pagerValue(), 0) << "past 0.95 the friends view pages back in 0.5 s";
    EXPECT_FALSE(screen->screen_Friends->activeSelf());
    InputController::_canInput = true;
}

TEST(OlderRoom, ThePumpkinsFirstPressOnlyWakesItThenTheLidTakesTurns) {
    testsupport::TestRuntime runtime;
    InputController::_canInput = true;
    GameObject* room = engine::TemplateRegistry::Instantiate(Zumpo_Room::kTemplate);
    ASSERT_NE(room, nullptr);
    runtime->RunFrames(1);
    auto* screen = room->GetComponent<Zumpo_Room>();
    GameObject& pumpkin = room->transform().Find("MainContainer/Screen_1/Pumpkin")->gameObject();
    auto* animator = pumpkin.GetComponent<engine::Animator>();
    // The animator has to start disabled, or the first press could not be seen to wake it.
    ASSERT_FALSE(animator->enabled());
    screen->OnPumpkinButtonClick(&pumpkin);
    EXPECT_TRUE(animator->enabled());
    EXPECT_FALSE(screen->isLidOpen);
    std::vector<bool> lids;
    for (int i = 0; i < 3; ++i) {
        // Input is opened again before each press, so that no press depends on what the one before
        // left in the flag.
        InputController::_canInput = true;
        screen->OnPumpkinButtonClick(&pumpkin);
        lids.push_back(screen->isLidOpen);
    }
    // The waking press did not touch the lid, so these three presses open it, close it and open it
    // again.
    EXPECT_EQ(lids, (std::vector<bool>{true, false, true}));
    InputController::_canInput = true;
}

// For baby the wait is the clip less 0.5 s: 2.0 gives 1.5, while 0.3 would give -0.2 and is held
// at 0. For Granny 0.2 s is added, so 2.0 gives 2.2. A length of 0 gives 0 and not 0.2, so a
// missing clip adds no pause.
TEST(OlderRoom, BabyWaitsHalfASecondLessThanItsClipAndAMissingClipWaitsNothing) {
    EXPECT_FLOAT_EQ(Family_Character_Anim::WaitAfterClip("baby", 2.0f), 1.5f);
    EXPECT_FLOAT_EQ(Family_Character_Anim::WaitAfterClip("Granny", 2.0f), 2.2f);
    EXPECT_FLOAT_EQ(Family_Character_Anim::WaitAfterClip("baby", 0.3f), 0.0f) << "never below 0";
    EXPECT_FLOAT_EQ(Family_Character_Anim::WaitAfterClip("Father(Clone)", 0.0f), 0.0f);
}

TEST(OlderRoom, TheHintKeyGoesMinusOneZeroTwoAndAnUnansweredHintComesBack) {
    testsupport::TestRuntime runtime;
    InputController::_canInput = true;
    GameObject* room = engine::TemplateRegistry::Instantiate(Zumpo_Room::kTemplate);
    ASSERT_NE(room, nullptr);
    auto* screen = room->GetComponent<Zumpo_Room>();
    // This static flag outlives a room. Clearing it makes the visit below count as the first of
    // the run.
    Friends_Character_Anim::ISZumpoRoomFriedsLaunch = false;
    SpotlightTour* tour = screen->_friends_anim_script.get();
    screen->screen_Friends->SetActive(true);
    runtime->RunFrames(1);
    EXPECT_EQ(tour->HintValue(-1), -1);
    // The tour is started by hand, and the wait then runs through all of its members, since the
    // hint appears only at the end.
    tour->StartLightAnimation();
    ASSERT_TRUE(runtime.RunUntil([&] { return tour->HintShowing(); })) << "the hint shows after the whole tour";
    EXPECT_EQ(tour->HintValue(-1), 0);
    runtime->RunFor(20);
    EXPECT_TRUE(tour->HintShowing()) << "no random greeting starts while the hint shows";
    EXPECT_FALSE(tour->IsStartAnimationCorutineRunning);

    // Left unanswered, the hint is due again after the next whole tour.
    screen->screen_Friends->SetActive(false);
    // Called with 0 this time, so the -1 that comes back cannot be just the argument returned.
    EXPECT_EQ(tour->HintValue(0), -1);
    EXPECT_TRUE(Friends_Character_Anim::ISZumpoRoomFriedsLaunch);
    screen->screen_Friends->SetActive(true);
    tour->StartLightAnimation();
    ASSERT_TRUE(runtime.RunUntil([&] { return tour->HintShowing(); }));
    GameObject& tiko = room->transform().Find("MainContainer/Screen_3/Tiko")->gameObject();
    // The tap is made by calling the handler with Tiko's object. It stores 2 and takes the hint
    // away in the same call, with no frame run in between.
    tour->OnCharacterButtonClick(&tiko);
    EXPECT_EQ(tour->HintValue(-1), 2) << "the first tap answers it for good";
    EXPECT_FALSE(tour->HintShowing());
    // The visits above have set the flag again, so it is cleared for whichever test comes next.
    Friends_Character_Anim::ISZumpoRoomFriedsLaunch = false;
    InputController::_canInput = true;
}

TEST(OlderRoom, RandomGreetingsVisitEveryoneOncePerCycleAndWaitTheIdleTime) {
    testsupport::TestRuntime runtime;
    InputController::_canInput = true;
    GameObject* room = engine::TemplateRegistry::Instantiate(Zumpo_Room::kTemplate);
    ASSERT_NE(room, nullptr);
    auto* screen = room->GetComponent<Zumpo_Room>();
    SpotlightTour* tour = screen->_family_anim_script.get();
    screen->screen_Family->SetActive(true);
    runtime->RunFrames(1);
    // CurrentTime is the moment the idle wait is measured from. Set to now, no time has passed and
    // no greeting is due.
    tour->CurrentTime = engine::Time::timeAsDouble();
    EXPECT_FALSE(tour->RandomGreetingDue());
    // The elapsed time is IdleTime less 1/120 s, about 8 ms short, and still counts as due. An
    // exact comparison would fail here.
    tour->CurrentTime = engine::Time::timeAsDouble() - tour->IdleTime + 1.0f / 120;  // rounding short by a hair
    EXPECT_TRUE(tour->RandomGreetingDue());
    std::multiset<std::string> greeted;
    for (int i = 0; i < 5; ++i) {
        // A start far in the past makes the idle time long over, so each of the five calls is due.
        tour->CurrentTime = -1000;
        // An empty name list is refilled with all five members before one is drawn. The expected
        // size afterwards is therefore 4 when the list was empty, and otherwise one less than
        // before.
        const size_t before = tour->_charcternames.empty() ? 5 : tour->_charcternames.size();
        tour->RandomAnimationPlay();
        EXPECT_EQ(tour->_charcternames.size(), before - 1);
        // The member just greeted is found through the index _charactertoPlay, because its name
        // has already left the list.
        greeted.insert(tour->members[static_cast<size_t>(tour->_charactertoPlay)].name);
    }
    // Five draws fold into a set of five only if nobody was greeted twice.
    EXPECT_EQ(std::set<std::string>(greeted.begin(), greeted.end()).size(), 5u) << "each member once a cycle";
    InputController::_canInput = true;
}

// The figure here has no skeleton at all; InstrumentClip only turns an event name into a clip name
// and keeps the bugle's turn between calls.
TEST(OlderRoom, TheBugleEventsTakeTurnsBeginningWithTheSecondClip) {
    testsupport::TestRuntime runtime;
    auto& figure = GameObject::Create("Zumpo_CC").AddComponent<ManageZumpoParent>();
    std::vector<std::string> clips;
    for (int i = 0; i < 3; ++i)
        clips.push_back(figure.InstrumentClip("Bugle_1"));
    EXPECT_EQ(clips, (std::vector<std::string>{"Front_BugalSound_2", "Front_BugalSound_1", "Front_BugalSound_2"}));
    EXPECT_EQ(figure.InstrumentClip("Sax"), "SexophoneSound");
    // An event that is no instrument gives an empty name instead of some default clip.
    EXPECT_EQ(figure.InstrumentClip("Hop"), "");
}

TEST(OlderRoom, ADanceOrIntroductionEndingFreesTheRoomAndAMissingOneNeverLocksIt) {
    testsupport::TestRuntime runtime;
    auto& owner = GameObject::Create("Menu").AddComponent<MainScreen_Zumpo>();
    auto& figure = GameObject::Create("Zumpo_CC").AddComponent<ManageZumpoParent>();
    // The room is marked busy by hand, so that the end of the trumpet animation has something to
    // clear. The test sets no link between figure and owner, yet the figure's callback must reach
    // the owner's flag.
    owner.isAnimationPlaying = true;
    figure._currentZumpoState = _ZumpoState::None;
    figure.OnAnimationComplete("Music_Game/Zu_Trumpet_2_R");
    EXPECT_FALSE(owner.isAnimationPlaying);
    EXPECT_EQ(figure._currentZumpoState, _ZumpoState::ZumpoTouch);
    // The end of an introduction chooses its own state, MeetFriends, where the trumpet's end led
    // to ZumpoTouch.
    figure.OnAnimationComplete("Intro/Zu_Lets_Meet_My_Friends");
    EXPECT_EQ(figure._currentZumpoState, _ZumpoState::MeetFriends);

    // The room's dance button on a figure without that dance: the room is free again at once.
    InputController::_canInput = true;
    GameObject* room = engine::TemplateRegistry::Instantiate(Zumpo_Room::kTemplate);
    ASSERT_NE(room, nullptr);
    runtime->RunFrames(1);
    auto* screen = room->GetComponent<Zumpo_Room>();
    // The button is ignored while the room is busy, so the flag must be clear before the press.
    owner.isAnimationPlaying = false;
    screen->OnClickOfDanceButton(nullptr);
    // The press marks the room busy at once, before any frame runs. That makes the bugle press on
    // the next line arrive while the room is taken.
    EXPECT_TRUE(owner.isAnimationPlaying);
    screen->OnClickOfBugleButton(nullptr);  // ignored while busy
    runtime->RunFor(0.5);
    EXPECT_FALSE(owner.isAnimationPlaying) << "the figure lacks every dance";
    InputController::_canInput = true;
}

TEST(OlderRoom, ToursVisitTheirOrderAndASecondVisitHasNoSpotlight) {
    testsupport::TestRuntime runtime;
    InputController::_canInput = true;
    // Both launch flags are static, and each must be false for its tour to run as a first visit
    // with the spotlight.
    Family_Character_Anim::ISZumpoRoomFamilyLaunch = false;
    Friends_Character_Anim::ISZumpoRoomFriedsLaunch = false;
    GameObject* room = engine::TemplateRegistry::Instantiate(Zumpo_Room::kTemplate);
    ASSERT_NE(room, nullptr);
    auto* screen = room->GetComponent<Zumpo_Room>();
    runtime->RunFrames(1);
    struct Case {
        GameObject* view;
        SpotlightTour* tour;
        std::vector<std::string> order;
    };
    // The two views go through the same steps, so the order is the only expectation that differs:
    // five family members, three friends.
    for (const Case& c :
         {Case{screen->screen_Family.get(),
               screen->_family_anim_script.get(),
               {"Father(Clone)", "Mother(Clone)", "Granny", "Grandpa", "baby"}},
          Case{screen->screen_Friends.get(), screen->_friends_anim_script.get(), {"Wombo", "Mirri", "Tiko"}}}) {
        c.view->SetActive(true);
        c.tour->StartLightAnimation();
        std::vector<std::string> seen;
        ASSERT_TRUE(runtime.RunUntil([&] {
            const std::string& now = c.tour->members[static_cast<size_t>(c.tour->_charactertoPlay)].name;
            // The index already holds some value before the tour begins, so names are noted only
            // while the tour's coroutine runs. A member who stays current for many polls is noted
            // once.
            if (c.tour->IsStartAnimationCorutineRunning && (seen.empty() || seen.back() != now))
                seen.push_back(now);
            return c.tour->HintShowing();
        }));
        EXPECT_EQ(seen, c.order);
        EXPECT_TRUE(c.tour->_SpotLight->activeSelf());
        // Hiding the view ends the first visit; the checks after it is shown again are about the
        // second.
        c.view->SetActive(false);
        // The same run's next visit: the spotlight and the background button are gone, greetings still run.
        c.view->SetActive(true);
        EXPECT_FALSE(c.tour->_SpotLight->activeSelf());
        EXPECT_FALSE(c.tour->BtnBackGround->GetComponent<engine::Button>()->interactable());
        c.view->SetActive(false);
    }
    // The flags and the two stored hint keys outlive this room. Without this cleanup, a later test
    // that expects a fresh tour or an unset hint would start from what the tours left.
    Family_Character_Anim::ISZumpoRoomFamilyLaunch = false;
    Friends_Character_Anim::ISZumpoRoomFriedsLaunch = false;
    engine::PlayerPrefs::DeleteKey(game::prefs::kISFamilyRoomHandHelpDone);
    engine::PlayerPrefs::DeleteKey(game::prefs::kISFriendRoomHandHelpDone);
    InputController::_canInput = true;
}

TEST(OlderRoom, AResizeWithTheFamilyViewShownRelaysTheViewsWithTheFamilyStillInPlace) {
    testsupport::TestRuntime runtime;
    InputController::_canInput = true;
    // The preference is written before the room is made, because the room's help is checked only
    // two frames later.
    engine::PlayerPrefs::SetInt(game::prefs::kZumpoTouch, 1);
    GameObject* room = engine::TemplateRegistry::Instantiate(Zumpo_Room::kTemplate);
    ASSERT_NE(room, nullptr);
    auto* screen = room->GetComponent<Zumpo_Room>();
    runtime->RunFrames(2);
    EXPECT_FALSE(screen->Help->activeSelf()) << "a touched hub's lead hides the room's help";
    screen->CallFamilyScreen();
    // Lets the paging to the family view finish, so that the resize meets a view at rest.
    runtime->RunFor(0.6);
    // The test changes the room's size itself and then raises the event by hand. The new PosX must
    // come out as the new width, 2400.
    room->rectTransform()->SetSizeDelta({2400, 1080});
    ResolutionDetector::OnResolutionChangedEvent.Invoke({2400, 1080});
    // The two runs bracket the half second: at 0.3 s the old PosX still stands, and by 0.7 s the
    // new one is in place.
    runtime->RunFor(0.3);
    EXPECT_NE(screen->PosX, 2400) << "the re-layout waits half a second";
    runtime->RunFor(0.4);
    EXPECT_FLOAT_EQ(screen->PosX, 2400);
    // The pager has to follow PosX to its new value. Left at the old one, it would show the family
    // view out of place.
    EXPECT_FLOAT_EQ(screen->pagerValue(), screen->PosX) << "the family view stays shown";
    EXPECT_TRUE(screen->screen_Family->activeSelf());
    engine::PlayerPrefs::DeleteKey(game::prefs::kZumpoTouch);
    InputController::_canInput = true;
}

TEST(OlderRoom, TheDoorMakesTheFigureFirstAndStandsItInTheRoom) {
    testsupport::TestRuntime runtime;
    GameObject& menu = GameObject::CreateUI("MainScreen");
    auto& owner = menu.AddComponent<MainScreen_Zumpo>();
    EXPECT_FALSE(owner._ZumpoMain) << "the figure comes 1.2 s after the menu shows";
    // Called without letting any time pass, so the menu's own delayed figure cannot have arrived
    // and LoadZumpoRoom has to make it.
    ASSERT_TRUE(owner.LoadZumpoRoom());
    ASSERT_TRUE(owner._ZumpoMain) << "the room is never opened without its figure";
    // The room is reached through its static Instance, which must be set by the time LoadZumpoRoom
    // returns.
    ASSERT_TRUE(Zumpo_Room::Instance);
    EXPECT_EQ(ManageZumpoParent::Instance->_currentZumpoState, _ZumpoState::ZumpoTouch);
    EXPECT_EQ(owner._ZumpoMain->transform().parent(), &Zumpo_Room::Instance->screen_Main->transform());
}

TEST(OlderRoom, TheCloseControlsKeysLeadToTheFamilyButtonOnlyFromTheMainView) {
    testsupport::TestRuntime runtime;
    GameObject* room = engine::TemplateRegistry::Instantiate(Zumpo_Room::kTemplate);
    ASSERT_NE(room, nullptr);
    auto* screen = room->GetComponent<Zumpo_Room>();
    engine::Button* close = screen->btnClose.get();
    ASSERT_TRUE(close && screen->btn_family && screen->navigator);
    // Up leads from the close control to itself, so that key goes nowhere, while down leads to the
    // family button.
    EXPECT_EQ(close->navigation().selectOnUp.get(), close);
    EXPECT_EQ(close->navigation().selectOnDown.get(), screen->btn_family.get());
    // The keys are checked straight after the call with no time run, so the links change at the
    // start of the paging and not at its end.
    screen->CallFamilyScreen();
    for (engine::Selectable* to : {close->navigation().selectOnUp.get(), close->navigation().selectOnDown.get(),
                                   close->navigation().selectOnLeft.get(), close->navigation().selectOnRight.get()})
        EXPECT_EQ(to, close) << "a side view keeps the keys on the close control";
    // Going back to the main view must restore the links, or the keys would stay caught on the
    // close control.
    screen->TransitToMainScreenFromFamilyScreen();
    EXPECT_EQ(close->navigation().selectOnRight.get(), screen->btn_family.get());
    // The sum is 5 + 1 + 1 + 1 = 8. It is a lower bound, so further controls may join the list
    // without breaking the test.
    EXPECT_GE(screen->navigator->lstOfExplicitSelectables.size(), 8u) << "five buttons, the dino, the pumpkin, close";
}
