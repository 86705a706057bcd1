// The text cipher of the stored documents: AES-256-ECB with PKCS7 padding, written as one line of Base64.
#pragma once

#include <optional>
#include <string>

namespace game {

class DataEncryptor {
  public:
    // The Base64 text of the encrypted UTF-8 bytes of `toEncrypt`.
    static std::string Encrypt(const std::string& toEncrypt);
    // The plain text. Text that is not Base64 (white space ignored) comes back unchanged, so plain XML reads as
    // itself. Base64 that does not decrypt also comes back unchanged; TryDecrypt tells that case apart.
    static std::string Decrypt(const std::string& toDecrypt);
    // As Decrypt, but nullopt for Base64 text that does not decrypt (wrong key, bad length or padding).
    static std::optional<std::string> TryDecrypt(const std::string& toDecrypt);
    // Encrypt(name) with every "/" replaced by "#": a stable, single path component.
    static std::string GetEncryptedString(const std::string& toEncrypt);
};

}  // namespace game
