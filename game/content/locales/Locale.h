// One interface language as the locale list authors it: names, code, direction, font and the countries it is
// suggested for.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Font;
}

// One country a language is suggested for, with its place among that country's suggestions.
struct LangaugeRegion {
    LangaugeRegion() = default;
    LangaugeRegion(int order, std::string region) : regionId(std::move(region)), langaugeOrder(order) {}

    std::string regionId;   // a country code, compared with the device's country without regard to case
    int langaugeOrder = 0;  // 1 is the first suggestion
};

struct Locale {
    enum class LanguageType { RTL = 0, LTR = 1 };

    std::string languageName;                       // English name, shown in parentheses in the language lists
    std::string languageTitle;                      // the name in the language's own script
    std::string languageLocale;                     // the language code, the key of every lookup
    LanguageType languageType = LanguageType::LTR;  // authored only: direction goes by code
    float languageScaleFactor = 1;
    std::string languageFlag;  // authored flag picture; not consulted
    bool isAvailable = true;
    int languageLineSpacing = 100;
    // The font texts take in this language, as a font file of the system's Noto folders ("NotoSansArabic-Regular.ttf",
    // "NotoSansCJK-Regular.ttc#2" for a face of a collection); empty: texts keep their own font.
    std::string LanguageFontFile;
    std::shared_ptr<engine::Font> LanguageFont;  // opened from LanguageFontFile when the list is loaded
    std::vector<LangaugeRegion> regionData;
    int langaugeSequence = 0;
};
