// What bundle scenes and story videos cost: building a 200-object bundle template (goal: at most 20 ms), and
// decoding and showing a 640 x 360 video at 30 frames a second (goal: at most a quarter of one core, reported as
// the counter "core_at_30fps": seconds of one core per second of video, so 0.25 is a quarter of a core).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/content/Bundle.h"
#include "engine/content/BundlePacker.h"
#include "engine/content/BundleTemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/video/VideoDecoder.h"

namespace {

namespace fs = std::filesystem;

fs::path Scratch(const std::string& name) {
    return fs::temp_directory_path() / ("colouring-bench-content-" + name);
}

const fs::path kSample = fs::path(COLOURING_SOURCE_ROOT) / "content" / "tweducation" /
                         "tellowind-our-story-passion-project-kids-education.mp4";

// 200 objects: 20 rows, each a UI panel with an image, a text and a button, and six children with images.
std::string SceneTemplate() {
    std::string text = "<template>\n<object name=\"Scene\" ui=\"true\">\n<component type=\"Canvas\"/>\n";
    int objects = 1;
    for (int row = 0; objects < 200; ++row) {
        text += "<object name=\"Row" + std::to_string(row) + "\" ui=\"true\" anchoredPosition=\"0 " +
                std::to_string(row * 40) +
                "\" sizeDelta=\"600 36\">\n"
                "<component type=\"Image\" sprite=\"dot.png\" color=\"#FFF8EC\"/>\n"
                "<component type=\"Button\"/>\n";
        ++objects;
        for (int i = 0; i < 9 && objects < 200; ++i, ++objects)
            text += "<object name=\"Item" + std::to_string(i) + "\" ui=\"true\" sizeDelta=\"30 30\">" +
                    (i == 0 ? "<component type=\"Text\" text=\"Row\" fontSize=\"18\"/>"
                            : "<component type=\"Image\" sprite=\"dot.png\" color=\"#8FD3FF\"/>") +
                    "</object>\n";
        text += "</object>\n";
    }
    return text + "</object>\n</template>\n";
}

void BuildBundleTemplate(benchmark::State& state) {
    const fs::path folder = Scratch("template");
    fs::remove_all(folder);
    engine::Texture2D dot(8, 8);
    dot.Fill({200, 40, 40, 255});
    if (!engine::WriteFileAtomic(folder / "scene" / "scene.template", SceneTemplate()) ||
        !engine::WriteFileAtomic(folder / "scene" / "dot.png", *dot.EncodeToPNG())) {
        state.SkipWithError("cannot write the bundle");
        return;
    }
    auto packed = engine::BundlePacker::Pack(folder / "scene");
    auto bundle = packed ? engine::Bundle::Open(packed->bytes) : engine::Result<engine::Bundle>::Fail("not packed");
    if (!bundle) {
        state.SkipWithError(bundle.error().c_str());
        return;
    }
    engine::Runtime runtime({.dataFolder = Scratch("template-data")});
    engine::BundleTemplateRegistry registry;
    for (auto _ : state) {
        auto made = registry.Instantiate(*bundle, "scene");
        if (!made) {
            state.SkipWithError(made.error().c_str());
            return;
        }
        state.PauseTiming();
        engine::DestroyImmediate(*made);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BuildBundleTemplate)->Unit(benchmark::kMillisecond);

// Decodes the sample (640 x 360, 30 frames a second) frame by frame into a texture, as the player shows it.
void DecodeVideo(benchmark::State& state) {
    auto decoder = engine::VideoDecoder::Open({kSample, nullptr, "sample"});
    if (!decoder) {
        state.SkipWithError(decoder.error().c_str());
        return;
    }
    engine::VideoFrame frame;
    engine::Texture2D texture((*decoder)->width(), (*decoder)->height());
    long long frames = 0;
    for (auto _ : state) {
        if ((*decoder)->Next(frame) != engine::VideoDecoder::Step::Frame) {
            state.PauseTiming();
            if (!(*decoder)->Rewind()) {
                state.SkipWithError("cannot rewind");
                return;
            }
            state.ResumeTiming();
            continue;
        }
        texture.mutablePixelData().swap(frame.pixels);
        texture.PixelsChanged();
        ++frames;
    }
    state.SetItemsProcessed(frames);
    // Seconds of one core per frame times 30 frames: the share of one core that playing in real time takes.
    state.counters["core_at_30fps"] = benchmark::Counter(static_cast<double>(std::max<long long>(frames, 1)) / 30.0,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(DecodeVideo)->Unit(benchmark::kMillisecond);

}  // namespace
