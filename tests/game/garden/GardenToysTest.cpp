// The garden's toys and rides built from the packed garden bundle: each toy's table with both characters (status,
// orders, placement, scale, first animation, flags, hit areas, the hand-back), a pick-up in the middle of each act,
// and each toy's own rules (the car's ride and input gate, the trampoline's voices, the slide's sounds and its
// first 0.1 s, the swing's pending stop, the bench's doze).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "GardenFixture.h"
#include "engine/animation/Animator.h"
#include "engine/content/Bundle.h"
#include "engine/content/BundleTemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Preferences.h"
#include "engine/skeletal/AnimationState.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/skeletal/TrackEntry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/core/input/InputController.h"
#include "game/garden/AudioControlNewCC.h"
#include "game/garden/BackGroundMoving.h"
#include "game/garden/CharacterDragControl.h"
#include "game/garden/CharacterStates.h"
#include "game/garden/ToyEffects.h"
#include "game/garden/effects/SpawnPartilcleControl.h"
#include "game/garden/toys/AnimalMaskActivity.h"
#include "game/garden/toys/BathTubeActivity.h"
#include "game/garden/toys/BenchActivity.h"
#include "game/garden/toys/CarActivity.h"
#include "game/garden/toys/FootballActivity.h"
#include "game/garden/toys/PlaneActivity.h"
#include "game/garden/toys/RadioActivity.h"
#include "game/garden/toys/SkateRampActivity.h"
#include "game/garden/toys/SlideActivity.h"
#include "game/garden/toys/SwingActivity.h"
#include "game/garden/toys/TrampolineActivity.h"
#include "game/garden/toys/WoobleToyActivity.h"
#include "support/TestRuntime.h"

using namespace game::garden;

namespace {

// Records each effect request the toys send, for Effects to count, and drives characters through
// the same pointer handlers the game uses. Neither the requests nor the sound log is cleared
// between acts, so expected counts are totals for the test so far.
class GardenToys : public testsupport::GardenFixture {
  protected:
    void SetUp() override {
        // Subscribed before the garden is built, so requests sent during the building are recorded
        // too.
        effects = ToyEffects::requested.Subscribe([this](const EffectRequest& r) { requests.push_back(r); });
        GardenFixture::SetUp();
    }
    // The signal is static and its listener captures this fixture. Left subscribed, it would be
    // called by a later test's toys after the fixture is destroyed.
    void TearDown() override { ToyEffects::requested.Unsubscribe(effects); }

    template <class Toy>
    Toy* ToyNamed(const std::string& name) const {
        // Null comes back both for an absent object and for an object without the component.
        // Asking for the base ToyActivity works for every toy, which lets one table drive them
        // all.
        engine::GameObject* object = Content(name);
        return object ? object->GetComponent<Toy>() : nullptr;
    }
    static std::string Playing(CharacterDragControl* c) { return c->CharcterSkeleton()->AnimationName(); }
    // The tummy's raycast flag stands in for all of the character's hit areas; the others are not
    // looked at.
    static bool HitAreasOn(CharacterDragControl* c) {
        return c->Tummy->GetComponent<engine::Graphic>()->raycastTarget();
    }
    // The tables spell animations in Zumpo's form, with "Zu_". This gives the form of the
    // character at hand, so one row serves both.
    static std::string Prefixed(CharacterDragControl* c, const std::string& name) {
        return GetActivityWithPrefix(c->characterName(), name);
    }
    bool RunUntilIdle(CharacterDragControl* c) {
        // False means that the character did not come back to idle. Callers assert on it, because
        // the checks that follow describe the garden after the hand-back.
        return RunUntil([&] { return c->CurrentStatus() == Status::Idle; });
    }
    int Played(const std::string& clip) const {
        const auto& log = AudioControlNewCC::Instance->playedLog;
        return static_cast<int>(std::count(log.begin(), log.end(), clip));
    }
    // The pick-up as the pointer does it: pressed on the tummy, then dragged.
    static void PickUp(CharacterDragControl* c) {
        c->OnPointerDown("Tummy", {5, 5});
        c->OnBeginDrag({5, 5});
    }
    // Let go away from every toy; the character falls back to idle.
    bool Release(CharacterDragControl* c) {
        c->OnPointerUp({5, 5});
        c->OnEndDrag({5, 5});
        return RunUntilIdle(c);
    }
    // The status is compared for ActivityStart only. For the other kinds it is ignored, so callers
    // pass Status::Idle as a filler.
    int Effects(EffectRequest::Kind kind, Status status) const {
        return static_cast<int>(std::count_if(requests.begin(), requests.end(), [&](const EffectRequest& r) {
            return r.kind == kind && (kind != EffectRequest::Kind::ActivityStart || r.status == status);
        }));
    }

