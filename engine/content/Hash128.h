// A 128-bit version hash of a content bundle, written as 32 lower-case hex digits.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Hash128 {
  public:
    Hash128() = default;
    explicit Hash128(const std::array<std::uint8_t, 16>& bytes) : bytes_(bytes) {}

    // Reads 32 hex digits (either case, surrounding spaces allowed); nullopt for anything else.
    static std::optional<Hash128> Parse(std::string_view text);
    // The first 128 bits of the SHA-256 of `text`.
    static Hash128 OfText(std::string_view text);

    // An all-zero hash stands for "no version".
    bool isValid() const;
    std::string ToString() const;
    const std::array<std::uint8_t, 16>& bytes() const { return bytes_; }
    bool operator==(const Hash128&) const = default;

  private:
    std::array<std::uint8_t, 16> bytes_{};
};

}  // namespace engine
