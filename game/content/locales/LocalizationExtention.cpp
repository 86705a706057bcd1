#include "game/content/locales/LocalizationExtention.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Strings.h"
#include "engine/ui/Text.h"
#include "game/content/locales/LocaleManager.h"
#include "game/content/locales/LocaleText_uGUI.h"
#include "game/content/rtl/RtlText.h"
#include "game/grownups/ShopController.h"

using game::RtlText;

namespace {

void Replace(std::string& text, const std::string& key, const std::string& value) {
    if (key.empty())
        return;
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
}

// Returns the element's localised label, which now holds the id; null when it has none.
LocaleText_uGUI* RecordId(engine::Text* element, const std::string& txtID) {
    auto* localised = element->gameObject().GetComponent<LocaleText_uGUI>();
    if (localised)
        localised->txtID = txtID;
    return localised;
}

// Shows the table text of `txtID` on `element` and records the id; returns the element's localised label when
// the text was set, so that the caller can tell it.
LocaleText_uGUI* ShowTextWithID(engine::Text* element, const std::string& txtID) {
    std::string text = LocalizationExtention::GetTextFromID(txtID);
    if (txtID == "txt_messagefromwendo1") {
        LocaleManager* manager = LocaleManager::Existing();
        const bool english = manager && manager->currentLocale && manager->currentLocale->languageLocale == "EN";
        if (english && ShopController::Instance &&
            engine::ToUpperAscii(ShopController::Instance->detectedCountryCode) == "IN")
            text = LocalizationExtention::IndiaSignatureName;
    }
    if (!element || text.empty())
        return nullptr;
    LocaleText_uGUI* localised = RecordId(element, txtID);
    element->SetText(text == "@" ? std::string() : text);
    return localised;
}

}  // namespace

void LocalizationExtention::setText(engine::Text* element, const std::string& text) {
    if (element)
        element->SetText(text);
}

std::string LocalizationExtention::GetTextFromID(const std::string& txtID) {
    if (txtID.empty())
        return "";
    LocaleManager* manager = LocaleManager::Existing();
    if (!manager || manager->xDocLocaleDic.empty())
        return "";
    return manager->GetTextFromID(txtID);
}

void LocalizationExtention::setTextWithID(engine::Text* element, const std::string& txtID) {
    // A label already showing converts its new text now rather than at its next showing.
    if (LocaleText_uGUI* localised = ShowTextWithID(element, txtID))
        localised->OnTextIDSet();
}

void LocalizationExtention::setTextWithIDQuietly(engine::Text* element, const std::string& txtID) {
    ShowTextWithID(element, txtID);
}

void LocalizationExtention::setFormattedTextWithID(engine::Text* element, const std::string& txtID,
                                                   const TextFormation& formation) {
    std::string text = GetTextFromID(txtID);
    if (!text.empty()) {
        if (element)
            RecordId(element, txtID);
        Replace(text, formation.Key, formation.Value);
    }
    if (!element || text.empty())
        return;
    // The filled-in line has no table text of its own for a localised element to convert later, so it takes its
    // right-to-left form here, fitted to the element's lines as the element wraps them.
    LocaleManager* manager = LocaleManager::Existing();
    const std::string code = manager && manager->currentLocale ? manager->currentLocale->languageLocale : "";
    RtlText::Show(*element, text, code, RtlText::LinesOf(*element));
}

std::optional<std::string> LocalizationExtention::GetTextID(const engine::Text* element) {
    if (!element)
        return std::nullopt;
    if (auto* localised = element->gameObject().GetComponent<LocaleText_uGUI>())
        return localised->txtID;
    return std::nullopt;
}
