/*
 * Turns a page's fill record into XML and back, converts colours to and from hex text, and builds
 * the paths of saved pages. Entry looks a part up through Find and appends one only when there is
 * none, so part names stay unique and keep their order; FromXml holds to the same rule for what it
 * reads. Both directions share one name table for the fill types. A wrong root fails the whole
 * read, while a bad entry is skipped, a bad colour becomes white and a bad page name gives an
 * empty path.
 */
#include "game/modes/worksheet/WorksheetRecord.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"

using game::FillTypeFromName;
using game::FillTypeName;

namespace {
// A name's position is the numeric value of its FillType, because the two lookups below cast
// between index and enum. A change of order here must go with the same change in the enum. The
// texts themselves are stored in saved records, so renaming one makes FromXml skip the entries
// that carry the old name.
constexpr std::array<std::string_view, 6> kFillNames = {"_color",          "_TextureCrayon", "_TextureGlitter",
                                                        "_TexturePattern", "Automatic",      "Eraser"};
}

std::string_view game::FillTypeName(FillType type) {
    // The value must lie in 0 to 5, as operator[] does not check the index.
    return kFillNames[static_cast<size_t>(type)];
}

std::optional<FillType> game::FillTypeFromName(std::string_view name) {
    for (size_t i = 0; i < kFillNames.size(); ++i)
        if (kFillNames[i] == name)
            return static_cast<FillType>(i);
    return std::nullopt;
}

PartsInfo* SaveWorksheetInfo::Find(const std::string& partName) {
    for (PartsInfo& entry : lstPartsInfo)
        if (entry.partName == partName)
            return &entry;
    return nullptr;
}

const PartsInfo* SaveWorksheetInfo::Find(const std::string& partName) const {
    // The cast is sound because the other overload only reads the list; the pointer turns const
    // again on return.
    return const_cast<SaveWorksheetInfo*>(this)->Find(partName);
}

PartsInfo& SaveWorksheetInfo::Entry(const std::string& partName) {
    if (PartsInfo* found = Find(partName))
        return *found;
    // The reference handed out points into the vector, so a later call that appends another part
    // may move the elements and leave it dangling. Finish with one entry before asking for the
    // next.
    PartsInfo& made = lstPartsInfo.emplace_back();
    made.partName = partName;
    return made;
}

engine::XmlDocument SaveWorksheetInfo::ToXml() const {
    engine::XmlDocument document = engine::XmlDocument::WithRoot("SaveWorksheetInfo");
    pugi::xml_node root = document.Root();
    for (const PartsInfo& entry : lstPartsInfo) {
        pugi::xml_node part = root.append_child("PartsInfo");
        part.append_attribute("partName") = entry.partName.c_str();
        part.append_attribute("originalColor") = entry.originalColor.c_str();
        part.append_attribute("isFilled") = entry.isFilled ? "true" : "false";
        part.append_attribute("fillType") = std::string(FillTypeName(entry.fillType)).c_str();
        part.append_attribute("filledColor") = entry.filledColor.c_str();
        // Without a texture the attribute is left out, not written empty, so reading it back gives
        // nullopt again.
        if (entry.filledTextureName)
            part.append_attribute("filledTextureName") = entry.filledTextureName->c_str();
    }
    return document;
}

engine::Result<SaveWorksheetInfo> SaveWorksheetInfo::FromXml(const engine::XmlDocument& document) {
    pugi::xml_node root = document.Root();
    if (!root || std::string_view(root.name()) != "SaveWorksheetInfo")
        return engine::Result<SaveWorksheetInfo>::Fail("the record's root is not SaveWorksheetInfo");
    SaveWorksheetInfo record;
    for (pugi::xml_node part : root.children("PartsInfo")) {
        PartsInfo entry;
        entry.partName = part.attribute("partName").as_string();
        // A missing attribute counts as "_color" and the entry is kept; only a name that is
        // present but unknown drops it.
        const std::string typeName = part.attribute("fillType").as_string("_color");
        std::optional<FillType> type = FillTypeFromName(typeName);
        if (entry.partName.empty() || !type) {
            engine::Log::Warning("SaveWorksheetInfo", "skipping an entry without a name or with fill type", typeName);
            continue;
        }
        if (record.Find(entry.partName))
            continue;  // the first entry of a part wins
        entry.fillType = *type;
        entry.originalColor = part.attribute("originalColor").as_string();
        // Just the exact text "true", as ToXml writes it, counts as filled; "1", "True" or no
        // attribute read as not filled.
        entry.isFilled = std::string_view(part.attribute("isFilled").as_string()) == "true";
        entry.filledColor = part.attribute("filledColor").as_string();
        if (pugi::xml_attribute texture = part.attribute("filledTextureName"))
            entry.filledTextureName = texture.as_string();
        record.lstPartsInfo.push_back(std::move(entry));
    }
    return record;
}

std::string ToHexRGB(engine::Color color) {
    auto channel = [](float v) {
        // A channel of 0.5 gives 127.5, which rounds to 128 and prints as 80. Values outside 0 to
        // 1 are clamped after rounding, which keeps each channel at two hex digits.
        const double scaled = std::nearbyint(static_cast<double>(v) * 255.0);  // the default mode rounds half to even
        return static_cast<int>(std::clamp(scaled, 0.0, 255.0));
    };
    // Seven characters and the terminator fill the buffer exactly.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b));
    return text;
}

engine::Color FromHexaToColor(const std::string& colorCode) {
    engine::Color white{1, 1, 1, 1};
    if (colorCode.size() != 7 && colorCode.size() != 9)
        return white;
    if (colorCode[0] != '#')
        return white;
    unsigned value[4] = {255, 255, 255, 255};
    // Length 7 gives i = 0 to 2 and leaves alpha at 255; length 9 adds i = 3 for alpha. The length
    // test above is what keeps i inside the four values.
    for (size_t i = 0; i * 2 + 1 < colorCode.size(); ++i) {
        unsigned byte = 0;
        for (char c : colorCode.substr(1 + i * 2, 2)) {
            const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                              : (c >= 'a' && c <= 'f')                    ? c - 'a' + 10
                              : (c >= 'A' && c <= 'F')                    ? c - 'A' + 10
                                                                          : -1;
            // One bad digit discards the channels already read, so the result is never half
            // parsed.
            if (digit < 0)
                return white;
            // "8F" goes from 8 to 8 * 16 + 15 = 143.
            byte = byte * 16 + static_cast<unsigned>(digit);
        }
        value[i] = byte;
    }
    return {value[0] / 255.0f, value[1] / 255.0f, value[2] / 255.0f, value[3] / 255.0f};
}

namespace game::colorpages {

bool IsPageName(const std::string& name) {
    if (name.empty())
        return false;
    // Dots and slashes are refused, so a name can neither leave the folder nor bring its own
    // extension. The cast is needed because isalnum is undefined for negative char values.
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-')
            return false;
    return true;
}

std::string PageFile(const std::string& name, const std::string& extension) {
    if (!IsPageName(name)) {
        engine::Log::Error("colorpages", "not a page name, skipped:", name);
        // Callers have to test for the empty path before they open or write anything.
        return {};
    }
    return std::string(kDirectory) + "/" + name + extension;
}

}  // namespace game::colorpages
