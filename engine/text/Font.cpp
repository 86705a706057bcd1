/*
 * Maps code points to faces by asking the primary face, then the fallbacks whose listed blocks
 * contain the code point, then the whole fallback table, and caches the answer in the font.
 * FallbackFace opens table entries lazily, with opened_ and tried_ running parallel to the table,
 * so both must be sized before the first lookup. The FontFace pointers are borrowed from
 * FontLibrary, which owns the faces and shares them between fonts.
 */
#include "engine/text/Font.h"

#include "engine/core/Log.h"
#include "engine/text/FontLibrary.h"

namespace engine {

const std::vector<Font::Fallback>& Font::Fallbacks() {
    // Order is priority: entries are asked from the top and the first face with a glyph wins.
    // U+0531 lies in both the first entry and the Armenian one, so Noto Sans is asked before the
    // Armenian face. Entry 0 is also the primary face of the default font, so it has to stay
    // first.
    static const std::vector<Fallback> kFallbacks = {
        {"NotoSans-Regular.ttf", 0, {{0x0000, 0x058F}, {0x1E00, 0x1FFF}, {0x2000, 0x20CF}}},
        {"NotoSansArabic-Regular.ttf",
         0,
         {{0x0600, 0x06FF}, {0x0750, 0x077F}, {0x08A0, 0x08FF}, {0xFB50, 0xFDFF}, {0xFE70, 0xFEFF}}},
        {"NotoSansHebrew-Regular.ttf", 0, {{0x0590, 0x05FF}, {0xFB1D, 0xFB4F}}},
        {"NotoSansDevanagari-Regular.ttf", 0, {{0x0900, 0x097F}, {0xA8E0, 0xA8FF}}},
        {"NotoSansBengali-Regular.ttf", 0, {{0x0980, 0x09FF}}},
        {"NotoSansGurmukhi-Regular.ttf", 0, {{0x0A00, 0x0A7F}}},
        {"NotoSansGujarati-Regular.ttf", 0, {{0x0A80, 0x0AFF}}},
        {"NotoSansOriya-Regular.ttf", 0, {{0x0B00, 0x0B7F}}},
        {"NotoSansTamil-Regular.ttf", 0, {{0x0B80, 0x0BFF}}},
        {"NotoSansTelugu-Regular.ttf", 0, {{0x0C00, 0x0C7F}}},
        {"NotoSansKannada-Regular.ttf", 0, {{0x0C80, 0x0CFF}}},
        {"NotoSansMalayalam-Regular.ttf", 0, {{0x0D00, 0x0D7F}}},
        {"NotoSansSinhala-Regular.ttf", 0, {{0x0D80, 0x0DFF}}},
        {"NotoSansThai-Regular.ttf", 0, {{0x0E00, 0x0E7F}}},
        {"NotoSansKhmer-Regular.ttf", 0, {{0x1780, 0x17FF}, {0x19E0, 0x19FF}}},
        {"NotoSansMyanmar-Regular.ttf", 0, {{0x1000, 0x109F}, {0xAA60, 0xAA7F}}},
        {"NotoSansGeorgian-Regular.ttf", 0, {{0x10A0, 0x10FF}, {0x2D00, 0x2D2F}, {0x1C90, 0x1CBF}}},
        {"NotoSansArmenian-Regular.ttf", 0, {{0x0530, 0x058F}, {0xFB13, 0xFB17}}},
        {"NotoSansEthiopic-Regular.ttf", 0, {{0x1200, 0x139F}, {0x2D80, 0x2DDF}, {0xAB00, 0xAB2F}}},
        {"NotoSansCJK-Regular.ttc",
         0,
         {{0x1100, 0x11FF},
          {0x2E80, 0x9FFF},
          {0xAC00, 0xD7AF},
          {0xF900, 0xFAFF},
          {0xFF00, 0xFFEF},
          {0x20000, 0x2FFFF}}},
    };
    return kFallbacks;
}

std::shared_ptr<Font> Font::Default() {
    static std::shared_ptr<Font> font = [] {
        auto f = std::shared_ptr<Font>(new Font());
        f->name_ = "Noto Sans";
        f->opened_.assign(Fallbacks().size(), nullptr);
        f->tried_.assign(Fallbacks().size(), false);
        // Going through FallbackFace marks entry 0 as tried, so later lookups reuse this pointer.
        // It indexes both vectors unchecked, hence the two assigns above.
        f->primary_ = f->FallbackFace(0);
        if (!f->primary_)
            Log::Error("Fonts:", "the default font Noto Sans is not installed");
        return f;
    }();
    return font;
}

Result<std::shared_ptr<Font>> Font::Load(const std::filesystem::path& file, int faceIndex) {
    FontFace* face = FontLibrary::Instance().Face(file, faceIndex);
    if (!face)
        return Status::Fail("cannot open font " + file.string());
    auto f = std::shared_ptr<Font>(new Font());
    f->name_ = face->familyName();
    f->primary_ = face;
    f->opened_.assign(Fallbacks().size(), nullptr);
    f->tried_.assign(Fallbacks().size(), false);
    return f;
}

FontFace* Font::FallbackFace(size_t index) {
    if (!tried_[index]) {
        // Set before the search, so a missing file costs one search and one warning per Font.
        tried_[index] = true;
        const Fallback& fb = Fallbacks()[index];
        std::filesystem::path path = FontLibrary::FindSystemFont(fb.file);
        if (path.empty())
            Log::Warning("Fonts:", "fallback font not installed:", fb.file);
        else
            opened_[index] = FontLibrary::Instance().Face(path, fb.faceIndex);
    }
    return opened_[index];
}

FontFace* Font::FaceFor(char32_t cp) {
    if (auto it = cache_.find(cp); it != cache_.end())
        return it->second;
    FontFace* found = nullptr;
    if (primary_ && primary_->HasGlyph(cp))
        found = primary_;
    const auto& fallbacks = Fallbacks();
    // Faces made for the code point's block first, then every other face.
    for (size_t i = 0; !found && i < fallbacks.size(); ++i)
        for (auto [lo, hi] : fallbacks[i].ranges)
            if (cp >= lo && cp <= hi) {
                if (FontFace* f = FallbackFace(i); f && f->HasGlyph(cp))
                    found = f;
                // One matching block is enough; the outer loop goes on to later entries if this
                // face had no glyph.
                break;
            }
    // Control and space characters never pull in every fallback face.
    if (!found && cp > 0x20 && cp != 0xFEFF && !(cp >= 0x200B && cp <= 0x200F))
        for (size_t i = 0; !found && i < fallbacks.size(); ++i)
            if (FontFace* f = FallbackFace(i); f && f->HasGlyph(cp))
                found = f;
    // U+200B skips the full sweep above, but was still offered to entry 0, whose 0x2000 to 0x20CF
    // block holds it.
    if (!found)
        found = primary_;
    // Misses are cached too, so the sweep runs at most once per code point.
    cache_[cp] = found;
    return found;
}

}  // namespace engine
