/*
 * Converts between bytes and Base64 text, leaving the conversion itself to OpenSSL's block
 * functions and handling around them what those leave open. Encode sizes the buffer and trims the
 * terminating zero. Decode strips white space, checks characters, length and padding, then
 * converts and cuts off the bytes that stand for padding.
 */
#include "engine/crypto/Base64.h"

#include <openssl/evp.h>

namespace engine {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool InAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) {
        return {};
    }
    // EVP_EncodeBlock writes one line without breaks plus a terminating zero.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    // Five bytes make (5 + 2) / 3 = 2 groups, so the buffer has 8 characters plus the zero. The
    // returned count excludes the zero, and the resize drops it.
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::string Base64::Encode(std::string_view bytes) {
    return Encode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

Result<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    // Validate strictly first: EVP_DecodeBlock itself skips some characters and cannot tell padding from data.
    std::string compact;
    compact.reserve(text.size());
    for (char c : text) {
        if (IsSpace(c)) {
            continue;
        }
        if (!InAlphabet(c) && c != '=') {
            return Status::Fail("Base64: invalid character");
        }
        compact.push_back(c);
    }
    if (compact.size() % 4 != 0) {
        return Status::Fail("Base64: length is not a multiple of 4");
    }
    std::size_t padding = 0;
    while (padding < compact.size() && compact[compact.size() - 1 - padding] == '=') {
        ++padding;
    }
    // Any "=" before the trailing run is misplaced: in "AB=C" the run is 0 long and the first "="
    // is at 2, below 4. Without any "=", find returns npos, which is not below any length here.
    if (padding > 2 || compact.find('=') < compact.size() - padding) {
        return Status::Fail("Base64: misplaced padding");
    }
    if (compact.empty()) {
        return std::vector<std::uint8_t>();
    }
    // Sized as if there were no padding: "QQ==" gets 3 bytes, and the final resize takes off 2,
    // leaving 1.
    std::vector<std::uint8_t> bytes(compact.size() / 4 * 3);
    const int decoded = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(compact.data()),
                                        static_cast<int>(compact.size()));
    if (decoded < 0 || static_cast<std::size_t>(decoded) != bytes.size()) {
        return Status::Fail("Base64: invalid text");
    }
    bytes.resize(bytes.size() - padding);  // EVP_DecodeBlock counts padding as zero bytes
    return bytes;
}

}  // namespace engine
