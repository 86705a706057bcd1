/*
 * Turns the XML locale list into Locale records. Load reads the text of a built-in resource and
 * hands it to Parse, which checks the root element and reads each Locale child through the mappers
 * below. Failures come back as a failed Result with a message, never as a partly filled list.
 */
#include "game/content/locales/LocaleData.h"

#include "engine/data/XmlMapper.h"
#include "engine/platform/Resources.h"

namespace {

// Must stay above kLocaleMapper, which takes it in its initializer: objects in one source file are
// initialized from top to bottom.
const engine::XmlMapper<LangaugeRegion> kRegionMapper(
    "LangaugeRegion", {
                          engine::XmlField<LangaugeRegion>::Attribute("regionId", &LangaugeRegion::regionId),
                          engine::XmlField<LangaugeRegion>::Attribute("langaugeOrder", &LangaugeRegion::langaugeOrder),
                      });

// Ties attribute names to members. The names differ in one place: the LanguageFont attribute fills
// LanguageFontFile, a file name, while the font pointer called LanguageFont is not set here.
const engine::XmlMapper<Locale> kLocaleMapper(
    "Locale", {
                  engine::XmlField<Locale>::Attribute("languageName", &Locale::languageName),
                  engine::XmlField<Locale>::Attribute("languageTitle", &Locale::languageTitle),
                  engine::XmlField<Locale>::Attribute("languageLocale", &Locale::languageLocale),
                  engine::XmlField<Locale>::Attribute("languageType", &Locale::languageType,
                                                      engine::XmlEnumNames<Locale::LanguageType>{
                                                          {Locale::LanguageType::RTL, "RTL"},
                                                          {Locale::LanguageType::LTR, "LTR"}}),
                  engine::XmlField<Locale>::Attribute("languageScaleFactor", &Locale::languageScaleFactor),
                  engine::XmlField<Locale>::Attribute("languageFlag", &Locale::languageFlag),
                  engine::XmlField<Locale>::Attribute("isAvailable", &Locale::isAvailable),
                  engine::XmlField<Locale>::Attribute("languageLineSpacing", &Locale::languageLineSpacing),
                  engine::XmlField<Locale>::Attribute("LanguageFont", &Locale::LanguageFontFile),
                  engine::XmlField<Locale>::Attribute("langaugeSequence", &Locale::langaugeSequence),
                  engine::XmlField<Locale>::Children(&Locale::regionData, kRegionMapper),
              });

}  // namespace

engine::Result<LocaleData> LocaleData::Parse(std::string_view text) {
    engine::Result<engine::XmlDocument> document = engine::XmlDocument::Parse(text);
    if (!document)
        return engine::Status::Fail(document.error());
    // The node is only a handle into the document, so the document has to stay alive until the
    // loop below has finished.
    pugi::xml_node root = document->Root();
    if (std::string_view(root.name()) != "LocaleData")
        return engine::Status::Fail("expected root element LocaleData, found " + std::string(root.name()));
    LocaleData data;
    // Visits direct children named Locale in document order and passes over other elements. A root
    // without any gives an empty list, which counts as success.
    for (pugi::xml_node element : root.children("Locale")) {
        engine::Result<Locale> locale = kLocaleMapper.Read(element);
        // One unreadable entry fails the whole list, and the entries read before it are dropped.
        if (!locale)
            return engine::Status::Fail(locale.error());
        data.LocaleManagerData.push_back(std::move(*locale));
    }
    return data;
}

engine::Result<LocaleData> LocaleData::Load(std::string_view resourcePath) {
    std::optional<std::string> text = engine::Resources::LoadText(resourcePath);
    // A missing resource gets its own message with the path; errors in the content come from
    // Parse.
    if (!text)
        return engine::Status::Fail("built-in resource " + std::string(resourcePath) + " is missing");
    return Parse(*text);
}