    engine::ListenerId effects = 0;
    std::vector<EffectRequest> requests;
};

// One row per toy: where it is, what a character becomes on it and after it.
struct ToyRow {
    const char* object;
    Status status;
    const char* first;                                // the first animation ("" none at entry)
    std::function<int(int base, bool tiko)> onOrder;  // the character's order on the toy
    int afterOrder;                                   // after the hand-back, from the base (kBase) or absolute
    // Chooses how afterOrder is read: the bench's 1 with true means base + 1, the slide's 17 with
    // false means 17 whatever the base is.
    bool afterFromBase;
    const char* parentOnToy;  // the character's parent while on the toy
    float scale;              // the character's local scale on the toy (0: not set)
};

// The order functions take the toy's base order and whether the rider is Tiko. On a football with
// base b, Zumpo is drawn at b + 1 and Tiko at b + 2, and both return at b + 1; the car ignores the
// base and uses 24. An empty first animation or a scale of 0 skips that check.
std::vector<ToyRow> ToyRows() {
    return {
        {"Bench", Status::BenchActivity, "Toy_Garden/Zu_Seat_Idle", [](int b, bool) { return b + 1; }, 1, true, "Bench",
         0},
        {"Trampoline", Status::TrampolineActivity, "Toy_Garden/Zu_Hanging_R",
         [](int b, bool t) { return t ? b + 1 : b; }, 1, true, "Trampoline", 1},
        {"Slide", Status::SlideActivity, "", [](int b, bool) { return b + 1; }, 17, false, "Slide", 1},
        {"Swing", Status::SwingActivity, "swing- plane1/Zu_N_Swing_Front_2", [](int b, bool) { return b; }, 1, true,
         "SwingTree", 1.1f},
        {"Car", Status::CarActivity, "Toy_Garden/Zu_Car_Drive", [](int, bool) { return 24; }, 25, false, "GardenCar",
         1},
        {"Tube", Status::BathTubActivity, "Toy_Garden/Zu_Hanging_R", [](int, bool) { return 10; }, 16, false, "Tube",
         0},
        {"AnimalMask", Status::AnimalMaskActivity, "", [](int, bool) { return 18; }, 16, false, "Stand", 0},
        {"FootBall", Status::FootBallActivity, "Toy_Garden/Zu_Football_Kick",
         [](int b, bool t) { return t ? b + 2 : b + 1; }, 1, true, "Content", 1},
        {"Carpet", Status::CarpetActivity, "Toy_Garden/Zu_Hanging_R", [](int b, bool) { return b + 1; }, 1, true,
         "Carpet", 0.96f},
        {"Table", Status::TableActivity, "Toy_Garden/1_Zu_Dance_Put_Your_Hands_To_Roll_Over",
         [](int b, bool) { return b + 2; }, 1, true, "Table", 0.92f},
        {"SkateRamp", Status::SkateRampActivity, "Toy_Garden/Zu_Hanging_R", [](int b, bool) { return b + 1; }, 2, true,
         "SkateRamp", 0},
        {"Plane", Status::PlaneActivity, "", [](int b, bool) { return b + 1; }, 17, false, "Base", 3.5f},
        {"WoobleToy", Status::WoobleToyActivity, "Toy_Garden/Zu_Hanging_R", [](int, bool) { return 23; }, 24, false,
         "_WoobleToypos", 1},
    };
}

// One toy a test: each act runs for seconds of game time, with both characters.
class GardenToyActs : public GardenToys, public ::testing::WithParamInterface<ToyRow> {};

// The same toy takes Zumpo and then Tiko without being rebuilt, so anything the first act leaves
// behind, such as a toy still marked busy, fails the second pass.
TEST_P(GardenToyActs, EachToyCarriesEitherCharacterThroughItsActAndHandsItBack) {
    const ToyRow& row = GetParam();
    auto* toy = ToyNamed<ToyActivity>(row.object);
    ASSERT_TRUE(toy) << row.object;
    for (CharacterDragControl* c : {zumpo, tiko}) {
        SCOPED_TRACE(std::string(row.object) + " " + c->gameObject().name());
        const int base = toy->thisActivitiesCanvasSortingOrder;
        ASSERT_TRUE(toy->IsactivityFree());
        toy->EnterState(*c);
        // No game time passes between EnterState and these checks. Status, busy flags, order,
        // parent and scale must all be set inside the call, not a frame later.
        EXPECT_EQ(c->CurrentStatus(), row.status);
        EXPECT_TRUE(IsPerformingActivity(c->characterName()));
        EXPECT_FALSE(toy->IsactivityFree());
        EXPECT_EQ(c->CanvasOrder(), row.onOrder(base, c == tiko));
        EXPECT_EQ(c->transform().parent()->gameObject().name(), row.parentOnToy);
        if (row.scale > 0) {
            EXPECT_FLOAT_EQ(c->transform().localScale().x, row.scale);
        }
        if (*row.first) {
            EXPECT_EQ(Playing(c), Prefixed(c, row.first));
        }
        ASSERT_TRUE(RunUntilIdle(c));
        EXPECT_TRUE(toy->IsactivityFree());
        EXPECT_FALSE(IsPerformingActivity(c->characterName()));
        // For the bench this is 1 + base, for the slide 17 + 0.
        EXPECT_EQ(c->CanvasOrder(), row.afterOrder + (row.afterFromBase ? base : 0));
        EXPECT_EQ(c->transform().parent()->gameObject().name(), "Content");
        // The wait outlasts both the 1.8 s until the car gives input back and the 2 s until the
        // swing's seat stops, so Tiko's pass finds the toy at rest.
        runtime->RunFor(2.5);  // the car's copy goes, the swing's seat settles
        EXPECT_TRUE(HitAreasOn(c));
    }
}

// The object name becomes part of the test name. GoogleTest wants such names unique and made of
// letters, digits or underscores, which a new row must respect.
INSTANTIATE_TEST_SUITE_P(Toys, GardenToyActs, ::testing::ValuesIn(ToyRows()),
                         [](const ::testing::TestParamInfo<ToyRow>& toy) { return std::string(toy.param.object); });

class GardenToyPickUps : public GardenToys, public ::testing::WithParamInterface<const char*> {};

TEST_P(GardenToyPickUps, APickUpMidActLeavesTheCharacterHangingAndTheToyFree) {
    const char* name = GetParam();
    auto* toy = ToyNamed<ToyActivity>(name);
    toy->EnterState(*tiko);
    runtime->RunFor(1.2);
    // Makes sure that 1.2 s falls inside the act. If a toy finished sooner, the pick-up would meet
    // an idle character and the test would prove nothing.
    ASSERT_FALSE(toy->IsactivityFree());
    // PickUp calls the character's handlers directly, without a raycast or the input gate in front
    // of them, so even a car rider can be lifted here while input is off.
    PickUp(tiko);
    // Checked without running any time: the toy must be free as soon as the drag begins, or it
    // could not take the other character.
    EXPECT_TRUE(toy->IsactivityFree());
    EXPECT_FALSE(TikoDragControl::isTikoPerformingActivity);
    // The slide hands a rider back at 17 even when it is picked up.
    EXPECT_EQ(tiko->CanvasOrder(), std::string(name) == "Slide" ? 17 : 25) << "the hanging character draws on top";
    // Not every toy has a prop, so a null one passes; the test for null also has to come first to
    // keep the second half from using it.
    EXPECT_TRUE(toy->prop.get() == nullptr || toy->prop->activeSelf()) << "the toy's prop is back";
    // Gives timers and callbacks of the interrupted act time to come due. One that was not
    // cancelled would change the status or replace the hanging animation checked next.
    runtime->RunFor(2.5);
    EXPECT_EQ(tiko->CurrentStatus(), Status::TummyDragActivity) << "nothing of the toy runs on";
    EXPECT_EQ(Playing(tiko), "Toy_Garden/TK_Hanging");
    ASSERT_TRUE(Release(tiko));
    // Runs on after the release so that steps still pending come due while the garden exists.
    runtime->RunFor(2.5);
}

// The swing is not in this list: its rider's hit areas are off during the ride, which the swing's
// own test checks.
INSTANTIATE_TEST_SUITE_P(Toys, GardenToyPickUps,
                         ::testing::Values("Bench", "Trampoline", "Slide", "Car", "Tube", "FootBall", "Carpet", "Table",
                                           "SkateRamp", "WoobleToy"),
                         [](const ::testing::TestParamInfo<const char*>& toy) { return std::string(toy.param); });

TEST_F(GardenToys, TheCarRideGlidesTheGardenToItsFarEndWithOneHornAndGivesInputBackAfterThePuff) {
    auto* car = ToyNamed<CarActivity>("Car");
    auto* content = Content("Tiko")->transform().parent()->gameObject().rectTransform();
    for (CharacterDragControl* c : {zumpo, tiko}) {
        SCOPED_TRACE(c->gameObject().name());
        // A ride leaves the garden at its far end. Without this reset the second character would
        // start there, and the glide would pass its check without having happened.
        content->SetAnchoredPosition({0, content->anchoredPosition().y});
        // The sound log keeps the horns of earlier rides, so one horn a ride is measured against
        // the count before entry.
        const int horns = Played("Car_Horn_1");
        car->EnterState(*c);
        EXPECT_FALSE(InputController::canInput());
        EXPECT_EQ(car->TempCar->transform().parent()->gameObject().name(), "Viewport") << "the copy is pinned";
        EXPECT_FALSE(car->_Car->activeSelf());
        ASSERT_TRUE(RunUntilIdle(c));
        // The garden moves left, so its far end is a negative x. The margin of 20 units allows for
        // a ride that stops a little off the exact end.
        EXPECT_NEAR(content->anchoredPosition().x, -car->Diff, 20) << "the garden glided to its far end";
        EXPECT_EQ(Played("Car_Horn_1"), horns + 1) << "one horn a ride";
        EXPECT_FLOAT_EQ(c->transform().localScale().x, 1);
        EXPECT_TRUE(car->IsactivityFree());
        EXPECT_FALSE(car->GetComponent<engine::BoxCollider2D>()->enabled()) << "no drop while the copy is there";
        // The two waits close in on the 1.8 s: at 1.7 s input must still be blocked, at 1.9 s it
        // must be back.
        runtime->RunFor(1.7);
        EXPECT_FALSE(InputController::canInput());
        runtime->RunFor(0.2);
        EXPECT_TRUE(InputController::canInput()) << "input is back 1.8 s after the hand-back";
        // The same moment removes the copy, shows the real car and turns the drop area on again,
        // so the toy never offers two cars or takes a drop without a visible one.
        EXPECT_FALSE(car->TempCar);
        EXPECT_TRUE(car->_Car->activeSelf());
        EXPECT_TRUE(car->GetComponent<engine::BoxCollider2D>()->enabled());
    }
    // One in total after two rides, so Zumpo's ride did not play Tiko's line.
    EXPECT_EQ(Played("TK_Whoa This car is amazing"), 1) << "Tiko's line instead of Zumpo's";
}

TEST_F(GardenToys, TheCarReadsItsCurveOnlyUpToT0016WithTheDefaultDivisor) {
    auto* car = ToyNamed<CarActivity>("Car");
    auto* content = Content("Tiko")->transform().parent()->gameObject().rectTransform();
    // Nothing before t 0.017, everything from there on.
    struct Row {
        float duration;
        bool moves;
    };
    for (Row row : {Row{500, false}, Row{8, true}}) {
        SCOPED_TRACE(row.duration);
        // The curve stays at 0 up to 0.0165 and reaches 1 at 0.017. A ride whose t never gets past
        // 0.016 reads only zeros and stays put, while any ride that goes further is carried the
        // whole way.
        car->curve = engine::AnimationCurve({{0, 0, 0, 0}, {0.0165f, 0, 0, 0}, {0.017f, 1, 0, 0}, {1, 1, 0, 0}});
        car->duration = row.duration;
        content->SetAnchoredPosition({0, content->anchoredPosition().y});
        car->EnterState(*zumpo);
        const float start = content->anchoredPosition().x;  // the car in the middle of the screen
        ASSERT_TRUE(RunUntilIdle(zumpo));
        // Moving on means a smaller x. The margin of 100 units tells a real glide from small
        // shifts: the long duration must stay within it, the short one must go beyond.
        EXPECT_EQ(content->anchoredPosition().x < start - 100, row.moves);
        // Outlasts the 1.8 s during which the car's copy is still there, so the next row can enter
        // a free car.
        runtime->RunFor(2);
    }
}

TEST_F(GardenToys, TheTrampolineVoicesCycleAcrossVisitsAndAPickUpRestartsThem) {
    auto* toy = ToyNamed<TrampolineActivity>("Trampoline");
    auto& log = AudioControlNewCC::Instance->playedLog;
    auto voices = [&] {
        std::vector<std::string> out;
        // "Trampoline_Jumping_Happy" is 24 characters long, so substr(24) keeps only the number:
        // "Trampoline_Jumping_Happy2" gives "2".
        for (const std::string& clip : log)
            if (clip.rfind("Trampoline_Jumping_Happy", 0) == 0)
                out.push_back(clip.substr(24));
        return out;
    };
    for (int visit = 0; visit < 2; ++visit) {
        toy->EnterState(*zumpo);
        ASSERT_TRUE(RunUntilIdle(zumpo));
    }
    // Two visits of two bounces give four voices. The third entry is "3" and not "1", which shows
    // that the second visit goes on where the first one stopped.
    EXPECT_EQ(voices(), (std::vector<std::string>{"1", "2", "3", "1"})) << "two bounces a visit, the cycle goes on";
    std::string springs;  // the trampoline's own, taking turns
    // "Trampoline_Jumping" has 18 characters, so a size of 19 means the name plus one digit. This
    // keeps the springs and leaves out the "Happy" voices, which share the beginning but are
    // longer.
    for (const std::string& clip : log)
        if (clip.rfind("Trampoline_Jumping", 0) == 0 && clip.size() == 19)
            springs += clip.back();
    EXPECT_GT(springs.size(), 4u);
    // With only the digits 1 and 2, neither "11" nor "22" anywhere means strict turns, also across
    // the border between the two visits.
    EXPECT_EQ(springs.find("11"), std::string::npos) << springs;
    EXPECT_EQ(springs.find("22"), std::string::npos) << springs;
    EXPECT_EQ(Effects(EffectRequest::Kind::FromPool, Status::Idle), 0) << "no snow out of winter";
    toy->theme = GameUIController::Themes::Winter;
    toy->EnterState(*zumpo);
    // Asserted and not just expected, because requests.back() below needs at least one entry. The
    // request must come within EnterState, as no time has passed.
    ASSERT_EQ(Effects(EffectRequest::Kind::FromPool, Status::Idle), 1);
    EXPECT_EQ(requests.back().name, "Trempoline_Snow");
    EXPECT_EQ(requests.back().object, &toy->gameObject());
    runtime->RunFor(0.6);
    PickUp(zumpo);
    // Counter is the place in the cycle of voices that a finished visit leaves for the next one; a
    // pick-up sets it back to 0, so the following visit begins with the first voice.
    EXPECT_EQ(toy->Counter, 0) << "an interruption restarts the voices";
    ASSERT_TRUE(Release(zumpo));
}

TEST_F(GardenToys, TheSlidePlaysItsSecondSoundFirstAndAPickUpOnTheWayUpFreesIt) {
    auto* slide = ToyNamed<SlideActivity>("Slide");
    auto& log = AudioControlNewCC::Instance->playedLog;
    std::vector<std::string> sounds;
    for (int ride = 0; ride < 3; ++ride) {
        slide->EnterState(*zumpo);
        // The slide's front overrides sorting only while someone rides. It has to be off again
        // after each ride, which the check after the hand-back covers.
        EXPECT_TRUE(slide->_sliderFront->GetComponent<engine::Canvas>()->overrideSorting());
        ASSERT_TRUE(RunUntilIdle(zumpo));
        EXPECT_FALSE(slide->_sliderFront->GetComponent<engine::Canvas>()->overrideSorting());
        runtime->RunFor(0.5);
    }
    for (const std::string& clip : log)
        if (clip.rfind("Zu_Slide_", 0) == 0)
            sounds.push_back(clip);
    // One sound a ride, taking turns from the second: rides one, two and three give 2, 1, 2.
    EXPECT_EQ(sounds, (std::vector<std::string>{"Zu_Slide_2", "Zu_Slide_1", "Zu_Slide_2"}));
    // Picked up during the 0.1 s move to the top, while nothing plays on the track yet.
    slide->EnterState(*tiko);
    // Follows EnterState with no time in between, so the pick-up lands at the very start of the
    // 0.1 s move.
    PickUp(tiko);
    // Passes the end of that move. If its completion step were still alive, it would start
    // Slide_Anim_1 on the character in the child's hand.
    runtime->RunFor(0.3);
    EXPECT_TRUE(slide->IsactivityFree());
    EXPECT_FALSE(TikoDragControl::isTikoPerformingActivity);
    EXPECT_NE(Playing(tiko), slide->Slide_Anim_1) << "the move plays nothing on a carried character";
    ASSERT_TRUE(Release(tiko));
}

TEST_F(GardenToys, ASwingRiderStartingWithinTwoSecondsOfTheLastJumpKeepsTheSeatSwinging) {
    auto* swing = ToyNamed<SwingActivity>("Swing");
    swing->EnterState(*zumpo);
    EXPECT_FALSE(swing->_swing->activeSelf()) << "the rider animations draw the seat";
    EXPECT_FALSE(HitAreasOn(zumpo)) << "nobody picks a rider off the swing";
    ASSERT_TRUE(RunUntilIdle(zumpo));
    EXPECT_TRUE(swing->_swing->activeSelf());
    EXPECT_FLOAT_EQ(swing->transform().localScale().x, 0.98f);
    swing->EnterState(*tiko);
    // Tiko gets on as soon as Zumpo is idle, and 2.5 s goes past the 2 s after which Zumpo's jump
    // would have stopped the seat. An animator still on shows that the new rider cancelled the
    // stop.
    runtime->RunFor(2.5);
    EXPECT_EQ(tiko->CurrentStatus(), Status::SwingActivity);
    EXPECT_TRUE(swing->_swingAnimator->enabled()) << "the last rider's pending stop was cancelled";
    ASSERT_TRUE(RunUntilIdle(tiko));
    // Nobody follows this time, so the same 2.5 s must now see the stop happen.
    runtime->RunFor(2.5);
    EXPECT_FALSE(swing->_swingAnimator->enabled()) << "the empty seat stops 2 s after the jump";
}

TEST_F(GardenToys, TheBenchDozesOnceAnActAndKeepsItsScale) {
    auto* bench = ToyNamed<BenchActivity>("Bench");
    for (int act = 1; act <= 2; ++act) {
        bench->EnterState(*tiko);
        ASSERT_TRUE(RunUntilIdle(tiko));
        // Requests add up over the test, so the total expected after each act equals the act's
        // number: 1, then 2. A second effect for the second doze event would give 2 already after
        // the first act.
        EXPECT_EQ(Effects(EffectRequest::Kind::ActivityStart, Status::BenchActivity), act)
            << "two doze events, one doze effect";
        EXPECT_EQ(Effects(EffectRequest::Kind::ActivityEnd, Status::Idle), act);
        // Checked after each act, since a scale that is changed and not fully restored would drift
        // further with the second one.
        EXPECT_FLOAT_EQ(bench->transform().localScale().x, 0.88f);
    }
    EXPECT_EQ(Played("TK_sneezing"), 2);
}

TEST_F(GardenToys, TheToysEffectsPlayOnTheGardensEffectsController) {
    SpawnPartilcleControl* effects = SpawnPartilcleControl::Instance.get();
    ASSERT_TRUE(effects);
    auto pooled = [&](const std::string& name) -> engine::GameObject* {
        // The pool may hold handles whose object is gone, so each is tested before its name is
        // read. Null means that no such effect has been made yet, which the wait for the doze
        // relies on.
        for (auto& object : effects->pooledObjects)
            if (object.get() && object->name() == name)
                return object.get();
        return nullptr;
    };
    // The ball comes back in its puff, beside it.
    auto* ball = ToyNamed<FootballActivity>("FootBall");
    ball->EnterState(*zumpo);
    ASSERT_TRUE(RunUntilIdle(zumpo));
    runtime->RunFor(0.1);
    engine::GameObject* puff = pooled("TransitionParticle_FootBall");
    ASSERT_TRUE(puff);
    // The puff is a sibling of the ball, not its child, so hiding or scaling the ball does not
    // touch it.
    EXPECT_EQ(puff->transform().parent(), ball->prop->transform().parent());
    EXPECT_TRUE(puff->activeInHierarchy());
    // The doze's sleep over the sleeper, gone with the act.
    auto* bench = ToyNamed<BenchActivity>("Bench");
    bench->EnterState(*tiko);
    // The effect exists only once the doze has begun, so the test polls the pool. The pointer may
    // be kept past the act because the pool switches the object off and does not destroy it.
    ASSERT_TRUE(RunUntil([&] { return pooled("Zumpo_Zzz") != nullptr; }));
    engine::GameObject* zzz = pooled("Zumpo_Zzz");
    EXPECT_EQ(zzz->transform().parent(), &tiko->transform());
    EXPECT_TRUE(zzz->activeSelf());
    ASSERT_TRUE(RunUntilIdle(tiko));
    EXPECT_FALSE(zzz->activeSelf());
}

// Counts the starts of one animation (resolved for the character) on a character's skeleton.
class StartCounter {
  public:
    // Resolves the name once, for the character given, then counts by comparing each started entry
    // with it. The skeleton's state is held by reference and must outlive the counter.
    StartCounter(CharacterDragControl* c, const std::string& name)
        : state_(c->CharcterSkeleton()->state()), name_(GetActivityWithPrefix(c->characterName(), name)) {
        // The comparison adds 1 for a match and 0 otherwise. Repeated starts of the same animation
        // count separately, which reading the current animation name could not show.
        id_ = state_.onStart.Subscribe([this](engine::TrackEntry& e) { count += e.animationName() == name_; });
    }
    // The listener captures this object, so it has to be removed before the counter goes out of
    // scope; the tests lean on that with counters in short blocks.
    ~StartCounter() { state_.onStart.Unsubscribe(id_); }
    int count = 0;

