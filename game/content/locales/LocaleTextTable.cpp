#include "game/content/locales/LocaleTextTable.h"

#include "engine/data/XmlDocument.h"

using game::LocaleTextTable;

namespace {

// The entry's whole text: every text and CDATA piece directly inside it, so a comment or processing instruction in
// the middle of the text does not cut it short.
std::string EntryText(pugi::xml_node entry) {
    std::string text;
    for (pugi::xml_node piece : entry.children())
        if (piece.type() == pugi::node_pcdata || piece.type() == pugi::node_cdata)
            text += piece.value();
    return text;
}

void AddEntry(pugi::xml_node node, LocaleTextTable& table) {
    if (std::string_view(node.name()) != "string")
        return;
    std::string id = node.attribute("name").as_string();
    if (!id.empty())
        table.Add(std::move(id), EntryText(node));
}

}  // namespace

LocaleTextTable LocaleTextTable::FromDocument(const engine::XmlDocument& document) {
    LocaleTextTable table;
    pugi::xml_node root = document.Root();
    if (!root)
        return table;
    // The root itself may be an entry, though tables put theirs under a root of any name. Entries are taken in
    // document order, walking without recursion so that no nesting can exhaust the stack.
    AddEntry(root, table);
    pugi::xml_node current = root.first_child();
    while (current && current != root) {
        if (current.type() == pugi::node_element)
            AddEntry(current, table);
        if (current.type() == pugi::node_element && current.first_child()) {
            current = current.first_child();
            continue;
        }
        while (current != root && !current.next_sibling())
            current = current.parent();
        if (current != root)
            current = current.next_sibling();
    }
    return table;
}

bool LocaleTextTable::Add(std::string id, std::string text) {
    if (index_.count(id))
        return false;
    index_.emplace(id, entries_.size());
    entries_.emplace_back(std::move(id), std::move(text));
    return true;
}

const std::string* LocaleTextTable::Find(std::string_view id) const {
    auto it = index_.find(std::string(id));
    return it == index_.end() ? nullptr : &entries_[it->second].second;
}

std::string LocaleTextTable::IdOf(std::string_view text) const {
    if (text.empty())
        return "";
    for (const auto& [id, entry] : entries_)
        if (entry == text)
            return id;
    return "";
}
