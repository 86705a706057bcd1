// Adler-32 as zlib defines it, 16 bytes a step: zlib's own takes a byte a step and was the largest part of
// encoding the picture tool's PNG files.
#pragma once

#include <cstddef>
#include <cstdint>

namespace app {

// The checksum of `size` bytes at `data` continued from `adler` (1 for none yet).
std::uint32_t Adler32(std::uint32_t adler, const std::uint8_t* data, std::size_t size);

}  // namespace app
