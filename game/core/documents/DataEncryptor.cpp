/*
 * Turns text into Base64 cipher text and back, building a cipher from the document key for each
 * operation. The Try methods carry the work and report failure; the others wrap them and fall back
 * to an empty string or to the input. ECB gives the same output for the same text and key, which
 * is what lets an encrypted folder name be found again.
 */
#include "game/core/documents/DataEncryptor.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/crypto/Aes256Ecb.h"
#include "engine/crypto/Base64.h"
#include "game/core/documents/DocumentKey.h"

namespace game {
namespace {

// A fresh cipher for each call: the cipher keeps no state between calls.
engine::Result<engine::Aes256Ecb> Cipher() {
    auto cipher = engine::Aes256Ecb::FromKey(std::string_view(DocumentKey::Get()));
    if (!cipher)
        engine::Log::Error("DataEncryptor", "the document key is unusable:", cipher.error());
    return cipher;
}

}  // namespace

std::string DataEncryptor::Encrypt(const std::string& toEncrypt) {
    auto encrypted = TryEncrypt(toEncrypt);
    return encrypted ? std::move(encrypted.value()) : std::string();
}

engine::Result<std::string> DataEncryptor::TryEncrypt(const std::string& toEncrypt) {
    auto cipher = Cipher();
    if (!cipher)
        return engine::Status::Fail("the document key is unusable: " + cipher.error());
    return cipher->EncryptToBase64(toEncrypt);
}

std::optional<std::string> DataEncryptor::TryDecrypt(const std::string& toDecrypt) {
    // The decoded bytes are discarded; this only tests the form. Plain text that happens to be
    // valid Base64, such as "abcd", goes on to decryption.
    if (!engine::Base64::Decode(toDecrypt))
        return toDecrypt;  // not Base64: plain text
    auto cipher = Cipher();
    // An unusable key gives the same nullopt as text that does not decrypt.
    if (!cipher)
        return std::nullopt;
    auto plain = cipher->DecryptFromBase64(toDecrypt);
    if (!plain)
        return std::nullopt;
    return *plain;
}

std::string DataEncryptor::Decrypt(const std::string& toDecrypt) {
    auto plain = TryDecrypt(toDecrypt);
    return plain ? *plain : toDecrypt;
}

std::string DataEncryptor::GetEncryptedString(const std::string& toEncrypt) {
    auto name = TryGetEncryptedString(toEncrypt);
    return name ? std::move(name.value()) : std::string();
}

engine::Result<std::string> DataEncryptor::TryGetEncryptedString(const std::string& toEncrypt) {
    auto name = TryEncrypt(toEncrypt);
    if (!name)
        return name;
    // A "/" would split the name into two path components; "#" is outside the Base64 alphabet, so
    // different names stay different.
    std::replace(name->begin(), name->end(), '/', '#');
    return name;
}

}  // namespace game
