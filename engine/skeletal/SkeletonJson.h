// Reads skeleton data from the project's JSON format (described in FORMAT.md beside this file).
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/skeletal/SkeletonData.h"

namespace engine {

class Bundle;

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
    // Reads the skeleton asset `name` of a content bundle ("skeletons/cub.json"); its part images are the
    // bundle's assets beside it (or in its "images" folder), PNG preferred over SVG. A part image missing from
    // the bundle fails the whole read, naming the bundle, the skeleton and the image.
    static Result<std::shared_ptr<const SkeletonData>> ReadBundle(std::shared_ptr<const Bundle> bundle,
                                                                  std::string_view name, Options options);
    static Result<std::shared_ptr<const SkeletonData>> ReadBundle(std::shared_ptr<const Bundle> bundle,
                                                                  std::string_view name) {
        return ReadBundle(std::move(bundle), name, Options{});
    }
    // Reads skeleton text; `folder` is where its sprite files are looked up.
    static Result<std::shared_ptr<const SkeletonData>> ReadText(std::string_view text,
                                                                const std::filesystem::path& folder, Options options);
};

}  // namespace engine
