// The single FreeType library of the process and the faces opened through it, shared by every font.
// Main thread only.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/text/FontFace.h"

namespace engine {

class FontLibrary {
  public:
    static FontLibrary& Instance();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The face of a file, opened on first use; nullptr (logged once per file) when it cannot be opened.
    FontFace* Face(const std::filesystem::path& file, int faceIndex = 0);
    // Finds a file by name in the system's Noto folders (TrueType, then OpenType); empty when absent.
    static std::filesystem::path FindSystemFont(const std::string& fileName);

  private:
    FontLibrary();
    FT_Library library_ = nullptr;
    std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>> faces_;
    std::map<std::pair<std::string, int>, bool> failed_;
};

}  // namespace engine
