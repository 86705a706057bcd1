// The rule every child name meets before the profile store uses it: a child's name is also the name of its
// document in the data folder, so only names that cannot leave the folder or clash with other documents pass.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

class ChildNameRules {
  public:
    static constexpr std::size_t kMaxLength = 20;
    static constexpr std::size_t kMaxChildren = 20;

    // Ok for 1 to 20 characters of a-z, A-Z, 0-9 and space with no space at either end, naming none of the
    // data folder's own documents (ignoring letter case); otherwise the reason, for the log.
    static engine::Status Check(std::string_view name);
    static bool IsValid(std::string_view name) { return Check(name).ok(); }

    // The document file name ("Anna.xml") of a name that passes Check; nullopt otherwise.
    static std::optional<std::string> DocumentFileName(std::string_view name);

    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
};
