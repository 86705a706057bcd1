/*
 * Reads just enough of a WAV or Ogg Vorbis file to learn its channels, sample rate and length, and
 * keeps the encoded bytes undecoded in the clip. LoadFile and LoadResource fetch bytes and hand
 * them to FromMemory, which picks the parser by the first four bytes. FromSamples goes the other
 * way: it wraps raw samples in a WAV header through EncodeWav and fills the fields directly,
 * without parsing.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstring>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Resources.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Little-endian read with no bounds check, so callers must first make sure that four bytes exist
// at this offset. The bytes 44 AC 00 00 (hex) give 44100. The top byte is widened to unsigned
// before the shift, to keep it out of an int's sign bit.
std::uint32_t U32(const Bytes& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t U16(const Bytes& b, size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
std::uint64_t U64(const Bytes& b, size_t at) {
    return U32(b, at) | (static_cast<std::uint64_t>(U32(b, at + 4)) << 32);
}
// Checks the bounds itself, so short or empty input is simply no match.
bool Tag(const Bytes& b, size_t at, const char* tag) {
    size_t n = std::strlen(tag);
    return at + n <= b.size() && std::memcmp(b.data() + at, tag, n) == 0;
}

// A frame is one sample for every channel, so frames divided by frequency is the length in
// seconds.
struct Header {
    int channels = 0;
    int frequency = 0;
    std::int64_t frames = 0;
};

// RIFF/WAVE: the "fmt " chunk gives the layout, the "data" chunk's size the length.
Result<Header> ReadWav(const Bytes& b) {
    if (b.size() < 12 || !Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE"))
        return Status::Fail("not a RIFF/WAVE file");
    Header h;
    int blockAlign = 0;
    bool haveFormat = false, haveData = false;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        std::uint32_t size = U32(b, at + 4);
        size_t body = at + 8;
        if (Tag(b, at, "fmt ")) {
            // Only the first 16 bytes of the chunk are read; a longer one is skipped over by its
            // stated size.
            if (size < 16 || body + 16 > b.size())
                return Status::Fail("truncated fmt chunk");
            std::uint16_t code = U16(b, body);
            // 1 is integer PCM, 3 is floating point and 0xFFFE is the extensible format, whose
            // inner encoding is not looked at here.
            if (code != 1 && code != 3 && code != 0xFFFE)
                return Status::Fail("unsupported WAV encoding " + std::to_string(code));
            h.channels = U16(b, body + 2);
            h.frequency = static_cast<int>(U32(b, body + 4));
            blockAlign = U16(b, body + 12);
            haveFormat = true;
        } else if (Tag(b, at, "data")) {
            // The frame count below needs the block size from the fmt chunk, so the order matters.
            if (!haveFormat)
                return Status::Fail("data chunk before fmt chunk");
            // A writer that could not seek back leaves the size open; the file's end is the data's end.
            std::uint64_t available = b.size() - body;
            // Also cuts a stated size that runs past the end of the file. With 16-bit stereo the
            // block size is 4, so 1002 bytes count as 250 frames and the odd 2 bytes are dropped.
            std::uint64_t bytes = size == 0xFFFFFFFFu || size > available ? available : size;
            if (blockAlign <= 0)
                return Status::Fail("bad block size");
            h.frames = static_cast<std::int64_t>(bytes / blockAlign);
            haveData = true;
            break;
        }
        // A chunk of 5 bytes moves on by 6 after its 8-byte header.
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    if (!haveFormat || !haveData)
        return Status::Fail("missing fmt or data chunk");
    // A rate too large for int turns negative in the cast and is refused here too.
    if (h.channels <= 0 || h.frequency <= 0)
        return Status::Fail("bad channel count or sample rate");
    return h;
}

// Ogg pages: the first packet is the Vorbis identification header (channels, rate); the last page's
// granule position is the stream's length in samples.
Result<Header> ReadOgg(const Bytes& b) {
    Header h;
    std::uint32_t serial = 0;
    bool first = true;
    // Stays -1 until a page after the first gives a usable position.
    std::int64_t lastGranule = -1;
    size_t at = 0;
    while (at + 27 <= b.size()) {
        if (!Tag(b, at, "OggS"))
            return Status::Fail("broken Ogg page at byte " + std::to_string(at));
        std::uint64_t granule = U64(b, at + 6);
        std::uint32_t pageSerial = U32(b, at + 14);
        int segments = b[at + 26];
        // The segment table must lie inside the file before the loop below reads it.
        if (at + 27 + segments > b.size())
            return Status::Fail("truncated Ogg page");
        size_t bodySize = 0;
        // The table's entries add up to the body size: 255, 255 and 10 make 520 bytes.
        for (int i = 0; i < segments; ++i)
            bodySize += b[at + 27 + i];
        size_t body = at + 27 + segments;
        if (body + bodySize > b.size())
            return Status::Fail("truncated Ogg page");
        if (first) {
            // 16 bytes cover the packet type, the "vorbis" tag, the version, the channel count at
            // 11 and the rate at 12 to 15.
            if (bodySize < 16 || b[body] != 1 || !Tag(b, body + 1, "vorbis"))
                return Status::Fail("not an Ogg Vorbis stream");
            h.channels = b[body + 11];
            h.frequency = static_cast<int>(U32(b, body + 12));
            serial = pageSerial;
            first = false;
        } else if (pageSerial == serial && granule != ~std::uint64_t{0}) {
            // Later pages overwrite earlier ones. Pages of other streams are passed over, as are
            // those with all bits set, which marks a page where no packet ends.
            lastGranule = static_cast<std::int64_t>(granule);
        }
        at = body + bodySize;
    }
    if (first)
        return Status::Fail("no Ogg pages");
    if (h.channels <= 0 || h.frequency <= 0)
        return Status::Fail("bad channel count or sample rate");
    if (lastGranule < 0)
        return Status::Fail("no audio pages");
    h.frames = lastGranule;
    return h;
}

}  // namespace

Result<std::shared_ptr<const AudioClip>> AudioClip::FromMemory(std::string name, std::vector<std::uint8_t> bytes) {
    AudioFormat format;
    // Both branches that go on replace this starting value.
    Result<Header> header = Status::Fail("unknown");
    if (Tag(bytes, 0, "RIFF")) {
        format = AudioFormat::Wav;
        header = ReadWav(bytes);
    } else if (Tag(bytes, 0, "OggS")) {
        format = AudioFormat::Ogg;
        header = ReadOgg(bytes);
    } else {
        return Status::Fail("audio clip " + name + ": neither WAV nor OGG");
    }
    if (!header)
        return Status::Fail("audio clip " + name + ": " + header.error());
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->name_ = std::move(name);
    clip->format_ = format;
    clip->channels_ = header->channels;
    clip->frequency_ = header->frequency;
    clip->frames_ = header->frames;
    // Moved only now, since the parsers above read the bytes in place.
    clip->bytes_ = std::move(bytes);
    return std::shared_ptr<const AudioClip>(std::move(clip));
}

Result<std::shared_ptr<const AudioClip>> AudioClip::LoadFile(const std::filesystem::path& file) {
    auto bytes = ReadFileBytes(file);
    if (!bytes)
        return Status::Fail("audio clip: cannot read " + file.string());
    // The clip is named without folder or extension: "sounds/hit.wav" becomes "hit".
    return FromMemory(file.stem().string(), std::move(*bytes));
}

Result<std::shared_ptr<const AudioClip>> AudioClip::LoadResource(std::string_view resourcePath) {
    auto bytes = Resources::LoadBytes(resourcePath);
    if (!bytes)
        return Status::Fail("audio clip: no resource " + std::string(resourcePath));
    std::string name(resourcePath);
    // Unlike LoadFile, this keeps the extension: "sounds/hit.wav" becomes "hit.wav".
    if (size_t slash = name.rfind('/'); slash != std::string::npos)
        name = name.substr(slash + 1);
    return FromMemory(std::move(name), std::move(*bytes));
}

// Writes 16-bit PCM with a 44-byte header; samples are expected interleaved by channel. Values go
// out low byte first whatever the host's byte order.
std::vector<std::uint8_t> AudioClip::EncodeWav(const std::vector<std::int16_t>& samples, int channels, int frequency) {
    Bytes out;
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto put16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(t[i]));
    };
    out.reserve(44 + samples.size() * 2);
    std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    tag("RIFF");
    // The RIFF size leaves out its own tag and size field, hence 36 and not 44.
    put32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1);
    put16(static_cast<std::uint16_t>(channels));
    put32(static_cast<std::uint32_t>(frequency));
    // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
    put32(static_cast<std::uint32_t>(frequency * channels * 2));
    put16(static_cast<std::uint16_t>(channels * 2));
    put16(16);
    tag("data");
    put32(dataBytes);
    for (std::int16_t s : samples)
        put16(static_cast<std::uint16_t>(s));
    return out;
}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, const std::vector<std::int16_t>& samples,
                                                        int channels, int frequency) {
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->name_ = std::move(name);
    clip->format_ = AudioFormat::Wav;
    // Clamped before use, so the division below never meets zero and the encoded header agrees
    // with the clip's fields.
    clip->channels_ = std::max(1, channels);
    clip->frequency_ = std::max(1, frequency);
    // Rounds down: 5 samples in stereo count as 2 frames, though all 5 are still written to the
    // bytes.
    clip->frames_ = static_cast<std::int64_t>(samples.size()) / clip->channels_;
    clip->bytes_ = EncodeWav(samples, clip->channels_, clip->frequency_);
    return clip;
}

}  // namespace engine
