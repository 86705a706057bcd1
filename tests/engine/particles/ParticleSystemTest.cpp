/*
 * Runs particle systems on the runtime's fixed frame step and checks counts, motion, looks and
 * playback state against worked-out values. Tests get their systems from Quiet or Later, which add
 * them switched off and queue them, and a BeginFrame hook switches the queue on when the first
 * frame runs. Settings therefore have to be made before that frame, and manual Emit calls come
 * after it. Sixty frames make one second, so frame counts stand for times throughout.
 */
#include "engine/particles/ParticleSystem.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/particles/ParticleWorld.h"

namespace engine {
namespace {

class ParticleSystemTest : public testing::Test {
  protected:
    Runtime runtime{{.dataFolder = testsupport::FreshFolder()}};
    GameObject& object = GameObject::Create("confetti");

    // A system that emits only what a test asks for, straight up from a point. It wakes (and plays) when
    // the test's first frame runs, after the test has set it up.
    ParticleSystem& Quiet() {
        auto& ps = object.AddComponent<ParticleSystem>();
        ps.SetEnabled(false);
        // The hook uses this pointer on the next frame, so the component must live at least until
        // then.
        enableNextFrame_.push_back(&ps);
        ps.emission.rateOverTime = 0;
        ps.shape.shape = ParticleShape::Point;
        ps.main.startSpeed = 2;
        ps.main.startLifetime = 1;
        return ps;
    }
    // Adds a system that wakes on the first frame, like Quiet(), to any object.
    ParticleSystem& Later(GameObject& target) {
        // Unlike Quiet, this leaves rate, shape, speed and lifetime at their defaults, so a test
        // that needs a still or silent system has to set them itself.
        auto& ps = target.AddComponent<ParticleSystem>();
        ps.SetEnabled(false);
        enableNextFrame_.push_back(&ps);
        return ps;
    }
    void SetUp() override {
        hook_ = runtime.AddHook(FramePhase::BeginFrame, [this] {
            for (ParticleSystem* ps : enableNextFrame_)
                ps->SetEnabled(true);
            // Emptied so that each system is switched on once; otherwise every later frame would
            // enable it again.
            enableNextFrame_.clear();
        });
    }
    // The hook captures this fixture, so it is removed before the fixture goes away.
    void TearDown() override { runtime.RemoveHook(hook_); }

