// One typeface file opened twice: through FreeType for glyph outlines and bitmaps, and through HarfBuzz
// for shaping. Metrics are in font units; shaping runs at a scale of one font unit per unit.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Result.h"

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;
typedef struct hb_font_t hb_font_t;

namespace engine {

// An 8-bit coverage bitmap of one glyph at one pixel size; rows top first.
struct GlyphBitmap {
    int width = 0, height = 0;
    int bearingX = 0;  // pixels from the pen to the bitmap's left edge
    int bearingY = 0;  // pixels from the baseline up to the bitmap's top edge
    std::vector<std::uint8_t> coverage;
};

class FontFace {
  public:
    // Opens face `faceIndex` of the file (collections hold several); an error text when it cannot be read.
    static Result<std::unique_ptr<FontFace>> Load(FT_Library library, const std::filesystem::path& file,
                                                  int faceIndex = 0);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::filesystem::path& file() const { return file_; }
    std::string familyName() const;

    // The glyph of a code point, 0 when the face has none.
    std::uint32_t GlyphIndex(char32_t cp) const;
    bool HasGlyph(char32_t cp) const { return GlyphIndex(cp) != 0; }
    // Horizontal advance of a glyph, in font units.
    int GlyphAdvance(std::uint32_t glyph) const;

    int unitsPerEm() const { return unitsPerEm_; }
    int ascender() const { return ascender_; }    // font units above the baseline
    int descender() const { return descender_; }  // font units below the baseline (negative)
    int lineGap() const { return lineGap_; }

    hb_font_t* shapingFont() const { return hbFont_; }

    // Rasterises a glyph at `pixelSize` pixels per em, optionally emboldened and slanted.
    // False (with an empty bitmap) when FreeType cannot render it.
    bool Render(std::uint32_t glyph, int pixelSize, bool bold, bool italic, GlyphBitmap& out) const;

  private:
    FontFace() = default;

    std::filesystem::path file_;
    FT_Face face_ = nullptr;
    hb_font_t* hbFont_ = nullptr;
    int unitsPerEm_ = 1000;
    int ascender_ = 800;
    int descender_ = -200;
    int lineGap_ = 0;
};

}  // namespace engine
