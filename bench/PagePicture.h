// The pictures of the picture benchmarks: the generated test page (300 paths over the outline's area, closed blobs
// of cubic curves with an open wavy line through each, the same page bench/outline-vs-rsvg.sh writes) and the
// vector fixtures by name, with the one runtime the import needs (its main-thread dispatcher makes the meshes).
#pragma once

#include <cmath>
#include <filesystem>
#include <random>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/platform/FileSystem.h"
#include "game/vector/import/MainThreadDispatcher.h"

namespace bench {

inline std::string GeneratedPicture() {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> wobble(-6, 6);
    std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='890' height='592'>"
        "<g fill='none' stroke='#000' stroke-width='3'>";
    for (int i = 0; i < 150; ++i) {
        const float cx = 30 + static_cast<float>(i % 15) * 59, cy = 30 + static_cast<float>(i / 15) * 58;
        const float r = 20;
        std::string blob = "M" + std::to_string(cx + r) + " " + std::to_string(cy);
        for (int q = 1; q <= 4; ++q) {
            const double a0 = (q - 1) * M_PI / 2, a1 = q * M_PI / 2;
            const double k = 0.5523 * r;
            blob += " C" + std::to_string(cx + r * std::cos(a0) - k * std::sin(a0) + wobble(rng)) + " " +
                    std::to_string(cy + r * std::sin(a0) + k * std::cos(a0)) + " " +
                    std::to_string(cx + r * std::cos(a1) + k * std::sin(a1)) + " " +
                    std::to_string(cy + r * std::sin(a1) - k * std::cos(a1) + wobble(rng)) + " " +
                    std::to_string(cx + r * std::cos(a1)) + " " + std::to_string(cy + r * std::sin(a1));
        }
        svg += "<path d='" + blob + " Z'/>";
        svg += "<path stroke-width='2' d='M" + std::to_string(cx - 15) + " " + std::to_string(cy) +
               " q7.5 -8 15 0 t15 0'/>";
    }
    return svg + "</g></svg>";
}

// One runtime for the whole program (its data in a temporary folder named after `name`), with the dispatcher.
inline engine::Runtime& BenchRuntime(const std::string& name) {
    static engine::Runtime runtime(
        {.dataFolder = std::filesystem::temp_directory_path() / ("colouring-bench-" + name)});
    static bool ready = (PinseloPro::Vectrine::MainThreadDispatcher::Instance(), true);
    (void)ready;
    return runtime;
}

// "generated300", or the fixture tests/fixtures/vector/<name>.svg (empty when missing).
inline std::string Picture(const std::string& name) {
    if (name == "generated300")
        return GeneratedPicture();
    return engine::ReadFileText(std::filesystem::path(COLOURING_SOURCE_ROOT) / "tests" / "fixtures" / "vector" /
                                (name + ".svg"))
        .value_or("");
}

}  // namespace bench
