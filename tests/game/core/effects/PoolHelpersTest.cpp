// The effect pool helpers: the spawner publishes the pool and its root, pooled effects return themselves 2 x Delay
// after every enable, and timed destruction.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/pool/EffectPool.h"
#include "game/core/effects/DeleteObject.h"
#include "game/core/effects/DestroyObject.h"
#include "game/core/effects/ParticleSpawner.h"
#include "support/TestRuntime.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// The member order matters: the runtime is declared first and so destroyed last, after the
// subscription to its pool has gone.
class PoolHelpers : public testing::Test {
  protected:
    // A frame runs after the spawner is added and before the pool is used, so the pool is already
    // set up when the template is registered.
    void SetUp() override {
        spawner_ = &engine::GameObject::Create("ParticleSpawner").AddComponent<ParticleSpawner>();
        runtime_->Frame();
        // The factory reads the delay and the despawn flag when it builds an effect, so a test
        // must change them before its first Spawn.
        engine::EffectPool::Instance().RegisterTemplate(
            "spark", [this](engine::Transform* parent) -> engine::GameObject& {
                engine::GameObject& spark = engine::GameObject::Create("spark", parent);
                auto& timer = spark.AddComponent<DestroyObject>();
                timer.Delay = delay_;
                timer.despawn = despawn_;
                return spark;
            });
        returned_ = engine::Subscription(engine::EffectPool::Instance().despawned,
                                         [this](engine::GameObject&) { returnedAt_ = engine::Time::timeAsDouble(); });
    }

    testsupport::TestRuntime runtime_;
    ParticleSpawner* spawner_ = nullptr;
    float delay_ = 1;
    bool despawn_ = true;
    std::optional<double> returnedAt_;
    engine::Subscription returned_;
};

TEST_F(PoolHelpers, TheSpawnerPublishesThePoolAndItsRoot) {
    EXPECT_EQ(ParticleSpawner::ParticlePool, &engine::EffectPool::Instance());
    EXPECT_EQ(ParticleSpawner::PartiplePoolRoot.get(), &spawner_->transform());
    EXPECT_EQ(&engine::EffectPool::Instance().root(), &spawner_->transform());
}

// The effect is enabled at 0 s and again at 0.5 s, so with a delay of 1 s the two deadlines are
// 2.0 s and 2.5 s. The check at 2.4 s falls between them and would catch a timer left from the
// first enable; by 2.6 s the effect must be back.
TEST_F(PoolHelpers, AnEffectReturnsTwoDelaysAfterItsLastEnable) {
    engine::GameObject* spark = ParticleSpawner::ParticlePool->Spawn("spark");
    ASSERT_NE(spark, nullptr);
    runtime_->RunFor(0.5);
    spark->SetActive(false);
    spark->SetActive(true);
    const double enabledAgain = engine::Time::timeAsDouble();
    runtime_->RunFor(1.9);
    EXPECT_FALSE(returnedAt_) << "not back before 2 s after the second enable";
    EXPECT_EQ(&spark->transform().parent()->gameObject(), &spawner_->gameObject()) << "waiting under the root";
    runtime_->RunFor(0.2);
    ASSERT_TRUE(returnedAt_);
    // Timers fire on frame boundaries, hence a tolerance of two frames.
    EXPECT_NEAR(*returnedAt_ - enabledAgain, 2.0, 2 * kFrame);
    EXPECT_FALSE(ParticleSpawner::ParticlePool->IsSpawned(*spark));
    EXPECT_EQ(engine::EffectPool::Instance().availableCount("spark"), 1);
}

// With a delay of 1 s the object must live at 0.9 s and be gone at 1.1 s. The Ref turns false once
// its object is destroyed, where a raw pointer would dangle.
TEST_F(PoolHelpers, WithoutDespawnTheEffectIsDestroyedAfterOneDelay) {
    despawn_ = false;
    engine::Ref<engine::GameObject> spark(ParticleSpawner::ParticlePool->Spawn("spark"));
    runtime_->RunFor(0.9);
    EXPECT_TRUE(spark);
    runtime_->RunFor(0.2);
    EXPECT_FALSE(spark);
}

TEST(DeleteObject, DestroysItsObjectDelaySecondsAfterItsFirstFrame) {
    testsupport::TestRuntime runtime;
    engine::Ref<engine::GameObject> object(&engine::GameObject::Create("Puff"));
    // The delay can be set after the component is added because the countdown starts with the
    // first frame; 0.45 s and 0.55 s lie on either side of it.
    object->AddComponent<DeleteObject>().Delay = 0.5f;
    runtime->RunFor(0.45);
    EXPECT_TRUE(object);
    runtime->RunFor(0.1);
    EXPECT_FALSE(object);
}

}  // namespace
