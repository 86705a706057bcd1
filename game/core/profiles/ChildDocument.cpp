/*
 * Finds and edits the key elements of one child's document and checks key names and integer texts.
 * Both edit methods start from FindKey and test its null node: adding refuses a key that exists,
 * setting refuses one that does not. Changes stay in memory until the caller saves the document.
 */
#include "game/core/profiles/ChildDocument.h"

#include <cctype>
#include <charconv>
#include <string>

#include "engine/data/XmlNodes.h"

using game::ChildDocument;

bool ChildDocument::HasSections(const engine::XmlDocument& doc) {
    pugi::xml_node root = doc.Root();
    for (const char* section : {kPreferences, kStickers, kStamps, kGifts})
        if (!root.child(section))
            return false;
    return true;
}

pugi::xml_node ChildDocument::FindKey(const engine::XmlDocument& doc, std::string_view key) {
    if (key.empty())
        return {};
    // In pugixml, child() on a null node gives another null node, so an absent section needs no
    // test here.
    return doc.Root().child(kPreferences).child(std::string(key).c_str());
}

bool ChildDocument::AddKeyIfMissing(engine::XmlDocument& doc, std::string_view key, std::string_view value) {
    if (FindKey(doc, key))
        return false;
    pugi::xml_node section = doc.Root().child(kPreferences);
    if (!section)
        return false;
    return static_cast<bool>(engine::AppendElement(section, key, {{kValue, value}}));
}

bool ChildDocument::SetExistingKey(engine::XmlDocument& doc, std::string_view key, std::string_view value) {
    pugi::xml_node element = FindKey(doc, key);
    if (!element)
        return false;
    return engine::SetAttribute(element, kValue, value);
}

int ChildDocument::ParseInt(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    // from_chars takes no leading plus, so one is dropped before a digit: "+5" gives 5, while
    // "+-5" keeps it and gives 0.
    if (text.size() > 1 && text.front() == '+' && std::isdigit(static_cast<unsigned char>(text[1])))
        text.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping before the end counts as failure, so "12a" gives 0 and not 12.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return 0;
    return value;
}

bool ChildDocument::IsKeyName(std::string_view key) {
    if (key.empty() || (!std::isalpha(static_cast<unsigned char>(key.front())) && key.front() != '_'))
        return false;
    for (char c : key)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.')
            return false;
    return true;
}
