// The HarfBuzz, FreeType and FriBidi functions of the text shaper, opened with the first text it lays out (see
// LazyLibrary.h); together with the GLib HarfBuzz loads they were a third of a short run's start. Without a library
// each call fails as the library reports failures (a null object, an error code, nothing found) and leaves its
// outputs defined.
#include <fribidi.h>
#include <ft2build.h>
#include <hb-ot.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>

#include "engine/platform/lazy/LazyLibrary.h"

namespace {
// The three libraries are opened independently, each by the first of its own functions to be
// called. HarfBuzz's create functions fall back to nullptr and its destroy functions to nothing,
// so a sequence of create, fill, shape and destroy runs through without the library and produces
// no glyphs.
engine::lazy::LazyLibrary harfbuzz(COLOURING_SONAME_HARFBUZZ, "HarfBuzz");
// FreeType's fallbacks are non-zero FT_Err_ codes because 0 is FT_Err_Ok. The exception is
// FT_Get_Char_Index, which returns a glyph index, where 0 stands for a character the face does not
// have.
engine::lazy::LazyLibrary freetype(COLOURING_SONAME_FREETYPE, "FreeType");
// The FriBidi fallbacks together describe plain left-to-right text: LTR types, no brackets,
// nothing that joins, level 0. fribidi_reorder_line then returns 0 and leaves visual_str and map
// as passed, so the caller's logical order stands.
engine::lazy::LazyLibrary fribidi(COLOURING_SONAME_FRIBIDI, "FriBidi");

// Outputs a missing library would have written: `count` values of `T` set to `value`.
template <class T>
void FillOutput(T* out, FriBidiStrIndex count, T value) {
    // FriBidiStrIndex is signed, and a negative count would put the end of the range before its
    // start, which std::fill does not allow. A null output or a count of 0 writes nothing; a count
    // of 3 writes out[0] to out[2].
    if (out && count > 0)
        std::fill(out, out + count, value);
}
}  // namespace

// --- HarfBuzz ---------------------------------------------------------------------------------------------------
COLOURING_LAZY_FORWARD(harfbuzz, hb_blob_t*, hb_blob_create_from_file_or_fail, (const char* file_name), (file_name),
                       nullptr)
COLOURING_LAZY_FORWARD_VOID(harfbuzz, hb_blob_destroy, (hb_blob_t * blob), (blob))
COLOURING_LAZY_FORWARD_VOID(harfbuzz, hb_buffer_add_utf32,
                            (hb_buffer_t * buffer, const uint32_t* text, int text_length, unsigned int item_offset,
                             int item_length),
                            (buffer, text, text_length, item_offset, item_length))
COLOURING_LAZY_FORWARD_VOID(harfbuzz, hb_buffer_clear_contents, (hb_buffer_t * buffer), (buffer))
COLOURING_LAZY_FORWARD(harfbuzz, hb_buffer_t*, hb_buffer_create, (void), (), nullptr)
COLOURING_LAZY_FORWARD_VOID(harfbuzz, hb_buffer_destroy, (hb_buffer_t * buffer), (buffer))
extern "C" hb_glyph_info_t* hb_buffer_get_glyph_infos(hb_buffer_t* buffer, unsigned int* length) {
    using Fn = hb_glyph_info_t* (*)(hb_buffer_t*, unsigned int*);
    // A function-local static is initialised once even under concurrent calls, so the symbol is
    // looked up a single time and later calls cost one test.
    static const auto real = engine::lazy::Resolve<Fn>(harfbuzz, "hb_buffer_get_glyph_infos");
    // The macro would not do here: its fallback returns a value but cannot write to length.
    if (real)
        return real(buffer, length);
    // HarfBuzz accepts a null length, so the fallback must too. The count has to be 0 because
    // callers use it as the bound when they walk the returned array.
    if (length)
        *length = 0;
    // Goes with the count of 0: a loop over the glyphs runs no times and does not read the null
    // array.
    return nullptr;
}
extern "C" hb_glyph_position_t* hb_buffer_get_glyph_positions(hb_buffer_t* buffer, unsigned int* length) {
    using Fn = hb_glyph_position_t* (*)(hb_buffer_t*, unsigned int*);
    // Looked up on its own, so it could be missing while hb_buffer_get_glyph_infos is present;
    // each must report its own length.
    static const auto real = engine::lazy::Resolve<Fn>(harfbuzz, "hb_buffer_get_glyph_positions");
    if (real)
        return real(buffer, length);
    // Infos and positions are parallel arrays, one entry per glyph. Reporting 0 in both keeps them
    // the same length when HarfBuzz is absent.
    if (length)
        *length = 0;
    // Null without an error code, since the function has no way to report one; the length carries
    // the result.
    return nullptr;
}
// This and the other buffer setters have no result to report. Without HarfBuzz they return at once
// and do not touch the buffer, which is already null from hb_buffer_create.
COLOURING_LAZY_FORWARD_VOID(harfbuzz, hb_buffer_guess_segment_properties, (hb_buffer_t * buffer), (buffer))
COLOURING_LAZY_FORWARD_VOID(harfbuzz, hb_buffer_set_direction, (hb_buffer_t * buffer, hb_direction_t direction),
                            (buffer, direction))
