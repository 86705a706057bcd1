/*
 * Reports free storage from the device's flag when a runtime exists and sets one, otherwise from
 * statvfs on the path's nearest existing folder.
 */
#include "engine/platform/Storage.h"

#include <sys/statvfs.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"

namespace engine {

std::filesystem::path Storage::ExternalStorageDirectory() {
    if (Runtime* runtime = Runtime::TryCurrent())
        return runtime->dataFolder();
    return std::filesystem::temp_directory_path();
}

std::optional<std::uint64_t> Storage::AvailableBytes(const std::filesystem::path& path) {
    if (Runtime* runtime = Runtime::TryCurrent(); runtime && runtime->device().freeStorageMb) {
        // A negative flag counts as a full device, and fractions are kept: 1.5 MB becomes 1572864
        // bytes.
        double mb = std::max(0.0, *runtime->device().freeStorageMb);
        return static_cast<std::uint64_t>(std::llround(mb * 1048576.0));
    }
    return FileSystemAvailableBytes(path);
}

std::optional<std::uint64_t> Storage::FileSystemAvailableBytes(const std::filesystem::path& path) {
    struct statvfs info {};
    // A folder that does not exist yet is measured on its nearest existing parent.
    std::filesystem::path probe = path;
    std::error_code ec;
    // The root is its own parent, which ends the climb there; a relative path with no existing
    // part runs out to empty and gives nullopt.
    while (!probe.empty() && !std::filesystem::exists(probe, ec) && probe != probe.parent_path())
        probe = probe.parent_path();
    if (probe.empty() || ::statvfs(probe.c_str(), &info) != 0)
        return std::nullopt;
    // Both factors are widened first, so the product is formed in 64 bits.
    return static_cast<std::uint64_t>(info.f_bavail) * static_cast<std::uint64_t>(info.f_frsize);
}

}  // namespace engine
