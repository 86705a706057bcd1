// File helpers: whole-file reads, atomic whole-file writes and directory listings in a defined order.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

namespace fs = std::filesystem;

// Reads a whole file; nullopt when it does not exist or cannot be read.
std::optional<std::string> ReadFileText(const fs::path& file);
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const fs::path& file);

// Writes a whole file atomically: a temporary file beside it, fsync, then rename over the target.
// On failure the previous file is left as it was. Creates missing parent folders.
Status WriteFileAtomic(const fs::path& file, std::string_view contents);
Status WriteFileAtomic(const fs::path& file, const std::vector<std::uint8_t>& contents);

// Where an atomic write can be made to fail, for tests.
enum class AtomicWriteFault { None, OnOpen, AfterPartialWrite, OnRename };
// The next atomic write (on any thread) fails at this point; reset to None after it fires.
void InjectAtomicWriteFault(AtomicWriteFault fault);

// Entries of a folder sorted by name (byte order), so every run sees one order. Empty when missing.
enum class ListKind { All, Files, Folders };
std::vector<fs::path> ListDirectory(const fs::path& folder, ListKind kind = ListKind::All);

}  // namespace engine
