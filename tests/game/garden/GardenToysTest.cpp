// The garden's toys and rides built from the packed garden bundle: each toy's table with both characters (status,
// orders, placement, scale, first animation, flags, hit areas, the hand-back), a pick-up in the middle of each act,
// and each toy's own rules (the car's ride and input gate, the trampoline's voices, the slide's sounds and its
// first 0.1 s, the swing's pending stop, the bench's doze).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/animation/Animator.h"
#include "engine/content/Bundle.h"
#include "engine/content/BundleTemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Preferences.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/core/input/InputController.h"
#include "game/garden/AudioControlNewCC.h"
#include "game/garden/BackGroundMoving.h"
#include "game/garden/CharacterDragControl.h"
#include "game/garden/CharacterStates.h"
#include "game/garden/ToyEffects.h"
#include "game/garden/toys/BenchActivity.h"
#include "game/garden/toys/CarActivity.h"
#include "game/garden/toys/SlideActivity.h"
#include "game/garden/toys/SwingActivity.h"
#include "game/garden/toys/TrampolineActivity.h"
#include "support/TestRuntime.h"

using namespace garden;

namespace {

class GardenToys : public testing::Test {
  protected:
    void SetUp() override {
        InputController::_canInput = true;
        engine::PlayerPrefs::SetInt("IsIntroHandhelp", 1);
        auto opened = engine::Bundle::OpenFile(std::string(COLOURING_BUNDLES) + "/zumpogarden");
        ASSERT_TRUE(opened) << opened.error();
        bundle = std::make_shared<const engine::Bundle>(std::move(*opened));
        auto& canvas = engine::GameObject::Create("UICanvas", nullptr, true);
        canvas.AddComponent<engine::Canvas>();
        auto made = engine::BundleTemplateRegistry::Instance().Instantiate(bundle, "Screen-5", &canvas.transform());
        ASSERT_TRUE(made) << made.error();
        root = made.value();
        zumpo = root->transform().Find("_Room/Zumpo")->gameObject().GetComponent<CharacterDragControl>();
        tiko = Find("Tiko")->GetComponent<CharacterDragControl>();
        ASSERT_TRUE(zumpo && tiko);
        effects = ToyEffects::requested.Subscribe([this](const EffectRequest& r) { requests.push_back(r); });
        // The entrance to its end: both characters stand idle under the content.
        ASSERT_TRUE(runtime.RunUntil([&] {
            runtime->RunFor(0.1);
            return zumpo->CurrentStatus() == Status::Idle && tiko->CurrentStatus() == Status::Idle &&
                   !zumpo->iSintroAnimation;
        }));
    }
    void TearDown() override { ToyEffects::requested.Unsubscribe(effects); }

