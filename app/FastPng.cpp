#include "app/FastPng.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <thread>

namespace app {
namespace {

// Fastest compression; unfiltered rows suit line art and flat region colours about as well as any filter does.
constexpr int kLevel = 1;

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// One chunk: length, type, data, CRC of type and data.
void PutChunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::uint8_t* data, size_t size) {
    PutBigEndian(out, static_cast<std::uint32_t>(size));
    const size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    if (size)
        out.insert(out.end(), data, data + size);
    const uLong crc = crc32(0, out.data() + typeAt, static_cast<uInt>(4 + size));
    PutBigEndian(out, static_cast<std::uint32_t>(crc));
}

// A band of PNG rows: each row its filter byte (none) and its samples, deflated as raw deflate that ends on a
// byte boundary (sync flush) unless it is the last band (finish). Adler-32 of the uncompressed rows beside it.
struct Band {
    // Room for the worst case, left uninitialised: only the few bytes written are ever touched.
    std::unique_ptr<std::uint8_t[]> buffer;
    std::span<const std::uint8_t> deflated;
    uLong adler = 1;
    size_t rawSize = 0;
    std::string error;
};

void DeflateBand(const engine::Texture2D& texture, bool alpha, int firstRow, int endRow, bool last, Band& band) {
    const int width = texture.width(), height = texture.height();
    const size_t channels = alpha ? 4 : 3;
    const size_t rowBytes = 1 + static_cast<size_t>(width) * channels;
    const std::vector<engine::Color32>& pixels = texture.pixelData();

    z_stream stream{};
    if (deflateInit2(&stream, kLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        band.error = "PNG encoding failed: zlib would not start";
        return;
    }
    band.rawSize = rowBytes * static_cast<size_t>(endRow - firstRow);
    const size_t room = deflateBound(&stream, static_cast<uLong>(band.rawSize)) + 16;
    band.buffer = std::make_unique_for_overwrite<std::uint8_t[]>(room);
    stream.next_out = band.buffer.get();
    stream.avail_out = static_cast<uInt>(room);

    std::vector<std::uint8_t> row(rowBytes);
    row[0] = 0;  // filter: none
    for (int y = firstRow; y < endRow; ++y) {
        const engine::Color32* source = pixels.data() + static_cast<size_t>(height - 1 - y) * width;
        if (alpha) {
            std::memcpy(row.data() + 1, source, static_cast<size_t>(width) * 4);
        } else {
            std::uint8_t* out = row.data() + 1;
            for (int x = 0; x < width; ++x, out += 3) {
                out[0] = source[x].r;
                out[1] = source[x].g;
                out[2] = source[x].b;
            }
        }
        band.adler = adler32(band.adler, row.data(), static_cast<uInt>(rowBytes));
        stream.next_in = row.data();
        stream.avail_in = static_cast<uInt>(rowBytes);
        const bool lastRow = y + 1 == endRow;
        const int flush = !lastRow ? Z_NO_FLUSH : last ? Z_FINISH : Z_SYNC_FLUSH;
        const int result = deflate(&stream, flush);
        if (result == Z_STREAM_ERROR || stream.avail_in != 0 || (flush == Z_FINISH && result != Z_STREAM_END)) {
            band.error = "PNG encoding failed: zlib stopped at row " + std::to_string(y);
            break;
        }
    }
    band.deflated = std::span<const std::uint8_t>(band.buffer.get(), room - stream.avail_out);
    deflateEnd(&stream);
}

}  // namespace

engine::Result<std::vector<std::uint8_t>> EncodePngFast(const engine::Texture2D& texture, int bands) {
    const int width = texture.width(), height = texture.height();
    if (width <= 0 || height <= 0 || texture.pixelData().size() != static_cast<size_t>(width) * height)
        return engine::Status::Fail("cannot encode an empty image");
    const bool alpha = texture.format() != engine::TextureFormat::RGB24;
    bands = std::clamp(bands, 1, height);

    std::vector<Band> parts(static_cast<size_t>(bands));
    {
        std::vector<std::jthread> workers;
        for (int b = 1; b < bands; ++b)
            workers.emplace_back([&, b] {
                DeflateBand(texture, alpha, height * b / bands, height * (b + 1) / bands, b + 1 == bands, parts[b]);
            });
        DeflateBand(texture, alpha, 0, height / bands, bands == 1, parts[0]);
    }  // the workers have ended here
    for (const Band& band : parts)
        if (!band.error.empty())
            return engine::Status::Fail(band.error);

    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    size_t deflatedSize = 0;
    for (const Band& band : parts)
        deflatedSize += band.deflated.size();
    png.reserve(64 + deflatedSize + 12 * parts.size());

    std::vector<std::uint8_t> header;
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, static_cast<std::uint8_t>(alpha ? 6 : 2), 0, 0, 0});
    PutChunk(png, "IHDR", header.data(), header.size());

    // The zlib stream: its header, the bands' deflate data one after another, the Adler-32 of all the rows.
    const std::array<std::uint8_t, 2> zlibHeader = {0x78, 0x01};
    PutChunk(png, "IDAT", zlibHeader.data(), zlibHeader.size());
    uLong adler = 1;
    for (const Band& band : parts) {
        PutChunk(png, "IDAT", band.deflated.data(), band.deflated.size());
        adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.rawSize));
    }
    std::vector<std::uint8_t> trailer;
    PutBigEndian(trailer, static_cast<std::uint32_t>(adler));
    PutChunk(png, "IDAT", trailer.data(), trailer.size());
    PutChunk(png, "IEND", nullptr, 0);
    return png;
}

}  // namespace app