  private:
    engine::AnimationState& state_;
    std::string name_;
    engine::ListenerId id_ = 0;
};

TEST_F(GardenToys, TheMaskStandGivesTheCowFirstInEveryCycleAndNeverRepeatsWithinOne) {
    auto* stand = ToyNamed<AnimalMaskActivity>("AnimalMask");
    // A fixed seed gives the same draws on every run, so a failure can be repeated.
    engine::Random::Seed(11);
    for (int cycle = 0; cycle < 4; ++cycle) {
        std::vector<std::string> drawn;
        for (int i = 0; i < 3; ++i)
            drawn.push_back(stand->DrawAnimal());
        // Looked at before the sort, which would put "Cow" first whatever was drawn. After it,
        // equality with the three names proves that none came twice and none was left out.
        EXPECT_EQ(drawn[0], "Cow");
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, (std::vector<std::string>{"Cow", "Ducky", "Pig"})) << "cycle " << cycle;
    }
    // Emptied from outside, not by drawing, so the refill has to depend on the list being empty
    // and not on a count of draws.
    stand->AnimalSelectablelst.clear();
    EXPECT_EQ(stand->DrawAnimal(), "Cow") << "an emptied list is refilled before the draw";
    // Tiko in the cow's mask: the "TK_" act and the "TK_" voice; the worn mask is off the stand meanwhile.
    stand->AnimalSelectablelst = {"Cow", "Pig", "Ducky"};
    stand->EnterState(*tiko);
    EXPECT_EQ(Playing(tiko), "Animal/TK_1Mooo I am a cow");
    // The mask is hidden within EnterState and shown again at the hand-back, so the cow is never
    // seen on the stand and on the face at once.
    EXPECT_FALSE(stand->_cow->activeSelf());
    ASSERT_TRUE(RunUntilIdle(tiko));
    EXPECT_TRUE(stand->_cow->activeSelf());
    EXPECT_EQ(Played("TK_Mooo_I_am_a_cow"), 1);
    EXPECT_EQ(Played("TK_Mooo_Mooo"), 1);
}

