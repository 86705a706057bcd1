#include "game/content/locales/LocaleTextTable.h"

#include "engine/data/XmlDocument.h"

namespace {

void Collect(pugi::xml_node node, LocaleTextTable& table) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element)
            continue;
        if (std::string_view(child.name()) == "string") {
            std::string id = child.attribute("name").as_string();
            if (!id.empty())
                table.Add(std::move(id), child.text().as_string());
        }
        Collect(child, table);
    }
}

}  // namespace

LocaleTextTable LocaleTextTable::FromDocument(const engine::XmlDocument& document) {
    LocaleTextTable table;
    if (pugi::xml_node root = document.Root()) {
        // The root itself may be an entry, though tables put theirs under a root of any name.
        if (std::string_view(root.name()) == "string") {
            std::string id = root.attribute("name").as_string();
            if (!id.empty())
                table.Add(std::move(id), root.text().as_string());
        }
        Collect(root, table);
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
