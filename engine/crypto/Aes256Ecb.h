// AES with a 256-bit key in ECB mode (each 16-byte block on its own, no initialisation vector), with PKCS7
// padding, through OpenSSL's EVP interface. Every call builds a fresh cipher context; an instance holds only the
// key, so it can be shared and copied freely.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

class Aes256Ecb {
public:
    static constexpr std::size_t kKeySize = 32;    // bytes
    static constexpr std::size_t kBlockSize = 16;  // bytes

    // Pkcs7: 1 to 16 bytes of value n are added (a full block when the length is a multiple of 16) and checked
    // and removed on decryption. None: the data must be whole blocks; used for known-answer tests.
    enum class Padding { Pkcs7, None };

    // Fails unless the key is exactly 32 bytes.
    static Result<Aes256Ecb> FromKey(std::span<const std::uint8_t> key);
    // A text key: its UTF-8 bytes are the key bytes (a 32-character ASCII text).
    static Result<Aes256Ecb> FromKey(std::string_view key);

    Aes256Ecb(const Aes256Ecb&) = default;
    Aes256Ecb& operator=(const Aes256Ecb&) = default;
    ~Aes256Ecb();  // wipes the key from memory

    // The ciphertext: a multiple of 16 bytes. Fails only with Padding::None and a length that is not whole blocks.
    Result<std::vector<std::uint8_t>> Encrypt(std::span<const std::uint8_t> plain, Padding padding = Padding::Pkcs7) const;
    // The plain bytes. Fails on a length that is not a multiple of 16 and, with Pkcs7, on bad padding (the usual
    // sign of a wrong key).
    Result<std::vector<std::uint8_t>> Decrypt(std::span<const std::uint8_t> cipher,
                                              Padding padding = Padding::Pkcs7) const;

    // Text in, one line of Base64 out: the Base64 text of the encrypted UTF-8 bytes of `text`.
    std::string EncryptToBase64(std::string_view text) const;
    // The reverse: fails when `base64` is not Base64 text (white space is ignored) or does not decrypt.
    Result<std::string> DecryptFromBase64(std::string_view base64) const;

private:
    explicit Aes256Ecb(std::span<const std::uint8_t> key);
    Result<std::vector<std::uint8_t>> Run(bool encrypt, std::span<const std::uint8_t> input, Padding padding) const;

    std::array<std::uint8_t, kKeySize> key_{};
};

}  // namespace engine