TEST_F(GardenToys, TheBallSoundsBounceThreeTimesThenKickAcrossKicks) {
    auto* ball = ToyNamed<FootballActivity>("FootBall");
    auto* content = Content("Tiko")->transform().parent()->gameObject().rectTransform();
    for (int kick = 0; kick < 3; ++kick) {
        // Read anew for each kick. Moving the garden to 500 - x brings the ball to x + (500 - x) =
        // 500, and the other character, put at 100, to 600 - x, away from the ball.
        const float x = ball->gameObject().rectTransform()->anchoredPosition().x;
        // The ball's sounds play on the source of each character on screen: the kicker alone is.
        content->SetAnchoredPosition({500 - x, content->anchoredPosition().y});
        (kick == 1 ? zumpo : tiko)->CharRectTransform()->SetAnchoredPosition({100, -300});
        // Lets the characters' on-screen state catch up with the moved garden before the kick
        // chooses its sources.
        runtime->RunFor(0.1);
        ball->EnterState(*(kick == 1 ? tiko : zumpo));
        EXPECT_FALSE(ball->prop->activeSelf()) << "the kick draws the ball";
        ASSERT_TRUE(RunUntilIdle(kick == 1 ? tiko : zumpo));
        runtime->RunFor(0.4);
        const float end = (kick == 1 ? tiko : zumpo)->CharRectTransform()->anchoredPosition().x;
        // Both ends are counted from 150 left of the ball: Tiko stops at x - 150 + 200 = x + 50,
        // Zumpo at x - 150 - 100 = x - 250.
        EXPECT_NEAR(end, x - 150 + (kick == 1 ? 200 : -100), 1) << "Tiko ends 200 right, Zumpo 100 left";
        EXPECT_NEAR(ball->prop->transform().localScale().x, 0.85f, 0.01f);
    }
    std::string sounds;
    for (const std::string& clip : AudioControlNewCC::Instance->playedLog)
        if (clip == "Ball_Bounce" || clip == "Ball_Kick")
            sounds += clip == "Ball_Kick" ? 'K' : 'B';
    // Three bounces and a kick make a round of four that belongs to the ball, not to a kick or a
    // character. Nine sounds are two full rounds and the first bounce of a third; a restart at
    // each kick would never reach that order.
    EXPECT_EQ(sounds, "BBBKBBBKB");
}

