// The garden screen built from its packed bundle: the entrance and its greeting, the rocking horse for both
// characters and a pick-up in the middle of a ride, a walk's turn and stop, and what an earlier visit left behind.
#include <gtest/gtest.h>

#include <cmath>

#include "GardenFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/screens/StackManager.h"
#include "game/garden/AudioControlNewCC.h"
#include "game/garden/BackGroundMoving.h"
#include "game/garden/CharacterDragControl.h"
#include "game/garden/HorseActivity.h"
#include "support/TestRuntime.h"

using namespace game::garden;

namespace {

// Runs the built garden frame by frame and checks status, sorting order, position and the
// per-character flags at chosen moments. GardenScreen starts each test with the garden open and
// its horse found, while GardenArrival leaves the building to the test, which calls Open and then,
// where needed, Enter. The activity flags, Instance pointers and scroll handler are static, so
// they outlive a garden, and several tests check that they are reset. The leaving test uses no
// fixture and builds just the objects it needs. Many waits are timed against the horse's growing
// back, so their lengths matter.
class GardenScreen : public testsupport::GardenFixture {
  protected:
    void SetUp() override {
        GardenFixture::SetUp();
        // An ASSERT that fails in the base SetUp returns from that function only, so without this
        // check the lookup below would go on with a garden that was not built.
        if (HasFatalFailure())
            return;
        engine::GameObject* prop = Content("Horse");
        ASSERT_TRUE(prop);
        horse = prop->GetComponent<HorseActivity>();
        ASSERT_TRUE(horse);
    }
    static std::string Playing(CharacterDragControl* c) { return c->CharcterSkeleton()->AnimationName(); }

