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

namespace {

void Replace(std::string& text, const std::string& key, const std::string& value) {
    if (key.empty())
        return;
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
}

void RecordId(engine::Text* element, const std::string& txtID) {
    if (auto* localised = element->gameObject().GetComponent<LocaleText_uGUI>())
        localised->txtID = txtID;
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
    std::string text = GetTextFromID(txtID);
    if (txtID == "txt_messagefromwendo1") {
        LocaleManager* manager = LocaleManager::Existing();
        const bool english = manager && manager->currentLocale && manager->currentLocale->languageLocale == "EN";
        if (english && ShopController::Instance &&
            engine::ToUpperAscii(ShopController::Instance->detectedCountryCode) == "IN")
            text = IndiaSignatureName;
    }
    if (!element)
        return;
    if (!text.empty())
        RecordId(element, txtID);
    if (text.empty())
        return;
    element->SetText(text == "@" ? std::string() : text);
    // A label already showing converts its new text now rather than at its next showing.
    if (auto* localised = element->gameObject().GetComponent<LocaleText_uGUI>())
        localised->OnTextIDSet();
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
