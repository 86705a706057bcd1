/*
 * Encrypts and decrypts byte buffers with AES-256 through OpenSSL, and wraps the same two
 * operations so that text can travel as Base64. FromKey checks the key length before the private
 * constructor copies the key. Encrypt and Decrypt share Run, which takes the direction as a flag
 * and applies the padding mode. The text methods sit on top: encryption ends with Base64 encoding,
 * decryption begins with Base64 decoding.
 */
#include "engine/crypto/Aes256Ecb.h"

#include <algorithm>
#include <memory>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "engine/crypto/Base64.h"

namespace engine {
namespace {

// Lets the smart pointer release the context on each return path of Run, early failures included.
struct ContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

// The copy has no bounds check of its own: a key longer than kKeySize would write past key_.
// FromKey is the gate that rules this out.
Aes256Ecb::Aes256Ecb(std::span<const std::uint8_t> key) { std::copy(key.begin(), key.end(), key_.begin()); }

// A plain memset on memory about to die may be optimised away; OPENSSL_cleanse is not. Copies hold
// their own key array, and each wipes its own.
Aes256Ecb::~Aes256Ecb() { OPENSSL_cleanse(key_.data(), key_.size()); }

Result<Aes256Ecb> Aes256Ecb::FromKey(std::span<const std::uint8_t> key) {
    if (key.size() != kKeySize) {
        return Status::Fail("AES-256 key must be 32 bytes, got " + std::to_string(key.size()));
    }
    return Aes256Ecb(key);
}

Result<Aes256Ecb> Aes256Ecb::FromKey(std::string_view key) { return FromKey(Bytes(key)); }

Result<std::vector<std::uint8_t>> Aes256Ecb::Encrypt(std::span<const std::uint8_t> plain, Padding padding) const {
    return Run(true, plain, padding);
}

Result<std::vector<std::uint8_t>> Aes256Ecb::Decrypt(std::span<const std::uint8_t> cipher, Padding padding) const {
    // Covers both padding modes, since Run tests the length only for Padding::None. Zero bytes
    // pass here, but with Pkcs7 the final step then fails because there is no padding block to
    // remove.
    if (cipher.size() % kBlockSize != 0) {
        return Status::Fail("AES: ciphertext length " + std::to_string(cipher.size()) + " is not whole blocks");
    }
    return Run(false, cipher, padding);
}

Result<std::vector<std::uint8_t>> Aes256Ecb::Run(bool encrypt, std::span<const std::uint8_t> input,
                                                  Padding padding) const {
    if (padding == Padding::None && input.size() % kBlockSize != 0) {
        return Status::Fail("AES: unpadded data must be whole blocks");
    }
    Context context(EVP_CIPHER_CTX_new());
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, key_.data(), nullptr,
                                      encrypt ? 1 : 0) != 1) {
        return Status::Fail("AES: cannot set up the cipher");
    }
    EVP_CIPHER_CTX_set_padding(context.get(), padding == Padding::Pkcs7 ? 1 : 0);

    // The spare block leaves room for Pkcs7 padding: 16 bytes of input become 32, 5 bytes become
    // 16.
    std::vector<std::uint8_t> output(input.size() + kBlockSize);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1) {
        return Status::Fail("AES: cipher update failed");
    }
    int last = 0;
    // With padding on, decryption holds the last block back until this call, so its bytes go right
    // after those already written. Success does not prove the key right: a wrong key can yield
    // valid padding by chance.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1) {
        return Status::Fail(encrypt ? "AES: cipher final failed" : "AES: bad padding (wrong key or damaged data)");
    }
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

std::string Aes256Ecb::EncryptToBase64(std::string_view text) const {
    // With PKCS7 padding encryption cannot fail for any length.
    Result<std::vector<std::uint8_t>> cipher = Encrypt(Bytes(text));
    return cipher ? Base64::Encode(*cipher) : std::string();
}

Result<std::string> Aes256Ecb::DecryptFromBase64(std::string_view base64) const {
    Result<std::vector<std::uint8_t>> cipher = Base64::Decode(base64);
    if (!cipher) {
        return Status::Fail(cipher.error());
    }
    Result<std::vector<std::uint8_t>> plain = Decrypt(*cipher);
    if (!plain) {
        return Status::Fail(plain.error());
    }
    return std::string(plain->begin(), plain->end());
}

}  // namespace engine
