/*
 * Builds keys and X.509 certificates in memory with OpenSSL and hands them out as PEM text. Make
 * creates the authority first, because the server certificate needs its name, key identifier and
 * private key; the rogue certificate signs itself. The OpenSSL objects are freed when Make
 * returns, so callers only hold strings. A failed key, extension or signature throws out of Get,
 * and the next call then starts again.
 */
#include "support/net/TestCertificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace testsupport {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Cert = std::unique_ptr<X509, decltype(&X509_free)>;

Key NewKey() {
    Key key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    if (!key)
        throw std::runtime_error("cannot make a test key");
    return key;
}

// `value` is in OpenSSL's configuration syntax. Identifiers are computed from `cert` and `issuer`,
// so both need their public keys set before this runs.
void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_nconf_nid(nullptr, &ctx, nid, value);
    if (!ext)
        throw std::runtime_error("cannot make a certificate extension");
    // The certificate takes a copy, so `ext` is still ours to free; -1 appends it after the
    // earlier extensions.
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

// A certificate for `key`, signed by `issuerKey` (itself when issuer is null).
Cert NewCertificate(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey, bool authority,
                    long serial) {
    Cert cert(X509_new(), X509_free);
    // The field counts from zero: 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    // Valid from an hour ago, so a clock slightly behind still accepts it, until 30 days
    // (2,592,000 seconds) from now.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 30L * 24 * 3600);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Colouring tests"), -1,
                               -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    // A self-signed certificate is its own signer, so its subject name must be complete before it
    // is copied as the issuer name.
    X509* signer = issuer ? issuer : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
    AddExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
    if (authority) {
        AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
        AddExtension(cert.get(), signer, NID_key_usage, "critical,digitalSignature");
        AddExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth");
        AddExtension(cert.get(), signer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
        // This copies the issuer's subject key identifier, which the authority received when it
        // was made.
        if (issuer)
            AddExtension(cert.get(), signer, NID_authority_key_identifier, "keyid:always");
    }
    // Signing comes last because the signature covers every field and extension above.
    if (X509_sign(cert.get(), issuerKey ? issuerKey : key, EVP_sha256()) <= 0)
        throw std::runtime_error("cannot sign a test certificate");
    return cert;
}

std::string Pem(X509* cert) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(bio.get(), cert);
    char* data = nullptr;
    // `data` points into the BIO's own buffer, without a terminating zero, so the string is copied
    // by length before `bio` goes.
    long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<size_t>(size));
}

std::string Pem(EVP_PKEY* key) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
    // Without a cipher the key is written unencrypted, so loading it needs no passphrase.
    PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<size_t>(size));
}

TestCertificates Make() {
    TestCertificates out;
    Key authorityKey = NewKey();
    Cert authority = NewCertificate(authorityKey.get(), "Colouring Test Authority", nullptr, nullptr, true, 1);
    out.authorityPem = Pem(authority.get());

    Key serverKey = NewKey();
    Cert server = NewCertificate(serverKey.get(), "127.0.0.1", authority.get(), authorityKey.get(), false, 2);
    out.server = {Pem(server.get()), Pem(serverKey.get())};

    Key rogueKey = NewKey();
    // Same names and usages as the server's, so what sets it apart for a client is the missing
    // authority signature.
    Cert rogue = NewCertificate(rogueKey.get(), "127.0.0.1", nullptr, nullptr, false, 3);
    out.rogue = {Pem(rogue.get()), Pem(rogueKey.get())};
    return out;
}

}  // namespace

const TestCertificates& TestCertificates::Get() {
    static const TestCertificates certificates = Make();
    return certificates;
}

}  // namespace testsupport
