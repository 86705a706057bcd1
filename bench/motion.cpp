// How long a frame of tweens and particles takes: a screen full of moving widgets and a large burst.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"

namespace {

std::filesystem::path DataFolder() {
    return std::filesystem::temp_directory_path() / "colouring-bench-motion";
}

// Each widget carries two tweens, a move and a scale, so an argument of 100 runs 200 of them.
void TweenFrames(benchmark::State& state) {
    engine::Runtime runtime({.dataFolder = DataFolder()});
    for (int i = 0; i < state.range(0); ++i) {
        engine::GameObject& object = engine::GameObject::Create("w" + std::to_string(i));
        // Both tweens loop without end (-1). With a finite count they would finish during the run
        // and later frames would time idle objects.
        engine::tween::LocalMoveX(object.transform(), 100, 2).SetLoops(-1, engine::LoopType::Yoyo);
        engine::tween::Scale(object.transform(), 1.2f, 0.5f).SetEase(engine::Ease::OutBack).SetLoops(-1);
    }
    for (auto _ : state)
        runtime.Frame();
    // Counts tween updates, hence the factor of 2: 2000 widgets make 4000 items a frame.
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(TweenFrames)->Arg(100)->Arg(2000);

void ParticleFrames(benchmark::State& state) {
    engine::Runtime runtime({.dataFolder = DataFolder()});
    auto& ps = engine::GameObject::Create("confetti").AddComponent<engine::ParticleSystem>();
    // The cap is raised to the burst's size so that Emit can place all of it.
    ps.main.maxParticles = static_cast<int>(state.range(0));
    // A long lifetime keeps the burst alive; with a short one, particles would die and later
    // frames would have less to update than the item count claims.
    ps.main.startLifetime = 1000;
    ps.main.gravityModifier = 0.2f;
    ps.colorOverLifetime.enabled = true;
    ps.colorOverLifetime.color = engine::Gradient(engine::Color::white(), engine::Color::clear());
    ps.sizeOverLifetime.enabled = true;
    // Emitted once, before the loop, so the frames time updating and not spawning.
    ps.Emit(static_cast<int>(state.range(0)));
    for (auto _ : state)
        runtime.Frame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ParticleFrames)->Arg(1000)->Arg(10000);

}  // namespace
