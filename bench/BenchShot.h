// A picture of the measured frame, to see that a benchmark measures the screen it means: written as "<name>.png"
// into the folder named by COLOURING_BENCH_SHOTS when that is set; nothing otherwise.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/FrameCompositor.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderTexture.h"

namespace bench {

inline void ShotIfAsked(engine::Runtime& runtime, const std::string& name) {
    const char* folder = std::getenv("COLOURING_BENCH_SHOTS");
    if (!folder || !*folder)
        return;
    const auto& frame = runtime.Service<engine::FrameCompositor>().framebuffer();
    auto png = engine::ImageCodec::EncodePng(frame->width(), frame->height(), frame->pixelData().data(), false);
    if (!png) {
        engine::Log::Error("bench", "no shot", name, png.error());
        return;
    }
    if (engine::Status written = engine::WriteFileAtomic(std::filesystem::path(folder) / (name + ".png"), *png);
        !written)
        engine::Log::Error("bench", "the shot", name, "was not written:", written.error());
}

}  // namespace bench
