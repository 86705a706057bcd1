/*
 * Applies the shared character rules and length limit to whole strings as well as to single typed
 * characters. CleanField and NameOf both go through Clean, so pasted and typed text end up under
 * the same rules.
 */
#include "game/core/profiles/screens/ChildNameFilter.h"

#include "engine/core/Strings.h"
#include "engine/text/Utf8.h"
#include "engine/ui/InputField.h"
#include "game/core/profiles/ChildNameRules.h"

using game::ChildNameFilter;
using game::ChildNameRules;

bool ChildNameFilter::IsAllowed(char32_t c) {
    return ChildNameRules::IsAllowedCharacter(c);
}

char32_t ChildNameFilter::Validate(const std::string&, int, char32_t addedChar) {
    return IsAllowed(addedChar) ? addedChar : 0;
}

std::string ChildNameFilter::Clean(std::string_view text) {
    std::u32string kept;
    for (char32_t c : engine::DecodeUtf8(text)) {
        // The limit counts kept characters, not bytes, and refused ones use none of it.
        if (kept.size() >= ChildNameRules::kMaxLength)
            break;
        if (IsAllowed(c))
            kept.push_back(c);
    }
    return engine::EncodeUtf8(kept);
}

void ChildNameFilter::Install(engine::InputField& field) {
    field.onValidateInput = &ChildNameFilter::Validate;
    field.SetCharacterLimit(static_cast<int>(ChildNameRules::kMaxLength));
}

bool ChildNameFilter::CleanField(engine::InputField& field) {
    std::string cleaned = Clean(field.text());
    if (cleaned == field.text())
        return false;
    // Without notice, because this runs inside a change listener that would otherwise be called
    // again.
    field.SetTextWithoutNotify(std::move(cleaned));
    return true;
}

std::string ChildNameFilter::NameOf(const engine::InputField& field) {
    return std::string(engine::TrimAscii(Clean(field.text())));
}