TEST_F(GardenToys, TheTubLoopsThreeTimesAndOnceAfterAnInterruptionAtTwo) {
    auto* tub = ToyNamed<BathTubeActivity>("Tube");
    {
        // Lives in its own block, so it stops listening before the next part puts a counter on the
        // other character.
        StartCounter loops(zumpo, "Toy_Garden/Zu_Bath_Tube_Loop");
        tub->EnterState(*zumpo);
        ASSERT_TRUE(RunUntilIdle(zumpo));
        EXPECT_EQ(loops.count, 3);
        EXPECT_EQ(zumpo->CanvasOrder(), 16);
    }
    {
        StartCounter loops(tiko, "Toy_Garden/Zu_Bath_Tube_Loop");
        tub->EnterState(*tiko);
        // The condition itself moves the game on by 0.02 s each time it is asked. Such small steps
        // are needed to meet the count at exactly 2, as a coarse step could jump to 3 and the
        // equality would never hold.
        ASSERT_TRUE(runtime.RunUntil([&] {
            runtime->RunFor(0.02);
            return loops.count == 2;
        }));
        PickUp(tiko);
        // The pick-up leaves the count as it is, unlike the trampoline's, which goes back to 0.
        EXPECT_EQ(tub->AnimCounter, 2);
        ASSERT_TRUE(Release(tiko));
    }
    StartCounter loops(zumpo, "Toy_Garden/Zu_Bath_Tube_Loop");
    tub->EnterState(*zumpo);
    ASSERT_TRUE(RunUntilIdle(zumpo));
    // Three loops less the two already counted leaves one. The count belongs to the tub, so Zumpo
    // finishes what Tiko's ride began.
    EXPECT_EQ(loops.count, 1) << "the count an interruption left goes on";
}

