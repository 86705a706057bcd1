// A colour page's fill record: one entry per part ever filled, kept as "colorpages/<name>.xml" (encrypted XML)
// beside the page's picture "colorpages/<name>.png".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Result.h"
#include "engine/data/XmlDocument.h"
#include "game/modes/worksheet/FillType.h"

struct PartsInfo {
    std::string partName;
    std::string originalColor;
    bool isFilled = false;
    FillType fillType = FillType::_color;
    std::string filledColor;
    std::optional<std::string> filledTextureName;  // only for the textured fills
};

struct SaveWorksheetInfo {
    std::vector<PartsInfo> lstPartsInfo;  // in the order the parts were first filled

    // The entry of a part (the first with that name), or none.
    PartsInfo* Find(const std::string& partName);
    const PartsInfo* Find(const std::string& partName) const;
    // The part's entry, made and appended when it has none yet.
    PartsInfo& Entry(const std::string& partName);

    engine::XmlDocument ToXml() const;
    // Reads a record; entries with an unknown fill type or no name are skipped with a logged line.
    static engine::Result<SaveWorksheetInfo> FromXml(const engine::XmlDocument& document);
};

// "#RRGGBB" of a colour, each channel times 255 rounded half to even; alpha dropped.
std::string ToHexRGB(engine::Color color);
// Parses "#RRGGBB" (or "#RRGGBBAA") into a colour, starting from white; anything else stays white.
engine::Color FromHexaToColor(const std::string& colorCode);

namespace game::colorpages {
// The folder of saved colour pages in the data folder.
inline constexpr const char* kDirectory = "colorpages";
// A page name is a plain file name: letters, digits, '_' and '-'.
bool IsPageName(const std::string& name);
// "colorpages/<name><extension>", relative to the data folder; empty for a name that is not a page name.
std::string PageFile(const std::string& name, const std::string& extension);
}  // namespace game::colorpages
