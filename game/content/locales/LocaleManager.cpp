/*
 * Picks, loads and serves the game's interface language. Awake builds the list of available
 * locales, chooses the saved one or English and hands it to initLocale, the path ChangeLocale
 * takes as well. initLocale parses the string table, saves the choice and empties the id-to-text
 * table; FillTable then refills it through a background task and raises OnLocaleChangedEvent. The
 * text lookups read that table, so between those two steps they return empty strings.
 * currentLocale and systemLocale point into `locales`, which must therefore not grow or be
 * reordered once LoadLocaleList has run.
 */
#include "game/content/locales/LocaleManager.h"
#include "game/content/locales/LanguageCodes.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Strings.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Worker.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Resources.h"
#include "engine/platform/SimulatedDevice.h"
#include "engine/text/ArabicShaper.h"
#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Text.h"
#include "game/content/LoadingSceneLoadAssets.h"
#include "game/content/PreferenceKeys.h"
#include "game/content/locales/LocaleData.h"
#include "game/content/locales/PreferenceKeys.h"

using game::LocaleTextTable;

namespace {

constexpr const char* kLabel = "LocaleManager:";

// The mixed-case Chinese codes as the locale list spells them.
std::string NormaliseChinese(const std::string& code) {
    if (code == "ZHSI")
        return "ZHsi";
    if (code == "ZHTR")
        return "ZHtr";
    // Any other code passes unchanged, case included, so "en" does not match "EN" in the exact
    // comparison of GetLocaleFromCode.
    return code;
}

// The platform's English language names, in the order they are tried: "Malayalam" comes before "Malay", which
// it contains.
const std::pair<const char*, const char*> kDeviceLanguages[] = {
    {"English", "EN"},
    {"Danish", "DA"},
    {"German", "DE"},
    {"Spanish", "ES"},
    {"Finnish", "FI"},
    {"French", "FR"},
    {"Indonesian", "IN"},
    {"Italian", "IT"},
    {"Japanese", "JA"},
    {"Korean", "KO"},
    {"Dutch", "NL"},
    {"Norwegian", "NO"},
    {"Russian", "RU"},
    {"Swedish", "SV"},
    {"Turkish", "TR"},
    {"Vietnamese", "VI"},
    {"ChineseSimplified", "ZHsi"},
    {"ChineseTraditional", "ZHtr"},
    {"Portuguese", "PT"},
    {"Czech", "CS"},
    {"Polish", "PL"},
    {"Malayalam", "ML"},
    {"Malay", "MS"},
    {"Afrikaans", "AF"},
    {"Thai", "TH"},
    {"Romanian", "RO"},
    {"Zulu", "ZU"},
    {"Hindi", "HI"},
    {"Marathi", "MR"},
    {"Hungarian", "HU"},
    {"Swahili", "SW"},
    {"Ukrainian", "UK"},
    {"Greek", "EL"},
    {"Arabic", "AR"},
    {"Bulgarian", "BG"},
    {"Catalan", "CA"},
    {"Croatian", "HR"},
    {"Lithuanian", "LT"},
    {"Nepali", "NE"},
    {"Filipino", "FIL"},
    {"Persian", "FA"},
    {"Serbian", "SR"},
    {"Slovak", "SK"},
    {"Basque", "EU"},
    {"Estonian", "ET"},
    {"Latvian", "LV"},
    {"Slovenian", "SL"},
    {"Bhojpuri", "BHO"},
    {"Albanian", "SQ"},
    {"Burmese", "MY"},
    {"Hebrew", "IW"},
    {"Kannada", "KN"},
    {"Kazakh", "KK"},
    {"Sinhala", "SI"},
    {"Somali", "SO"},
    {"Telugu", "TE"},
    {"Bengali", "BN"},
    {"Punjabi", "PA"},
    {"Gujarati", "GU"},
    {"Urdu", "UR"},
    {"Tamil", "TA"},
    {"Yoruba", "YO"},
};

// Opens a locale's font: a file of the system's Noto folders, "#N" after the name choosing a face of a collection.
std::shared_ptr<engine::Font> OpenLocaleFont(const std::string& spec) {
    // A locale without a font, or with one that cannot be found or loaded, ends up with a null
    // LanguageFont. ChangeFontForText then leaves the text's font as it is.
    if (spec.empty())
        return nullptr;
    std::string file = spec;
    int face = 0;
    // The last '#' separates the name from the face: "Some.ttc#2" gives the file "Some.ttc" and
    // face 2. Without a '#', or with no digits after it, face 0 is opened.
    if (auto hash = spec.rfind('#'); hash != std::string::npos) {
        file = spec.substr(0, hash);
        face = std::atoi(spec.c_str() + hash + 1);
    }
    std::filesystem::path path = engine::FontLibrary::FindSystemFont(file);
    if (path.empty()) {
        engine::Log::Error(kLabel, "font not installed:", file);
        return nullptr;
    }
    engine::Result<std::shared_ptr<engine::Font>> font = engine::Font::Load(path, face);
    if (!font) {
        engine::Log::Error(kLabel, font.error());
        return nullptr;
    }
    return *font;
}

// Turns a missing resource and malformed XML alike into a failure that names the path, so callers
// only have to log it and decide what to keep.
engine::Result<engine::XmlDocument> LoadTable(const std::string& code) {
    const std::string path = LocaleManager::TablePath(code);
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text)
        return engine::Status::Fail("string table " + path + " is missing");
    engine::Result<engine::XmlDocument> document = engine::XmlDocument::Parse(*text);
    if (!document)
        return engine::Status::Fail("string table " + path + " does not parse: " + document.error());
    return document;
}

}  // namespace