TEST_F(GardenToys, ThePlaneRidesFastAndSlowAboutEvenlyOverManySeededRides) {
    engine::Random::Seed(2024);
    int fast = 0;
    // DrawRide returns 0 for the fast ride. A fair draw gives about 500 in 1000, and the bounds
    // allow 50 either way; with the fixed seed the result does not vary between runs.
    for (int i = 0; i < 1000; ++i)
        fast += PlaneActivity::DrawRide() == 0;
    EXPECT_GT(fast, 450);
    EXPECT_LT(fast, 550);
    auto* plane = ToyNamed<PlaneActivity>("Plane");
    plane->EnterState(*tiko);
    // The ride is drawn at random, so either animation is right; only a third one would be wrong.
    EXPECT_TRUE(Playing(tiko) == plane->PlaneAnim_Name1 || Playing(tiko) == plane->PlaneAnim_Name2);
    EXPECT_FALSE(plane->_springPlane->activeSelf());
    // Order 19 is held only for part of the ride, so the game is moved in steps of 0.02 s to stop
    // inside that part, where the dummy plane must be visible.
    ASSERT_TRUE(runtime.RunUntil([&] {
        runtime->RunFor(0.02);
        return tiko->CanvasOrder() == 19;
    }));
    EXPECT_TRUE(plane->_dummyPlane->activeSelf());
    ASSERT_TRUE(RunUntilIdle(tiko));
    // The two planes change places again at the hand-back; both are checked, since one left in the
    // wrong state would show two planes or none.
    EXPECT_TRUE(plane->_springPlane->activeSelf());
    EXPECT_FALSE(plane->_dummyPlane->activeSelf());
}

