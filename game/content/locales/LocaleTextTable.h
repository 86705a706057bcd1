// The id-to-text table of one language, in the order of its string table; the first entry of an id wins.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
class XmlDocument;
}

namespace game {
class LocaleTextTable {
  public:
    // Every element named `string` at any depth, in document order: its `name` attribute is the id, its text
    // content the text. An id seen before keeps its first text; an element without a name is skipped.
    static LocaleTextTable FromDocument(const engine::XmlDocument& document);

    // Adds an entry; false (and nothing changes) when the id is present already.
    bool Add(std::string id, std::string text);
    // The text of an id, or nullptr when the id is absent. The text may be empty.
    const std::string* Find(std::string_view id) const;
    // The id of the first entry, in table order, whose text equals `text`; "" when none does.
    std::string IdOf(std::string_view text) const;

    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }
    void clear() {
        entries_.clear();
        index_.clear();
    }
    const std::vector<std::pair<std::string, std::string>>& entries() const { return entries_; }

  private:
    std::vector<std::pair<std::string, std::string>> entries_;
    std::unordered_map<std::string, size_t> index_;
};
}  // namespace game
