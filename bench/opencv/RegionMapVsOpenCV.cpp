// The region map against a well-known connected-components labelling on the same open-pixel mask: OpenCV's
// `connectedComponents` (4-connected, as the region map's fill is, on one thread) over the outline of the
// 300-shape page and of the sample pictures. The region map's time includes what it does beyond labelling (the
// copy of the outline, the mask, the colours); the goal is at most 1.5 times OpenCV's. OpenCV is this program's
// alone: the game never links it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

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

constexpr int kRegionMaxAlpha = 250;

engine::Runtime& BenchRuntime() {
    return bench::BenchRuntime("regions-opencv");
}

using bench::Picture;

// The outline the canvas makes of the picture (null when it does not import or build).
std::shared_ptr<engine::Texture2D> Outline(const std::string& name) {
    BenchRuntime();
    ImportSettings settings;
    settings.scale = 1;
    VectrineImporter importer(Picture(name), "bench", settings);
    if (!importer.Import().ok() || !importer.Build())
        return nullptr;
    BenchRuntime().Frame();
    if (!importer.mesh)
        return nullptr;
    static const auto material = engine::Material::Create("GUI/Text Shader");
    return CanvasController::RenderOutline(*importer.mesh, *material, 4, engine::FilterMode::Point);
}

void RegionMap(benchmark::State& state, const std::string& name) {
    const auto outline = Outline(name);
    if (!outline) {
        state.SkipWithError("no outline");
        return;
    }
    int regions = 0;
    for (auto _ : state) {
        std::vector<RegionData> records;
        auto map = TextureUtil::CreatePaintRegions(*outline, kRegionMaxAlpha, false, {}, &records, &regions);
        benchmark::DoNotOptimize(map.get());
    }
    state.counters["regions"] = regions;
}

void OpenCVConnectedComponents(benchmark::State& state, const std::string& name) {
    const auto outline = Outline(name);
    if (!outline) {
        state.SkipWithError("no outline");
        return;
    }
    cv::setNumThreads(0);
    cv::Mat mask(outline->height(), outline->width(), CV_8U);
    const auto& pixels = outline->pixelData();
    for (int y = 0; y < outline->height(); ++y)
        for (int x = 0; x < outline->width(); ++x)
            mask.at<std::uint8_t>(y, x) = pixels[static_cast<size_t>(y) * outline->width() + x].a < kRegionMaxAlpha;
    cv::Mat labels;
    int regions = 0;
    for (auto _ : state) {
        regions = cv::connectedComponents(mask, labels, 4, CV_32S) - 1;  // label 0 is the outline itself
        benchmark::DoNotOptimize(labels.data);
    }
    state.counters["regions"] = regions;
}

const bool kRegistered = [] {
    for (const char* name : {"generated300", "house", "flower", "fish", "kite"}) {
        const std::string n = name;
        benchmark::RegisterBenchmark(("RegionMap/" + n).c_str(), RegionMap, n)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("OpenCVConnectedComponents/" + n).c_str(), OpenCVConnectedComponents, n)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
