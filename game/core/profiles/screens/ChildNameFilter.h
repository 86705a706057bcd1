// The character filter of the name fields: only letters and digits of any script, their combining marks and the
// space get into a child's name, whether typed one by one, pasted or set as a whole, and no more than the store's
// 20 characters.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class InputField;
}

namespace game {
class ChildNameFilter {
  public:
    static bool IsAllowed(char32_t c);
    // The field's validator: the character itself when allowed, 0 (refused) otherwise.
    static char32_t Validate(const std::string& text, int charIndex, char32_t addedChar);
    // `text` without the refused characters, cut to the name length limit.
    static std::string Clean(std::string_view text);
    // Installs the validator and the 20-character limit on a name field.
    static void Install(engine::InputField& field);
    // Cleans the field's text when something set it past the validator; true when it changed.
    static bool CleanField(engine::InputField& field);
    // The name a field holds: its cleaned text without leading and trailing spaces.
    static std::string NameOf(const engine::InputField& field);
};
}  // namespace game