    engine::GameObject* Find(const std::string& name) const {
        engine::Transform* t = root->transform().Find("Scroll View/Viewport/Content/" + name);
        return t ? &t->gameObject() : nullptr;
    }
    template <class Toy>
    Toy* ToyNamed(const std::string& name) const {
        engine::GameObject* object = Find(name);
        return object ? object->GetComponent<Toy>() : nullptr;
    }
    static std::string Playing(CharacterDragControl* c) { return c->CharcterSkeleton()->AnimationName(); }
    static bool HitAreasOn(CharacterDragControl* c) {
        return c->Tummy->GetComponent<engine::Graphic>()->raycastTarget();
    }
    static std::string Prefixed(CharacterDragControl* c, const std::string& name) {
        return GetActivityWithPrefix(c->characterName(), name);
    }
    bool RunUntilIdle(CharacterDragControl* c) {
        return runtime.RunUntil([&] {
            runtime->RunFor(0.05);
            return c->CurrentStatus() == Status::Idle;
        });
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
    int Effects(EffectRequest::Kind kind, Status status) const {
        return static_cast<int>(std::count_if(requests.begin(), requests.end(), [&](const EffectRequest& r) {
            return r.kind == kind && (kind != EffectRequest::Kind::ActivityStart || r.status == status);
        }));
    }

    testsupport::TestRuntime runtime;
    std::shared_ptr<const engine::Bundle> bundle;
    engine::GameObject* root = nullptr;
    CharacterDragControl* zumpo = nullptr;
    CharacterDragControl* tiko = nullptr;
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
    bool afterFromBase;
    const char* parentOnToy;  // the character's parent while on the toy
    float scale;              // the character's local scale on the toy (0: not set)
};

TEST_F(GardenToys, EachToyCarriesEitherCharacterThroughItsActAndHandsItBack) {
    const std::vector<ToyRow> rows = {
        {"Bench", Status::BenchActivity, "Toy_Garden/Zu_Seat_Idle", [](int b, bool) { return b + 1; }, 1, true, "Bench",
         0},
        {"Trampoline", Status::TrampolineActivity, "Toy_Garden/Zu_Hanging_R",
         [](int b, bool t) { return t ? b + 1 : b; }, 1, true, "Trampoline", 1},
        {"Slide", Status::SlideActivity, "", [](int b, bool) { return b + 1; }, 17, false, "Slide", 1},
        {"Swing", Status::SwingActivity, "swing- plane1/Zu_N_Swing_Front_2", [](int b, bool) { return b; }, 1, true,
         "SwingTree", 1.1f},
        {"Car", Status::CarActivity, "Toy_Garden/Zu_Car_Drive", [](int, bool) { return 24; }, 25, false, "CarBody", 1},
    };
    for (const ToyRow& row : rows) {
        auto* toy = ToyNamed<ToyActivity>(row.object);
        ASSERT_TRUE(toy) << row.object;
        for (CharacterDragControl* c : {zumpo, tiko}) {
            SCOPED_TRACE(std::string(row.object) + " " + c->gameObject().name());
            const int base = toy->thisActivitiesCanvasSortingOrder;
            ASSERT_TRUE(toy->IsactivityFree());
            toy->EnterState(*c);
            EXPECT_EQ(c->CurrentStatus(), row.status);
            EXPECT_TRUE(IsPerformingActivity(c->characterName()));
            EXPECT_FALSE(toy->IsactivityFree());
            EXPECT_EQ(c->CanvasOrder(), row.onOrder(base, c == tiko));
            EXPECT_EQ(c->transform().parent()->gameObject().name(), row.parentOnToy);
            if (row.scale > 0)
                EXPECT_FLOAT_EQ(c->transform().localScale().x, row.scale);
            if (*row.first)
                EXPECT_EQ(Playing(c), Prefixed(c, row.first));
            ASSERT_TRUE(RunUntilIdle(c));
            EXPECT_TRUE(toy->IsactivityFree());
            EXPECT_FALSE(IsPerformingActivity(c->characterName()));
            EXPECT_EQ(c->CanvasOrder(), row.afterOrder + (row.afterFromBase ? base : 0));
            EXPECT_EQ(c->transform().parent()->gameObject().name(), "Content");
            EXPECT_EQ(Playing(c), "Idle");
            runtime->RunFor(2.5);  // the car's copy goes, the swing's seat settles
            EXPECT_TRUE(HitAreasOn(c));
        }
    }
}

TEST_F(GardenToys, APickUpMidActLeavesTheCharacterHangingAndTheToyFree) {
    for (const char* name : {"Bench", "Trampoline", "Slide", "Car"}) {
        SCOPED_TRACE(name);
        auto* toy = ToyNamed<ToyActivity>(name);
        toy->EnterState(*tiko);
        runtime->RunFor(1.2);
        ASSERT_FALSE(toy->IsactivityFree());
        PickUp(tiko);
        EXPECT_TRUE(toy->IsactivityFree());
        EXPECT_FALSE(TikoDragControl::isTikoPerformingActivity);
        EXPECT_EQ(tiko->CanvasOrder(), 25) << "the hanging character draws on top";
        runtime->RunFor(2.5);
        EXPECT_EQ(tiko->CurrentStatus(), Status::TummyDragActivity) << "nothing of the toy runs on";
        EXPECT_EQ(Playing(tiko), "Toy_Garden/TK_Hanging");
        ASSERT_TRUE(Release(tiko));
        runtime->RunFor(2.5);
    }
}

TEST_F(GardenToys, TheCarRideGlidesTheGardenToItsFarEndWithOneHornAndGivesInputBackAfterThePuff) {
    auto* car = ToyNamed<CarActivity>("Car");
    auto* content = Find("Tiko")->transform().parent()->gameObject().rectTransform();
    for (CharacterDragControl* c : {zumpo, tiko}) {
        SCOPED_TRACE(c->gameObject().name());
        content->SetAnchoredPosition({0, content->anchoredPosition().y});
        const int horns = Played("Car_Horn_1");
        car->EnterState(*c);
        EXPECT_FALSE(InputController::canInput());
        EXPECT_EQ(car->TempCar->transform().parent()->gameObject().name(), "Viewport") << "the copy is pinned";
        EXPECT_FALSE(car->_Car->activeSelf());
        ASSERT_TRUE(RunUntilIdle(c));
        EXPECT_NEAR(content->anchoredPosition().x, -car->Diff, 20) << "the garden glided to its far end";
        EXPECT_EQ(Played("Car_Horn_1"), horns + 1) << "one horn a ride";
        EXPECT_FLOAT_EQ(c->transform().localScale().x, 1);
        EXPECT_TRUE(car->IsactivityFree());
        EXPECT_FALSE(car->GetComponent<engine::BoxCollider2D>()->enabled()) << "no drop while the copy is there";
        runtime->RunFor(1.7);
        EXPECT_FALSE(InputController::canInput());
        runtime->RunFor(0.2);
        EXPECT_TRUE(InputController::canInput()) << "input is back 1.8 s after the hand-back";
        EXPECT_FALSE(car->TempCar);
        EXPECT_TRUE(car->_Car->activeSelf());
        EXPECT_TRUE(car->GetComponent<engine::BoxCollider2D>()->enabled());
    }
    EXPECT_EQ(Played("TK_Whoa This car is amazing"), 1) << "Tiko's line instead of Zumpo's";
}

TEST_F(GardenToys, TheCarReadsItsCurveOnlyUpToT0016WithTheDefaultDivisor) {
    auto* car = ToyNamed<CarActivity>("Car");
    auto* content = Find("Tiko")->transform().parent()->gameObject().rectTransform();
    // Nothing before t 0.017, everything from there on.
    struct Row {
        float duration;
        bool moves;
    };
    for (Row row : {Row{500, false}, Row{8, true}}) {
        SCOPED_TRACE(row.duration);
        car->curve = engine::AnimationCurve({{0, 0, 0, 0}, {0.0165f, 0, 0, 0}, {0.017f, 1, 0, 0}, {1, 1, 0, 0}});
        car->duration = row.duration;
        content->SetAnchoredPosition({0, content->anchoredPosition().y});
        car->EnterState(*zumpo);
        ASSERT_TRUE(RunUntilIdle(zumpo));
        EXPECT_EQ(content->anchoredPosition().x < -100, row.moves);
        runtime->RunFor(2);
    }
}

TEST_F(GardenToys, TheTrampolineVoicesCycleAcrossVisitsAndAPickUpRestartsThem) {
    auto* toy = ToyNamed<TrampolineActivity>("Trampoline");
    auto& log = AudioControlNewCC::Instance->playedLog;
    auto voices = [&] {
        std::vector<std::string> out;
        for (const std::string& clip : log)
            if (clip.rfind("Trampoline_Jumping_Happy", 0) == 0)
                out.push_back(clip.substr(24));
        return out;
    };
    for (int visit = 0; visit < 2; ++visit) {
        toy->EnterState(*zumpo);
        ASSERT_TRUE(RunUntilIdle(zumpo));
    }
    EXPECT_EQ(voices(), (std::vector<std::string>{"1", "2", "3", "1"})) << "two bounces a visit, the cycle goes on";
    EXPECT_EQ(Played("Trampoline_Jumping1") + Played("Trampoline_Jumping2"), 6) << "the trampoline's own springs";
    EXPECT_EQ(Effects(EffectRequest::Kind::FromPool, Status::Idle), 0) << "no snow out of winter";
    toy->theme = GameUIController::Themes::Winter;
    toy->EnterState(*zumpo);
    EXPECT_EQ(requests.back().name, "Trempoline_Snow");
    EXPECT_EQ(requests.back().object, &toy->gameObject());
    runtime->RunFor(0.6);
    PickUp(zumpo);
    EXPECT_EQ(toy->Counter, 0) << "an interruption restarts the voices";
    ASSERT_TRUE(Release(zumpo));
}

TEST_F(GardenToys, TheSlidePlaysItsSecondSoundFirstAndAPickUpOnTheWayUpFreesIt) {
    auto* slide = ToyNamed<SlideActivity>("Slide");
    auto& log = AudioControlNewCC::Instance->playedLog;
    std::vector<std::string> sounds;
    for (int ride = 0; ride < 3; ++ride) {
        slide->EnterState(*zumpo);
        EXPECT_TRUE(slide->_sliderFront->GetComponent<engine::Canvas>()->overrideSorting());
        ASSERT_TRUE(RunUntilIdle(zumpo));
        EXPECT_FALSE(slide->_sliderFront->GetComponent<engine::Canvas>()->overrideSorting());
        runtime->RunFor(0.5);
    }
    for (const std::string& clip : log)
        if (clip.rfind("Zu_Slide_", 0) == 0)
            sounds.push_back(clip);
    EXPECT_EQ(sounds, (std::vector<std::string>{"Zu_Slide_2", "Zu_Slide_1", "Zu_Slide_2"}));
    // Picked up during the 0.1 s move to the top, while nothing plays on the track yet.
    slide->EnterState(*tiko);
    PickUp(tiko);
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
    runtime->RunFor(2.5);
    EXPECT_EQ(tiko->CurrentStatus(), Status::SwingActivity);
    EXPECT_TRUE(swing->_swingAnimator->enabled()) << "the last rider's pending stop was cancelled";
    ASSERT_TRUE(RunUntilIdle(tiko));
    runtime->RunFor(2.5);
    EXPECT_FALSE(swing->_swingAnimator->enabled()) << "the empty seat stops 2 s after the jump";
}

TEST_F(GardenToys, TheBenchDozesOnceAnActAndKeepsItsScale) {
    auto* bench = ToyNamed<BenchActivity>("Bench");
    for (int act = 1; act <= 2; ++act) {
        bench->EnterState(*tiko);
        ASSERT_TRUE(RunUntilIdle(tiko));
        EXPECT_EQ(Effects(EffectRequest::Kind::ActivityStart, Status::BenchActivity), act)
            << "two doze events, one doze effect";
        EXPECT_EQ(Effects(EffectRequest::Kind::ActivityEnd, Status::Idle), act);
        EXPECT_FLOAT_EQ(bench->transform().localScale().x, 0.88f);
    }
    EXPECT_EQ(Played("TK_sneezing"), 2);
}

}  // namespace
