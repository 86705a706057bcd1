// Free storage, as the device reports it: the real free space of the data folder's file system, or the amount
// the device flags set (--free-storage-mb) for tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace engine {

class Storage {
  public:
    // The folder standing in for the device's external storage: the runtime's data folder.
    static std::filesystem::path ExternalStorageDirectory();
    // Bytes available to the app on the file system holding `path`; nullopt when the query fails.
    // The device's free-storage flag, when set, answers instead.
    static std::optional<std::uint64_t> AvailableBytes(const std::filesystem::path& path);
    static std::optional<std::uint64_t> AvailableBytes() { return AvailableBytes(ExternalStorageDirectory()); }
    // The real figure, ignoring the device flag.
    static std::optional<std::uint64_t> FileSystemAvailableBytes(const std::filesystem::path& path);
};

}  // namespace engine