std::string LocaleManager::TablePath(const std::string& code) {
    return "Locales/strings-" + code;
}

void LocaleManager::Awake() {
    // An instance already in place wins: the newcomer destroys its own object and returns before
    // it touches the list or the preferences.
    if (instance && instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    gameObject().DontDestroyOnLoad();

    // The list has to be filled first: GetCurrentLocale and getSystemLanguageCode both search it,
    // and on an empty list they give nullptr and "EN".
    LoadLocaleList();
    currentLocale = GetCurrentLocale();

    DeviceSystemLanguage = getSystemLanguageCode(false);
    engine::PlayerPrefs::SetString(game::prefs::kGetDeviceSystemLanguage, DeviceSystemLanguage);
    // Runs once per installation's preferences, as the flag is set straight away. The help value
    // is 1 for a device language other than "EN", but 2 when the device is "EN" or the chosen
    // locale is not: device "FR" with the game in "EN" stores 1, device "FR" with a saved "DE"
    // stores 2.
    if (engine::PlayerPrefs::GetInt(game::prefs::kIsFirstTimeLaunchGameLangauge, 0) == 0) {
        engine::PlayerPrefs::SetInt(game::prefs::kIsFirstTimeLaunchGameLangauge, 1);
        engine::PlayerPrefs::SetInt(game::prefs::kShowChangeLanguageButtonHelp, DeviceSystemLanguage != "EN" ? 1 : 2);
        if (currentLocale && currentLocale->languageLocale != "EN")
            engine::PlayerPrefs::SetInt(game::prefs::kShowChangeLanguageButtonHelp, 2);
    }
    // The text table is still empty here, which is what lets initLocale past its test for the
    // language already in force.
    initLocale(currentLocale);  // the start always loads the table of the language in force
    engine::PlayerPrefs::SetString(game::prefs::kGetDeviceCodeforSpeech, getSystemLanguageCode(false));
}

void LocaleManager::Start() {
    if (!engine::Application::isDevelopmentBuild())
        return;
    if (!engine::TemplateRegistry::Has("LanguageChangeHandler"))
        return;
    if (engine::GameObject* handler = engine::TemplateRegistry::Instantiate("LanguageChangeHandler"))
        handler->SetName("LanguageChangeHandler");
}

void LocaleManager::LoadLocaleList() {
    // When the list cannot be read, `locales` stays empty, so there is no current locale,
    // initLocale returns at once and text lookups give "".
    engine::Result<LocaleData> data = LocaleData::Load("Locale");
    if (!data) {
        engine::Log::Error(kLabel, "no locale list:", data.error());
        return;
    }
    for (Locale& locale : data->LocaleManagerData) {
        if (!locale.isAvailable)
            continue;
        // Fonts are opened here for every available locale, so later language changes and
        // GetFontFromLocale only hand out shared pointers.
        locale.LanguageFont = OpenLocaleFont(locale.LanguageFontFile);
        locales.push_back(std::move(locale));
    }
}

const Locale* LocaleManager::GetCurrentLocale() const {
    const std::string saved = engine::PlayerPrefs::GetString(game::prefs::kCurrentLocaleCode, "EN");
    for (const Locale& locale : locales)
        if (locale.languageLocale == saved)
            return &locale;
    // The fallback does not touch the preference itself; when Awake passes the result to
    // initLocale, "EN" replaces the saved code once the English table has parsed. The result is
    // nullptr if English is not in the list either.
    if (saved != "EN") {
        engine::Log::Warning(kLabel, "saved language", saved, "is not offered; English is used");
        for (const Locale& locale : locales)
            if (locale.languageLocale == "EN")
                return &locale;
    }
    return nullptr;
}

void LocaleManager::ChangeLocale(const std::string& languageCode) {
    // An unknown code becomes nullptr, which initLocale ignores, so the language stays as it is.
    initLocale(GetLocaleFromCode(languageCode));
}

void LocaleManager::initLocale(const Locale* locale) {
    // Prelocale is set as soon as a load starts, so asking for the same language again while its
    // table is still being filled does not start a second load.
    if (!locale || locale->languageLocale.empty() || locale->languageLocale == Prelocale)
        return;
    if (!xDocLocaleDic.empty() && currentLocale && currentLocale->languageLocale == locale->languageLocale)
        return;

    // Parse first: a table that cannot be read leaves the language, the saved choice and the texts as they were,
    // and a later try starts afresh.
    engine::Result<engine::XmlDocument> parsed = LoadTable(engine::ToUpperAscii(locale->languageLocale));
    if (!parsed) {
        engine::Log::Error(kLabel, "language", locale->languageLocale, "not changed:", parsed.error());
        return;
    }
    // The change is committed from here on: the current locale, the saved code and the parsed
    // document switch together, while the texts follow when FillTable finishes.
    currentLocale = locale;
    Prelocale = locale->languageLocale;
    engine::PlayerPrefs::SetString(game::prefs::kCurrentLocaleCode, locale->languageLocale);
    xDocLocale = std::make_shared<const engine::XmlDocument>(std::move(*parsed));
    xDocLocaleDic.clear();

    // Each change gets its own number. If "FR" starts as 2 and "DE" as 3 before the first is done,
    // the "FR" routine finds 2 != 3 and drops its table, whichever of the two finishes first.
    const std::uint64_t generation = ++generation_;
    loading_ = true;
    StartCoroutine(FillTable(generation, locale, xDocLocale));
}

// The arguments must outlive the suspension: `locale` points into the fixed list, and the shared
// pointer keeps the document alive even when a later change replaces xDocLocale while the task is
// still reading.
engine::Routine LocaleManager::FillTable(std::uint64_t generation, const Locale* locale,
                                         std::shared_ptr<const engine::XmlDocument> document) {
    // The task reads its own document and fills its own table; lookups meanwhile see the emptied table.
    engine::BackgroundTask<LocaleTextTable> task("LocaleTable",
                                                 [document] { return LocaleTextTable::FromDocument(*document); });
    std::optional<LocaleTextTable> table = co_await task;
    // Returning before loading_ is cleared keeps isLoading() true on behalf of the newer change.
    if (generation != generation_)
        co_return;  // a later change is on its way; its table is the one to keep
    loading_ = false;
    if (!table) {
        engine::Log::Error(kLabel, "the table of", locale->languageLocale, "could not be filled");
        co_return;
    }
    // The table goes in before the event is raised, because listeners look up their texts inside
    // the handler and would otherwise get empty strings.
    xDocLocaleDic = std::move(*table);
    OnLocaleChangedEvent.Invoke(*locale);

    const std::string code = engine::ToUpperAscii(locale->languageLocale);
    // The preference receives the text in display form: for a language in Arabic script it holds
    // the shaped letters, not the table's plain ones.
    std::string loading = GetTextFromID("txtloading");
    if (game::UsesArabicScript(code))
        loading = engine::ArabicShaper::Shape(loading);
    engine::PlayerPrefs::SetString(game::prefs::kDisplayLoadingScreen, loading);
    engine::PlayerPrefs::SetString(game::prefs::kDisplayLoadingScreenLocale, code);
}

const Locale* LocaleManager::GetLocaleFromCode(const std::string& languageCode) const {
    const std::string code = NormaliseChinese(languageCode);
    for (const Locale& locale : locales)
        if (locale.languageLocale == code)
            return &locale;
    return nullptr;
}

const Locale* LocaleManager::GetLocaleFromName(const std::string& languageName) const {
    for (const Locale& locale : locales)
        if (locale.languageName == languageName)
            return &locale;
    return nullptr;
}

std::string LocaleManager::getlangname(const std::string& localecode, bool isname) {
    // The last successful lookup is remembered by the exact spelling asked for, so repeated calls
    // for one code skip the search. The range test guards the index before it is used below. A
    // code that is not found is not remembered and is searched for again next time.
    if (localecode != Mylastlocale || myindex < 0 || myindex >= static_cast<int>(locales.size())) {
        myindex = -1;
        for (size_t i = 0; i < locales.size(); ++i) {
            if (engine::EqualsIgnoreAsciiCase(locales[i].languageLocale, localecode)) {
                myindex = static_cast<int>(i);
                break;
            }
        }
        Mylastlocale = myindex >= 0 ? localecode : "";
    }
    if (myindex < 0)
        return "";
    const Locale& locale = locales[static_cast<size_t>(myindex)];
    return isname ? "(" + locale.languageName + ")" : locale.languageTitle;
}

std::string LocaleManager::CodeFromLanguageName(std::string_view reportedName) {
    // The match is a case-sensitive substring test: "ChineseTraditional" gives "ZHtr", while a
    // bare "Chinese" contains no row's name and gives "EN".
    for (const auto& [name, code] : kDeviceLanguages)
        if (reportedName.find(name) != std::string_view::npos)
            return code;
    return "EN";
}

std::string LocaleManager::getSystemLanguageCode(bool isIgnoreHindi) const {
    const engine::SimulatedDevice device = engine::SimulatedDevice::Current();
    const std::string reported = device.languageName();
    std::string code;
    // These names are taken out before the table is consulted: "SerboCroatian" contains "Croatian"
    // and would come out as "HR".
    if (reported.find("Unknown") != std::string::npos || reported == "SerboCroatian" || reported == "Finnish") {
        // The platform cannot tell: the maker's plug-in reads the language chosen in the device settings.
        const std::string answer = device.selectedLanguageCode();
        code = answer.empty() ? "EN" : engine::ToUpperAscii(answer);
        // The switch acts on the device's answer only; a platform name of "Hindi" goes through the
        // table and still gives "HI".
        if (isIgnoreHindi && (code == "HI" || code == "MR"))
            code = "EN";
    } else {
        code = CodeFromLanguageName(reported);
    }
    // Case is ignored but the list's own spelling is returned: an answer of "zhtr" is upper-cased
    // to "ZHTR" and comes back as "ZHtr", the form that exact comparisons such as the one in
    // ChangeFontForText need.
    for (const Locale& locale : locales)
        if (engine::EqualsIgnoreAsciiCase(locale.languageLocale, code))
            return locale.languageLocale;
    return "EN";
}

bool LocaleManager::isArabicLang(const Locale* locale) const {
    if (!locale)
        return false;
    return game::IsRightToLeft(locale->languageLocale);
}

bool LocaleManager::CheckforNewLanguage(const std::string& code) const {
    const std::string upper = engine::ToUpperAscii(code);
    for (const char* own : {"EN", "PT", "DE", "FR", "ES", "RU"})
        if (upper == own)
            return false;
    return true;
}

std::string LocaleManager::GetTextFromID(const std::string& txtID) const {
    if (txtID.empty())
        return "";
    // Find returns a pointer into the table, which the next language change empties, so callers
    // are given a copy.
    const std::string* text = xDocLocaleDic.Find(txtID);
    return text ? *text : "";
}

std::string LocaleManager::GetFormattedTextFromID(const std::string& txtID, const TextFormation& formation) const {
    std::string text = GetTextFromID(txtID);
    // An empty key must not reach the loop: find would match it at every position and the loop
    // would never end.
    if (text.empty() || formation.Key.empty())
        return text;
    // The search resumes behind the inserted value, so a value that contains the key is not
    // expanded again: with key "#" and value "##", "a#b#" becomes "a##b##" and the loop ends.
    for (size_t at = text.find(formation.Key); at != std::string::npos;
         at = text.find(formation.Key, at + formation.Value.size())) {
        text.replace(at, formation.Key.size(), formation.Value);
    }
    return text;
}

std::string LocaleManager::GetIDFromText(const std::string& text) const {
    return xDocLocaleDic.IdOf(text);
}

std::string LocaleManager::GetTextFromIDByLocaleCode(const std::string& txtID, const std::string& localeCode) {
    const std::string code = NormaliseChinese(localeCode);
    if (code != LastParseXml) {
        // The code is recorded before loading, so a table that fails is tried and logged once
        // rather than on each call, until another code is asked for.
        LastParseXml = code;
        engine::Result<engine::XmlDocument> parsed = LoadTable(code);
        if (parsed) {
            xDocLocale_SystemLang = std::move(*parsed);
        } else {
            engine::Log::Error(kLabel, parsed.error());
            // An empty document replaces the previous one, so texts of the language read before
            // are not returned under this code.
            xDocLocale_SystemLang = engine::XmlDocument();
        }
    }
    if (txtID.empty() || !xDocLocale_SystemLang.HasRoot())
        return "";
    // The document is searched afresh for each call, depth first, and the first element with a
    // matching name wins. Only the parsed table is cached, not the ids, so frequent lookups cost
    // more here than in GetTextFromID.
    pugi::xml_node found = xDocLocale_SystemLang.Root().find_node([&](pugi::xml_node node) {
        return std::string_view(node.name()) == "string" && txtID == node.attribute("name").as_string();
    });
    if (!found)
        return "";
    return found.text().as_string();
}

std::shared_ptr<engine::Font> LocaleManager::GetFontFromLocale(const std::string& code) const {
    for (const Locale& locale : locales)
        if (locale.languageLocale == code)
            return locale.LanguageFont;
    return nullptr;
}

void LocaleManager::ChangeFontForText(engine::Text* text, bool isSystemFont, bool isnepalitohindi) {
    // The device locale is looked up on the first call only, and a miss is remembered too.
    // DeviceSystemLanguage must be set by then, which Awake does; a later change to it has no
    // effect here.
    if (!systemLocaleSought_) {
        systemLocaleSought_ = true;
        for (const Locale& locale : locales)
            if (locale.languageLocale == DeviceSystemLanguage)
                systemLocale = &locale;
    }
    if (!text || !currentLocale || !systemLocale)
        return;
    if (isSystemFont) {
        if (systemLocale->LanguageFont)
            text->SetFont(systemLocale->LanguageFont);
    } else if (currentLocale->LanguageFont) {
        text->SetFont(currentLocale->LanguageFont);
    }
    // This comes last so that the Hindi font overrides the one chosen above; without a Hindi font
    // that choice stands.
    if (isnepalitohindi) {
        if (std::shared_ptr<engine::Font> hindi = GetFontFromLocale("HI"))
            text->SetFont(std::move(hindi));
    }
}

std::string LocaleManager::GetAssetBundleNameFromCountryCode(const std::string& countryCode) const {
    // The table is shared and may not be there yet; until it is, every language gets the default
    // bundle.
    if (const auto& table = LoadingSceneLoadAssets::objLanguagesBundleNames) {
        for (const LanguagesBundleNames::Language& row : table->Languages)
            if (engine::EqualsIgnoreAsciiCase(row.LangCode, countryCode))
                return row.LangBundleName;
    }
    return "sound_en";
}

std::string LocaleManager::GetAssetBundleNameFromCountryCode_OLDNames(const std::string& countryCode) const {
    // Both names give the same answer, so a change to the lookup reaches the callers of either.
    return GetAssetBundleNameFromCountryCode(countryCode);
}
