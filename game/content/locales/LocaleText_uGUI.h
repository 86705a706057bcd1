// A localised text element: re-applies its text id and the language's font at every language change and, in the
// right-to-left languages, converts the text into display order once the element's layout is known.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/content/locales/Locale.h"

namespace engine {
class Font;
class Text;
}  // namespace engine

class LocaleText_uGUI : public engine::Component {
  public:
    std::shared_ptr<engine::Font> defaultFont;  // the element's font at creation
    std::string txtID;                          // empty: the text is left alone
    engine::Ref<engine::Text> thisText;         // the element driven; the one on this object by default
    bool iswrappingfixrequired = false;         // wrap right-to-left texts into the element's lines
    bool englishText = false;                   // never converted for right-to-left languages
    float delayedLoad = 0;                      // seconds before the conversion
    bool isUpdateFont_devanagari = false;       // authored, not consulted
    bool isFadeOutColor = false;                // with a delay: transparent until converted
    bool IsZumpoFriendstext = false;            // keeps defaultFont in every language
    engine::RoutineId rtlRoutine = 0;
    engine::RoutineId repeatRTLRoutine = 0;
    bool isAboutUs = false;  // the about page's conversion, digits in the language's style
    bool RepeatTextConversionForRTL = false;
    float RepeatTextConversionForRTLDelay = 0.1f;
    int maxRetryAttempts = 2;
    std::optional<Locale> currentLocale;  // the language of the pending conversion

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnLocaleChanged(const Locale& locale);
    // The id was just set on the element from outside (LocalizationExtention): its plain text is showing, so the
    // language's conversion is scheduled again as a language change would, without waiting to be shown anew.
    void OnTextIDSet();
    // The right-to-left conversion of the table text in the language in force.
    void stringconversion();
    void stringconversion_AboutUs(const Locale* locale);
    // "FA" Persian 2, "UR" Urdu 3, "AR" Arabic 1, anything else Latin 0 (compared upper-cased).
    static int GetNumberFormatForLanguage(const std::string& code);
    engine::Routine RepeatTextConversion(Locale locale);

  private:
    engine::Routine AfterLayout(Locale locale);
    void ScheduleConversion(const Locale& locale);
    void StopRoutine(engine::RoutineId& id);
    void SetAlpha(float alpha);
    static bool StaysUnconvertedInHebrew(const std::string& code, const std::string& id);

    engine::Subscription localeChanged_;
};
