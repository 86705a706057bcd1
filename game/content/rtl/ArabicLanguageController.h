// The direction switch: tells the mirroring components when the language in force enters or leaves the
// right-to-left group (AR, FA, IW, UR), and turns numbers into the language's digits.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

struct Locale;

class ArabicLanguageController : public engine::Component {
  public:
    static inline engine::Ref<ArabicLanguageController> Instance;
    // Raised when IsArabicLanguage flips, never between two languages of the same direction.
    static inline engine::Event<> LanguageChange;
    // The conversion request of the EnglishToArabic components.
    static inline engine::Event<> EnglishToArabic;

    bool IsArabicLanguage = false;  // the language in force is right to left

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnLocaleChanged(const Locale& locale);
    void CallOnLocaleChanged(const Locale& locale) { OnLocaleChanged(locale); }

    // The display form of a number string: the language's digits in a right-to-left language (growing `obj`'s
    // text by `IncreaseFontSize`), else the "txt_<digit>" texts joined, kept on `obj` for the digit toggle.
    std::string NumberConvertToArabic(const std::string& number, engine::GameObject* obj, int IncreaseFontSize,
                                      bool IsGameplay, bool isConvert);
    // Arabic-Indic digits (U+0660-0669) to Latin digits; every other character is kept.
    static std::string ConvertArabicNumberToEnglishNumber(const std::string& text);
    // The digit style numbers take in a right-to-left language: AR Arabic, FA Persian, UR and IW Urdu.
    static int NumberDigitStyle(const std::string& code);

  private:
    engine::Routine SubscribeWhenManagerExists();
    void Subscribe();

    bool started_ = false;
    engine::Subscription localeChanged_;
};
