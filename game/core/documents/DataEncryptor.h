// The text cipher of the stored documents: AES-256-ECB with PKCS7 padding, written as one line of Base64.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Result.h"

namespace game {

class DataEncryptor {
  public:
    // The Base64 text of the encrypted UTF-8 bytes of `toEncrypt`; empty (logged) when the document key is
    // unusable. Writers use TryEncrypt, so such a failure never reaches a file.
    static std::string Encrypt(const std::string& toEncrypt);
    // As Encrypt, but a failure when the document key is unusable.
    static engine::Result<std::string> TryEncrypt(const std::string& toEncrypt);
    // The plain text. Text that is not Base64 (white space ignored) comes back unchanged, so plain XML reads as
    // itself. Base64 that does not decrypt also comes back unchanged; TryDecrypt tells that case apart.
    static std::string Decrypt(const std::string& toDecrypt);
    // As Decrypt, but nullopt for Base64 text that does not decrypt (wrong key, bad length or padding).
    static std::optional<std::string> TryDecrypt(const std::string& toDecrypt);
    // Encrypt(name) with every "/" replaced by "#": a stable, single path component.
    static std::string GetEncryptedString(const std::string& toEncrypt);
    // As GetEncryptedString, but a failure when the document key is unusable (never an empty name).
    static engine::Result<std::string> TryGetEncryptedString(const std::string& toEncrypt);
};

}  // namespace game
