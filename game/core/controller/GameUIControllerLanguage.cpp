// The central controller's language predicates, read by the localised texts and the right-to-left layout.
#include <algorithm>
#include <cctype>

#include "game/content/locales/LocaleManager.h"
#include "game/core/controller/GameUIController.h"

bool GameUIController::isArabicLang(const Locale* locale) const {
    if (!locale)
        return false;
    const std::string& code = locale->languageLocale;
    return code == "AR" || code == "FA" || code == "IW" || code == "UR";
}

bool GameUIController::IsRTLlangugaes() const {
    LocaleManager* manager = LocaleManager::Existing();
    if (!manager || !manager->currentLocale)
        return false;
    std::string code = manager->currentLocale->languageLocale;
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::toupper(c); });
    return code == "AR" || code == "FA" || code == "UR" || code == "IW";
}
