// The OpenSSL crypto functions of the document cipher, the content hashes and Base64, opened with the first call
// (see LazyLibrary.h). Without the library each call fails as OpenSSL reports failures (a null object, 0, -1);
// wiping memory never depends on it.
#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "engine/platform/lazy/LazyLibrary.h"

namespace {
engine::lazy::LazyLibrary crypto(COLOURING_SONAME_CRYPTO, "OpenSSL crypto");
}  // namespace

COLOURING_LAZY_FORWARD(crypto, EVP_CIPHER_CTX*, EVP_CIPHER_CTX_new, (void), (), nullptr)
COLOURING_LAZY_FORWARD_VOID(crypto, EVP_CIPHER_CTX_free, (EVP_CIPHER_CTX * ctx), (ctx))
COLOURING_LAZY_FORWARD(crypto, int, EVP_CIPHER_CTX_set_padding, (EVP_CIPHER_CTX * ctx, int pad), (ctx, pad), 0)
COLOURING_LAZY_FORWARD(crypto, int, EVP_CipherInit_ex,
                       (EVP_CIPHER_CTX * ctx, const EVP_CIPHER* cipher, ENGINE* impl, const unsigned char* key,
                        const unsigned char* iv, int enc),
                       (ctx, cipher, impl, key, iv, enc), 0)
COLOURING_LAZY_FORWARD(crypto, int, EVP_CipherUpdate,
                       (EVP_CIPHER_CTX * ctx, unsigned char* out, int* outl, const unsigned char* in, int inl),
                       (ctx, out, outl, in, inl), 0)
COLOURING_LAZY_FORWARD(crypto, int, EVP_CipherFinal_ex, (EVP_CIPHER_CTX * ctx, unsigned char* outm, int* outl),
                       (ctx, outm, outl), 0)
COLOURING_LAZY_FORWARD(crypto, const EVP_CIPHER*, EVP_aes_256_ecb, (void), (), nullptr)
COLOURING_LAZY_FORWARD(crypto, const EVP_MD*, EVP_sha256, (void), (), nullptr)
COLOURING_LAZY_FORWARD(crypto, int, EVP_Digest,
                       (const void* data, size_t count, unsigned char* md, unsigned int* size, const EVP_MD* type,
                        ENGINE* impl),
                       (data, count, md, size, type, impl), 0)
COLOURING_LAZY_FORWARD(crypto, int, EVP_EncodeBlock, (unsigned char* t, const unsigned char* f, int n), (t, f, n), 0)
COLOURING_LAZY_FORWARD(crypto, int, EVP_DecodeBlock, (unsigned char* t, const unsigned char* f, int n), (t, f, n), -1)
extern "C" void OPENSSL_cleanse(void* ptr, size_t len) {
    static const auto real = engine::lazy::Resolve<void (*)(void*, size_t)>(crypto, "OPENSSL_cleanse");
    if (real)
        return real(ptr, len);
    // Written through a volatile pointer, so the compiler keeps the stores.
    volatile unsigned char* bytes = static_cast<unsigned char*>(ptr);
    for (size_t i = 0; i < len; ++i)
        bytes[i] = 0;
}
