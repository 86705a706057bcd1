// Reference shots for screen tests: the frame is written to the test's shot folder (and to $COLOURING_SHOT_DIR when
// set) and compared with the reference PNG within a tolerance that glyph rounding stays inside;
// $COLOURING_UPDATE_REFERENCES writes the frame as the new reference instead.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/HeadlessTarget.h"
#include "engine/core/Runtime.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/FrameCompositor.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderTexture.h"

namespace testsupport {

inline void CheckShot(engine::Runtime& runtime, const std::filesystem::path& shots,
                      const std::filesystem::path& references, const std::string& name) {
    app::HeadlessTarget target(runtime, shots);
    ASSERT_TRUE(target.Shot(name));
    if (const char* dir = std::getenv("COLOURING_SHOT_DIR")) {
        app::HeadlessTarget extra(runtime, dir);
        ASSERT_TRUE(extra.Shot(name));
    }
    const engine::RenderTexture& frame = *runtime.Service<engine::FrameCompositor>().framebuffer();
    const std::filesystem::path reference = references / (name + ".png");
    if (std::getenv("COLOURING_UPDATE_REFERENCES")) {
        auto png = engine::ImageCodec::EncodePng(frame.width(), frame.height(), frame.pixelData().data(), false);
        ASSERT_TRUE(png.ok());
        ASSERT_TRUE(engine::WriteFileAtomic(reference, *png).ok());
        return;
    }
    auto bytes = engine::ReadFileBytes(reference);
    ASSERT_TRUE(bytes.has_value()) << "no reference at " << reference;
    auto expected = engine::ImageCodec::DecodePng(*bytes);
    ASSERT_TRUE(expected.ok()) << expected.error();
    ASSERT_EQ(expected->width, frame.width());
    ASSERT_EQ(expected->height, frame.height());
    // Glyph rasterisation may round differently; changed shapes or places may not.
    int off = 0;
    for (size_t i = 0; i < frame.pixelData().size(); ++i) {
        const engine::Color32 a = frame.pixelData()[i], b = expected->pixels[i];
        if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 24)
            ++off;
    }
    EXPECT_LT(off, static_cast<int>(frame.pixelData().size() / 300)) << name << ": " << off << " pixels differ";
}

}  // namespace testsupport
