// Per-language font sizes of a best-fit text element: a row of its table for the language in force, else fixed
// defaults, with fixed sizes for Chinese and Japanese on the onboarding pages and the grown-ups pages.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

struct Locale;
namespace engine {
class Text;
}

class LocaleWiseFontSizeUpdate : public engine::Component {
  public:
    enum class Language {
        AF = 0,
        AR = 1,
        BG = 2,
        BN = 3,
        BHO = 4,
        CA = 5,
        CS = 6,
        DA = 7,
        DE = 8,
        EL = 9,
        EN = 10,
        ES = 11,
        ET = 12,
        EU = 13,
        FA = 14,
        FI = 15,
        FIL = 16,
        FR = 17,
        GU = 18,
        HAU = 19,
        HI = 20,
        HR = 21,
        HU = 22,
        IN = 23,
        IT = 24,
        IW = 25,
        JA = 26,
        JV = 27,
        KK = 28,
        KN = 29,
        KO = 30,
        LT = 31,
        LV = 32,
        MAI = 33,
        ML = 34,
        MR = 35,
        MS = 36,
        MY = 37,
        NE = 38,
        NL = 39,
        NO = 40,
        OD = 41,
        PA = 42,
        PL = 43,
        PT = 44,
        RO = 45,
        RU = 46,
        SI = 47,
        SK = 48,
        SL = 49,
        SO = 50,
        SQ = 51,
        SR = 52,
        SV = 53,
        SW = 54,
        TA = 55,
        TE = 56,
        TH = 57,
        TR = 58,
        UK = 59,
        UR = 60,
        UZ = 61,
        VI = 62,
        YO = 63,
        ZHsi = 64,
        ZHtr = 65,
        OTHER = 66,
    };

    struct LocaleFontSetting {
        LocaleWiseFontSizeUpdate::Language Language = LocaleWiseFontSizeUpdate::Language::AF;
        int FontSizeMin = 2;   // best-fit minimum
        int FontSizeMax = 43;  // font size and best-fit maximum
    };

    bool IsForparentstext = false;  // a text of the grown-ups pages: size 27 in Chinese and Japanese
    bool customFontSize = false;    // in Chinese and Japanese, use `fontsize`
    int fontsize = 10;
    std::vector<LocaleFontSetting> FontSizeSettings;  // the first row of a language counts
    engine::Ref<engine::Text> targetText;             // the element of this object by default

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnLocaleChanged(const Locale& locale);
    // Upper-cased first; "ZHSI" and "ZHTR" give ZHsi and ZHtr; a code without a value gives OTHER.
    static Language MapCodeToLanguage(const std::string& code);
    static const char* LanguageName(Language language);
    void ApplyFontSize(int minSize, int maxSize);
    void ApplyDefaultFontSize();
    // "ZHSI", "ZHTR" and "JA".
    static bool IsSpecialLanguage(const std::string& code);

  private:
    engine::Subscription localeChanged_;
};
