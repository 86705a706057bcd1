#include "app/FastPng.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <span>
#include <string>

#include "app/Adler32.h"
#include "app/RowDeflate.h"
#include "engine/render/RasterWorkers.h"

namespace app {
namespace {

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

// A band of PNG rows: each row its filter byte (none) and its samples, as deflate data that ends on a byte boundary
// unless it is the last band, which ends the stream. Adler-32 of the uncompressed rows beside it.
struct Band {
    // Room for the worst case, left uninitialised: only the few bytes written are ever touched.
    std::unique_ptr<std::uint8_t[]> buffer;
    std::span<const std::uint8_t> deflated;
    uLong adler = 1;
    size_t rawSize = 0;
};

// The PNG row of texture row `y` counted from the top (textures keep their bottom row first).
void PutRow(const engine::Texture2D& texture, bool alpha, int y, std::uint8_t* row) {
    const int width = texture.width();
    const engine::Color32* source = texture.pixelData().data() + static_cast<size_t>(texture.height() - 1 - y) * width;
    row[0] = 0;  // filter: none
    if (alpha) {
        std::memcpy(row + 1, source, static_cast<size_t>(width) * 4);
        return;
    }
    std::uint8_t* out = row + 1;
    for (int x = 0; x < width; ++x, out += 3) {
        out[0] = source[x].r;
        out[1] = source[x].g;
        out[2] = source[x].b;
    }
}

void DeflateBand(const engine::Texture2D& texture, bool alpha, int firstRow, int endRow, bool last, Band& band) {
    const size_t channels = alpha ? 4 : 3;
    const size_t rowBytes = 1 + static_cast<size_t>(texture.width()) * channels;
    band.rawSize = rowBytes * static_cast<size_t>(endRow - firstRow);
    const size_t room = RowDeflate::Bound(band.rawSize);
    band.buffer = std::make_unique_for_overwrite<std::uint8_t[]>(room);
    RowDeflate deflate(channels, std::span<std::uint8_t>(band.buffer.get(), room));

    // The row before the band's first is in the stream before it, so the first row may match it too.
    std::vector<std::uint8_t> row(rowBytes), above(rowBytes);
    if (firstRow > 0)
        PutRow(texture, alpha, firstRow - 1, above.data());
    for (int y = firstRow; y < endRow; ++y) {
        PutRow(texture, alpha, y, row.data());
        band.adler = Adler32(static_cast<std::uint32_t>(band.adler), row.data(), rowBytes);
        deflate.Row(row, y > 0 ? std::span<const std::uint8_t>(above) : std::span<const std::uint8_t>());
        row.swap(above);
    }
    band.deflated = std::span<const std::uint8_t>(band.buffer.get(), deflate.Finish(last));
}

// One texture's bands of rows, deflated once `Deflate` has run over all of them.
struct Encoding {
    const engine::Texture2D* texture = nullptr;
    bool alpha = true;
    std::vector<Band> parts;
    void Deflate(int band) {
        const int height = texture->height(), bands = static_cast<int>(parts.size());
        DeflateBand(*texture, alpha, height * band / bands, height * (band + 1) / bands, band + 1 == bands,
                    parts[static_cast<size_t>(band)]);
    }
};

// The PNG file of an encoding whose bands are deflated.
std::vector<std::uint8_t> Assemble(const Encoding& encoding) {
    const engine::Texture2D& texture = *encoding.texture;
    const int width = texture.width(), height = texture.height();
    const bool alpha = encoding.alpha;
    const std::vector<Band>& parts = encoding.parts;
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

}  // namespace

engine::Result<std::vector<std::uint8_t>> EncodePngFast(const engine::Texture2D& texture, int bands) {
    const int width = texture.width(), height = texture.height();
    if (width <= 0 || height <= 0 || texture.pixelData().size() != static_cast<size_t>(width) * height)
        return engine::Status::Fail("cannot encode an empty image");
    Encoding encoding;
    encoding.texture = &texture;
    encoding.alpha = texture.format() != engine::TextureFormat::RGB24;
    encoding.parts.resize(static_cast<size_t>(std::clamp(bands, 1, height)));
    engine::RasterWorkers::Run(static_cast<int>(encoding.parts.size()), [&](int band) { encoding.Deflate(band); });
    return Assemble(encoding);
}

}  // namespace app