  private:
    std::vector<ParticleSystem*> enableNextFrame_;
    int hook_ = 0;
};

TEST_F(ParticleSystemTest, RateOverTimeAndBursts) {
    ParticleSystem& ps = Quiet();
    ps.emission.rateOverTime = 10;
    // The second burst gives 3 particles at 0.5 s and, as its second cycle 0.1 s later, 3 more at
    // 0.6 s. Both cycles are in by the 1 s check: 5 + 10 + 6 = 21. The 5 s lifetime keeps deaths
    // out of the counts.
    ps.emission.bursts = {{0, 5}, {0.5f, 3, 2, 0.1f}};
    ps.main.startLifetime = 5;
    runtime.RunFrames(1);
    EXPECT_EQ(ps.particleCount(), 5);
    runtime.RunFrames(29);  // 0.5 s: 5 from the rate, the first cycle of the second burst
    EXPECT_EQ(ps.particleCount(), 5 + 5 + 3);
    runtime.RunFrames(30);  // 1 s
    EXPECT_EQ(ps.particleCount(), 5 + 10 + 6);
}

TEST_F(ParticleSystemTest, ParticlesDieAndAOneCycleSystemStopsByItself) {
    ParticleSystem& ps = Quiet();
    ps.main.looping = false;
    ps.main.duration = 0.5f;
    ps.emission.bursts = {{0, 4}};
    runtime.RunFrames(1);
    EXPECT_TRUE(ps.isPlaying());
    // Frame 59 is about 0.98 s: emission ended at 0.5 s but the burst's particles are still alive.
    // Two frames later they have passed 1 s, and the system stops because it neither emits nor
    // holds particles.
    runtime.RunFrames(58);
    EXPECT_EQ(ps.particleCount(), 4) << "1 s lifetime";
    EXPECT_FALSE(ps.isEmitting());
    runtime.RunFrames(2);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_TRUE(ps.isStopped());
}

TEST_F(ParticleSystemTest, SpeedAndGravityMoveParticles) {
    ParticleSystem& ps = Quiet();
    ps.main.gravityModifier = 1;
    runtime.RunFrames(1);
    ps.Emit(1);
    runtime.RunFrames(30);
    const Particle& p = ps.particles()[0];
    // After half a second the upward speed 2 has become 2 - 4.905 = -2.905. The height must also
    // be below 1, which is where the particle would be without gravity.
    EXPECT_NEAR(p.velocity.y, 2 - 9.81f * 0.5f, 1e-3);
    EXPECT_LT(p.position.y, 2 * 0.5f);
    EXPECT_EQ(p.position.x, 0);
}

TEST_F(ParticleSystemTest, ColourAndSizeOverLife) {
    ParticleSystem& ps = Quiet();
    ps.main.startSize = 2;
    ps.main.startColor = Color(1, 0.5f, 0, 1);
    ps.colorOverLifetime.enabled = true;
    ps.colorOverLifetime.color = Gradient(Color::white(), Color(1, 1, 1, 0));
    ps.sizeOverLifetime.enabled = true;
    ps.sizeOverLifetime.size = AnimationCurve::Linear(0, 1, 1, 0);
    runtime.RunFrames(1);
    ps.Emit(1);
    // Half of the one-second life, so both curves stand at 0.5: size 2 x 0.5 = 1 and alpha 1 x
    // 0.5. Green stays 0.5 because the white gradient multiplies the start colour instead of
    // replacing it.
    runtime.RunFrames(30);
    const Particle& p = ps.particles()[0];
    EXPECT_NEAR(p.size, 1, 1e-3);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-3);
    EXPECT_NEAR(p.color.g, 0.5f, 1e-6);
}

TEST_F(ParticleSystemTest, TextureSheetFramesAndTheirPartsOfTheTexture) {
    ParticleSystem& ps = Quiet();
    ps.textureSheetAnimation.enabled = true;
    ps.textureSheetAnimation.tilesX = 2;
    ps.textureSheetAnimation.tilesY = 2;
    runtime.RunFrames(1);
    ps.Emit(1);
    auto& renderer = object.AddComponent<ParticleSystemRenderer>();
    const int expected[] = {0, 1, 2, 3};
    // Texture coordinates grow upwards while frames run from the top, so frames 0 and 1 have y =
    // 0.5 and frames 2 and 3 have y = 0.
    const Rect uvs[] = {{0, 0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f, 0.5f}, {0, 0, 0.5f, 0.5f}, {0.5f, 0, 0.5f, 0.5f}};
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            runtime.RunFrames(15);  // a quarter of its life
        auto quads = renderer.BuildQuads();
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_EQ(quads[0].frame, expected[i]);
        EXPECT_EQ(quads[0].uv, uvs[i]);
    }
}

TEST_F(ParticleSystemTest, ShapeScaleStretchesWhereParticlesStart) {
    ParticleSystem& ps = Quiet();
    ps.shape.shape = ParticleShape::Box;
    ps.shape.scale = {10, 0, 0};
    ps.main.startSpeed = 0;
    runtime.RunFrames(1);
    // A width of 10 centred on the emitter gives starts from -5 to 5. With 200 evenly spread
    // starts, missing the outer unit on a given side has a chance of 0.9 to the power 200, so the
    // bounds at 4 are practically certain to be reached.
    ps.Emit(200);
    float lo = 0, hi = 0;
    for (const Particle& p : ps.particles()) {
        lo = std::min(lo, p.position.x);
        hi = std::max(hi, p.position.x);
        EXPECT_EQ(p.position.y, 0);
    }
    EXPECT_LT(lo, -4);
    EXPECT_GT(hi, 4);
    EXPECT_GE(lo, -5);
    EXPECT_LE(hi, 5);
}

