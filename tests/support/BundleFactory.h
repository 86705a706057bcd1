// Content bundles made in a test: files written to a scratch folder, packed and opened as the game would open a
// delivered bundle. Also sample sounds and pictures to put in them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/content/Bundle.h"
#include "engine/content/BundlePacker.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/ImageCodec.h"
#include "support/ScratchFolder.h"

namespace testsupport {

using BundleFiles = std::vector<std::pair<std::string, std::vector<std::uint8_t>>>;

// A bundle named `name` holding the files (paths inside the bundle with their bytes).
inline std::shared_ptr<const engine::Bundle> MakeBundle(const std::string& name, const BundleFiles& files) {
    ScratchFolder scratch("bundle");
    const std::filesystem::path folder = scratch / name;
    for (const auto& [path, bytes] : files) {
        std::filesystem::create_directories((folder / path).parent_path());
        EXPECT_TRUE(engine::WriteFileAtomic(folder / path, bytes)) << path;
    }
    auto packed = engine::BundlePacker::Pack(folder);
    EXPECT_TRUE(packed) << packed.error();
    if (!packed)
        return nullptr;
    auto bundle = engine::Bundle::Open(packed->bytes, std::nullopt, name);
    EXPECT_TRUE(bundle) << bundle.error();
    return bundle ? std::make_shared<const engine::Bundle>(std::move(*bundle)) : nullptr;
}

// A mono WAV of silence lasting `seconds`.
inline std::vector<std::uint8_t> WavBytes(double seconds = 0.5) {
    constexpr int kRate = 8000;
    return engine::AudioClip::EncodeWav(std::vector<std::int16_t>(static_cast<size_t>(seconds * kRate)), 1, kRate);
}

// A clip of silence named `name`.
inline std::shared_ptr<const engine::AudioClip> Clip(const std::string& name, double seconds = 0.5) {
    constexpr int kRate = 8000;
    return engine::AudioClip::FromSamples(name, std::vector<std::int16_t>(static_cast<size_t>(seconds * kRate)), 1,
                                          kRate);
}

// A PNG of one colour.
inline std::vector<std::uint8_t> PngBytes(int width, int height) {
    std::vector<engine::Color32> pixels(static_cast<size_t>(width) * height, engine::Color32{200, 40, 40, 255});
    auto png = engine::ImageCodec::EncodePng(width, height, pixels.data());
    EXPECT_TRUE(png) << png.error();
    return png ? std::move(*png) : std::vector<std::uint8_t>{};
}

inline std::vector<std::uint8_t> TextBytes(const std::string& text) {
    return {text.begin(), text.end()};
}

}  // namespace testsupport
