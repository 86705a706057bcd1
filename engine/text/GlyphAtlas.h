// Pages of rasterised glyphs shared by every text element: textures of white pixels whose alpha is the
// glyph coverage, 1024 × 1024 a page, packed on shelves as glyphs are first drawn at a pixel size. Each page
// keeps a small opaque block for underlines and other solid quads. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class FontFace;
class Texture2D;

struct AtlasGlyph {
    int page = -1;     // -1: nothing to draw (a space, or a glyph that could not be rendered)
    int x = 0, y = 0;  // bottom-left pixel in the page
    int width = 0, height = 0;
    int bearingX = 0;  // pixels from the pen to the left edge
    int bearingY = 0;  // pixels from the baseline to the top edge
};

class GlyphAtlas {
  public:
    static constexpr int kPageSize = 1024;
    static constexpr int kMaxPixelSize = 400;  // larger glyphs are drawn from this size, scaled

    static GlyphAtlas& Instance();

    // The glyph at `pixelSize` pixels per em, rendered on first use.
    const AtlasGlyph& Get(FontFace* face, std::uint32_t glyph, int pixelSize, bool bold, bool italic);

    int pageCount() const { return static_cast<int>(pages_.size()); }
    // Page `index`: kPageSize × kPageSize white pixels, alpha = coverage, bottom row first.
    const std::shared_ptr<Texture2D>& page(int index) const { return pages_[index].texture; }
    // Coverage (0..255) of one page pixel.
    std::uint8_t CoverageAt(int page, int x, int y) const;
    // Normalised coordinates inside the opaque block of every page.
    static Vector2 SolidUV() { return {1.5f / kPageSize, 1.5f / kPageSize}; }
    // Drops every page and glyph (text elements re-render on their next layout).
    void Clear();
    std::uint64_t generation() const { return generation_; }

  private:
    GlyphAtlas() = default;
    struct Shelf {
        int y, height, x;
    };
    struct Page {
        std::shared_ptr<Texture2D> texture;
        std::vector<Shelf> shelves;
        int nextShelfY = 0;
    };
    bool Place(int width, int height, int& page, int& x, int& y);
    int AddPage();

    using Key = std::tuple<const FontFace*, std::uint32_t, int, bool, bool>;
    std::map<Key, AtlasGlyph> glyphs_;
    std::vector<Page> pages_;
    std::uint64_t generation_ = 1;
};

}  // namespace engine