TEST_F(GardenToys, TheSkateRampRidesTwoSlidesAndTheRadioDancesOnTheSideItWasDroppedOn) {
    auto* ramp = ToyNamed<SkateRampActivity>("SkateRamp");
    {
        StartCounter slides(zumpo, "Toy_Garden/Zu_Skateboard_Slide_Left_To_Right");
        ramp->EnterState(*zumpo);
        ASSERT_TRUE(RunUntilIdle(zumpo));
        EXPECT_EQ(slides.count, 2);
    }
    auto* radio = ToyNamed<RadioActivity>("Table");
    const engine::RectTransform* table = radio->gameObject().rectTransform();
    const float w = table->rect().width;
    struct Row {
        float dropX;  // in the radio's frame, from its left edge
        float danceX;
    };
    // The side is chosen by the middle of the radio, and the middle itself counts as left: a drop
    // at w / 2 + 10 dances at x = w, a drop at exactly w / 2 at x = 0. The pivot term turns that
    // distance from the left edge into an anchored position; with a pivot of 0.5 the second row
    // lands on the table's own x.
    for (Row row : {Row{w * 0.5f + 10, w}, Row{w * 0.5f, 0}}) {
        // Dropped over the radio: the character's x in the radio's frame.
        tiko->CharRectTransform()->SetAnchoredPosition(table->anchoredPosition() +
                                                       engine::Vector2{row.dropX - table->pivot().x * w, 0});
        radio->EnterState(*tiko);
        EXPECT_NEAR(tiko->CharRectTransform()->anchoredPosition().x, row.danceX, 0.5f);
        EXPECT_FLOAT_EQ(tiko->CharRectTransform()->anchoredPosition().y, -65);
        EXPECT_FALSE(radio->Radio->activeSelf());
        ASSERT_TRUE(RunUntilIdle(tiko));
        EXPECT_TRUE(radio->Radio->activeSelf());
    }
    // One request for each of the two dances, so neither side goes without its notes.
    EXPECT_EQ(Effects(EffectRequest::Kind::ActivityStart, Status::TableActivity), 2) << "the notes each dance";
}

