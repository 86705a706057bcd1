// Vector picture benchmarks: the road from SVG text to region map, stage by stage (import, build, outline,
// region map) for the sample pictures, the reading fixtures (editor export styles, style sheets, structure) and a
// generated picture of 300 paths, the whole road at once, and the
// tap-to-fill lookup. The region map runs on the main thread when a picture opens, so it has its own budget.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "bench/PagePicture.h"
#include "engine/core/Runtime.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "game/canvas/CanvasController.h"
#include "game/vector/import/MainThreadDispatcher.h"
#include "game/vector/import/VectrineImporter.h"
#include "game/vector/region/TextureUtil.h"

namespace {

using namespace PinseloPro::Vectrine;

// One runtime for the whole program, with the dispatcher that makes the meshes.
engine::Runtime& BenchRuntime() {
    return bench::BenchRuntime("vector");
}

using bench::Picture;

ImportSettings CanvasSettings() {
    ImportSettings settings;
    settings.scale = 1;
    return settings;
}

// Import, build and the main-thread step on this thread. Null when the picture does not import or build (logged).
std::shared_ptr<engine::Mesh> MakeMesh(const std::string& svg) {
    BenchRuntime();
    VectrineImporter importer(svg, "bench", CanvasSettings());
    if (!importer.Import().ok() || !importer.Build())
        return nullptr;
    BenchRuntime().Frame();
    return importer.mesh;
}

const std::shared_ptr<engine::Material>& OutlineMaterial() {
    static std::shared_ptr<engine::Material> material = engine::Material::Create("GUI/Text Shader");
    return material;
}

void Import(benchmark::State& state, const std::string& name) {
    const std::string svg = Picture(name);
    for (auto _ : state) {
        VectrineImporter importer(svg, "bench", CanvasSettings());
        if (!importer.Import().ok())
            state.SkipWithError("import failed");
        benchmark::DoNotOptimize(importer.document.get());
    }
}

void Build(benchmark::State& state, const std::string& name) {
    BenchRuntime();
    const std::string svg = Picture(name);
    size_t vertices = 0;
    for (auto _ : state) {
        state.PauseTiming();
        VectrineImporter importer(svg, "bench", CanvasSettings());
        const bool imported = importer.Import().ok();
        state.ResumeTiming();
        if (!imported) {
            state.SkipWithError("import failed");
            break;
        }
        if (!importer.Build())
            state.SkipWithError("build failed");
        BenchRuntime().Frame();  // the main-thread step: the mesh
        vertices = importer.mesh ? static_cast<size_t>(importer.mesh->vertexCount()) : 0;
    }
    state.counters["vertices"] = static_cast<double>(vertices);
}

void Outline(benchmark::State& state, const std::string& name) {
    const auto mesh = MakeMesh(Picture(name));
    if (!mesh) {
        state.SkipWithError("no mesh");
        return;
    }
    for (auto _ : state) {
        auto texture = CanvasController::RenderOutline(*mesh, *OutlineMaterial(), 4, engine::FilterMode::Point);
        benchmark::DoNotOptimize(texture.get());
    }
}

void RegionMap(benchmark::State& state, const std::string& name) {
    const auto mesh = MakeMesh(Picture(name));
    if (!mesh) {
        state.SkipWithError("no mesh");
        return;
    }
    const auto outline = CanvasController::RenderOutline(*mesh, *OutlineMaterial(), 4, engine::FilterMode::Point);
    int regions = 0;
    for (auto _ : state) {
        std::vector<RegionData> records;
        auto map = TextureUtil::CreatePaintRegions(*outline, 250, false, {}, &records, &regions);
        benchmark::DoNotOptimize(map.get());
    }
    state.counters["regions"] = regions;
}

// The whole road a picture takes when it opens, on one thread: SVG text to region map.
void SvgToRegionMap(benchmark::State& state, const std::string& name) {
    const std::string svg = Picture(name);
    for (auto _ : state) {
        const auto mesh = MakeMesh(svg);
        if (!mesh) {
            state.SkipWithError("no mesh");
            break;
        }
        const auto outline = CanvasController::RenderOutline(*mesh, *OutlineMaterial(), 4, engine::FilterMode::Point);
        std::vector<RegionData> records;
        auto map = TextureUtil::CreatePaintRegions(*outline, 250, false, {}, &records);
        benchmark::DoNotOptimize(map.get());
    }
}

// A tap in tap-to-fill mode: the record of the tapped pixel's colour, over a map of 380 regions.
void TapToFillLookup(benchmark::State& state) {
    engine::Texture2D outline(380 * 2, 4);
    for (int x = 1; x < outline.width(); x += 2)
        for (int y = 0; y < outline.height(); ++y)
            outline.SetPixel32(x, y, {0, 0, 0, 255});
    std::vector<RegionData> records;
    const auto map = TextureUtil::CreatePaintRegions(outline, 250, false, {}, &records);
    std::mt19937 rng(3);
    std::uniform_int_distribution<int> column(0, 379);
    for (auto _ : state) {
        const engine::Color32 tapped = map->GetPixel32(column(rng) * 2, 1);
        benchmark::DoNotOptimize(TextureUtil::FindRegionData(records, tapped));
    }
}

const char* const kPictures[] = {"house",
                                 "flower",
                                 "fish",
                                 "clipped",
                                 "kite",
                                 "generated300",
                                 "standard/editor-classes",
                                 "standard/editor-layers",
                                 "standard/structure",
                                 "standard/style-sheet"};

const bool kRegistered = [] {
    for (const char* name : kPictures) {
        const std::string n = name;
        benchmark::RegisterBenchmark(("Import/" + n).c_str(), Import, n)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Build/" + n).c_str(), Build, n)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Outline/" + n).c_str(), Outline, n)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("RegionMap/" + n).c_str(), RegionMap, n)->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("SvgToRegionMap/generated300", SvgToRegionMap, std::string("generated300"))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("TapToFillLookup", TapToFillLookup);
    return true;
}();

}  // namespace
