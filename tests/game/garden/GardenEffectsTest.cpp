// The garden's effects controller on a small hand-built stand: the pool's one instance per name, the pop effects
// and their reuse, the balloon cycle's gates and its single return, the note colours, and a missing template.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/garden/BallonActivity.h"
#include "game/garden/effects/GardenEffects.h"
#include "game/garden/effects/ParticleImages.h"
#include "game/garden/effects/SpawnPartilcleControl.h"
#include "support/TestRuntime.h"

using namespace game::garden;
using engine::GameObject;

namespace {

// Tests SpawnPartilcleControl without the garden's bundle, on three ropes of two balloons each,
// wired by hand. The first balloon goes into _FirstPopBallon and the other five into Ballons, as
// the pin pops one and taps or automatic popping take the rest. A cycle starts with
// FirstBallonpopupAnimation; before that, requests to pop are ignored. Most effects of a call
// appear only after frames have run, so the tests step time to just past each delay and then read
// the controller's public fields. The controller is reached through a static Instance, which
// TearDown clears between tests.
class GardenEffects : public testing::Test {
  protected:
    void SetUp() override {
        GameObject& root = GameObject::CreateUI("Screen-5");
        standParent = &GameObject::CreateUI("BalloonStandParent", &root.transform());
        stand = &GameObject::CreateUI("BallonStand", &standParent->transform());
        stand->AddComponent<engine::BoxCollider2D>();
        // Balloons are stored rope by rope, so balloons[r * 2 + b] is balloon b of rope r: index 3
        // is the second balloon of the second rope.
        for (int r = 0; r < 3; ++r) {
            GameObject& rope = GameObject::CreateUI("Rope" + std::to_string(r + 1), &stand->transform());
            rope.AddComponent<engine::Image>();
            ropes.push_back(&rope);
            for (int b = 0; b < 2; ++b) {
                GameObject& balloon = GameObject::CreateUI("Balloon" + std::to_string(b + 1), &rope.transform());
                // Balloons start out deaf to taps, so a button found interactable later was opened
                // by the controller.
                balloon.AddComponent<engine::Image>().SetRaycastTarget(false);
                balloon.AddComponent<engine::Button>().SetInteractable(false);
                GameObject::CreateUI("RelaseImage", &balloon.transform()).AddComponent<engine::Image>();
                balloons.push_back(&balloon);
            }
        }
        effects = &GameObject::CreateUI("Effects", &root.transform()).AddComponent<SpawnPartilcleControl>();
        effects->_FirstPopBallon = balloons[0];
        // Starts at 1 to keep the pinned balloon out of the list; in it, that balloon would be
        // counted twice.
        for (size_t i = 1; i < balloons.size(); ++i)
            effects->Ballons.emplace_back(balloons[i]);
        // The references are set after the component is added but before the first Frame below, so
        // its first frame finds them filled.
        effects->BalloonStand = stand;
        effects->BalloonStandParent = standParent;
        effects->balloonSDelay = 0.5f;
        toy = &GameObject::CreateUI("WoobleToy", &root.transform());
        character = &GameObject::CreateUI("Zumpo", &root.transform());
        runtime->Frame();
    }
    // Instance is static and would otherwise still refer to this test's controller when the next
    // test begins.
    void TearDown() override { SpawnPartilcleControl::Instance = nullptr; }

    // Reads the picture's own active flag, so the answer does not depend on whether the stand
    // above it is hidden.
    static bool Shown(GameObject* balloon) {
        return balloon->transform().Find("RelaseImage")->gameObject().activeSelf();
    }
    int PopEffects() const {
        int n = 0;
        for (GameObject* b : balloons)
            for (int i = 0; i < b->transform().childCount(); ++i)
                n += b->transform().GetChild(i)->gameObject().name().rfind("balloon_Pop", 0) == 0 ? 1 : 0;
        return n;
    }

