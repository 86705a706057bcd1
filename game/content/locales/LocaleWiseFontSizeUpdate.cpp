/*
 * Keeps a text element's font size in step with the language in force. While enabled it listens to
 * the locale manager's change event, and enabling also applies the current language at once. A
 * change maps the language code to an enum value and looks for its row in FontSizeSettings. A row
 * sets the size and the best-fit limits; without one the defaults apply, where Chinese and
 * Japanese get sizes of their own.
 */
#include "game/content/locales/LocaleWiseFontSizeUpdate.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/Strings.h"
#include "engine/ui/Text.h"
#include "game/content/locales/LocaleManager.h"
#include "game/menu/OnBoardingHelpPopup.h"

namespace {

// Indexed by the value of Language, so the order must match the enum exactly: index 26 is "JA" in
// both. A name inserted here alone would shift the languages after it.
constexpr const char* kNames[] = {
    "AF", "AR", "BG",  "BN", "BHO", "CA", "CS", "DA", "DE", "EL", "EN", "ES", "ET", "EU",   "FA",   "FI",   "FIL",
    "FR", "GU", "HAU", "HI", "HR",  "HU", "IN", "IT", "IW", "JA", "JV", "KK", "KN", "KO",   "LT",   "LV",   "MAI",
    "ML", "MR", "MS",  "MY", "NE",  "NL", "NO", "OD", "PA", "PL", "PT", "RO", "RU", "SI",   "SK",   "SL",   "SO",
    "SQ", "SR", "SV",  "SW", "TA",  "TE", "TH", "TR", "UK", "UR", "UZ", "VI", "YO", "ZHsi", "ZHtr", "OTHER"};

}  // namespace

const char* LocaleWiseFontSizeUpdate::LanguageName(Language language) {
    const auto index = static_cast<size_t>(language);
    return index < std::size(kNames) ? kNames[index] : "OTHER";
}

LocaleWiseFontSizeUpdate::Language LocaleWiseFontSizeUpdate::MapCodeToLanguage(const std::string& code) {
    const std::string upper = engine::ToUpperAscii(code);
    // "ZHsi" and "ZHtr" are stored in mixed case, so the loop below could not match them against
    // an upper-cased code.
    if (upper == "ZHSI")
        return Language::ZHsi;
    if (upper == "ZHTR")
        return Language::ZHtr;
    for (size_t i = 0; i < std::size(kNames); ++i)
        if (upper == kNames[i])
            return static_cast<Language>(i);
    return Language::OTHER;
}

bool LocaleWiseFontSizeUpdate::IsSpecialLanguage(const std::string& code) {
    const std::string upper = engine::ToUpperAscii(code);
    return upper == "ZHSI" || upper == "ZHTR" || upper == "JA";
}

void LocaleWiseFontSizeUpdate::Awake() {
    if (!targetText)
        targetText = GetComponent<engine::Text>();
}

void LocaleWiseFontSizeUpdate::OnEnable() {
    localeChanged_ = engine::Subscription(LocaleManager::OnLocaleChangedEvent,
                                          [this](const Locale& locale) { OnLocaleChanged(locale); });
    // The event reports later changes only, so a language chosen while this was disabled is picked
    // up here.
    if (LocaleManager* manager = LocaleManager::Existing(); manager && manager->currentLocale)
        OnLocaleChanged(*manager->currentLocale);
}

void LocaleWiseFontSizeUpdate::OnDisable() {
    localeChanged_.reset();
}

void LocaleWiseFontSizeUpdate::OnLocaleChanged(const Locale& locale) {
    if (!targetText)
        return;
    const Language key = MapCodeToLanguage(locale.languageLocale);
    auto row = std::find_if(FontSizeSettings.begin(), FontSizeSettings.end(),
                            [key](const LocaleFontSetting& s) { return s.Language == key; });
    if (row != FontSizeSettings.end())
        ApplyFontSize(row->FontSizeMin, row->FontSizeMax);
    else
        ApplyDefaultFontSize();
}

void LocaleWiseFontSizeUpdate::ApplyFontSize(int minSize, int maxSize) {
    if (!targetText)
        return;
    targetText->SetFontSize(static_cast<float>(maxSize));
    targetText->SetResizeTextMaxSize(maxSize);
    targetText->SetResizeTextMinSize(minSize);
}

void LocaleWiseFontSizeUpdate::ApplyDefaultFontSize() {
    if (!targetText)
        return;
    engine::Text& text = *targetText;
    // Best fit may shrink from the element's own maximum down to 2: with a maximum of 40 the range
    // is 2 to 40.
    text.SetFontSize(static_cast<float>(text.resizeTextMaxSize()));
    text.SetResizeTextMinSize(2);

    LocaleManager* manager = LocaleManager::Existing();
    const std::string code =
        manager && manager->currentLocale ? engine::ToUpperAscii(manager->currentLocale->languageLocale) : "";
    // Other languages stop here, so customFontSize has no effect on them.
    if (!IsSpecialLanguage(code))
        return;

    if (OnBoardingHelpPopup::Instance) {
        if (code == "ZHTR") {
            text.SetFontSize(30);
            text.SetResizeTextForBestFit(false);
        } else if (code == "ZHSI") {
            text.SetFontSize(25);
            text.SetResizeTextForBestFit(false);
        } else {
            text.SetResizeTextMinSize(20);
        }
    } else if (IsForparentstext) {
        text.SetFontSize(27);
        text.SetResizeTextMinSize(27);
    } else {
        // A minimum equal to the maximum leaves best fit a single size to choose, so the text is
        // not shrunk.
        text.SetFontSize(static_cast<float>(text.resizeTextMaxSize()));
        text.SetResizeTextMinSize(text.resizeTextMaxSize());
    }
    // Comes last so that it overrides the size and minimum of whichever branch ran above.
    if (customFontSize) {
        text.SetFontSize(static_cast<float>(fontsize));
        text.SetResizeTextMinSize(fontsize);
    }
}