COLOURING_LAZY_FORWARD_VOID(harfbuzz, hb_buffer_set_script, (hb_buffer_t * buffer, hb_script_t script),
                            (buffer, script))
COLOURING_LAZY_FORWARD(harfbuzz, hb_face_t*, hb_face_create, (hb_blob_t * blob, unsigned int index), (blob, index),
                       nullptr)
COLOURING_LAZY_FORWARD_VOID(harfbuzz, hb_face_destroy, (hb_face_t * face), (face))
COLOURING_LAZY_FORWARD(harfbuzz, hb_font_t*, hb_font_create, (hb_face_t * face), (face), nullptr)
COLOURING_LAZY_FORWARD_VOID(harfbuzz, hb_font_destroy, (hb_font_t * font), (font))
COLOURING_LAZY_FORWARD(harfbuzz, hb_position_t, hb_font_get_glyph_h_advance, (hb_font_t * font, hb_codepoint_t glyph),
                       (font, glyph), 0)
COLOURING_LAZY_FORWARD_VOID(harfbuzz, hb_font_set_scale, (hb_font_t * font, int x_scale, int y_scale),
                            (font, x_scale, y_scale))
COLOURING_LAZY_FORWARD_VOID(harfbuzz, hb_ot_font_set_funcs, (hb_font_t * font), (font))
extern "C" hb_bool_t hb_ot_metrics_get_position(hb_font_t* font, hb_ot_metrics_tag_t metrics_tag,
                                                hb_position_t* position) {
    using Fn = hb_bool_t (*)(hb_font_t*, hb_ot_metrics_tag_t, hb_position_t*);
    // The signature in Fn must match the library's exactly, because Resolve casts an untyped
    // address and the compiler cannot check it.
    static const auto real = engine::lazy::Resolve<Fn>(harfbuzz, "hb_ot_metrics_get_position");
    if (real)
        return real(font, metrics_tag, position);
    // Written even on failure, so a caller that ignores the result reads 0 and not an
    // uninitialised number. HarfBuzz allows position to be null.
    if (position)
        *position = 0;
    // The same answer as for a font that lacks the metric, so a caller's substitute for such fonts
    // also covers the missing library.
    return false;
}
// Shaping reports nothing. Without HarfBuzz the caller learns of the failure from
// hb_buffer_get_glyph_infos, which gives a length of 0.
COLOURING_LAZY_FORWARD_VOID(harfbuzz, hb_shape,
                            (hb_font_t * font, hb_buffer_t* buffer, const hb_feature_t* features,
                             unsigned int num_features),
                            (font, buffer, features, num_features))
COLOURING_LAZY_FORWARD(harfbuzz, hb_unicode_funcs_t*, hb_unicode_funcs_get_default, (void), (), nullptr)
COLOURING_LAZY_FORWARD(harfbuzz, hb_unicode_general_category_t, hb_unicode_general_category,
                       (hb_unicode_funcs_t * ufuncs, hb_codepoint_t unicode), (ufuncs, unicode),
                       HB_UNICODE_GENERAL_CATEGORY_UNASSIGNED)
COLOURING_LAZY_FORWARD(harfbuzz, hb_script_t, hb_unicode_script, (hb_unicode_funcs_t * ufuncs, hb_codepoint_t unicode),
                       (ufuncs, unicode), HB_SCRIPT_UNKNOWN)

