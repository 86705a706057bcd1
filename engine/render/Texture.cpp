#include "engine/render/Texture.h"

#include <cstddef>

#include "engine/render/FreshPages.h"

namespace engine {
namespace {

// The longest run of flags that are set: {first, length}.
std::pair<int, int> LongestRun(const std::vector<std::uint8_t>& set) {
    std::pair<int, int> best{0, 0};
    int start = 0;
    for (int i = 0; i <= static_cast<int>(set.size()); ++i) {
        if (i < static_cast<int>(set.size()) && set[static_cast<std::size_t>(i)])
            continue;
        if (i - start > best.second)
            best = {start, i - start};
        start = i + 1;
    }
    return best;
}

// The longest run of opaque texels among `count` ones `step` apart: {first, length}.
std::pair<int, int> OpaqueRun(const Color32* first, int count, std::ptrdiff_t step) {
    std::vector<std::uint8_t> opaque(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        opaque[static_cast<std::size_t>(i)] = first[i * step].a == 255;
    return LongestRun(opaque);
}

Texture::AlphaSummary Summarise(const PixelBuffer& pixels, int width, int height) {
    using Coverage = Texture::AlphaSummary::Coverage;
    Texture::AlphaSummary out;
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<std::size_t>(width) * height)
        return out;
    const Color32* texels = pixels.data();
    // Pictures are opaque inside and cut or soft at their edges: the opaque span of the middle row gives the
    // columns, then the rows opaque all across them give the rows (and the same the other way round); the
    // larger of the two rectangles is kept.
    const auto [left, columns] = OpaqueRun(texels + static_cast<std::size_t>(height / 2) * width, width, 1);
    const auto [bottom, rows] = OpaqueRun(texels + width / 2, height, width);
    std::vector<std::uint8_t> rowOpaque(static_cast<std::size_t>(height));
    std::vector<std::uint8_t> columnAll(static_cast<std::size_t>(width), 255);
    std::uint8_t any = 0;
    for (int y = 0; y < height; ++y) {
        const Color32* row = texels + static_cast<std::size_t>(y) * width;
        std::uint8_t all = 255;
        for (int x = 0; x < width; ++x) {
            any |= row[x].a;
            if (x >= left && x < left + columns)
                all &= row[x].a;
        }
        rowOpaque[static_cast<std::size_t>(y)] = columns > 0 && all == 255;
        if (y >= bottom && y < bottom + rows)
            for (int x = 0; x < width; ++x)
                columnAll[static_cast<std::size_t>(x)] &= row[x].a;
    }
    std::vector<std::uint8_t> columnOpaque(columnAll.size());
    for (std::size_t x = 0; x < columnAll.size(); ++x)
        columnOpaque[x] = rows > 0 && columnAll[x] == 255;
    const auto [firstRow, opaqueRows] = LongestRun(rowOpaque);
    const auto [firstColumn, opaqueColumns] = LongestRun(columnOpaque);
    const PixelRect across{left, firstRow, columns, opaqueRows}, down{firstColumn, bottom, opaqueColumns, rows};
    const auto area = [](const PixelRect& r) { return r.empty() ? 0LL : static_cast<long long>(r.width) * r.height; };
    out.opaque = area(across) >= area(down) ? across : down;
    if (area(out.opaque) == 0)
        out.opaque = {};
    out.coverage = area(out.opaque) == static_cast<long long>(width) * height ? Coverage::Opaque
                   : any == 0                                                 ? Coverage::Clear
                                                                              : Coverage::Mixed;
    return out;
}

}  // namespace

Texture::AlphaSummary Texture::alphaSummary() const {
    const PixelBuffer& pixels = pixelData();
    const std::uint64_t revision = revision_.value;
    std::lock_guard lock(alpha_.mutex);
    if (alpha_.scanned == revision)
        return alpha_.summary;
    if (alpha_.seen != revision) {
        alpha_.seen = revision;
        return {};
    }
    alpha_.summary = Summarise(pixels, width_, height_);
    alpha_.scanned = revision;
    return alpha_.summary;
}

void Texture::ResizeStorage(int width, int height, Color32 fill) {
    Touch();
    width_ = width < 0 ? 0 : width;
    height_ = height < 0 ? 0 : height;
    const std::size_t count = static_cast<std::size_t>(width_) * height_;
    if (count > pixels_.capacity()) {
        // A fresh buffer: the old one goes first, and the new one's pages are made ready before the fill.
        pixels_ = {};
        pixels_.reserve(count);
        PreparePages(pixels_.data(), count * sizeof(Color32));
    }
    pixels_.assign(count, fill);
}

}  // namespace engine
