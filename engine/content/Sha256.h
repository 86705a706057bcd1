// SHA-256 digests of asset and bundle bytes (OpenSSL EVP), as raw bytes or lower-case hex.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class Sha256 {
  public:
    using Digest = std::array<std::uint8_t, 32>;

    static Digest Of(std::span<const std::uint8_t> bytes);
    static Digest Of(std::string_view text);
    // 64 lower-case hex digits.
    static std::string HexOf(std::span<const std::uint8_t> bytes);
    static std::string HexOf(std::string_view text);
    static std::string ToHex(const Digest& digest);
};

}  // namespace engine