TEST_F(GardenToys, TheWobbleToyTakesAKickThenAPunchWithTheShadowFollowing) {
    auto* toy = ToyNamed<WoobleToyActivity>("WoobleToy");
    auto* shadow = toy->_WoobleToyShadow->GetComponent<engine::Animator>();
    struct Visit {
        const char* act;
        const char* shadowState;
        float shadowAfter;  // seconds from the kick or punch
    };
    // The order of the rows matters: the toy answers the first visit with the kick and the next
    // with the punch, and the visits share one toy.
    for (Visit visit : {Visit{"Toy_Garden/Woobly_Toy/Zu_Kick_Left", "WoobletoyShadowAnimationKick", 0.8f},
                        Visit{"Toy_Garden/Woobly_Toy/Zu_punch_Left", "WoobletoyShadowAnimationPunch", 0.45f}}) {
        SCOPED_TRACE(visit.act);
        toy->EnterState(*zumpo);
        // Steps of one frame at 60 a second pin down the start of the kick or punch, because the
        // shadow's delay is measured from there.
        ASSERT_TRUE(runtime.RunUntil([&] {
            runtime->RunFor(1.0 / 60);
            return Playing(zumpo) == visit.act;
        }));
        // Looks 0.1 s before and 0.1 s after the expected change: at 0.7 s and 0.9 s for the
        // kick's 0.8 s, at 0.35 s and 0.55 s for the punch's 0.45 s.
        runtime->RunFor(visit.shadowAfter - 0.1f);
        EXPECT_NE(shadow->GetCurrentAnimatorStateInfo().name, visit.shadowState);
        runtime->RunFor(0.2);
        EXPECT_EQ(shadow->GetCurrentAnimatorStateInfo().name, visit.shadowState);
        ASSERT_TRUE(RunUntilIdle(zumpo));
        EXPECT_FALSE(toy->_woobleToySequence.IsActive()) << "the stagger ends with the jump";
        EXPECT_FALSE(toy->GetComponent<engine::Animator>()->enabled());
    }
    // Two visits with three requests each make 6.
    EXPECT_EQ(Effects(EffectRequest::Kind::ActivityStart, Status::WoobleToyActivity), 6)
        << "a hit on the toy, then dizziness and a hit on the character, each visit";
}

TEST_F(GardenToys, AToyMissingAPartItNeedsStaysClosedAndTheGardenGoesOn) {
    engine::Transform* content = Content("Tiko")->transform().parent();
    auto bare = [&](const char* name) -> engine::GameObject& {
        // Builds an object that has a canvas but none of the children a toy looks for. It sits in
        // the same parent as the real toys, which stay in the garden beside it.
        engine::GameObject& object = engine::GameObject::CreateUI(name, content);
        object.AddComponent<engine::Canvas>();
        return object;
    };
    std::vector<ToyActivity*> toys = {&bare("Plane").AddComponent<PlaneActivity>(),
                                      &bare("Table").AddComponent<RadioActivity>(),
                                      &bare("SkateRamp").AddComponent<SkateRampActivity>()};
    auto& car = bare("Car").AddComponent<CarActivity>();
    car._Car = &engine::GameObject::CreateUI("CarBody", &car.transform());  // no "CarZumpoPos"
    toys.push_back(&car);
    // Gives the new components time to start and look for their parts before they are asked
    // whether they are free.
    runtime->RunFor(0.1);
    for (ToyActivity* toy : toys) {
        SCOPED_TRACE(toy->gameObject().name());
        EXPECT_FALSE(toy->IsactivityFree()) << "nothing may be dropped on it";
        // Entered directly although the toy is not free, so the refusal must also hold inside
        // EnterState: the character keeps its idle status and is not marked as busy.
        toy->EnterState(*zumpo);
        EXPECT_EQ(zumpo->CurrentStatus(), Status::Idle);
        EXPECT_FALSE(IsPerformingActivity(CharacterName::Zumpo));
    }
    // The garden's own toys still play.
    auto* bench = ToyNamed<BenchActivity>("Bench");
    // The bare toys still stand in the garden here, so a full act on the bench shows that they do
    // not disturb the others.
    bench->EnterState(*zumpo);
    EXPECT_TRUE(RunUntilIdle(zumpo));
}

}  // namespace
