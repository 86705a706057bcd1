// File helpers: whole-file reads, atomic whole-file writes and directory listings in a defined order.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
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
// The same without waiting for the disk (no fsync): readers still see the old file or the whole new one, but a power
// cut may lose the new one. For files a command makes again on request, such as the picture tool's outputs.
Status WriteFileAtomicUnsynced(const fs::path& file, const std::vector<std::uint8_t>& contents);

// Where an atomic write can be made to fail, for tests.
enum class AtomicWriteFault { None, OnOpen, AfterPartialWrite, OnRename };
// The next atomic write (on any thread) fails at this point; reset to None after it fires.
void InjectAtomicWriteFault(AtomicWriteFault fault);
// Aims the fault at one file: writes to other files go through, and the first `skip` writes to this file (matched
// by file name) succeed before the fault fires. `onFire` runs at the moment it fires, before anything is cleaned
// up, so a test can copy the folder as a crash at that point would leave it.
void InjectAtomicWriteFault(AtomicWriteFault fault, const std::string& fileName, int skip = 0,
                            std::function<void()> onFire = {});
// True while an injected fault has not fired yet.
bool AtomicWriteFaultPending();

// True for the name of an atomic write's temporary file (".<name>.tmp<hex digits>").
bool IsAtomicWriteTemporary(std::string_view fileName);
// Removes the temporaries that writes cut short by a crash left in `folder` and its sub-folders (symbolic links
// are not followed); returns how many went. Run at start, before anything writes.
std::size_t RemoveStaleTemporaryFiles(const fs::path& folder);

// Entries of a folder sorted by name (byte order), so every run sees one order. Empty when missing.
enum class ListKind { All, Files, Folders };
std::vector<fs::path> ListDirectory(const fs::path& folder, ListKind kind = ListKind::All);

}  // namespace engine