TEST_F(ParticleSystemTest, StopRestartAndChildren) {
    ParticleSystem& ps = Quiet();
    ps.emission.rateOverTime = 60;
    GameObject& child = GameObject::Create("sparks", &object.transform());
    ParticleSystem* sparks = &Later(child);
    // The first frame enables the child, but without playOnAwake it waits, which is why its count
    // is still 0 after ten frames.
    sparks->main.playOnAwake = false;
    sparks->emission.rateOverTime = 60;
    runtime.RunFrames(10);
    EXPECT_EQ(sparks->particleCount(), 0);
    ps.Play();  // parent already plays; the child starts
    // At 60 a second one particle comes per frame, so ten frames give the child 10.
    runtime.RunFrames(10);
    EXPECT_EQ(sparks->particleCount(), 10);
    ps.Stop();
    int count = ps.particleCount();
    // The parent's oldest particle is about 20 frames old at the stop and 30 here, half its life,
    // so none can die and the count must hold exactly.
    runtime.RunFrames(10);
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_EQ(ps.particleCount(), count) << "no new ones, the old ones live on";
    EXPECT_TRUE(ps.IsAlive());
    ps.Restart();
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_EQ(sparks->particleCount(), 0);
    runtime.RunFrames(5);
    EXPECT_EQ(ps.particleCount(), 5);
    object.SetActive(false);
    EXPECT_EQ(ps.particleCount(), 0) << "switching off clears";
}

TEST_F(ParticleSystemTest, FixedSeedsRepeatExactly) {
    auto make = [&](const char* name) -> ParticleSystem& {
        auto& ps = Later(GameObject::Create(name));
        // The automatic seed has to be off for randomSeed to decide the sequence. The speed and
        // size ranges below then give the seed something to vary.
        ps.useAutoRandomSeed = false;
        ps.randomSeed = 42;
        ps.shape.shape = ParticleShape::Circle;
        ps.main.startSpeed = {1, 3};
        ps.main.startSize = {0.5f, 1};
        return ps;
    };
    ParticleSystem& a = make("a");
    ParticleSystem& b = make("b");
    runtime.RunFrames(30);
    ASSERT_EQ(a.particleCount(), b.particleCount());
    // Two empty systems would also match, so the comparison needs at least one particle.
    ASSERT_GT(a.particleCount(), 0);
    for (int i = 0; i < a.particleCount(); ++i) {
        EXPECT_EQ(a.particles()[i].position, b.particles()[i].position);
        EXPECT_EQ(a.particles()[i].size, b.particles()[i].size);
    }
}

TEST_F(ParticleSystemTest, LocalParticlesFollowTheEmitterWorldOnesStay) {
    ParticleSystem& local = Quiet();
    local.main.startSpeed = 0;
    GameObject& other = GameObject::Create("trail");
    ParticleSystem* world = &Later(other);
    world->emission.rateOverTime = 0;
    world->main.startSpeed = 0;
    world->shape.shape = ParticleShape::Point;
    world->main.simulationSpace = SimulationSpace::World;
    runtime.RunFrames(1);
    local.Emit(1);
    world->Emit(1);
    // No frame runs between the emit and the quads, so the difference comes from the transform
    // alone: the local particle is placed and doubled in size by the emitter, the world one stays
    // at the origin.
    object.transform().SetPosition({3, 4, 0});
    object.transform().SetLocalScale({2, 2, 1});
    other.transform().SetPosition({3, 4, 0});
    auto localQuads = BuildParticleQuads(local);
    auto worldQuads = BuildParticleQuads(*world);
    EXPECT_EQ(localQuads[0].center, Vector3(3, 4, 0));
    EXPECT_EQ(localQuads[0].size, Vector2(2, 2));
    EXPECT_EQ(worldQuads[0].center, Vector3(0, 0, 0));
    EXPECT_EQ(Runtime::Current().Service<ParticleWorld>().systems().size(), 2u);
}

}  // namespace
}  // namespace engine
