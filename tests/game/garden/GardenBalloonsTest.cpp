// The balloon stand in the garden built from its bundle: a character hangs on, pins the first balloon and waits
// while the child pops the rest, jumps down when the last rope has gone and is handed back; the waiting loop's
// rope test; a pick-up popping the rest at once; a stand that cannot be played stays closed.
#include <gtest/gtest.h>

#include <algorithm>

#include "GardenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "game/garden/AudioControlNewCC.h"
#include "game/garden/BallonActivity.h"
#include "game/garden/effects/SpawnPartilcleControl.h"

using namespace game::garden;

namespace {

// Plays the balloon stand end to end on the real garden screen, where three parties share the
// work. EnterState attaches a character to the stand, the effects controller pops balloons and
// counts lost ropes in RopeCount, and the character's waiting loop reads that count to decide when
// to jump. Some tests write the count or the popping flag directly to isolate one condition. Game
// time moves only inside RunUntil and RunFor, so a check straight after a call sees just what the
// call did at once. A used stand takes nobody until its collider is enabled again.
constexpr const char* kPop = "Toy_Garden/Pop balloons/";

class GardenBalloons : public testsupport::GardenFixture {
  protected:
    void SetUp() override {
        GardenFixture::SetUp();
        // An ASSERT in the base SetUp returns from that function only, so without this test the
        // lines below would search a screen that may not have been built.
        if (HasFatalFailure())
            return;
        stand = Content("BalloonStandParent/BallonStand")->GetComponent<BallonActivity>();
        effects = SpawnPartilcleControl::Instance.get();
        ASSERT_TRUE(stand && effects);
        // The controller must be running this very stand; the last test shows that a stand it does
        // not run stays closed.
        ASSERT_EQ(effects->BalloonStand.get(), &stand->gameObject());
    }
    static std::string Playing(CharacterDragControl* c) { return c->CharcterSkeleton()->AnimationName(); }
    bool RunUntilIdle(CharacterDragControl* c) {
        return RunUntil([&] { return c->CurrentStatus() == Status::Idle; });
    }
    bool StandOpen() const { return stand->GetComponent<engine::BoxCollider2D>()->enabled(); }
    // Ballons leaves out the first balloon, which is popped by the character's pin, so these taps
    // cover just the rest.
    void TapEveryBalloon() {
        for (auto& balloon : effects->Ballons)
            effects->OnBallonButtonClicked(balloon.get());
    }

