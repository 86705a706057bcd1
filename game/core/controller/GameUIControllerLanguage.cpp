// The central controller's language and feature tests, read by the localised texts, the right-to-left layout
// and the grown-ups pages.
#include <algorithm>
#include <initializer_list>

#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "game/content/locales/LocaleManager.h"
#include "game/content/locales/PreferenceKeys.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/profiles/PreferenceKeys.h"
#include "game/grownups/ShopController.h"

namespace {

// Answers yes-or-no questions about languages by comparing a language code with short fixed lists;
// some features also need a stored preference or the shop's country flag. Every test except
// isArabicLang reads the current locale afresh through CurrentLanguageCode. While there is no
// manager or locale that code is empty, so those tests come out false.
bool IsOneOf(const std::string& code, std::initializer_list<const char*> codes) {
    return std::any_of(codes.begin(), codes.end(), [&](const char* c) { return code == c; });
}

}  // namespace

std::string GameUIController::CurrentLanguageCode() {
    LocaleManager* manager = LocaleManager::Existing();
    return manager && manager->currentLocale ? manager->currentLocale->languageLocale : std::string();
}

// Judges the locale passed in, not the current one. Null gives false, and letter case counts: "AR"
// matches, "ar" does not.
bool GameUIController::isArabicLang(const Locale* locale) const {
    return locale && IsOneOf(locale->languageLocale, {"AR", "FA", "IW", "UR"});
}

bool GameUIController::IsRTLlangugaes() {
    return IsOneOf(engine::ToUpperAscii(CurrentLanguageCode()), {"AR", "FA", "UR", "IW"});
}

bool GameUIController::IsSpeechAvailable() {
    return engine::PlayerPrefs::GetString(game::prefs::kGetDeviceCodeforSpeech, "") == "EN" &&
           CurrentLanguageCode() == "EN";
}

bool GameUIController::isShortOurStory() {
    return IsOneOf(engine::ToUpperAscii(CurrentLanguageCode()), {"TE", "KN", "MY", "ML", "YO", "SI", "SO", "SQ", "IW"});
}

bool GameUIController::IsOurstoryVideoEnable() {
    // The preference defaults to 1, so a device with nothing stored counts as supporting video.
    return CurrentLanguageCode() == "EN" && engine::PlayerPrefs::GetInt(game::prefs::kIsDeviceSupportVideo, 1) == 1;
}

bool GameUIController::IsToyModuleEnable() {
    return ShopController::IsValidCountryForShop && IsOneOf(CurrentLanguageCode(), {"ES", "EN"});
}