// --- FreeType ---------------------------------------------------------------------------------------------------
extern "C" FT_Error FT_Init_FreeType(FT_Library* alibrary) {
    using Fn = FT_Error (*)(FT_Library*);
    // The first FreeType call a client makes, so this is normally where the library gets opened.
    static const auto real = engine::lazy::Resolve<Fn>(freetype, "FT_Init_FreeType");
    if (real)
        return real(alibrary);
    // Leaves a null library handle, which the caller can test or pass to FT_Done_FreeType below
    // without reading an unset pointer.
    if (alibrary)
        *alibrary = nullptr;
    // Non-zero, so the usual check for an error stops the caller before it opens a face.
    return FT_Err_Cannot_Open_Resource;
}
// Returns an error rather than 0: without the library there is no valid handle that could have
// been released.
COLOURING_LAZY_FORWARD(freetype, FT_Error, FT_Done_FreeType, (FT_Library library), (library),
                       FT_Err_Invalid_Library_Handle)
extern "C" FT_Error FT_New_Face(FT_Library library, const char* filepathname, FT_Long face_index, FT_Face* aface) {
    using Fn = FT_Error (*)(FT_Library, const char*, FT_Long, FT_Face*);
    // Shares the opened library with FT_Init_FreeType but keeps its own function pointer.
    static const auto real = engine::lazy::Resolve<Fn>(freetype, "FT_New_Face");
    if (real)
        return real(library, filepathname, face_index, aface);
    // Cleared so that clean-up code can tell that no face was opened.
    if (aface)
        *aface = nullptr;
    // The code FreeType gives for a font file it cannot open, so the caller's path for an
    // unreadable font handles this too.
    return FT_Err_Cannot_Open_Resource;
}
// The face functions from here on blame the handle, since FT_New_Face has left it null when the
// library is missing.
COLOURING_LAZY_FORWARD(freetype, FT_Error, FT_Done_Face, (FT_Face face), (face), FT_Err_Invalid_Face_Handle)
COLOURING_LAZY_FORWARD(freetype, FT_UInt, FT_Get_Char_Index, (FT_Face face, FT_ULong charcode), (face, charcode), 0)
COLOURING_LAZY_FORWARD(freetype, FT_Error, FT_Load_Glyph, (FT_Face face, FT_UInt glyph_index, FT_Int32 load_flags),
                       (face, glyph_index, load_flags), FT_Err_Invalid_Face_Handle)
COLOURING_LAZY_FORWARD(freetype, FT_Error, FT_Outline_Embolden, (FT_Outline * outline, FT_Pos strength),
                       (outline, strength), FT_Err_Invalid_Outline)
COLOURING_LAZY_FORWARD_VOID(freetype, FT_Outline_Transform, (const FT_Outline* outline, const FT_Matrix* matrix),
                            (outline, matrix))
COLOURING_LAZY_FORWARD(freetype, FT_Error, FT_Render_Glyph, (FT_GlyphSlot slot, FT_Render_Mode render_mode),
                       (slot, render_mode), FT_Err_Invalid_Slot_Handle)
COLOURING_LAZY_FORWARD(freetype, FT_Error, FT_Set_Pixel_Sizes,
                       (FT_Face face, FT_UInt pixel_width, FT_UInt pixel_height), (face, pixel_width, pixel_height),
                       FT_Err_Invalid_Face_Handle)

