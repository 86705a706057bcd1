#include "game/content/locales/HelpTextChangeLanguage.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/Text.h"
#include "game/content/locales/LocaleManager.h"
#include "game/content/locales/LocalizationExtention.h"

void HelpTextChangeLanguage::Start() {
    if (!txtLanguages)
        return;
    auto* text = txtLanguages->GetComponent<engine::Text>();
    LocaleManager* manager = LocaleManager::Instance();
    if (!text || !manager)
        return;
    std::string device = LocaleManager::DeviceSystemLanguage;
    std::transform(device.begin(), device.end(), device.begin(), [](unsigned char c) { return std::toupper(c); });
    LocalizationExtention::setText(text, manager->GetTextFromIDByLocaleCode("txtChangeLanguageHere_English", device));
    if (manager->currentLocale && manager->currentLocale->languageLocale == "NE")
        manager->ChangeFontForText(text, false, false);
}