    HorseActivity* horse = nullptr;
};

// The entrance itself: the screen is built by the test, after the flags of an earlier visit are set.
class GardenArrival : public GardenScreen {
  protected:
    // Neither base SetUp runs, so horse stays null here and the tests look the prop up themselves
    // after Open.
    void SetUp() override {}
};

TEST_F(GardenArrival, ZumpoRunsInAndTikoAnswersOnlyAfterHisGreeting) {
    ZumpoDragControl::isZumpoPerformingActivity = true;  // as an earlier visit may leave them
    TikoDragControl::isTikoPerformingActivity = true;
    Open();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(ZumpoDragControl::isZumpoPerformingActivity) << "a new garden starts from clean flags";
    EXPECT_FALSE(TikoDragControl::isTikoPerformingActivity);
    bool greeted = false, answeredEarly = false, answered = false;
    // The predicate itself moves the garden on by 1/30 second and then samples both animations.
    // The greeting is looked at first, so an answer seen in the same sample as the first greeting
    // does not count as early. One early sample is enough to keep answeredEarly set to the end.
    ASSERT_TRUE(runtime.RunUntil([&] {
        runtime->RunFor(1.0 / 30);
        if (Playing(zumpo) == "Vocals/Zu_Hey_Tiko")
            greeted = true;
        if (Playing(tiko) == "Vocals/TK_yes_Zumpo _TIKO") {
            answered = true;
            answeredEarly = answeredEarly || !greeted;
        }
        return answered && zumpo->CurrentStatus() == Status::Idle;
    }));
    EXPECT_FALSE(answeredEarly) << "Tiko answers after \"Zu_Hi_Im_Zumpo\" has finished";
    EXPECT_EQ(zumpo->transform().parent()->gameObject().name(), "Content");
}

// A garden left in the middle of things (Zumpo riding with his loop on, Tiko held, the scrolling off), then made
// again: the new one starts from nothing of the old.
TEST_F(GardenArrival, ANewGardenKeepsNothingOfOneLeftMidRide) {
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Enter();
    ASSERT_FALSE(HasFatalFailure());
    Content("Horse")->GetComponent<HorseActivity>()->EnterState(*zumpo);
    tiko->OnPointerDown("Tummy", {5, 5});
    tiko->OnBeginDrag({5, 5});
    runtime->RunFor(0.5);
    // These three checks prove that the old garden really is in a dirty state; otherwise the
    // expectations on the new one could pass without anything having been reset. Holding Tiko is
    // what blocks Zumpo's drag and the scrolling.
    ASSERT_TRUE(ZumpoDragControl::isZumpoPerformingActivity);
    ASSERT_FALSE(zumpo->IsCharacterCanDrag());
    ASSERT_FALSE(BackGroundMoving::scrollHandler->horizontal());
    // If the root has been placed under a parent, the parent goes with it, so nothing of the old
    // screen remains beside the new one. The pointers root, zumpo and tiko must not be used again
    // until the second Open has set them.
    engine::Destroy(root->transform().parent() ? &root->transform().parent()->gameObject() : root);
    runtime->RunFor(0.1);

    Open();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(ZumpoDragControl::isZumpoPerformingActivity);
    EXPECT_FALSE(TikoDragControl::isTikoPerformingActivity);
    // Read before Enter, because the frames that run there may rightly set these flags again.
    EXPECT_FALSE(ZumpoDragControl::IsZumpoInScreen) << "recomputed from this garden's own frames";
    EXPECT_FALSE(TikoDragControl::isTikoInScreen);
    ASSERT_TRUE(AudioControlNewCC::Instance);
    EXPECT_EQ(&AudioControlNewCC::Instance->gameObject(), root) << "the new garden's bank plays its sounds";
    EXPECT_TRUE(BackGroundMoving::scrollHandler->horizontal());
    Enter();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(ZumpoDragControl::Instance.get(), zumpo);
    EXPECT_EQ(TikoDragControl::Instance.get(), tiko);
    EXPECT_TRUE(zumpo->IsCharacterCanDrag() && tiko->IsCharacterCanDrag());
    EXPECT_FALSE(zumpo->IsCharacterDragging() || tiko->IsCharacterDragging());
    EXPECT_TRUE(Content("Horse")->GetComponent<HorseActivity>()->IsactivityFree());
    for (CharacterDragControl* c : {zumpo, tiko}) {
        // A character without an AudioSource passes too, as it has nothing that could loop.
        auto* source = c->gameObject().GetComponent<engine::AudioSource>();
        EXPECT_FALSE(source && source->loop()) << c->gameObject().name() << " starts with no loop";
    }
}

TEST_F(GardenScreen, TheHorseCarriesEitherCharacterAndHandsItBack) {
    // Position and order are read once, before the first ride, so both characters are measured
    // against the same numbers and a horse left shifted by Zumpo's ride would show up in Tiko's.
    const engine::Vector2 at = horse->gameObject().rectTransform()->anchoredPosition();
    const int base = horse->thisActivitiesCanvasSortingOrder;
    engine::GameObject* prop = horse->prop.get();
    for (CharacterDragControl* c : {zumpo, tiko}) {
        SCOPED_TRACE(c->gameObject().name());
        horse->EnterState(*c);
        EXPECT_EQ(c->CurrentStatus(), Status::HorseActivity);
        EXPECT_TRUE(IsPerformingActivity(c->characterName()));
        EXPECT_FALSE(horse->IsactivityFree());
        EXPECT_EQ(c->CanvasOrder(), base - 1) << "the rider sits behind the horse";
        EXPECT_FLOAT_EQ(c->transform().localScale().x, 0.96f);
        EXPECT_FALSE(prop->activeSelf()) << "the rider animations draw the horse";
        EXPECT_EQ(Playing(c), "Toy_Garden/Sitting On Horse_Idle");
        // Short steps stop the run close to the moment the ride ends. The order 19 checked below
        // holds only between the dismount and the end of the horse's growing back, so a long step
        // could miss it.
        ASSERT_TRUE(runtime.RunUntil([&] {
            runtime->RunFor(0.05);
            return c->CurrentStatus() == Status::Idle;
        }));
        EXPECT_TRUE(horse->IsactivityFree());
        EXPECT_FALSE(IsPerformingActivity(c->characterName()));
        EXPECT_EQ(c->CanvasOrder(), 19);
        // Gives the jump and the growing horse time to finish; only then do the landing point and
        // the final order base + 2 hold. The next pass also needs the prop visible and the horse
        // free again.
        runtime->RunFor(0.4);
        const engine::Vector2 off = c->CharRectTransform()->anchoredPosition();
        EXPECT_NEAR(off.x, at.x + (c == tiko ? 100 : -100), 1) << "Zumpo jumps off to the left, Tiko to the right";
        EXPECT_NEAR(off.y, at.y - 40, 1);
        EXPECT_EQ(c->CanvasOrder(), base + 2) << "in front once the horse has grown back";
        EXPECT_TRUE(prop->activeSelf());
    }
}

TEST_F(GardenScreen, APickUpMidRideFreesTheHorse) {
    horse->EnterState(*zumpo);
    runtime->RunFor(0.5);
    // Does by hand what a pick-up does, status first and then the hanging state. Nothing tells the
    // horse directly: it has to notice that its rider's animation was replaced, free itself, clear
    // the flag and show its prop.
    zumpo->SetCurrentStatus(Status::TummyDragActivity);
    zumpo->dragActivity->EnterState(*zumpo);  // the hanging replaces the ride's animation
    EXPECT_TRUE(horse->IsactivityFree());
    EXPECT_FALSE(ZumpoDragControl::isZumpoPerformingActivity);
    EXPECT_TRUE(horse->prop->activeSelf()) << "the horse reappears";
    // Leaves time for anything still pending from the broken-off ride to fire. If the horse
    // treated it as a normal end, the status would turn to Idle while the character is held.
    runtime->RunFor(3);
    EXPECT_EQ(zumpo->CurrentStatus(), Status::TummyDragActivity) << "the status is the pick-up's, not the horse's";
}

// Picked up again while the horse grows back: the horse's late order change leaves the held character on top.
TEST_F(GardenScreen, ACharacterPickedUpAsTheHorseGrowsBackStaysOnTop) {
    // With equal orders the check at the end would pass whether or not the horse had overwritten
    // the held character's order.
    ASSERT_NE(horse->thisActivitiesCanvasSortingOrder + 2, 25) << "the horse's late order must differ from the drag's";
    horse->EnterState(*tiko);
    ASSERT_TRUE(runtime.RunUntil([&] {
        // Steps of one frame catch Tiko right after he gets off, while the horse is still growing
        // back; the pick-up has to fall inside that short time.
        runtime->RunFor(1.0 / 60);
        return tiko->CurrentStatus() == Status::Idle;
    }));
    tiko->OnPointerDown("Tummy", {5, 5});
    tiko->OnBeginDrag({5, 5});
    // Longer than the 0.4 seconds the ride test allows for the horse to grow back, so the late
    // order change has had its chance by now.
    runtime->RunFor(0.5);
    EXPECT_EQ(tiko->CanvasOrder(), 25) << "held, not sent behind by the horse";
    EXPECT_TRUE(horse->prop->activeSelf());
}

TEST_F(GardenScreen, ATapThatNeverBecameADragGivesThePickUpAreasBack) {
    auto* tummy = zumpo->Tummy->GetComponent<engine::Graphic>();
    // Switches the areas off as during a drag. As OnBeginDrag is not called, no end of drag
    // follows either, and OnPointerUp alone has to switch them on again; otherwise the character
    // could no longer be touched.
    zumpo->SetRayCastStatus(false);
    zumpo->OnPointerDown("Tummy", {100, 100});
    zumpo->OnPointerUp({100, 100});
    EXPECT_TRUE(tummy->raycastTarget());
    EXPECT_FALSE(zumpo->IsCharacterDragging());
    EXPECT_EQ(zumpo->CurrentStatus(), Status::Idle);
}

// Both characters off the left of the view: each shows its arrow at the left edge, one above the other, not over it.
TEST_F(GardenScreen, TwoCharactersOffTheSameSideShowTheirArrowsApart) {
    engine::GameObject* content = Find("Scroll View/Viewport/Content");
    ASSERT_TRUE(content && content->rectTransform());
    // Pushes the content so far to the left that both characters lie outside the view on the same
    // side.
    content->rectTransform()->SetAnchoredPosition({-6000, 0});
    engine::GameObject* zumpoArrow = Find("Scroll View/Viewport/SafeArea/ArrowRight");
    engine::GameObject* tikoArrow = Find("Scroll View/Viewport/SafeArea/TikoArrowRight");
    ASSERT_TRUE(zumpoArrow && tikoArrow);
    ASSERT_TRUE(RunUntil([&] { return zumpoArrow->activeSelf() && tikoArrow->activeSelf(); }, 0.1));
    const float apart =
        std::fabs(zumpoArrow->rectTransform()->anchoredPosition().y - tikoArrow->rectTransform()->anchoredPosition().y);
    // Only the heights are compared, since both arrows stand at the same edge. Less than one arrow
    // height between them would mean that one covers part of the other.
    EXPECT_GE(apart, tikoArrow->rectTransform()->rect().height) << "the two arrows overlap";
}

TEST_F(GardenScreen, AWalkTurnsBelowX500AndStopsAtTheEndOfItsCycle) {
    // Each case starts with a walk to the right. A requested stop wins over the turn: at x 499 the
    // walk goes left without it and ends in Idle with it.
    const struct {
        float x;
        bool stop;
        Status after;
    } cases[] = {
        {499, false, Status::IdleWalkingLeft}, {501, false, Status::IdleWalkingRight}, {499, true, Status::Idle}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        WalkActivity walk(Status::IdleWalkingRight);
        tiko->CharRectTransform()->SetAnchoredPosition({c.x, -300});
        tiko->SetCurrentStatus(Status::IdleWalkingRight);
        tiko->SetCharacterIdleAnimBool(c.stop);
        walk.EnterState(*tiko);
        // The end of the walk cycle is reported by hand, so no frames run and x stays exactly
        // where the case put it.
        walk.ZumpoEvent_Complete_CallBack("Common/Walk/TK_Walk_Right");
        EXPECT_EQ(tiko->CurrentStatus(), c.after);
        // The stop request is used up by the cycle that obeys it; left set, it would end the next
        // walk after one cycle as well.
        EXPECT_FALSE(tiko->CharacterIdleAnimBool());
        // The walk object lives only for this pass, so Tiko is taken back to idle before it goes
        // out of scope.
        tiko->SetZumPoIdleState();
    }
}

}  // namespace

