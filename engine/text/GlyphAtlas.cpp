/*
 * Rasterises a glyph on its first request, finds room for it on the newest page, and writes its
 * coverage into that page's alpha channel. Get looks in the cache, then runs FontFace::Render,
 * Place and the pixel copy in that order; Place calls AddPage when the page is full. References
 * from Get and page numbers hold until Clear, which raises the generation so that holders can
 * notice.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <string>

#include "engine/render/Texture2D.h"
#include "engine/text/FontFace.h"

namespace engine {

namespace {
constexpr int kPadding = 1;  // empty pixels around each glyph so bilinear reads do not bleed
// SolidUV points at pixel position 1.5, the centre of these 3 × 3 pixels, so a bilinear read there
// meets opaque pixels alone.
constexpr int kSolidBlock = 3;
}  // namespace

GlyphAtlas& GlyphAtlas::Instance() {
    static GlyphAtlas atlas;
    return atlas;
}

std::uint8_t GlyphAtlas::CoverageAt(int page, int x, int y) const {
    if (page < 0 || page >= pageCount() || x < 0 || y < 0 || x >= kPageSize || y >= kPageSize)
        return 0;
    return pages_[page].texture->pixelData()[static_cast<size_t>(y) * kPageSize + x].a;
}

void GlyphAtlas::Clear() {
    glyphs_.clear();
    pages_.clear();
    ++generation_;
}

int GlyphAtlas::AddPage() {
    Page page;
    page.texture = std::make_shared<Texture2D>(kPageSize, kPageSize);
    page.texture->SetName("Glyph atlas " + std::to_string(pages_.size()));
    page.texture->SetWrapMode(TextureWrapMode::Clamp);
    page.texture->Fill(Color32(255, 255, 255, 0));
    auto& pixels = page.texture->mutablePixelData();
    for (int y = 0; y < kSolidBlock; ++y)
        for (int x = 0; x < kSolidBlock; ++x)
            pixels[static_cast<size_t>(y) * kPageSize + x].a = 255;
    page.texture->PixelsChanged();
    // The solid block takes the start of the first shelf; glyphs up to 3 pixels high can follow it
    // from x = 4.
    page.shelves.push_back({0, kSolidBlock + kPadding, kSolidBlock + kPadding});
    page.nextShelfY = kSolidBlock + kPadding;
    pages_.push_back(std::move(page));
    return static_cast<int>(pages_.size()) - 1;
}

bool GlyphAtlas::Place(int width, int height, int& pageIndex, int& x, int& y) {
    const int w = width + kPadding, h = height + kPadding;
    if (w > kPageSize || h > kPageSize)
        return false;
    if (pages_.empty())
        AddPage();
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Fetched anew on each attempt, since AddPage may reallocate pages_.
        Page& page = pages_.back();
        pageIndex = static_cast<int>(pages_.size()) - 1;
        // A shelf may be somewhat taller than needed, but not by much, to limit wasted height: for
        // h = 30, heights 30 to 42 qualify.
        for (Shelf& shelf : page.shelves)
            if (shelf.height >= h && shelf.height <= h + h / 3 + 2 && shelf.x + w <= kPageSize) {
                x = shelf.x;
                y = shelf.y;
                shelf.x += w;
                return true;
            }
        if (page.nextShelfY + h <= kPageSize) {
            page.shelves.push_back({page.nextShelfY, h, w});
            x = 0;
            y = page.nextShelfY;
            page.nextShelfY += h;
            return true;
        }
        AddPage();
    }
    return false;
}

const AtlasGlyph& GlyphAtlas::Get(FontFace* face, std::uint32_t glyph, int pixelSize, bool bold, bool italic) {
    // Sizes above the limit share one entry: 600 is looked up and rendered as 400.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    Key key{face, glyph, pixelSize, bold, italic};
    if (auto it = glyphs_.find(key); it != glyphs_.end())
        return it->second;
    AtlasGlyph entry;
    GlyphBitmap bitmap;
    if (face && face->Render(glyph, pixelSize, bold, italic, bitmap) && bitmap.width > 0 && bitmap.height > 0) {
        int page = -1, x = 0, y = 0;
        if (Place(bitmap.width, bitmap.height, page, x, y)) {
            auto& pixels = pages_[page].texture->mutablePixelData();
            // The bitmap's top row lands on the highest row of its block.
            for (int row = 0; row < bitmap.height; ++row) {
                const std::uint8_t* src = &bitmap.coverage[static_cast<size_t>(row) * bitmap.width];
                // Bitmap rows run downwards and page rows upwards: with y = 4 and height 10, row 0
                // goes to page row 13 and row 9 to page row 4.
                Color32* dst = &pixels[static_cast<size_t>(y + bitmap.height - 1 - row) * kPageSize + x];
                for (int i = 0; i < bitmap.width; ++i)
                    dst[i].a = src[i];
            }
            pages_[page].texture->PixelsChanged();
            entry = {page, x, y, bitmap.width, bitmap.height, bitmap.bearingX, bitmap.bearingY};
        }
    }
    // Empty entries are stored too, so a space is not rendered again on the next request.
    return glyphs_.emplace(key, entry).first->second;
}

}  // namespace engine
