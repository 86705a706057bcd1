// The shape of one child's document: the per-child values under "Prefference" (one element per key, its value in
// the attribute "Value") and the three reward sections.
#pragma once

#include <string_view>

#include <pugixml.hpp>

#include "engine/data/XmlDocument.h"

namespace game {
class ChildDocument {
  public:
    static constexpr const char* kPreferences = "Prefference";
    static constexpr const char* kStickers = "StickersData";
    static constexpr const char* kStamps = "StampsData";
    static constexpr const char* kGifts = "GiftsData";
    static constexpr const char* kValue = "Value";
    // Records a reward section keeps; the oldest goes first.
    static constexpr std::size_t kMaxRecords = 50;

    // True when the four sections lie directly under the root.
    static bool HasSections(const engine::XmlDocument& doc);
    // The first key element named `key`; null when the document or the key is missing.
    static pugi::xml_node FindKey(const engine::XmlDocument& doc, std::string_view key);
    // Appends `key` with `value` when the document has no such key; false when nothing was added.
    static bool AddKeyIfMissing(engine::XmlDocument& doc, std::string_view key, std::string_view value);
    // Sets the value of an existing key; false when the key is missing.
    static bool SetExistingKey(engine::XmlDocument& doc, std::string_view key, std::string_view value);
    // The text as a decimal int ("12", " -3 "); 0 when it is not one or does not fit.
    static int ParseInt(std::string_view text);
    // A key must be an element name the document can be written back with (letters, digits, "_", "-", ".").
    static bool IsKeyName(std::string_view key);
};
}  // namespace game
