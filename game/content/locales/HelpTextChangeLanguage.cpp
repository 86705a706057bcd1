/*
 * Fills the hint once, when the component starts, and leaves the text as it is when the object,
 * its text element or the locale manager is missing.
 */
#include "game/content/locales/HelpTextChangeLanguage.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/Text.h"
#include "game/content/locales/LocaleManager.h"
#include "game/content/locales/LocalizationExtention.h"
#include "game/content/rtl/RtlText.h"

using game::RtlLines;
using game::RtlText;

void HelpTextChangeLanguage::Start() {
    if (!txtLanguages)
        return;
    auto* text = txtLanguages->GetComponent<engine::Text>();
    LocaleManager* manager = LocaleManager::Instance();
    if (!text || !manager)
        return;
    std::string device = LocaleManager::DeviceSystemLanguage;
    // The lambda takes an unsigned char because toupper is undefined for negative values, which a
    // plain char can hold.
    std::transform(device.begin(), device.end(), device.begin(), [](unsigned char c) { return std::toupper(c); });
    // The hint speaks the device's language, so it takes that language's right-to-left form.
    const std::string hint = manager->GetTextFromIDByLocaleCode("txtChangeLanguageHere_English", device);
    RtlText::Show(*text, hint, device, RtlLines::OneRun);
    // This tests the interface language in use, not the device language that the hint was looked
    // up with.
    if (manager->currentLocale && manager->currentLocale->languageLocale == "NE")
        manager->ChangeFontForText(text, false, false);
}
