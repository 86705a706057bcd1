/*
 * Computes SHA-256 digests through OpenSSL and writes them as lower-case hex, with the text and
 * hex forms all ending in the one byte-span overload of Of.
 */
#include "engine/content/Sha256.h"

#include <openssl/evp.h>

namespace engine {

Sha256::Digest Sha256::Of(std::span<const std::uint8_t> bytes) {
    Digest digest{};
    unsigned int length = 0;
    // EVP_Digest is a one-shot call; it only fails when the library itself is broken.
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr);
    return digest;
}

// Views the characters as bytes without copying them. The length comes from the view, so embedded
// zero bytes are hashed too.
Sha256::Digest Sha256::Of(std::string_view text) {
    return Of(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string Sha256::HexOf(std::span<const std::uint8_t> bytes) {
    return ToHex(Of(bytes));
}

std::string Sha256::HexOf(std::string_view text) {
    return ToHex(Of(text));
}

std::string Sha256::ToHex(const Digest& digest) {
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(digest.size() * 2);
    for (std::uint8_t b : digest) {
        // High half first, the digit order that Hash128 also uses.
        hex.push_back(kDigits[b >> 4]);
        hex.push_back(kDigits[b & 15]);
    }
    return hex;
}

}  // namespace engine