namespace {

// Leaving: the hub is asked for once, when the garden has left the stack and no hub is on it.
TEST(GardenLeaving, TheHubComesBackOnceAndNeverBesideAnother) {
    testsupport::TestRuntime runtime;
    auto& stackObject = engine::GameObject::Create("StackManager", nullptr, false);
    StackManager& stack = stackObject.AddComponent<StackManager>();
    StackManager::Instance = &stack;
    // A garden still on the stack is merely hidden, so nothing is asked. Once it is popped, the
    // hub is requested only if the stack does not hold one already.
    const struct {
        bool popped, hubOnStack, asked;
    } cases[] = {{false, false, false}, {true, true, false}, {true, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "popped " << c.popped << " hub " << c.hubOnStack);
        auto& garden = engine::GameObject::Create("NewActivityCC", nullptr, true);
        // The mover sits on a child, so it is disabled through its parent, the garden, when that
        // is switched off below.
        auto& scroll = engine::GameObject::Create("Scroll View", &garden.transform(), true);
        BackGroundMoving& mover = scroll.AddComponent<BackGroundMoving>();
        engine::GameObject* hub =
            c.hubOnStack ? &engine::GameObject::Create("ZumpoRoomRewamp", nullptr, true) : nullptr;
        // The one stack serves every case, so windows left from the previous case would falsify
        // the next.
        stack.GameWindowStack.clear();
        if (hub)
            stack.GameWindowStack.emplace_back(hub);
        if (!c.popped)
            stack.GameWindowStack.emplace_back(&garden);
        garden.SetActive(false);
        EXPECT_EQ(mover.hubRequested(), c.asked);
        garden.SetActive(true);
        garden.SetActive(false);
        EXPECT_EQ(mover.hubRequested(), c.asked) << "a second disable asks nothing more";
    }
}

// Decor let go too near the garden's left edge comes back to x 300, then drops onto the band below it.
TEST_F(GardenScreen, DecorDroppedNearTheLeftEdgeComesBackToThreeHundredAndOntoItsBand) {
    GardenDecor* decor = root->GetComponentInChildren<GardenDecor>(true);
    ASSERT_TRUE(decor);
    BackGroundMoving* mover = BackGroundMoving::Instance.get();
    ASSERT_TRUE(mover && mover->_Layer1RectTransform);
    engine::RectTransform& rect = *decor->gameObject().rectTransform();
    const float layer1 = mover->_Layer1RectTransform->anchoredPosition().y;
    // Both faults of the position are set before End, which judges where the decor stands: x 120
    // is too far left, and one unit above Layer1 makes that the band to fall to.
    rect.SetAnchoredPosition({120, layer1 + 1});
    decor->End();
    // The sideways correction is there at once, before any frame has run, whereas the fall needs
    // the half second below.
    EXPECT_FLOAT_EQ(rect.anchoredPosition().x, 300);
    runtime->RunFor(0.5);
    EXPECT_FLOAT_EQ(rect.anchoredPosition().y, layer1);
    // Decor on Layer1 gets 18, less than the 22 a character gets on the same band, so the
    // character is drawn in front.
    EXPECT_EQ(decor->gameObject().GetComponent<engine::Canvas>()->sortingOrder(), 18);
}

}  // namespace