    testsupport::TestRuntime runtime;
    GameObject* standParent = nullptr;
    GameObject* stand = nullptr;
    GameObject* toy = nullptr;
    GameObject* character = nullptr;
    std::vector<GameObject*> ropes, balloons;
    SpawnPartilcleControl* effects = nullptr;
};

TEST_F(GardenEffects, OnePunchHitMovesFromTheToyToTheCharacterAndPlacesOnTheNextFrame) {
    effects->OnActivityStart(Status::WoobleToyActivity, character, true);
    EXPECT_TRUE(effects->pooledObjects.empty()) << "a delay of 0 still waits for the next frame";
    runtime->Frame();
    ASSERT_EQ(effects->pooledObjectNames, std::vector<std::string>{"Punch_Hit"});
    // Kept to prove below that the second request moves this same object and does not build
    // another.
    GameObject* hit = effects->pooledObjects[0].get();
    EXPECT_EQ(hit->transform().parent(), &character->transform());
    EXPECT_EQ(hit->rectTransform()->anchoredPosition(), (engine::Vector2{105, 230}));

    // Asks for the same name with a different parent, while the effect is still shown on the
    // character.
    effects->SpawningpartilcesFrompool(toy, "Punch_Hit", 2880, -140, 0, 0);
    runtime->Frame();
    ASSERT_EQ(effects->pooledObjects.size(), 1u) << "one instance per name";
    EXPECT_EQ(effects->pooledObjects[0].get(), hit);
    EXPECT_EQ(hit->transform().parent(), &toy->transform());
    EXPECT_TRUE(hit->activeSelf());
    EXPECT_GT(hit->GetComponent<engine::ParticleSystem>()->particleCount(), 0) << "shown again, it plays again";

    // Takes no argument: the controller itself remembers which effect it placed last.
    effects->OnActivityEnd();
    EXPECT_FALSE(hit->activeSelf()) << "the end hides the effect placed last";
}

TEST_F(GardenEffects, AnEffectWithoutATemplatePlacesNothing) {
    effects->SpawningpartilcesFrompool(toy, "No_Such_Effect", 0, 0, 0, 0);
    // The second request checks that the failed first one left no pool entry behind that could be
    // taken for a usable instance.
    effects->SpawningpartilcesFrompool(toy, "No_Such_Effect", 0, 0, 0, 0);
    runtime->Frame();
    EXPECT_EQ(effects->_SpawnedParticle.get(), nullptr);
    EXPECT_TRUE(effects->pooledObjects.empty());
    EXPECT_EQ(toy->transform().childCount(), 0);
}

TEST_F(GardenEffects, EveryTemplateDrawsItsParticlesAsPictures) {
    for (const std::string& name : GardenEffectNames()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(engine::TemplateRegistry::Has(name));
        GameObject* effect = engine::TemplateRegistry::Instantiate(name, &toy->transform());
        ASSERT_TRUE(effect);
        // Gives each effect time to emit. The count above zero matters, since the equality after
        // it would also hold for zero pictures and zero particles.
        runtime->RunFor(0.2);
        auto* images = effect->GetComponent<ParticleImages>();
        ASSERT_TRUE(images);
        EXPECT_GT(images->shownCount(), 0);
        EXPECT_EQ(images->shownCount(), effect->GetComponent<engine::ParticleSystem>()->particleCount());
    }
}

TEST_F(GardenEffects, PopsCreateThreeEffectsAtFourTenthsThenReuseOneAtThreeTenths) {
    effects->FirstBallonpopupAnimation();
    // Goes past both marks of the opening: the pin at 1.2 s and the unlocking of the other
    // balloons at 1.5 s.
    runtime->RunFor(1.6);
    ASSERT_FALSE(Shown(balloons[0])) << "the pin pops the first balloon after 1.2 s";
    EXPECT_TRUE(balloons[1]->GetComponent<engine::Button>()->interactable()) << "tappable from 1.5 s";
    // With the pinned balloon these two taps make three pops, which fills the set of pop effects.
    effects->OnBallonButtonClicked(balloons[1]);
    effects->OnBallonButtonClicked(balloons[2]);
    // An effect is not placed within the call that asks for it, so frames are run before anything
    // is counted.
    runtime->Frame();
    runtime->Frame();
    ASSERT_EQ(effects->_BalloonParticles.size(), 3u);
    for (auto& e : effects->_BalloonParticles)
        EXPECT_FLOAT_EQ(e.get()->transform().localScale().x, 0.4f);
    // A set drops repeats, so three names in it mean that the three effects came from three
    // different templates.
    std::set<std::string> names;
    for (auto& e : effects->_BalloonParticles)
        names.insert(e.get()->name());
    EXPECT_EQ(names, (std::set<std::string>{"balloon_Pop1", "balloon_Pop2", "balloon_Pop3"}));
    effects->OnBallonButtonClicked(balloons[3]);
    runtime->Frame();
    runtime->Frame();
    EXPECT_EQ(effects->_BalloonParticles.size(), 3u) << "the fourth pop reuses one";
    // Refers to the effect used for the latest pop, here one of the three already made, moved to
    // the fourth balloon and scaled to 0.3 instead of 0.4.
    GameObject* reused = effects->_ParticleDummy.get();
    EXPECT_EQ(reused->transform().parent(), &balloons[3]->transform());
    EXPECT_FLOAT_EQ(reused->transform().localScale().x, 0.3f);
    EXPECT_EQ(effects->Randint, 5);
}

TEST_F(GardenEffects, TwoFingersOnOneBalloonPopItOnceAndTheCycleStillEnds) {
    effects->FirstBallonpopupAnimation();
    runtime->RunFor(1.6);
    // Skips index 0, which the pin has already popped.
    for (size_t i = 1; i < balloons.size(); ++i) {
        effects->OnBallonButtonClicked(balloons[i]);
        effects->OnBallonButtonClicked(balloons[i]);  // a second finger in the same frame
    }
    runtime->Frame();
    runtime->Frame();
    // Had the second taps counted, one pinned balloon and five tapped twice would give 11 entries
    // instead of 6.
    EXPECT_EQ(effects->SetRelaseimages.size(), balloons.size()) << "each balloon's picture is taken once";
    EXPECT_EQ(effects->poppedCount(), static_cast<int>(balloons.size()));
    // The ropes go some time after their balloons, so their count is read only after a further
    // wait.
    runtime->RunFor(1.2);
    EXPECT_EQ(effects->RopeCount, 3);
    EXPECT_TRUE(effects->balloonCompleteAnimation) << "the end test counts distinct balloons";
    runtime->RunFor(0.6);
    EXPECT_FALSE(standParent->activeSelf()) << "the stand goes once the character can jump off";
}

TEST_F(GardenEffects, TheLoopEventWaitsTenSecondsButAPickUpPopsAtOnce) {
    // Both ways to start automatic popping, the loop's event and the direct call, are tried before
    // any cycle has begun.
    BallonActivity::AllBalloonPop.Invoke();
    effects->PopBallonsInBetween();
    runtime->RunFor(0.5);
    EXPECT_TRUE(Shown(balloons[3])) << "before the first cycle nothing pops";

    effects->FirstBallonpopupAnimation();
    runtime->RunFor(1.6);
    // The balloons became tappable at 1.5 s and the clock now reaches 6.6 s, so the event below
    // comes after 5.1 s and is too early.
    runtime->RunFor(5);
    BallonActivity::AllBalloonPop.Invoke();
    runtime->RunFor(0.5);
    EXPECT_FALSE(effects->ISAlredyPoping) << "less than 10 s since the balloons became tappable";
    EXPECT_TRUE(Shown(balloons[3]));
    // The clock reaches 1.6 + 5 + 0.5 + 5 = 12.1 s, which is 10.6 s after the balloons became
    // tappable, so this event is accepted.
    runtime->RunFor(5);
    BallonActivity::AllBalloonPop.Invoke();
    // Checked with no time run: the flag is set within the event, while the balloons themselves
    // follow over the next moments.
    EXPECT_TRUE(effects->ISAlredyPoping);
    runtime->RunFor(0.7);
    for (GameObject* b : balloons)
        EXPECT_FALSE(Shown(b)) << b->transform().parent()->gameObject().name() << "/" << b->name();
}

TEST_F(GardenEffects, APickUpPopsTheRestAndTheStandReturnsOnceAfterThreeAndTenSeconds) {
    effects->FirstBallonpopupAnimation();
    runtime->RunFor(1.6);
    // Called at 1.6 s, only 0.1 s after the unlocking: unlike the event, the direct call has no
    // ten-second wait.
    effects->PopBallonsInBetween();
    effects->PopBallonsInBetween();  // ignored: one automatic popping a cycle
    runtime->RunFor(0.65);
    for (GameObject* b : balloons)
        EXPECT_FALSE(Shown(b));
    // The flag reads false once a return is under way, so false here shows that the popping
    // started it without being asked.
    EXPECT_FALSE(effects->isAlredySpawning) << "the end of the popping starts the return";
    // A second request during a running return; the checks below must find the stand as a single
    // return leaves it.
    effects->SpawnBallonsAgain();  // the character's balloon-complete animation asks too
    EXPECT_FALSE(effects->_BalloonParticles.empty());
    runtime->RunFor(3.0);
    EXPECT_TRUE(effects->_BalloonParticles.empty()) << "the pop effects go 3 s into the return";
    // The pop effects are gone but the balloons are not back yet, so the stand must still refuse a
    // drop.
    EXPECT_FALSE(stand->GetComponent<engine::BoxCollider2D>()->enabled());
    // Together with the 3.0 s above this makes 10.1 s, just past the ten seconds of the return.
    runtime->RunFor(7.1);
    for (GameObject* b : balloons)
        EXPECT_TRUE(Shown(b));
    for (GameObject* r : ropes)
        EXPECT_TRUE(r->activeSelf() && r->GetComponent<engine::Image>()->enabled());
    EXPECT_TRUE(standParent->activeSelf());
    EXPECT_EQ(effects->RopeCount, 0);
    EXPECT_TRUE(stand->GetComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_EQ(std::count(effects->pooledObjectNames.begin(), effects->pooledObjectNames.end(), "Balloons_Appear"), 1)
        << "one return";
}

TEST_F(GardenEffects, SixNotesInARowHaveSixColoursAndTheNoteFollowsTheKeys) {
    // Colours are compared by all four channels; six entries after six calls mean that none came
    // up twice.
    std::set<std::tuple<int, int, int, int>> colours;
    for (int i = 0; i < 6; ++i) {
        engine::Color32 c = effects->NextPianoColor();
        colours.insert({c.r, c.g, c.b, c.a});
    }
    EXPECT_EQ(colours.size(), 6u);
    // Each call takes its colour out of ColorCode. When the list is empty the next call refills it
    // with six and takes one, which leaves the five expected below.
    EXPECT_TRUE(effects->ColorCode.empty());
    effects->NextPianoColor();
    EXPECT_EQ(effects->ColorCode.size(), 5u) << "the seventh starts a new cycle";

    GameObject& canvas = GameObject::Create("UICanvas", nullptr, true);
    canvas.AddComponent<engine::Canvas>();
    GameObject& piano = GameObject::CreateUI("Piano", &canvas.transform());
    effects->Pianopartilce(&piano, 1, true);
    GameObject* note = effects->TempPainoPaticle.get();
    ASSERT_TRUE(note);
    EXPECT_EQ(note->rectTransform()->anchorMin(), (engine::Vector2{0, 0.5f}));
    EXPECT_EQ(note->rectTransform()->anchoredPosition(), (engine::Vector2{70, -15}));
    // No release in between: a new key moves the note that is already there, while
    // ReleasePianoParticle gives it up.
    effects->Pianopartilce(&piano, 6, true);
    EXPECT_EQ(effects->TempPainoPaticle.get(), note) << "one note jumps from key to key";
    EXPECT_EQ(note->rectTransform()->anchoredPosition(), (engine::Vector2{550, -8}));
    effects->ReleasePianoParticle();
    EXPECT_EQ(effects->TempPainoPaticle.get(), nullptr);
}

TEST(GardenEffectsDecor, TheFrontTreeSnowsInWinterOnly) {
    using T = GameUIController::Themes;
    // The choice depends on the theme alone and the function is static, so no controller or screen
    // is built here.
    EXPECT_EQ(SpawnPartilcleControl::FrontTreeEffect(T::Winter), "Snow falling Tree");
    for (T theme : {T::Regular, T::Other, T::Easter, T::Spring})
        EXPECT_EQ(SpawnPartilcleControl::FrontTreeEffect(theme), "Tree_Shaking_Leaf_1");
}

}  // namespace