    BallonActivity* stand = nullptr;
    SpawnPartilcleControl* effects = nullptr;
};

TEST_F(GardenBalloons, EitherCharacterPinsTheFirstBalloonWaitsForTheChildAndJumpsDownWhenTheRopesAreGone) {
    for (CharacterDragControl* c : {zumpo, tiko}) {
        SCOPED_TRACE(c->gameObject().name());
        // Both passes use the same stand, so the second has to wait until the first pass's
        // balloons have returned.
        ASSERT_TRUE(RunUntil([&] { return StandOpen(); }, 0.2)) << "the stand is back from the last cycle";
        // Read before EnterState, as the character's order is checked against it twice: one below
        // while hanging, one above after the jump.
        const int base = stand->thisActivitiesCanvasSortingOrder;
        ASSERT_TRUE(stand->IsactivityFree());
        stand->EnterState(*c);
        EXPECT_EQ(c->CurrentStatus(), Status::BallonActivity);
        EXPECT_TRUE(IsPerformingActivity(c->characterName()));
        EXPECT_FALSE(stand->IsactivityFree());
        EXPECT_EQ(c->CanvasOrder(), base - 1) << "behind the stand";
        EXPECT_EQ(&c->transform().parent()->gameObject(), &stand->gameObject());
        EXPECT_EQ(c->CharRectTransform()->anchoredPosition(),
                  stand->transform().Find("BalloonStandPos")->gameObject().rectTransform()->anchoredPosition());
        EXPECT_FLOAT_EQ(c->transform().localScale().x, 0.88f);
        EXPECT_EQ(Playing(c), GetActivityWithPrefix(c->characterName(), "Toy_Garden/Zu_Hanging_R"));
        // The pin pops the first balloon and the rest become tappable; the character waits in its loop.
        ASSERT_TRUE(RunUntil([&] { return effects->poppedCount() == 1 && StandOpen() == false; }));
        // The name is mapped through the character's own prefix, so one expectation serves both
        // passes.
        const std::string pointing =
            GetActivityWithPrefix(c->characterName(), std::string(kPop) + "Zu_Popping_Pointing_Idle");
        // Tapping starts only once the waiting pose is reached, so the jump that follows comes out
        // of the loop and not out of the pinning.
        ASSERT_TRUE(RunUntil([&] { return Playing(c) == pointing; }));
        EXPECT_EQ(c->CurrentStatus(), Status::BallonActivity);
        TapEveryBalloon();
        ASSERT_TRUE(RunUntil([&] { return Playing(c) == "Toy_Garden/Happy_Jumping"; })) << "the last rope went";
        EXPECT_EQ(effects->RopeCount, 6);
        ASSERT_TRUE(RunUntilIdle(c));
        EXPECT_TRUE(stand->IsactivityFree());
        EXPECT_FALSE(IsPerformingActivity(c->characterName()));
        EXPECT_EQ(c->CanvasOrder(), base + 1);
        EXPECT_EQ(c->transform().parent()->gameObject().name(), "Content");
        EXPECT_FALSE(StandOpen()) << "no drop until the balloons are back";
    }
}

TEST_F(GardenBalloons, TheWaitingLoopGoesOnAtFiveRopesAndHoldsItsPoseAtSix) {
    int raised = 0;
    // The event belongs to the class and not to this stand, and the callback writes to a local;
    // the id is kept so that the listener can be removed at the end.
    const engine::ListenerId counting = BallonActivity::AllBalloonPop.Subscribe([&] { ++raised; });
    stand->EnterState(*zumpo);
    // The fine step of 1/30 s stops close to the start of the loop, while the event has been
    // raised just once.
    ASSERT_TRUE(RunUntil([&] { return Playing(zumpo) == "Idle"; }, 1.0 / 30));
    EXPECT_EQ(raised, 1) << "raised as the loop starts";
    effects->ISAlredyPoping = true;  // nothing pops by itself meanwhile
    // Written by hand with no balloon popped, so the loop reacts to the count alone.
    effects->RopeCount = 5;
    ASSERT_TRUE(RunUntil([&] { return raised >= 4 && Playing(zumpo) == "Idle"; })) << "five ropes gone: it loops";
    effects->RopeCount = 6;
    // Taken after the count became six. The counter can only grow, so "at most before" below means
    // that it did not move at all.
    const int before = raised;
    runtime->RunFor(4);
    EXPECT_LE(raised, before) << "no step raises once every rope is gone";
    EXPECT_EQ(zumpo->CurrentStatus(), Status::BallonActivity) << "it holds the pose until the jump";
    EXPECT_FALSE(stand->IsactivityFree());
    const std::string held = Playing(zumpo);
    runtime->RunFor(2);
    EXPECT_EQ(Playing(zumpo), held);
    BallonActivity::AllBalloonPop.Unsubscribe(counting);
}

TEST_F(GardenBalloons, APickUpDuringTheActPopsTheRestAtOnceAndFreesTheStand) {
    stand->EnterState(*tiko);
    ASSERT_TRUE(RunUntil([&] { return Playing(tiko) == "Idle"; }));
    // A pick-up takes both calls, the press on a body part and then the start of the drag. The
    // checks after them run no frame, so the stand must be freed within these calls.
    tiko->OnPointerDown("Tummy", {5, 5});
    tiko->OnBeginDrag({5, 5});
    EXPECT_TRUE(stand->IsactivityFree());
    EXPECT_FALSE(TikoDragControl::isTikoPerformingActivity);
    EXPECT_EQ(tiko->CanvasOrder(), 25);
    EXPECT_TRUE(effects->ISAlredyPoping) << "the rest pop by themselves, without the 10 s wait";
    // The one added is the first balloon, which is not in Ballons.
    ASSERT_TRUE(RunUntil([&] { return effects->poppedCount() == static_cast<int>(effects->Ballons.size()) + 1; }));
    EXPECT_EQ(tiko->CurrentStatus(), Status::TummyDragActivity) << "nothing of the stand runs on";
    tiko->OnPointerUp({5, 5});
    tiko->OnEndDrag({5, 5});
    ASSERT_TRUE(RunUntilIdle(tiko));
    ASSERT_TRUE(RunUntil([&] { return stand->GetComponent<engine::BoxCollider2D>()->enabled(); }, 0.2))
        << "the balloons come back";
}

TEST_F(GardenBalloons, AStandItCannotPlayStaysClosedAndTheGardenGoesOn) {
    engine::Transform* content = Content("Tiko")->transform().parent();
    // Builds a stand under the same content as the garden's own, with or without the marker that
    // gives the character its place.
    auto bare = [&](const char* name, bool pos) -> BallonActivity& {
        engine::GameObject& object = engine::GameObject::CreateUI(name, content);
        object.AddComponent<engine::Canvas>();
        if (pos)
            engine::GameObject::CreateUI("BalloonStandPos", &object.transform());
        return object.AddComponent<BallonActivity>();
    };
    // One without a place for the character; one the effects controller does not run.
    std::vector<BallonActivity*> stands = {&bare("BallonStand", false), &bare("OtherStand", true)};
    // Gives the new components some frames before they are judged.
    runtime->RunFor(0.1);
    for (BallonActivity* other : stands) {
        SCOPED_TRACE(other->gameObject().name());
        EXPECT_FALSE(other->IsactivityFree());
        // Called although the stand is not free: the refusal has to come from EnterState itself
        // and leave the character idle.
        other->EnterState(*zumpo);
        EXPECT_EQ(zumpo->CurrentStatus(), Status::Idle);
        EXPECT_FALSE(IsPerformingActivity(CharacterName::Zumpo));
    }
    stand->EnterState(*zumpo);
    EXPECT_EQ(zumpo->CurrentStatus(), Status::BallonActivity) << "the garden's own stand still plays";
}

}  // namespace
