// Reads skeleton data from the project's JSON format (described in FORMAT.md beside this file).
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/skeletal/SkeletonData.h"

namespace engine {

class SkeletonJson {
  public:
    struct Options {
        float scale = 1;  // multiplies every length (positions, sizes), as when one skeleton serves two sizes
    };

    // Reads a skeleton file; its sprites are looked up beside it (or in its "images" folder).
    // Any fault in the file fails the whole read with a message naming the file and the fault.
    static Result<std::shared_ptr<const SkeletonData>> ReadFile(const std::filesystem::path& file, Options options);
    static Result<std::shared_ptr<const SkeletonData>> ReadFile(const std::filesystem::path& file) {
        return ReadFile(file, Options{});
    }
    // Reads skeleton text; `folder` is where its sprite files are looked up.
    static Result<std::shared_ptr<const SkeletonData>> ReadText(std::string_view text,
                                                                const std::filesystem::path& folder, Options options);
};

}  // namespace engine
