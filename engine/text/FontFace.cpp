/*
 * Loads a face into FreeType and HarfBuzz side by side, takes line metrics in font units, and
 * turns glyphs into tightly packed coverage bitmaps. Both handles belong to the FontFace and are
 * released in its destructor, which also cleans up after a Load that fails halfway. Render is
 * const yet changes the size and glyph slot of the FreeType face, so calls on one face must not
 * overlap.
 */
#include "engine/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SYNTHESIS_H
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <cstring>

namespace engine {

Result<std::unique_ptr<FontFace>> FontFace::Load(FT_Library library, const std::filesystem::path& file, int faceIndex) {
    std::unique_ptr<FontFace> face(new FontFace());
    face->file_ = file;
    if (FT_New_Face(library, file.c_str(), faceIndex, &face->face_) != 0) {
        face->face_ = nullptr;
        return Status::Fail("cannot open font " + file.string());
    }
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.c_str());
    if (!blob)
        return Status::Fail("cannot read font " + file.string());
    hb_face_t* hbFace = hb_face_create(blob, static_cast<unsigned>(faceIndex));
    // HarfBuzz objects are reference counted: the face keeps the blob and the font keeps the face,
    // so dropping the local references leaves hbFont_ as the one handle to destroy.
    hb_blob_destroy(blob);
    face->hbFont_ = hb_font_create(hbFace);
    hb_face_destroy(hbFace);
    // FreeType can report 0 units per em for a face that is not scalable; 1000 keeps the scale
    // non-zero.
    face->unitsPerEm_ = face->face_->units_per_EM > 0 ? face->face_->units_per_EM : 1000;
    hb_font_set_scale(face->hbFont_, face->unitsPerEm_, face->unitsPerEm_);
    hb_ot_font_set_funcs(face->hbFont_);

    // Typographic metrics when the OS/2 table has them (as line layout expects), else FreeType's.
    hb_position_t asc = 0, desc = 0, gap = 0;
    if (hb_ot_metrics_get_position(face->hbFont_, HB_OT_METRICS_TAG_HORIZONTAL_ASCENDER, &asc) &&
        hb_ot_metrics_get_position(face->hbFont_, HB_OT_METRICS_TAG_HORIZONTAL_DESCENDER, &desc)) {
        hb_ot_metrics_get_position(face->hbFont_, HB_OT_METRICS_TAG_HORIZONTAL_LINE_GAP, &gap);
        face->ascender_ = asc;
        face->descender_ = desc;
        face->lineGap_ = gap;
    } else {
        face->ascender_ = face->face_->ascender;
        face->descender_ = face->face_->descender;
        // FreeType's height is the distance between baselines, so the gap is what remains: height
        // 1200, ascender 900 and descender -250 give 50. A height smaller than the span gives 0.
        face->lineGap_ = std::max(0, face->face_->height - (face->ascender_ - face->descender_));
    }
    return face;
}

FontFace::~FontFace() {
    if (hbFont_)
        hb_font_destroy(hbFont_);
    if (face_)
        FT_Done_Face(face_);
}

std::string FontFace::familyName() const {
    return face_ && face_->family_name ? face_->family_name : "";
}

std::uint32_t FontFace::GlyphIndex(char32_t cp) const {
    return face_ ? FT_Get_Char_Index(face_, cp) : 0;
}

int FontFace::GlyphAdvance(std::uint32_t glyph) const {
    return hb_font_get_glyph_h_advance(hbFont_, glyph);
}

bool FontFace::Render(std::uint32_t glyph, int pixelSize, bool bold, bool italic, GlyphBitmap& out) const {
    out = GlyphBitmap{};
    if (!face_ || pixelSize <= 0)
        return false;
    if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize)) != 0)
        return false;
    // Unhinted outlines keep the shapes and advances that layout measured at font units.
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return false;
    FT_GlyphSlot slot = face_->glyph;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        // The strength is in 1/64 pixel and amounts to 1/24 em: 48 pixels give 128, or 2 pixels.
        // Below 12 pixels the floor of 32, half a pixel, takes over.
        if (bold)
            FT_Outline_Embolden(&slot->outline, std::max<FT_Pos>(32, pixelSize * 64 / 24));
        if (italic) {
            FT_Matrix shear{0x10000, 0x3333, 0, 0x10000};  // slant of 0.2
            FT_Outline_Transform(&slot->outline, &shear);
        }
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return false;
    const FT_Bitmap& bitmap = slot->bitmap;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.bearingX = slot->bitmap_left;
    out.bearingY = slot->bitmap_top;
    out.coverage.resize(static_cast<size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
        // Source rows lie pitch bytes apart, which may differ from the width, so they are copied
        // one at a time.
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        if (out.width > 0)
            std::memcpy(&out.coverage[static_cast<size_t>(y) * out.width], row, out.width);
    }
    return true;
}

}  // namespace engine
