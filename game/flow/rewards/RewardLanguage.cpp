/*
 * Asks the locale manager on every call and keeps no copy of the language code.
 */
#include "game/flow/rewards/RewardLanguage.h"

#include "game/content/locales/LocaleManager.h"

namespace game::rewards {

std::string CurrentLanguageCode() {
    const Locale* locale = LocaleManager::Instance()->GetCurrentLocale();
    return locale ? locale->languageLocale : std::string("EN");
}

}  // namespace game::rewards
