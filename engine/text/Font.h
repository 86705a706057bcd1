// A font as text elements use it: a primary face and a chain of fallback faces, so that every script the
// game shows (Latin, Cyrillic, Greek, Arabic, Hebrew, the Indic scripts, Thai, Khmer, Myanmar, Georgian,
// Armenian, Ethiopic, CJK) finds a glyph. Fallback faces open on first use. Main thread only.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Result.h"
#include "engine/text/FontFace.h"

namespace engine {

class Font {
  public:
    // Noto Sans with the Noto fallbacks of every supported script. Shared; never null, but its faces may be
    // missing when the fonts are not installed (text then draws nothing, with a logged error).
    static std::shared_ptr<Font> Default();
    // A font whose primary face is `file` (face `faceIndex`), followed by the default fallbacks.
    static Result<std::shared_ptr<Font>> Load(const std::filesystem::path& file, int faceIndex = 0);

    const std::string& name() const { return name_; }
    // The face that draws `cp`: the first of the chain that has a glyph for it, else the primary face.
    // nullptr only when not even the primary face could be opened.
    FontFace* FaceFor(char32_t cp);
    FontFace* primary() const { return primary_; }

  private:
    struct Fallback {
        std::string file;
        int faceIndex;
        std::vector<std::pair<char32_t, char32_t>> ranges;  // blocks the face is tried first for
    };
    static const std::vector<Fallback>& Fallbacks();
    FontFace* FallbackFace(size_t index);

    std::string name_;
    FontFace* primary_ = nullptr;
    std::vector<FontFace*> opened_;  // per fallback: null until opened
    std::vector<bool> tried_;
    std::unordered_map<char32_t, FontFace*> cache_;
};

}  // namespace engine
