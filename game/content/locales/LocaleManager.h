// The locale manager: the list of interface languages, the text table of the language in force and the
// language-changed broadcast. A change parses the language's string table on the main thread, fills the id-to-text
// table on a background task and installs it on the main thread just before the broadcast.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/data/XmlDocument.h"
#include "game/content/locales/Locale.h"
#include "game/content/locales/LocaleTextTable.h"
#include "game/content/locales/TextFormation.h"
#include "game/core/startup/Singleton.h"

namespace engine {
class Font;
class Text;
}  // namespace engine

class LocaleManager : public Singleton<LocaleManager> {
  public:
    // Raised on the main thread once per completed change, with the new language. Subscribe while enabled.
    static inline engine::Event<const Locale&> OnLocaleChangedEvent;
    // The device language code found when the manager was made.
    static inline std::string DeviceSystemLanguage;

    std::vector<Locale> locales;            // the available locales, in authored order; fixed after creation
    const Locale* currentLocale = nullptr;  // the language in force (points into `locales`)
    std::shared_ptr<const engine::XmlDocument> xDocLocale;  // the parsed table of the language in force
    game::LocaleTextTable xDocLocaleDic;  // id -> text of the language in force; empty while a change loads
    std::string Prelocale;                // the code whose load was started last

    void Awake() override;
    // In a development build: the debug language switcher from the template "LanguageChangeHandler", when there is one.
    void Start() override;

    // The available locale of the saved "currentLocaleCode" (default "EN"); English when the saved code names no
    // available locale.
    const Locale* GetCurrentLocale() const;
    // initLocale(GetLocaleFromCode(languageCode)).
    void ChangeLocale(const std::string& languageCode);
    // Starts a change to `locale` (one of `locales`); see the class comment. Nothing happens for none, an empty
    // code, the language loaded last, or the language in force with a table. A string table that is missing or
    // does not parse is logged and changes nothing.
    void initLocale(const Locale* locale);

    // "ZHSI"/"ZHTR" read as "ZHsi"/"ZHtr"; otherwise the exact code. nullptr when no available locale has it.
    const Locale* GetLocaleFromCode(const std::string& languageCode) const;
    const Locale* GetLocaleFromName(const std::string& languageName) const;
    // "(" + languageName + ")" with `isname`, else languageTitle, of the locale whose code equals `localecode`
    // without regard to case; "" when none does.
    std::string getlangname(const std::string& localecode, bool isname);
    // The device's interface language as an available locale code ("EN" when unknown or not offered).
    std::string getSystemLanguageCode(bool isIgnoreHindi) const;
    // The code for the platform's English language name by the detection table (first row contained in the name
    // wins); "EN" when no row matches. The plug-in question and the availability test are not part of it.
    static std::string CodeFromLanguageName(std::string_view reportedName);

    bool isArabicLang(const Locale* locale) const;
    // False for the six languages with their own voice clips (EN, PT, DE, FR, ES, RU), true otherwise.
    bool CheckforNewLanguage(const std::string& code) const;

    // The text of an id in the language in force; "" for an empty or missing id or an empty text.
    std::string GetTextFromID(const std::string& txtID) const;
    std::string GetFormattedTextFromID(const std::string& txtID, const TextFormation& formation) const;
    std::string GetIDFromText(const std::string& text) const;
    // The text of an id in another language's table; the last table read is kept (one table).
    std::string GetTextFromIDByLocaleCode(const std::string& txtID, const std::string& localeCode);

    // The font of the available locale with exactly this code; nullptr when none or it has none.
    std::shared_ptr<engine::Font> GetFontFromLocale(const std::string& code) const;
    // Gives `text` the font of the device language (`isSystemFont`) or of the language in force, then, with
    // `isnepalitohindi`, that of "HI". Changes nothing without a current or a device-language locale.
    void ChangeFontForText(engine::Text* text, bool isSystemFont, bool isnepalitohindi);

    // The voice-pack bundle of a language by the bundle-name table; "sound_en" when there is no table or no row.
    std::string GetAssetBundleNameFromCountryCode(const std::string& countryCode) const;
    std::string GetAssetBundleNameFromCountryCode_OLDNames(const std::string& countryCode) const;

    // The number of the change started last; a finished load installs its table only when it is still the latest.
    std::uint64_t changeGeneration() const { return generation_; }
    bool isLoading() const { return loading_; }

    // Resource path of a language's table ("Locales/strings-EN").
    static std::string TablePath(const std::string& code);

  private:
    engine::Routine FillTable(std::uint64_t generation, const Locale* locale,
                              std::shared_ptr<const engine::XmlDocument> document);
    void LoadLocaleList();

    std::uint64_t generation_ = 0;
    bool loading_ = false;
    // getlangname's remembered lookup.
    std::string Mylastlocale;
    int myindex = -1;
    // The one-table cache of the other-language lookup.
    std::string LastParseXml;
    engine::XmlDocument xDocLocale_SystemLang;
    const Locale* systemLocale = nullptr;
    bool systemLocaleSought_ = false;
};
