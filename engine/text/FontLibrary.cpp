/*
 * Opens faces on demand and keeps them, keyed by path string and face index, until the
 * process-wide instance is destroyed. Failed loads are remembered as well, so a bad file is not
 * opened again.
 */
#include "engine/text/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/core/Log.h"

namespace engine {

FontLibrary& FontLibrary::Instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    if (FT_Init_FreeType(&library_) != 0) {
        library_ = nullptr;
        Log::Error("Fonts:", "FreeType could not start");
    }
}

FontLibrary::~FontLibrary() {
    // Faces go first: FT_Done_FreeType destroys the faces still open, and their own destructors
    // would then release them a second time.
    faces_.clear();
    if (library_)
        FT_Done_FreeType(library_);
}

FontFace* FontLibrary::Face(const std::filesystem::path& file, int faceIndex) {
    auto key = std::make_pair(file.string(), faceIndex);
    if (auto it = faces_.find(key); it != faces_.end())
        return it->second.get();
    if (failed_.count(key) || !library_)
        return nullptr;
    auto loaded = FontFace::Load(library_, file, faceIndex);
    if (!loaded) {
        Log::Error("Fonts:", loaded.error());
        failed_[key] = true;
        return nullptr;
    }
    // Taken before the move; the object itself stays put, so the pointer remains valid while the
    // map holds it.
    FontFace* face = loaded.value().get();
    faces_[key] = std::move(loaded.value());
    return face;
}

std::filesystem::path FontLibrary::FindSystemFont(const std::string& fileName) {
    static const char* kFolders[] = {"/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto"};
    for (const char* folder : kFolders) {
        std::filesystem::path candidate = std::filesystem::path(folder) / fileName;
        // With an error code, exists reports false instead of throwing when a folder cannot be
        // read.
        std::error_code ec;
        if (std::filesystem::exists(candidate, ec))
            return candidate;
    }
    return {};
}

}  // namespace engine
