// The rule every child name meets before the profile store uses it: a child's name is also the name of its
// document in the data folder, so only names that cannot leave the folder or clash with other documents pass.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace game {
class ChildNameRules {
  public:
    static constexpr std::size_t kMaxLength = 20;  // characters (code points), not bytes
    static constexpr std::size_t kMaxChildren = 20;
    // Outside input quoted in a log line is cut to about this many characters.
    static constexpr std::size_t kQuoteLength = 60;

    // Ok for 1 to 20 characters of well-formed UTF-8: letters and digits of any script, the marks that combine
    // with them (not first), the zero-width joiners (not first) and the space (not at either end), naming none of
    // the data folder's own documents (ignoring letter case). Path characters, dots, control and format
    // characters never pass. Otherwise the reason, for the log.
    static engine::Status Check(std::string_view name);
    static bool IsValid(std::string_view name) { return Check(name).ok(); }
    // Whether one character may stand in a name at all (the name fields' filter uses this too).
    static bool IsAllowedCharacter(char32_t c);
    // A mark or joiner: allowed only after another character.
    static bool IsJoiningCharacter(char32_t c);

    // The document file name ("Anna.xml") of a name that passes Check; nullopt otherwise.
    static std::optional<std::string> DocumentFileName(std::string_view name);

    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
    // `text` in quotes for a log line, cut at a character boundary to kQuoteLength characters ("..." marks a cut);
    // control characters show as "?".
    static std::string Quote(std::string_view text);
};
}  // namespace game
