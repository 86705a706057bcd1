/*
 * Exercises a pool that builds effects from named templates, switches them off on return and hands
 * the same objects out again. The fixture registers a template whose builder counts its runs, and
 * a probe component counts enables and pool messages, so a test can tell a fresh build from a
 * reuse. Delayed returns fall due as frames run, so the tests step time themselves. Templates from
 * the engine's registry can be spawned through the pool too.
 */
#include "engine/pool/EffectPool.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {
namespace {

// Counts its wake-ups and the pool's messages.
class Shine : public Component {
  public:
    int enables = 0, spawns = 0, despawns = 0;
    void Awake() override {
        // The handlers exist only once Awake has run, so a spawn count of 1 also shows that the
        // effect woke before the pool sent its message.
        RegisterMessage("OnSpawned", [this] { ++spawns; });
        RegisterMessage("OnDespawned", [this] { ++despawns; });
    }
    void OnEnable() override { ++enables; }
};

class EffectPoolTest : public testing::Test {
  protected:
    // Members initialise in declaration order, so the runtime exists before the pool's instance is
    // requested.
    Runtime runtime{{.dataFolder = testsupport::FreshFolder()}};
    EffectPool& pool = EffectPool::Instance();
    int built = 0;

    void SetUp() override {
        // The builder captures the fixture, so it must not be run after the test has ended.
        pool.RegisterTemplate("stamp_shine", [this](Transform* parent) -> GameObject& {
            ++built;
            GameObject& effect = GameObject::Create("stamp_shine", parent);
            effect.transform().SetLocalScale({2, 2, 1});
            effect.AddComponent<Shine>();
            auto& sparkle = GameObject::Create("sparkle", &effect.transform()).AddComponent<ParticleSystem>();
            // No steady emission and one burst of 8 at time 0 make the particle count exact.
            sparkle.emission.rateOverTime = 0;
            sparkle.emission.bursts = {{0, 8}};
            return effect;
        });
    }
};

TEST_F(EffectPoolTest, PooledEffectReturnsAfterItsDelayAndIsUsedAgain) {
    GameObject& place = GameObject::Create("place");
    place.transform().SetPosition({5, 0, 0});
    int despawnEvents = 0;
    pool.despawned.Subscribe([&](GameObject&) { ++despawnEvents; });

    GameObject* shine = pool.Spawn("stamp_shine", &place.transform());
    ASSERT_NE(shine, nullptr);
    EXPECT_TRUE(shine->activeInHierarchy());
    EXPECT_EQ(shine->transform().parent(), &place.transform());
    EXPECT_EQ(shine->transform().position(), Vector3(5, 0, 0));
    // This reference is used again after the return and the second spawn, which works because the
    // object is kept and not destroyed.
    Shine& component = *shine->GetComponent<Shine>();
    EXPECT_EQ(component.spawns, 1);
    EXPECT_EQ(component.enables, 1) << "woke once, switched on";

    // Half a second is 30 frames at 60 a second: after 29 the effect is still out, and the 30th
    // takes it back.
    pool.Despawn(*shine, 0.5f);
    runtime.RunFrames(29);
    EXPECT_TRUE(pool.IsSpawned(*shine));
    EXPECT_TRUE(shine->activeSelf());
    runtime.RunFrames(1);
    EXPECT_FALSE(pool.IsSpawned(*shine));
    EXPECT_FALSE(shine->activeSelf());
    // Back under the pool's root, the effect no longer hangs on the place it was shown at.
    EXPECT_EQ(shine->transform().parent(), &pool.root());
    EXPECT_EQ(despawnEvents, 1);
    EXPECT_EQ(component.despawns, 1);
    EXPECT_EQ(pool.availableCount("stamp_shine"), 1);

    GameObject* again = pool.Spawn("stamp_shine");
    EXPECT_EQ(again, shine) << "the returned effect is used again";
    EXPECT_EQ(built, 1);
    EXPECT_EQ(again->transform().parent(), nullptr);
    EXPECT_EQ(again->transform().localScale(), Vector3(2, 2, 1)) << "the template's scale";
    EXPECT_EQ(component.enables, 2);
    EXPECT_EQ(pool.spawnedCount("stamp_shine"), 1);
}

TEST_F(EffectPoolTest, ParticlesReplayOnEverySpawn) {
    GameObject* shine = pool.Spawn("stamp_shine");
    auto* sparkle = shine->GetComponentInChildren<ParticleSystem>();
    runtime.RunFrames(1);
    EXPECT_EQ(sparkle->particleCount(), 8);
    pool.Despawn(*shine);
    // An immediate return clears the particles at once, with no frame in between.
    EXPECT_EQ(sparkle->particleCount(), 0);
    // The result can be ignored: one effect has been built and it is free, so the older pointers
    // refer to the one spawned here.
    pool.Spawn("stamp_shine", {1, 2, 0}, Quaternion::identity());
    runtime.RunFrames(1);
    EXPECT_EQ(sparkle->particleCount(), 8);
    EXPECT_EQ(shine->transform().position(), Vector3(1, 2, 0));
}

TEST_F(EffectPoolTest, EarlierDespawnWinsAndDespawnAllEmptiesTheField) {
    GameObject* a = pool.Spawn("stamp_shine");
    GameObject* b = pool.Spawn("stamp_shine");
    EXPECT_NE(a, b);
    pool.Despawn(*a, 1.0f);
    // Two returns are now requested for one effect. The shorter delay wins, and the extra second
    // run below passes the time of the longer one to show that it doesn't fire again.
    pool.Despawn(*a, 0.25f);
    runtime.RunFor(0.25);
    EXPECT_FALSE(pool.IsSpawned(*a));
    runtime.RunFor(1.0);
    EXPECT_EQ(a->GetComponent<Shine>()->despawns, 1) << "taken back once";
    pool.DespawnAll();
    EXPECT_FALSE(pool.IsSpawned(*b));
    EXPECT_EQ(pool.availableCount("stamp_shine"), 2);
}

// Engine templates outlive the test that registers them, so they count their builds here, not in a local.
int engineTemplateBuilds = 0;

// Takes nothing from a fixture, so the registered builders stay valid between tests. The object's
// name shows which template made it.
GameObject& BuildEngineEffect(Transform* parent, const char* name) {
    ++engineTemplateBuilds;
    GameObject& effect = GameObject::Create(name, parent);
    effect.AddComponent<Shine>();
    return effect;
}

TEST_F(EffectPoolTest, EngineTemplatesSpawnByTheirPathAndThePoolsOwnWin) {
    // The counter is shared by the whole file, so it is cleared before use.
    engineTemplateBuilds = 0;
    TemplateRegistry::Register("Prefabs/Effects/PoolTestConfetti",
                               [](Transform* parent) -> GameObject& { return BuildEngineEffect(parent, "confetti"); });
    TemplateRegistry::Register("Prefabs/Effects/PoolTestShine",
                               [](Transform* parent) -> GameObject& { return BuildEngineEffect(parent, "engine"); });
    // Registered under the same path as the engine template above. The build count staying at 1 at
    // the end shows that the engine's builder was never run for it.
    pool.RegisterTemplate("Prefabs/Effects/PoolTestShine",
                          [](Transform* parent) -> GameObject& { return GameObject::Create("pool", parent); });
    EXPECT_TRUE(pool.HasTemplate("Prefabs/Effects/PoolTestConfetti"));

    GameObject* confetti = pool.Spawn("Prefabs/Effects/PoolTestConfetti");
    ASSERT_NE(confetti, nullptr);
    EXPECT_EQ(confetti->name(), "confetti");
    EXPECT_TRUE(confetti->activeInHierarchy());
    Shine& shine = *confetti->GetComponent<Shine>();
    EXPECT_EQ(shine.enables, 1) << "built whole, then woken once, switched on";
    EXPECT_EQ(shine.spawns, 1);
    pool.Despawn(*confetti);
    EXPECT_EQ(pool.availableCount("Prefabs/Effects/PoolTestConfetti"), 1);
    EXPECT_EQ(pool.Spawn("Prefabs/Effects/PoolTestConfetti"), confetti) << "used again";
    EXPECT_EQ(engineTemplateBuilds, 1);

    GameObject* own = pool.Spawn("Prefabs/Effects/PoolTestShine");
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->name(), "pool") << "the pool's own template wins";
    EXPECT_EQ(engineTemplateBuilds, 1);
}

