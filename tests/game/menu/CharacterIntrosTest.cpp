// The main menu's character intros in the real main scene: the scheduler's timing and order, what other screens
// do to it, the lion's idle cycle and the rabbit's turn.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "game/core/ui/ScreenPress.h"
#include "game/menu/CharacterIntroController.h"
#include "game/menu/LionSpineMainScreenController.h"
#include "game/menu/MainScreen.h"
#include "game/menu/MainScreenOtherCharacterIntro.h"
#include "game/menu/MainScreenRabbitSpine.h"
#include "support/MainSceneRun.h"

using game::ScreenPress;

namespace {

using testsupport::MainSceneRun;

// A run of intros begun afresh on a settled menu.
CharacterIntroController& FreshRun(MainSceneRun& run) {
    // Stops whatever run the scene has already begun and lets 0.1 s pass before starting anew, so
    // the times in the tests count from this start and not from the scene's load.
    CharacterIntroController& intros = *CharacterIntroController::Instance;
    intros.StopAnimationFromMainScreen();
    run.runtime->RunFor(0.1);
    intros.StartAnimationFromMainScreen();
    return intros;
}

// Frames until `done`, at most `seconds` of game time.
bool RunUntil(MainSceneRun& run, const std::function<bool()>& done, double seconds) {
    // The condition is checked before each 0.1 s step, so one that already holds costs no game
    // time. A true result can come up to 0.1 s after the event itself, and the windows in the
    // tests below leave room for that.
    for (double t = 0; t < seconds; t += 0.1) {
        if (done())
            return true;
        run.runtime->RunFor(0.1);
    }
    // Catches a condition that the last step has just made true.
    return done();
}

// Each time is pinned by a pair of checks around it: nothing at 4.8 s and the lion at 5.2 s, then
// nothing 9.8 s after his hello and the rabbit at 10.2 s.
TEST(CharacterIntros, TheLionComesFiveSecondsAfterTheStartAndTheRabbitTenSecondsAfterHisHello) {
    MainSceneRun run;
    CharacterIntroController& intros = FreshRun(run);
    LionSpineMainScreenController& lion = *LionSpineMainScreenController::Instance;
    run.runtime->RunFor(4.8);
    EXPECT_FALSE(lion.isShowIntroLionAnimation);
    run.runtime->RunFor(0.4);
    EXPECT_TRUE(lion.isShowIntroLionAnimation);
    EXPECT_TRUE(intros.isAnyOtherAnimationWorking);
    // Waits for the end of the hello, because the ten seconds run from there and not from its
    // start.
    ASSERT_TRUE(RunUntil(
        run, [&] { return !intros.isAnyOtherAnimationWorking; }, 10));
    EXPECT_EQ(intros.lstDisplayCharacterName, std::vector<std::string>{"Lion"});
    // RunUntil may have returned up to 0.1 s late, so this point lies at most 9.9 s after the
    // hello, still short of ten.
    run.runtime->RunFor(9.8);
    EXPECT_FALSE(intros.Current_Spine);
    run.runtime->RunFor(0.4);
    ASSERT_TRUE(intros.Current_Spine);
    EXPECT_EQ(intros.Current_Spine->name(), "Other_Spine");
    EXPECT_EQ(intros.Current_Spine->transform().parent()->gameObject().name(), "Main_Left");

    // She plays "Entry", "Intro", "Entry", leaves and ends the run.
    ASSERT_TRUE(RunUntil(
        run, [&] { return !intros.startMainScreenAnimation; }, 10));
    // The run ends while she is still on her way out; half a second is enough for her object to be
    // gone too.
    run.runtime->RunFor(0.5);
    EXPECT_EQ(MainScreenRabbitSpine::Instance.get(), nullptr);

    // The next run shows the rabbit first.
    intros.StartAnimationFromMainScreen();
    // The runs take turns: the lion opened the last one, so at the same five seconds it is now the
    // rabbit who appears and the lion stays idle.
    run.runtime->RunFor(5.2);
    EXPECT_TRUE(intros.Current_Spine);
    EXPECT_FALSE(lion.isShowIntroLionAnimation);
}

// Covering the menu must drop the armed intro altogether, not just delay it, and uncovering it
// must arm a new one with the ten-second wait instead of the five of a fresh start.
TEST(CharacterIntros, AScreenOverTheMenuCancelsThePendingIntroAndClosingItArmsTheNextTenSecondsLater) {
    MainSceneRun run;
    CharacterIntroController& intros = FreshRun(run);
    EXPECT_TRUE(intros.isPending());
    ASSERT_NE(ScreenPress::Open("YoutubePopup"), nullptr);
    run.Frames(2);
    EXPECT_FALSE(intros.isPending());
    // A name holding "MainScreen" does not arm an intro under a popup.
    intros.OnScreenStatusUpdatedEventFire(true, "ShopInMainScreenPopup");
    EXPECT_FALSE(intros.isPending());
    // Six seconds is more than the five the cancelled intro still had to wait, so a timer left
    // running would show here.
    run.runtime->RunFor(6);
    EXPECT_FALSE(LionSpineMainScreenController::Instance->isShowIntroLionAnimation);

    ScreenPress::Back();
    // The popup needs a moment to close, and the new wait begins somewhere within this 0.6 s. The
    // checks below therefore fall at most 9.6 s and at least 10 s after the menu is back on top.
    run.runtime->RunFor(0.6);
    ASSERT_EQ(run.stack().GetPeekScreenName(), "MainScreen");
    EXPECT_TRUE(intros.isPending());
    run.runtime->RunFor(9.0);
    EXPECT_FALSE(intros.isAnyOtherAnimationWorking);
    run.runtime->RunFor(1.0);
    EXPECT_TRUE(intros.isAnyOtherAnimationWorking);
}

// With the lion's object gone his turn has nothing to play. It must still count as shown and arm
// the next turn, or the run would hang on him.
TEST(CharacterIntros, AnIntroThatCannotPlayEndsAtOnceAndTheRunGoesOn) {
    MainSceneRun run;
    engine::Destroy(&LionSpineMainScreenController::Instance->gameObject());
    // The destroyed object leaves the scene with the next frame, so the run must not start before
    // it.
    run.Frames(1);
    CharacterIntroController& intros = FreshRun(run);
    run.runtime->RunFor(5.2);
    EXPECT_FALSE(intros.isAnyOtherAnimationWorking);
    EXPECT_EQ(intros.lstDisplayCharacterName, std::vector<std::string>{"Lion"});
    EXPECT_TRUE(intros.isPending());  // the rabbit's turn, 10 s on
}

TEST(CharacterIntros, TheMenuSwitchedOffDuringTheRabbitsExitRemovesHer) {
    MainSceneRun run;
    CharacterIntroController& intros = FreshRun(run);
    // Naming the lion as the last opener gives the rabbit the first turn, which saves waiting
    // through his hello. It is set after the start and before the five seconds are up, when the
    // choice is made.
    intros.firstShowCharName = "Lion";  // the rabbit first
    run.runtime->RunFor(5.2);
    ASSERT_TRUE(intros.Current_Spine);
    engine::GameObject* rabbit = intros.Current_Spine.get();
    // This handle does not keep her alive; it turns empty once her object is destroyed, which the
    // check below relies on.
    engine::Ref<engine::GameObject> held = rabbit;
    run.runtime->RunFor(1.0);
    rabbit->GetComponent<MainScreenRabbitSpine>()->endCharacterAnimation();
    // The menu goes off before any frame of the exit has run, so her removal within two frames
    // cannot come from an exit played to its end.
    MainScreen::Instance->gameObject().SetActive(false);
    run.Frames(2);
    EXPECT_FALSE(held);
    EXPECT_EQ(MainScreenRabbitSpine::Instance.get(), nullptr);
    MainScreen::Instance->gameObject().SetActive(true);
}

TEST(MainScreenOtherCharacterIntro, TheCatAndTheBearPlayEntryIntroEntryInTheirSkinAndLeaveAndTheDinoEndsAtOnce) {
    MainSceneRun run;
    CharacterIntroController& intros = *CharacterIntroController::Instance;
    intros.StopAnimationFromMainScreen();
    run.Frames(1);
    for (const char* name : {"Cat", "Bear"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(intros.ShowCharacterNow(name));
        EXPECT_FALSE(intros.ShowCharacterNow("Bear"));  // one intro at a time
        ASSERT_TRUE(intros.Current_Spine);
        engine::Ref<engine::GameObject> held = intros.Current_Spine;
        auto* other = held->GetComponent<MainScreenOtherCharacterIntro>();
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(held->transform().parent()->gameObject().name(), "Main_Left");
        // By 0.9 s the entry has brought the character to its resting place, x -100 and turned by
        // 50 degrees; the tolerance of 0.5 allows for the last bit of the movement.
        run.runtime->RunFor(0.9);
        engine::SkeletonGraphic& skeleton = *other->AllCharacterSkeletonAnimation;
        ASSERT_NE(skeleton.skeleton().skin(), nullptr);
        EXPECT_EQ(skeleton.skeleton().skin()->name, name);
        EXPECT_NEAR(held->rectTransform()->anchoredPosition().x, -100, 0.5);
        EXPECT_NEAR(held->transform().localEulerAngles().z, 50, 0.5);
        std::vector<std::string> played;
        // The listener joins after the first entry has started, so of the three animations it
        // hears just the intro and the second entry.
        const auto listener = skeleton.state().onStart.Subscribe(
            [&](engine::TrackEntry& entry) { played.push_back(entry.animationName()); });
        ASSERT_TRUE(RunUntil(
            run, [&] { return !intros.isAnyOtherAnimationWorking; }, 10));
        // The skeleton is destroyed shortly after, and the listener writes into a local of this
        // loop pass, so it is taken off while both still exist.
        skeleton.state().onStart.Unsubscribe(listener);
        EXPECT_EQ(played,
                  (std::vector<std::string>{std::string(name) + "_Intro_Updated_Final", std::string(name) + "_Entry"}));
        run.runtime->RunFor(0.5);
        EXPECT_FALSE(held);
    }
    // The dino's call is accepted like the others, yet it leaves no object and no running intro
    // behind, so the next character would not be blocked.
    EXPECT_TRUE(intros.ShowCharacterNow("Dino"));
    EXPECT_FALSE(intros.isAnyOtherAnimationWorking);
    EXPECT_FALSE(intros.Current_Spine);
}

TEST(LionSpineMainScreenController, TheIdleCycleRotatesItsSpecialsBetweenIdles) {
    MainSceneRun run;
    CharacterIntroController::Instance->StopAnimationFromMainScreen();
    LionSpineMainScreenController& lion = *LionSpineMainScreenController::Instance;
    // His wake plays animations of its own; starting the cycle before it is over would mix them
    // into the recorded list.
    ASSERT_TRUE(RunUntil(
        run, [&] { return lion.AnimationState == "MainIdle"; }, 10));  // his wake is over
    std::vector<std::string> played;
    auto& state = lion.LionSpineSkeletonGraphics->state();
    const auto id =
        state.onStart.Subscribe([&](engine::TrackEntry& entry) { played.push_back(entry.animationName()); });
    lion.MainScreenLionIdleAnimation();
    // Waiting for twelve starts also guarantees that the range compared below exists.
    ASSERT_TRUE(RunUntil(
        run, [&] { return played.size() >= 12; }, 40));
    state.onStart.Unsubscribe(id);
    // Four idles lead to the first special and three to the second, with Idle_New following each
    // special before the plain idles resume.
    const std::vector<std::string> expected = {"Idle", "Idle", "Idle", "Idle",         "Idle_EB",  "Idle_New",
                                               "Idle", "Idle", "Idle", "Front_W_S_Hi", "Idle_New", "Idle"};
    EXPECT_EQ(std::vector<std::string>(played.begin(), played.begin() + 12), expected);
}

}  // namespace