// --- FriBidi ----------------------------------------------------------------------------------------------------
extern "C" void fribidi_get_bidi_types(const FriBidiChar* str, const FriBidiStrIndex len, FriBidiCharType* btypes) {
    using Fn = void (*)(const FriBidiChar*, FriBidiStrIndex, FriBidiCharType*);
    // The parameters are const in the definition but not in Fn; top-level const is not part of a
    // function's type, so the two still match.
    static const auto real = engine::lazy::Resolve<Fn>(fribidi, "fribidi_get_bidi_types");
    // Returning a void call is legal in a void function and skips the fallback after it.
    if (real)
        return real(str, len, btypes);
    // The strong left-to-right type for each character, so a text of 5 characters gets 5 entries.
    // The later FriBidi steps take this array as input and must not read unset memory. T is named
    // because the constant's own type need not be the array's element type.
    FillOutput<FriBidiCharType>(btypes, len, FRIBIDI_TYPE_LTR);
}
extern "C" void fribidi_get_bracket_types(const FriBidiChar* str, const FriBidiStrIndex len,
                                          const FriBidiCharType* types, FriBidiBracketType* btypes) {
    using Fn = void (*)(const FriBidiChar*, FriBidiStrIndex, const FriBidiCharType*, FriBidiBracketType*);
    // Takes the types that fribidi_get_bidi_types wrote, so the caller has to run that first.
    static const auto real = engine::lazy::Resolve<Fn>(fribidi, "fribidi_get_bracket_types");
    if (real)
        return real(str, len, types, btypes);
    // With no character marked as a bracket, there are no pairs to resolve.
    FillOutput<FriBidiBracketType>(btypes, len, FRIBIDI_NO_BRACKET);
}
extern "C" void fribidi_get_joining_types(const FriBidiChar* str, const FriBidiStrIndex len,
                                          FriBidiJoiningType* jtypes) {
    using Fn = void (*)(const FriBidiChar*, FriBidiStrIndex, FriBidiJoiningType*);
    // Depends on the text alone, not on the bidi types, so its order relative to the two functions
    // above does not matter.
    static const auto real = engine::lazy::Resolve<Fn>(fribidi, "fribidi_get_joining_types");
    if (real)
        return real(str, len, jtypes);
    // U is the non-joining type: each letter keeps its isolated form, and no letter asks its
    // neighbours for a connected one.
    FillOutput<FriBidiJoiningType>(jtypes, len, FRIBIDI_JOINING_TYPE_U);
}
extern "C" FriBidiLevel fribidi_get_par_embedding_levels_ex(const FriBidiCharType* bidi_types,
                                                            const FriBidiBracketType* bracket_types,
                                                            const FriBidiStrIndex len, FriBidiParType* pbase_dir,
                                                            FriBidiLevel* embedding_levels) {
    using Fn = FriBidiLevel (*)(const FriBidiCharType*, const FriBidiBracketType*, FriBidiStrIndex, FriBidiParType*,
                                FriBidiLevel*);
    // Consumes the arrays of the two type functions; both must hold at least len entries.
    static const auto real = engine::lazy::Resolve<Fn>(fribidi, "fribidi_get_par_embedding_levels_ex");
    if (real)
        return real(bidi_types, bracket_types, len, pbase_dir, embedding_levels);
    // Level 0 is even, which means left to right. A caller that ignores the result still finds
    // each character on one level and has nothing to reverse. pbase_dir keeps the direction the
    // caller passed in.
    FillOutput<FriBidiLevel>(embedding_levels, len, 0);
    // Success returns the highest level plus one, so pure left-to-right text gives 1 and 0 is free
    // to mean failure.
    return 0;  // as for a failed allocation
}
// ar_props is both input and output: it arrives holding the joining types. Without FriBidi it
// stays as it is, and fribidi_shape likewise leaves str unchanged, so the characters go on
// unshaped.
COLOURING_LAZY_FORWARD_VOID(fribidi, fribidi_join_arabic,
                            (const FriBidiCharType* bidi_types, const FriBidiStrIndex len,
                             const FriBidiLevel* embedding_levels, FriBidiArabicProp* ar_props),
                            (bidi_types, len, embedding_levels, ar_props))
COLOURING_LAZY_FORWARD_VOID(fribidi, fribidi_shape,
                            (FriBidiFlags flags, const FriBidiLevel* embedding_levels, const FriBidiStrIndex len,
                             FriBidiArabicProp* ar_props, FriBidiChar* str),
                            (flags, embedding_levels, len, ar_props, str))
COLOURING_LAZY_FORWARD(fribidi, FriBidiLevel, fribidi_reorder_line,
                       (FriBidiFlags flags, const FriBidiCharType* bidi_types, const FriBidiStrIndex len,
                        const FriBidiStrIndex off, const FriBidiParType base_dir, FriBidiLevel* embedding_levels,
                        FriBidiChar* visual_str, FriBidiStrIndex* map),
                       (flags, bidi_types, len, off, base_dir, embedding_levels, visual_str, map), 0)