TEST_F(EffectPoolTest, BadRequestsAreLoggedAndSkipped) {
    LogCapture log;
    EXPECT_EQ(pool.Spawn("no_such_effect"), nullptr);
    EXPECT_TRUE(log.Contains("EffectPool no template named no_such_effect"));
    GameObject& stranger = GameObject::Create("stranger");
    pool.Despawn(stranger);
    EXPECT_TRUE(log.Contains("stranger did not come from the pool"));
    // An object the pool didn't hand out is left switched on.
    EXPECT_TRUE(stranger.activeSelf());
}

TEST_F(EffectPoolTest, DestroyedEffectsAreForgotten) {
    GameObject& place = GameObject::Create("board");
    GameObject* shine = pool.Spawn("stamp_shine", &place.transform());
    pool.Despawn(*shine, 1.0f);
    // Destroys the effect along with its parent while its return is still pending. Running 1.5
    // seconds passes the due time, so the pool must have dropped the request. The old pointer must
    // not be used from here on.
    DestroyImmediate(&place);
    runtime.RunFor(1.5);
    EXPECT_EQ(pool.spawnedCount("stamp_shine"), 0);
    EXPECT_EQ(pool.availableCount("stamp_shine"), 0);
    EXPECT_NE(pool.Spawn("stamp_shine"), nullptr);
    EXPECT_EQ(built, 2);
}

}  // namespace
}  // namespace engine
