/*
 * Checks the AES-256 ECB cipher against published answers, then its padding, its refusals and its
 * Base64 text form. Keys and blocks are written as hex and turned into bytes by one helper, and
 * another builds a cipher from a hex key. The known-answer table feeds most tests: its first
 * entry's key is reused wherever some key is needed, and its first four entries must stay together
 * because they are joined into one message. Passing Padding::None exposes the raw blocks; leaving
 * it out uses PKCS#7 padding.
 */
#include "engine/crypto/Aes256Ecb.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/crypto/Base64.h"

namespace engine {
namespace {

// Reads two digits at a time, so "6bc1" gives the bytes 0x6b and 0xc1. A single digit left over at
// the end is dropped, and std::stoi throws on a pair that does not begin with a number.
std::vector<std::uint8_t> Hex(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(text.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

Aes256Ecb MakeCipher(std::string_view hexKey) {
    // The span looks into the temporary vector from Hex, which lives until the end of this
    // statement, so it is valid for the whole FromKey call.
    Result<Aes256Ecb> cipher = Aes256Ecb::FromKey(std::span<const std::uint8_t>(Hex(hexKey)));
    EXPECT_TRUE(cipher.ok()) << cipher.error();
    return *cipher;
}

// Published AES-256 known answers: NIST SP 800-38A F.1.5 (ECB-AES256), FIPS-197 appendix C.3, and entries of the
// AESAVS GFSbox, KeySbox, VarTxt and VarKey sets for 256-bit keys.
struct KnownAnswer {
    const char* source;
    const char* key;
    const char* plain;
    const char* cipher;
};
const std::vector<KnownAnswer> kKnownAnswers = {
    {"SP800-38A F.1.5 block 1", "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
     "6bc1bee22e409f96e93d7e117393172a", "f3eed1bdb5d2a03c064b5a7e3db181f8"},
    {"SP800-38A F.1.5 block 2", "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
     "ae2d8a571e03ac9c9eb76fac45af8e51", "591ccb10d410ed26dc5ba74a31362870"},
    {"SP800-38A F.1.5 block 3", "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
     "30c81c46a35ce411e5fbc1191a0a52ef", "b6ed21b99ca6f4f9f153e7b1beafed1d"},
    {"SP800-38A F.1.5 block 4", "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
     "f69f2445df4f9b17ad2b417be66c3710", "23304b7a39f9f3ff067d8d8f9e24ecc7"},
    {"FIPS-197 C.3", "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
     "00112233445566778899aabbccddeeff", "8ea2b7ca516745bfeafc49904b496089"},
    {"GFSbox 0", "0000000000000000000000000000000000000000000000000000000000000000", "014730f80ac625fe84f026c60bfd547d",
     "5c9d844ed46f9885085e5d6a4f94c7d7"},
    {"GFSbox 1", "0000000000000000000000000000000000000000000000000000000000000000", "0b24af36193ce4665f2825d7b4749c98",
     "a9ff75bd7cf6613d3731c77c3b6d0c04"},
    {"GFSbox 2", "0000000000000000000000000000000000000000000000000000000000000000", "761c1fe41a18acf20d241650611d90f1",
     "623a52fcea5d443e48d9181ab32c7421"},
    {"GFSbox 3", "0000000000000000000000000000000000000000000000000000000000000000", "8a560769d605868ad80d819bdba03771",
     "38f2c7ae10612415d27ca190d27da8b4"},
    {"GFSbox 4", "0000000000000000000000000000000000000000000000000000000000000000", "91fbef2d15a97816060bee1feaa49afe",
     "1bc704f1bce135ceb810341b216d7abe"},
    {"KeySbox 0", "c47b0294dbbbee0fec4757f22ffeee3587ca4730c3d33b691df38bab076bc558",
     "00000000000000000000000000000000", "46f2fb342d6f0ab477476fc501242c5f"},
    {"VarTxt 0", "0000000000000000000000000000000000000000000000000000000000000000", "80000000000000000000000000000000",
     "ddc6bf790c15760d8d9aeb6f9a75fd4e"},
    {"VarKey 0", "8000000000000000000000000000000000000000000000000000000000000000", "00000000000000000000000000000000",
     "e35a6dcb19b201a01ebcfa8aa22b5759"},
};

TEST(Aes256Ecb, KnownAnswerVectors) {
    for (const KnownAnswer& vector : kKnownAnswers) {
        const Aes256Ecb cipher = MakeCipher(vector.key);
        // Each plain text is exactly one block. With the default padding a second block would
        // follow and the comparison with the 16-byte answer would fail.
        Result<std::vector<std::uint8_t>> encrypted = cipher.Encrypt(Hex(vector.plain), Aes256Ecb::Padding::None);
        ASSERT_TRUE(encrypted.ok()) << vector.source;
        EXPECT_EQ(*encrypted, Hex(vector.cipher)) << vector.source;
        Result<std::vector<std::uint8_t>> decrypted = cipher.Decrypt(Hex(vector.cipher), Aes256Ecb::Padding::None);
        ASSERT_TRUE(decrypted.ok()) << vector.source;
        EXPECT_EQ(*decrypted, Hex(vector.plain)) << vector.source;
    }
}

TEST(Aes256Ecb, EcbEncryptsEveryBlockOnItsOwn) {
    // The four blocks of SP800-38A F.1.5 in one call give the four answers in a row.
    const Aes256Ecb cipher = MakeCipher(kKnownAnswers[0].key);
    std::vector<std::uint8_t> plain;
    std::vector<std::uint8_t> expected;
    // Relies on the first four table entries sharing one key and standing in message order.
    for (int block = 0; block < 4; ++block) {
        const auto p = Hex(kKnownAnswers[block].plain);
        const auto c = Hex(kKnownAnswers[block].cipher);
        plain.insert(plain.end(), p.begin(), p.end());
        expected.insert(expected.end(), c.begin(), c.end());
    }
    EXPECT_EQ(*cipher.Encrypt(plain, Aes256Ecb::Padding::None), expected);
    EXPECT_EQ(*cipher.Decrypt(expected, Aes256Ecb::Padding::None), plain);
}

TEST(Aes256Ecb, Pkcs7AddsOneToSixteenBytes) {
    const Aes256Ecb cipher = MakeCipher(kKnownAnswers[0].key);
    for (std::size_t length = 0; length <= 48; ++length) {
        // The fill value equals the length, so some plain texts look like padding themselves. At
        // length 8, eight bytes of 8 are followed by eight padding bytes of 8, and decrypting must
        // take off just the last eight.
        const std::vector<std::uint8_t> plain(length, static_cast<std::uint8_t>(length));
        Result<std::vector<std::uint8_t>> encrypted = cipher.Encrypt(plain);
        ASSERT_TRUE(encrypted.ok());
        // Padding is added even to whole blocks: 15 bytes become 16, while 16 bytes become 32.
        EXPECT_EQ(encrypted->size(), (length / 16 + 1) * 16) << length;
        // The padding is n bytes of value n.
        const auto raw = *cipher.Decrypt(*encrypted, Aes256Ecb::Padding::None);
        // Ranges from 1 to 16 and is never 0: length 5 gives 11, length 16 gives 16.
        const std::size_t pad = 16 - length % 16;
        EXPECT_EQ(std::vector<std::uint8_t>(raw.end() - static_cast<std::ptrdiff_t>(pad), raw.end()),
                  std::vector<std::uint8_t>(pad, static_cast<std::uint8_t>(pad)))
            << length;
        // With the default padding the same ciphertext gives back the plain text alone, including
        // the empty one at length 0.
        EXPECT_EQ(*cipher.Decrypt(*encrypted), plain) << length;
    }
    // A whole block of plain text is followed by a whole block of padding, the known block's answer first.
    const auto encrypted = *cipher.Encrypt(Hex(kKnownAnswers[0].plain));
    EXPECT_EQ(std::vector<std::uint8_t>(encrypted.begin(), encrypted.begin() + 16), Hex(kKnownAnswers[0].cipher));
    // The second block is sixteen bytes of value 16. Since ECB does not chain blocks, encrypting
    // that block alone must give the same result.
    EXPECT_EQ(std::vector<std::uint8_t>(encrypted.begin() + 16, encrypted.end()),
              *cipher.Encrypt(std::vector<std::uint8_t>(16, 16), Aes256Ecb::Padding::None));
}

TEST(Aes256Ecb, RefusesBadKeysLengthsAndPadding) {
    // The text keys here are 31 and 33 characters long, one short of and one past the 32 bytes a
    // 256-bit key needs. The empty span covers a key with no bytes.
    EXPECT_FALSE(Aes256Ecb::FromKey(std::string_view("0123456789012345678901234567890")).ok());
    EXPECT_FALSE(Aes256Ecb::FromKey(std::string_view("012345678901234567890123456789012")).ok());
    EXPECT_FALSE(Aes256Ecb::FromKey(std::span<const std::uint8_t>()).ok());

    const Aes256Ecb cipher = MakeCipher(kKnownAnswers[0].key);
    // Ciphertext must be a multiple of 16 bytes, so one byte less or more than a block is refused.
    EXPECT_FALSE(cipher.Decrypt(std::vector<std::uint8_t>(15, 0)).ok());
    EXPECT_FALSE(cipher.Decrypt(std::vector<std::uint8_t>(17, 0)).ok());
    // Without padding nothing fills the last block up, so the plain text has to be whole blocks
    // already.
    EXPECT_FALSE(cipher.Encrypt(std::vector<std::uint8_t>(15, 0), Aes256Ecb::Padding::None).ok());

    // Blocks whose last byte is not valid padding: 0, above 16, and a count whose bytes do not all match.
    std::vector<std::uint8_t> lastZero(16, 0);
    std::vector<std::uint8_t> lastTooBig(16, 17);
    std::vector<std::uint8_t> mismatched(16, 3);
    // The block now ends in 3, 2, 3: the last byte claims three padding bytes, but the one before
    // it disagrees.
    mismatched[14] = 2;
    for (const auto& block : {lastZero, lastTooBig, mismatched}) {
        // Encrypting without padding lets the malformed ending reach Decrypt unchanged; default
        // padding would add a valid block after it.
        const auto encrypted = *cipher.Encrypt(block, Aes256Ecb::Padding::None);
        Result<std::vector<std::uint8_t>> decrypted = cipher.Decrypt(encrypted);
        ASSERT_FALSE(decrypted.ok());
        // The lengths are valid here, so the message has to name the padding as the reason.
        EXPECT_NE(decrypted.error().find("padding"), std::string::npos);
    }
    EXPECT_EQ(cipher.Decrypt(std::vector<std::uint8_t>()).ok(), false) << "an empty ciphertext has no padding";
}

TEST(Aes256Ecb, TextKeyAndBase64Text) {
    // A text key is its 32 ASCII bytes.
    const std::string key = "73019482615073948261507394826150";
    // The same 32 bytes go in once as text and once as a byte span; both ciphers must then produce
    // identical output.
    Result<Aes256Ecb> fromText = Aes256Ecb::FromKey(std::string_view(key));
    ASSERT_TRUE(fromText.ok());
    const Aes256Ecb fromBytes =
        *Aes256Ecb::FromKey(std::span(reinterpret_cast<const std::uint8_t*>(key.data()), key.size()));

    const std::string document = "<Root><StudentName Name=\"Child 1\" IsActive=\"true\" /></Root>";
    const std::string stored = fromText->EncryptToBase64(document);
    EXPECT_EQ(stored, fromBytes.EncryptToBase64(document));
    EXPECT_EQ(stored.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    // The 59 characters pad to 64 bytes, and 64 / 3 * 4 + 4 is 88. The added 4 is the last, partly
    // filled group, so the formula fits only padded lengths that are not a multiple of 3; 48 bytes
    // would need just 64 characters.
    EXPECT_EQ(stored.size(), (document.size() / 16 + 1) * 16 / 3 * 4 + 4);
    EXPECT_EQ(*fromText->DecryptFromBase64(stored), document);
    EXPECT_EQ(fromText->EncryptToBase64(document), stored) << "the same text always gives the same Base64";

    // An empty text is one block of padding: 24 Base64 characters.
    EXPECT_EQ(fromText->EncryptToBase64("").size(), 24u);
    EXPECT_EQ(*fromText->DecryptFromBase64(fromText->EncryptToBase64("")), "");

    // UTF-8 text goes through byte for byte; line breaks inside the Base64 are ignored.
    const std::string arabic = "مرحبا <ü>";
    std::string wrapped = fromText->EncryptToBase64(arabic);
    // Puts the break after the second group of four characters, inside the encoded data rather
    // than at its end.
    wrapped.insert(8, "\r\n");
    EXPECT_EQ(*fromText->DecryptFromBase64(wrapped), arabic);

    EXPECT_FALSE(fromText->DecryptFromBase64("<Root/>").ok());
    const Aes256Ecb other = *Aes256Ecb::FromKey(std::string_view("00000000000000000000000000000000"));
    Result<std::string> wrongKey = other.DecryptFromBase64(stored);
    // A wrong key usually leaves bytes with invalid padding, but they can end in a valid pattern
    // by chance. The test therefore accepts success as long as the text differs.
    EXPECT_TRUE(!wrongKey.ok() || *wrongKey != document);
}

}  // namespace
}  // namespace engine
