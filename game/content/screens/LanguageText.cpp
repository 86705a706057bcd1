/*
 * Looks up texts, fonts and codes for a given language and puts them on elements in the form its
 * script needs. It keeps no state: each lookup asks LocaleManager afresh and falls back to a fixed
 * result when there is none. Callers usually combine FromTable, FontOf and RtlFor and pass the
 * results to Show.
 */
#include "game/content/screens/LanguageText.h"
#include "game/content/locales/LanguageCodes.h"

#include "engine/core/Strings.h"
#include "engine/text/ArabicShaper.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/content/locales/LocaleManager.h"
#include "game/content/locales/LocalizationExtention.h"
#include "game/content/rtl/RtlLineWrapper.h"
#include "game/content/rtl/RtlText.h"

using game::LanguageText;
using game::RtlLines;
using game::RtlText;

std::string LanguageText::FromTable(const std::string& txtID, const std::string& code) {
    LocaleManager* locales = LocaleManager::Existing();
    return locales ? locales->GetTextFromIDByLocaleCode(txtID, code) : std::string();
}

// The first locale with the code decides, even when its font is null; Show then leaves the
// element's font as it is.
std::shared_ptr<engine::Font> LanguageText::FontOf(const std::string& code) {
    if (LocaleManager* locales = LocaleManager::Existing())
        for (const Locale& locale : locales->locales)
            if (engine::EqualsIgnoreAsciiCase(locale.languageLocale, code))
                return locale.LanguageFont;
    return nullptr;
}

std::string LanguageText::InterfaceCode() {
    LocaleManager* locales = LocaleManager::Existing();
    if (locales && locales->currentLocale)
        return locales->currentLocale->languageLocale;
    return "EN";
}

std::string LanguageText::PackName(const std::string& code) {
    LocaleManager* locales = LocaleManager::Existing();
    return locales ? locales->GetAssetBundleNameFromCountryCode(code) : "sound_en";
}

bool LanguageText::IsRightToLeft(const std::string& code) {
    return game::IsRightToLeft(code);
}

// Lower-case input works too: "zhtr" gives "ZHtr" and "ta" gives "TA".
std::string LanguageText::Normalise(const std::string& code) {
    const std::string upper = engine::ToUpperAscii(code);
    if (upper == "ZHSI")
        return "ZHsi";
    if (upper == "ZHTR")
        return "ZHtr";
    return upper;
}

LanguageText::Rtl LanguageText::RtlFor(const std::string& code) {
    if (game::UsesArabicScript(code))
        return Rtl::Shape;
    return game::IsHebrew(code) ? Rtl::WrapHebrew : Rtl::None;
}

void LanguageText::Show(engine::Text* element, const std::string& text, const std::shared_ptr<engine::Font>& font,
                        Rtl rtl) {
    if (!element)
        return;
    // The font goes first, so the Hebrew wrapper receives the element already in the font its
    // lines will be shown in.
    if (font)
        element->SetFont(font);
    switch (rtl) {
        case Rtl::None:
            element->SetText(text);
            break;
        case Rtl::Shape:
            element->SetText(engine::ArabicShaper::Shape(text, engine::DigitStyle::Latin));
            break;
        case Rtl::WrapHebrew:
            RtlLineWrapper::WrapHebrew(text, *element, 0);
            break;
    }
}

// setTextWithID runs first to record the id, then the right-to-left form replaces the text it set.
// When the table gives "" or "@", that first text stays.
void LanguageText::ShowFromTable(engine::Text* element, const std::string& txtID, const std::string& code) {
    LocalizationExtention::setTextWithID(element, txtID);
    if (const std::string table = LocalizationExtention::GetTextFromID(txtID);
        element && !table.empty() && table != "@")
        RtlText::Show(*element, table, code, RtlLines::OneRun);
}

// Anchors count three to a row, left to right. A centred text in the middle row is 4: its row is 4
// / 3 = 1, so it becomes 3 (left) or 5 (right).
void LanguageText::AlignInputForReading(engine::InputField& input) {
    const bool rightToLeft = IsRightToLeft(InterfaceCode());
    auto align = [rightToLeft](engine::Text* text) {
        if (!text)
            return;
        // The row is kept; only the side changes.
        const int row = static_cast<int>(text->alignment()) / 3;
        text->SetAlignment(static_cast<engine::TextAnchor>(row * 3 + (rightToLeft ? 2 : 0)));
    };
    align(input.textComponent());
    // A placeholder that is not a Text casts to null, which align skips.
    align(dynamic_cast<engine::Text*>(input.placeholder()));
}
